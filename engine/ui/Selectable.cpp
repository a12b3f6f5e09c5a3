/*
 * Runs press state, tint and values for the controls. The tint is worked out again on each late
 * update, so a change in a canvas group above shows without any notification. Toggle and
 * ToggleGroup call each other: switching one on makes the group switch the others off through the
 * same setter, which ends the recursion by ignoring unchanged values. Slider turns a pointer
 * position into a 0..1 fraction, then a value, and then anchors for its fill and handle.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

void Selectable::OnCreate() {
  EnsureRect(gameObject());
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}
void Selectable::OnEnable() { ApplyColor(); }
// A press cut short by disabling must not still show when the control is enabled again.
void Selectable::OnDisable() { pressed_ = false; }

void Selectable::interactable(bool v) {
  interactable_ = v;
  if (!v) pressed_ = false;
  ApplyColor();
}

bool Selectable::IsInteractable() const {
  return interactable_ && GroupStateOf(gameObject()).interactable;
}

// Disabled wins over pressed, and pressed over normal. The multiplier applies to alpha as well,
// and each channel is capped at 1: 0.784 * 1.5 gives 1, while an alpha of 0.5 gives 0.75.
void Selectable::ApplyColor() {
  Graphic* g = targetGraphic.get();
  if (!g) return;
  Color c = !IsInteractable() ? colors.disabledColor : pressed_ ? colors.pressedColor : colors.normalColor;
  const float m = colors.colorMultiplier;
  g->tint({std::min(1.0f, c.r * m), std::min(1.0f, c.g * m), std::min(1.0f, c.b * m), std::min(1.0f, c.a * m)});
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  ApplyColor();
}

// Does not check IsInteractable, so a control blocked in mid-press still lets go.
void Selectable::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  ApplyColor();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

// ---- toggles

// Toggles hold a checked reference to their group: nothing to undo here.
ToggleGroup::~ToggleGroup() = default;

// Registering twice keeps one entry. The list does not own its toggles; each removes itself when
// it leaves or is destroyed.
void ToggleGroup::RegisterToggle(Toggle* t) {
  if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}
void ToggleGroup::UnregisterToggle(Toggle* t) { std::erase(toggles_, t); }

// Listeners can run inside this loop, so they must not add toggles to this group or remove them
// from it.
void ToggleGroup::NotifyToggleOn(Toggle* on, bool sendCallback) {
  for (Toggle* t : toggles_) {
    if (t == on) continue;
    if (sendCallback)
      t->isOn(false);
    else
      t->SetIsOnWithoutNotify(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool keep = allowSwitchOff;
  // Raised for the duration of the loop, because Toggle::Set would otherwise refuse to switch off
  // the last one with callbacks.
  allowSwitchOff = true;
  for (Toggle* t : toggles_) {
    if (sendCallback)
      t->isOn(false);
    else
      t->SetIsOnWithoutNotify(false);
  }
  allowSwitchOff = keep;
}

Toggle::~Toggle() {
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

// Leaves the old group before joining the new one; null only leaves. A toggle that joins while on
// becomes the group's choice, and the others go off without callbacks.
void Toggle::group(ToggleGroup* g) {
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
  group_ = g;
  if (g) {
    g->RegisterToggle(this);
    if (isOn_) g->NotifyToggleOn(this, false);
  }
}

void Toggle::Set(bool v, bool notify) {
  ToggleGroup* g = group_.get();
  // Unchanged values raise no event, and this also stops the calls between toggle and group from
  // going round.
  if (v == isOn_) return;
  // In a group that may not be all off, the last toggle on stays on.
  if (!v && g && !g->allowSwitchOff && notify) {
    bool otherOn = false;
    for (const Toggle* t : g->toggles()) otherOn = otherOn || (t != this && t->isOn());
    if (!otherOn) return;
  }
  // Must be set before the group is told. When B goes on while A is on, A's own check for another
  // lit toggle finds B and lets A go off; A's event then comes before B's.
  isOn_ = v;
  if (v && g) g->NotifyToggleOn(this, notify);
  if (Graphic* gr = graphic.get()) gr->enabled(isOn_);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  isOn(!isOn_);
}

void Toggle::OnLateUpdate() {
  Selectable::OnLateUpdate();
  // Catches a check mark assigned or enabled elsewhere since the last change of value.
  if (Graphic* gr = graphic.get(); gr && gr->enabled() != isOn_) gr->enabled(isOn_);
}

// ---- slider

float Slider::normalizedValue() const {
  // Equal limits would divide by zero. Reversed limits work: from 10 to 0, a value of 4 gives -6 /
  // -10 = 0.6.
  if (maxValue == minValue) return 0.0f;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::normalizedValue(float n) { value(minValue + (maxValue - minValue) * std::clamp(n, 0.0f, 1.0f)); }

void Slider::Set(float v, bool notify) {
  // NaN would pass through the clamp, so it becomes the minimum first.
  if (!(v == v)) v = minValue;
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  const bool changed = v != value_;
  value_ = v;
  // Runs even for an unchanged value, since the limits or direction may have changed.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

// Places fill and handle by anchors alone, so they follow when the parent is resized. At 0.25 from
// right to left the fill spans 0.75..1 and the handle sits at 0.75; the handle keeps its anchors
// across the axis.
void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  if (RectTransform* f = fillRect.get()) {
    Vector2 mn{0, 0}, mx{1, 1};
    float& lo = vertical ? mn.y : mn.x;
    float& hi = vertical ? mx.y : mx.x;
    if (reverse)
      lo = 1.0f - n;
    else
      hi = n;
    f->anchors(mn, mx);
  }
  if (RectTransform* h = handleRect.get()) {
    const float p = reverse ? 1.0f - n : n;
    Vector2 a = vertical ? Vector2{0.5f, p} : Vector2{p, 0.5f};
    Vector2 mn = h->anchorMin(), mx = h->anchorMax();
    if (vertical)
      mn.y = mx.y = a.y;
    else
      mn.x = mx.x = a.x;
    h->anchors(mn, mx);
  }
}

void Slider::FromPointer(const PointerEventData& e) {
  RectTransform* area = EnsureRect(gameObject());
  // The fill's parent is the track its anchors refer to; the fill itself changes size with the
  // value and cannot serve as a scale.
  if (RectTransform* f = fillRect.get())
    if (RectTransform* p = f->parentRectTransform()) area = p;
  const Vector2 l = area->WorldToLocal(e.worldPosition);
  const UiRect r = area->rect();
  const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  const float len = vertical ? r.height : r.width;
  if (len <= 0.0f) return;
  // On a track 200 wide starting at -100, a pointer at -50 gives 50 / 200 = 0.25, or 0.75 when
  // reversed. Positions past the ends are clamped by normalizedValue.
  float n = vertical ? (l.y - r.y) / len : (l.x - r.x) / len;
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1.0f - n;
  normalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) FromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) FromPointer(e);
}

}  // namespace engine::ui
