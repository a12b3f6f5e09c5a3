/*
 * Tracks enabled canvases, scales and places root canvases, and combines the group state above an
 * object. UpdateRoot stores the scale and the screen-to-world mapping on the root. Nested canvases
 * climb to that root and read its values, so conversions depend on its latest UpdateRoot.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine::ui {
namespace {
std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> all;
  return all;
}

// The search starts at the parent, so a canvas never finds itself, and it passes over disabled
// canvases.
Canvas* ParentCanvas(Component* c) {
  Transform* p = c->transform()->parent();
  while (p) {
    if (auto* cv = p->gameObject()->GetComponent<Canvas>(); cv && cv->enabled()) return cv;
    p = p->parent();
  }
  return nullptr;
}
}  // namespace

Canvas::~Canvas() {
  if (registered_) std::erase(Registry(), this);
}

const std::vector<Canvas*>& Canvas::All() { return Registry(); }

void Canvas::OnEnable() {
  if (!registered_) {
    Registry().push_back(this);
    registered_ = true;
  }
}

void Canvas::OnDisable() {
  if (registered_) {
    std::erase(Registry(), this);
    registered_ = false;
  }
}

bool Canvas::isRootCanvas() const { return ParentCanvas(const_cast<Canvas*>(this)) == nullptr; }

Canvas* Canvas::rootCanvas() {
  Canvas* c = this;
  while (Canvas* p = ParentCanvas(c)) c = p;
  return c;
}

Canvas* Canvas::sortingCanvas() {
  Canvas* c = this;
  while (!c->overrideSorting) {
    Canvas* p = ParentCanvas(c);
    if (!p) break;
    c = p;
  }
  return c;
}

float Canvas::effectiveScale() { return rootCanvas()->scale_; }
float Canvas::worldPerScreen() { return rootCanvas()->worldPerScreen_; }

void Canvas::UpdateRoot(Vector2 screen, bool haveCamera, Vector2 camCenter, float camOrthoSize) {
  float s = scaleFactor;
  if (scaleMode == ScaleMode::ScaleWithScreenSize && referenceResolution.x > 0 && referenceResolution.y > 0 &&
      screen.x > 0 && screen.y > 0) {
    const float rw = screen.x / referenceResolution.x, rh = screen.y / referenceResolution.y;
    if (screenMatchMode == ScreenMatchMode::Expand) {
      s = std::min(rw, rh);
    } else if (screenMatchMode == ScreenMatchMode::Shrink) {
      s = std::max(rw, rh);
    } else {
      // Blending logarithms treats doubling and halving as equal and opposite: ratios 2 and 0.5 at
      // m = 0.5 give 1, where a plain average would give 1.25.
      const float lw = std::log2(rw), lh = std::log2(rh);
      const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
      s = std::exp2(lw + (lh - lw) * m);
    }
  }
  if (!(s > 1e-4f)) s = 1e-4f;  // also catches NaN
  scale_ = s;

  Vector2 center = screen * 0.5f;
  float wps = 1.0f;
  if (renderMode == RenderMode::ScreenSpaceCamera && haveCamera && screen.y > 0) {
    // The orthographic size is half the view height: size 5 on a screen 1000 points high gives
    // 0.01 world units per point, with the origin 5 units below the camera centre.
    wps = 2.0f * camOrthoSize / screen.y;
    center = camCenter;
  }
  worldPerScreen_ = wps;
  worldOrigin_ = center - screen * (0.5f * wps);

  RectTransform* rt = rectTransform();
  rt->anchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->pivot({0.5f, 0.5f});
  rt->sizeDelta(screen / s);
  rt->anchoredPosition({center.x, center.y});
  Transform* t = transform();
  // The rect is screen / s canvas units, so scaling by s * wps makes it span exactly screen * wps
  // world units.
  const float k = s * wps;
  t->localScale({k, k, 1.0f});
}

Vector2 Canvas::WorldToScreen(Vector3 world) {
  Canvas* r = rootCanvas();
  return {(world.x - r->worldOrigin_.x) / r->worldPerScreen_, (world.y - r->worldOrigin_.y) / r->worldPerScreen_};
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) {
  Canvas* r = rootCanvas();
  const Vector3 p = r->transform()->position();
  return {r->worldOrigin_.x + screen.x * r->worldPerScreen_, r->worldOrigin_.y + screen.y * r->worldPerScreen_, p.z};
}

GroupState GroupStateOf(GameObject* object) {
  GroupState s;
  for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
    auto* g = t->gameObject()->GetComponent<CanvasGroup>();
    if (!g || !g->enabled()) continue;
    s.alpha *= g->alpha;
    s.interactable = s.interactable && g->interactable;
    s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
    // The break comes after this group's own values are applied, so only the groups further up are
    // ignored.
    if (g->ignoreParentGroups) break;
  }
  return s;
}

}  // namespace engine::ui
