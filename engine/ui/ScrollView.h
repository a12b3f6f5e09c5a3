#pragma once
// A scroll view: drags move a content rect inside a viewport, with inertia
// after release and an elastic (or clamped) stop at the content's edges.
//
// Normalised position: 0 shows the content's left / bottom edge, 1 its right /
// top edge (per axis); it is meaningful when the content is larger than the
// viewport. Velocity is in canvas units per second; motion runs on real time
// (the UI keeps moving while the game is paused).
//
// A view that scrolls along one axis only refuses a drag that starts more
// across that axis than along it; the event system then gives the drag to the
// enclosing scroll view (a horizontal pager inside a vertical list). The drag
// operations are public and virtual: scrollers built on this one pass some
// events on or filter them by pointer id. Disabling the component stops it
// taking drags and moving.
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class ScrollView : public Component, public IDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // this object's rect when empty
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;         // seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity factor kept per second
  Event<Vector2> onValueChanged;    // the normalised position, when content moved

  Vector2 velocity() const { return velocity_; }
  void velocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  Vector2 normalizedPosition();
  void normalizedPosition(Vector2 v);
  float horizontalNormalizedPosition() { return normalizedPosition().x; }
  void horizontalNormalizedPosition(float v) { SetNormalized(0, v); }
  float verticalNormalizedPosition() { return normalizedPosition().y; }
  void verticalNormalizedPosition(float v) { SetNormalized(1, v); }
  // Content and viewport sizes (canvas units, in the viewport's space).
  Vector2 contentSize();
  Vector2 viewportSize();

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  bool WantsDrag(const PointerEventData& e) override;

  // One step of motion (the late step runs it on real frame time).
  void Step(float dt);
  void OnLateUpdate() override;
  void OnDisable() override;

 protected:
  RectTransform* View();
  // Content and view bounds in the viewport's local space.
  void Bounds(Vector2& cMin, Vector2& cMax, Vector2& vMin, Vector2& vMax);
  Vector2 CalculateOffset(Vector2 delta);
  void SetContentAnchoredPosition(Vector2 p);
  void SetNormalized(int axis, float v);
  Vector2 LocalPointer(const PointerEventData& e);

  Vector2 velocity_{};
  bool dragging_ = false;
  int dragPointer_ = 0;
  Vector2 pointerStart_{};
  Vector2 contentStart_{};
  Vector2 prevPosition_{};
  bool hasPrev_ = false;
};

}  // namespace engine::ui
