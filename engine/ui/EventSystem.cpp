/*
 * Hit tests screen points against the UI frame in frame_ and turns pointer samples into handler
 * calls. Process takes each sample through Press, Move and Release, while a PointerState per id
 * carries the targets from one frame to the next. With no frame set, nothing can be hit.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/Graphic.h"

namespace engine::ui {

// Groups and entries are walked backwards from draw order, which puts the topmost hit first. The
// next raycast overwrites the returned buffer, so callers must take what they need before running
// anything that may raycast.
const std::vector<RaycastHit>& EventSystem::RaycastAll(Vector2 screen) {
  hits_.clear();
  if (!frame_) return hits_;
  const auto& entries = frame_->entries();
  const auto& groups = frame_->groups();
  // Clip rects are compared with y counted from the top: a pointer at y = 100 on a screen 720 high
  // is tested at 620.
  const Vector2 target{screen.x, frame_->screenSize().y - screen.y};
  int depth = static_cast<int>(entries.size());
  for (std::size_t gi = groups.size(); gi-- > 0;) {
    const UiGroup& g = groups[gi];
    for (std::size_t i = g.end; i-- > g.begin;) {
      // Counted down before the tests, so rejected entries use up an index too and depth stays the
      // draw index.
      --depth;
      const UiEntry& e = entries[i];
      if (!e.raycaster || !e.group.blocksRaycasts || !e.graphic->raycastTarget) continue;
      if (!e.graphic->isActiveAndEnabled()) continue;
      if (e.clipped && !e.clip.Contains(target)) continue;
      const Vector3 world = e.canvas->ScreenToWorld(screen);
      if (!e.graphic->HitLocal(e.graphic->rectTransform()->WorldToLocal(world))) continue;
      hits_.push_back({e.graphic, g.canvas, static_cast<int>(g.Key()), depth});
    }
  }
  return hits_;
}

GameObject* EventSystem::Raycast(Vector2 screen) {
  const auto& h = RaycastAll(screen);
  return h.empty() ? nullptr : h.front().graphic->gameObject();
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
  for (const PointerState& p : pointers_)
    if (p.id == pointerId) return p.over;
  return false;
}

// States are kept after release and reused by id. Adding one may reallocate the vector, so a
// returned reference holds only until the next new id.
EventSystem::PointerState& EventSystem::State(int id) {
  for (PointerState& p : pointers_)
    if (p.id == id) return p;
  pointers_.push_back({});
  pointers_.back().id = id;
  return pointers_.back();
}

void EventSystem::UpdateWorld(PointerState& p) {
  Canvas* cv = p.canvas.get();
  if (!cv) return;
  const Vector3 w = cv->ScreenToWorld(p.data.position);
  p.data.worldDelta = w - p.data.worldPosition;
  p.data.worldPosition = w;
}

void EventSystem::Process(const std::vector<PointerSample>& samples) {
  for (PointerState& p : pointers_) p.over = false;
  overUI_ = false;
  for (const PointerSample& s : samples) {
    PointerState& p = State(s.id);
    if (s.phase == PointerPhase::Began) {
      // A second Began without an end cancels the old press first, so its handlers still get their
      // release and drag end.
      if (p.live) Release(p, true);
      p.live = true;
      p.data = PointerEventData{};
      p.data.pointerId = s.id;
      p.data.position = s.position;
      Press(p);
    } else if (p.live) {
      p.data.delta = s.position - p.data.position;
      p.data.position = s.position;
      // An ending sample is moved before it is released, so its last motion reaches OnDrag and may
      // even start the drag.
      Move(p);
      if (s.phase == PointerPhase::Ended || s.phase == PointerPhase::Cancelled) Release(p, s.phase == PointerPhase::Cancelled);
    }
    p.over = Raycast(s.position) != nullptr;
    overUI_ = overUI_ || p.over;
  }
  // A pointer that vanished without an end (window focus lost) is released as cancelled.
  for (PointerState& p : pointers_) {
    if (!p.live) continue;
    bool seen = false;
    for (const PointerSample& s : samples) seen = seen || s.id == p.id;
    if (!seen) Release(p, true);
  }
}

void EventSystem::CancelAll() {
  for (PointerState& p : pointers_)
    if (p.live) Release(p, true);
}

void EventSystem::Press(PointerState& p) {
  PointerEventData& d = p.data;
  d.pressPosition = d.position;
  d.delta = {};
  d.eligibleForClick = true;
  d.dragging = false;
  const auto& hits = RaycastAll(d.position);
  GameObject* go = hits.empty() ? nullptr : hits.front().graphic->gameObject();
  p.canvas = hits.empty() ? nullptr : hits.front().graphic->GetComponentInParent<Canvas>();
  d.worldPosition = p.canvas ? p.canvas->ScreenToWorld(d.position) : Vector3{d.position.x, d.position.y, 0};
  d.worldDelta = {};
  d.pointerCurrentRaycast = go;
  GameObject* downOwner = nullptr;
  GameObject* clickOwner = nullptr;
  GameObject* dragOwner = nullptr;
  IPointerDownHandler* down = FindHandler<IPointerDownHandler>(go, &downOwner);
  FindHandler<IPointerClickHandler>(go, &clickOwner);
  IDragHandler* drag = FindHandler<IDragHandler>(go, &dragOwner);
  // Without a down handler the click target becomes the press target, and can still receive
  // OnPointerUp.
  p.press = downOwner ? downOwner : clickOwner;
  p.click = clickOwner;
  p.drag = dragOwner;
  d.pointerPress = p.press.get();
  d.pointerDrag = dragOwner;
  if (down) down->OnPointerDown(d);
  // p.drag is read again because OnPointerDown ran after the handler was looked up.
  if (drag && p.drag) drag->OnInitializePotentialDrag(d);
}

void EventSystem::Move(PointerState& p) {
  PointerEventData& d = p.data;
  UpdateWorld(p);
  GameObject* dragObj = p.drag.get();
  if (!dragObj) return;
  if (!d.dragging) {
    if (d.useDragThreshold && (d.position - d.pressPosition).magnitude() < dragThreshold) return;
    // The drag goes to the nearest handler that accepts its direction.
    const Vector2 savedDelta = d.delta;
    // WantsDrag judges the whole movement since the press, not the last step. With a press at (0,
    // 0) and samples at (6, 0) and (9, 5), it sees (9, 5), although the last step was (3, 5).
    d.delta = d.position - d.pressPosition;
    GameObject* owner = nullptr;
    IDragHandler* chosen = nullptr;
    for (GameObject* o = dragObj; o;) {
      IDragHandler* h = FindHandler<IDragHandler>(o, &owner);
      if (!h) break;
      if (h->WantsDrag(d)) {
        chosen = h;
        break;
      }
      // A refusal resumes the search at the parent of the refusing object, so other drag handlers
      // on that same object are not asked.
      Transform* up = owner->transform().parent();
      o = up ? up->gameObject() : nullptr;
    }
    d.delta = savedDelta;
    if (!chosen) {
      // When every handler refuses, dragging is over for this press, but the click stays possible.
      p.drag = nullptr;
      return;
    }
    // Press prepared only the nearest handler, so an outer one gets its initialize call here,
    // ahead of OnBeginDrag.
    if (owner != dragObj) chosen->OnInitializePotentialDrag(d);
    p.drag = owner;
    d.pointerDrag = owner;
    d.dragging = true;
    chosen->OnBeginDrag(d);
    // A press target that is also the drag owner is kept, and gets its OnPointerUp on release.
    if (GameObject* pressed = p.press.get(); pressed && pressed != owner) {
      if (auto* up = FindHandler<IPointerUpHandler>(pressed)) up->OnPointerUp(d);
      p.press = nullptr;
      d.pointerPress = nullptr;
    }
    d.eligibleForClick = false;
  }
  if (d.delta.x != 0.0f || d.delta.y != 0.0f) {
    if (GameObject* o = p.drag.get())
      if (auto* h = FindHandler<IDragHandler>(o)) h->OnDrag(d);
  }
}

// Cancelling skips the raycast, which leaves no click target, while pointer up and drag end are
// still delivered. The order is up, click, drag end, and the targets are cleared only after all
// three.
void EventSystem::Release(PointerState& p, bool cancelled) {
  PointerEventData& d = p.data;
  GameObject* go = cancelled ? nullptr : Raycast(d.position);
  d.pointerCurrentRaycast = go;
  if (GameObject* pressed = p.press.get())
    if (auto* up = FindHandler<IPointerUpHandler>(pressed)) up->OnPointerUp(d);
  GameObject* clickOwner = nullptr;
  IPointerClickHandler* click = FindHandler<IPointerClickHandler>(go, &clickOwner);
  if (click && d.eligibleForClick && p.click.get() == clickOwner) click->OnPointerClick(d);
  if (d.dragging)
    if (GameObject* o = p.drag.get())
      if (auto* h = FindHandler<IDragHandler>(o)) h->OnEndDrag(d);
  d.dragging = false;
  d.eligibleForClick = false;
  p.press = nullptr;
  p.click = nullptr;
  p.drag = nullptr;
  p.canvas = nullptr;
  p.live = false;
}

}  // namespace engine::ui
