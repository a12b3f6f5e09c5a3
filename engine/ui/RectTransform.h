#pragma once
// The rectangle of a UI element, placed in its parent's rectangle.
//
// A RectTransform sits beside the object's Transform and drives its local
// x and y: the pivot lands at the anchor reference point plus anchoredPosition,
// where the anchor reference point is the point of the parent's rectangle
// given by lerp(anchorMin, anchorMax, pivot). The size is the anchors' span of
// the parent's size plus sizeDelta. Rotation, scale and z stay the Transform's.
//
// Code may still move the Transform itself (scrollers move their content's
// local position): the difference shows in anchoredPosition at the next read.
// When a parent's size changes, children keep their anchoredPosition; their
// local positions follow at the next layout pass (UiSystem, or ForceUpdate).
//
// Units are canvas units; y points up. rect() is in the element's own local
// space, relative to the pivot.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine::ui {

struct UiRect {
  float x = 0, y = 0, width = 0, height = 0;  // minimum corner and size
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 size() const { return {width, height}; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
};

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class Edge { Left, Right, Top, Bottom };

class RectTransform : public Component {
 public:
  Vector2 anchorMin() const { return anchorMin_; }
  void anchorMin(Vector2 v);
  Vector2 anchorMax() const { return anchorMax_; }
  void anchorMax(Vector2 v);
  void anchors(Vector2 mn, Vector2 mx);
  Vector2 pivot() const { return pivot_; }
  // The pivot point stays where it is (anchoredPosition is kept): the rectangle moves around it.
  void pivot(Vector2 v);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void sizeDelta(Vector2 v);
  Vector2 anchoredPosition();
  void anchoredPosition(Vector2 v);
  // Edges relative to the anchors: lower-left and upper-right corner offsets.
  Vector2 offsetMin();
  void offsetMin(Vector2 v);
  Vector2 offsetMax();
  void offsetMax(Vector2 v);

  // Sets the size along an axis keeping the anchors (sizeDelta changes).
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to one edge of the parent with an inset from it and a size.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  // Stretches over the whole parent.
  void StretchToParent();

  // The rectangle in local space (pivot at the origin).
  UiRect rect() const;
  // The parent's rectangle, or an empty one at the origin for a root.
  UiRect parentRect() const;
  RectTransform* parentRectTransform() const;
  // World corners: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vector3 (&out)[4]) const;
  void GetLocalCorners(Vector3 (&out)[4]) const;
  // The point in this element's local space (z dropped) of a world point.
  Vector2 WorldToLocal(Vector3 world) const;

  // Writes the local position from the current values and parent size.
  void Apply();
  // Applies this element and every descendant (top down), as the layout pass does.
  void ForceUpdate();

 private:
  void Sync();
  Vector2 AnchorReference(const UiRect& parent) const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  Vector2 anchored_{};
  Vector2 lastLocal_{};
  bool synced_ = false;
};

// The RectTransform of an object, added when missing.
RectTransform* EnsureRect(GameObject* object);

}  // namespace engine::ui
