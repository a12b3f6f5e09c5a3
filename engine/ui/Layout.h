#pragma once
// Automatic layout: groups that place their children in a row, a column or a
// grid, a fitter that sizes an element to its content, and per-element hints.
//
// The layout pass (RunLayout, run by the UiSystem each frame before input and
// before drawing) walks a tree top down: an element with a ContentSizeFitter
// takes its preferred size, its rect is applied, its layout group places its
// active children, then the children are laid out in turn. Preferred sizes are
// computed bottom up on demand: a LayoutElement's preferred size when set, a
// layout group's content size, else the element's current size.
//
// Children placed by a group are anchored to the group's top-left corner;
// children with a LayoutElement that ignores layout, and inactive ones, are left alone.
// Sibling order is layout order.
#include "engine/ui/RectTransform.h"

namespace engine::ui {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

enum class Alignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;
  float preferredWidth = -1.0f;   // < 0: not set
  float preferredHeight = -1.0f;
};

class LayoutGroup : public Component {
 public:
  Padding padding;
  Alignment childAlignment = Alignment::UpperLeft;

  // Places the active children of this object's rect.
  virtual void Arrange(RectTransform& self) = 0;
  // The size the content needs along an axis.
  virtual float Preferred(RectTransform& self, Axis axis) = 0;

 protected:
  // 0, 0.5 or 1: where leftover space goes along an axis (x: left..right, y: top..bottom).
  float AlignFraction(Axis axis) const;
  // Gathers the children the group places (reused buffer, no allocation once warm).
  void Children(RectTransform& self);
  static void Place(RectTransform& child, Axis axis, float pos, float size, bool setSize);
  std::vector<RectTransform*> kids_;
};

// A row (Horizontal) or a column (Vertical).
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;
  bool reverseArrangement = false;

  void Arrange(RectTransform& self) override;
  float Preferred(RectTransform& self, Axis axis) override;

 protected:
  explicit LinearLayoutGroup(Axis axis) : axis_(axis) {}

 private:
  Axis axis_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void Arrange(RectTransform& self) override;
  float Preferred(RectTransform& self, Axis axis) override;

 private:
  void Grid(RectTransform& self, int& columns, int& rows);
};

// Two panes that share the rect: side by side (the first on the left) while
// the rect is at least `sideBySideAspect` times wider than tall, else stacked
// (the first on top). The first pane takes `firstFraction` of the length it
// splits, less half the spacing; the second takes the rest. Both fill the
// other axis. Children past the second are left alone.
class SplitLayoutGroup : public LayoutGroup {
 public:
  float sideBySideAspect = 1.0f;
  float firstFraction = 0.5f;
  float spacing = 0.0f;

  bool sideBySide(RectTransform& self) const;
  void Arrange(RectTransform& self) override;
  float Preferred(RectTransform& self, Axis axis) override;
};

class ContentSizeFitter : public Component {
 public:
  enum class Fit { Unconstrained, PreferredSize };
  Fit horizontalFit = Fit::Unconstrained;
  Fit verticalFit = Fit::Unconstrained;
};

// The preferred size of an element along an axis (see the top of this file).
float PreferredSize(RectTransform& rt, Axis axis);
// Lays out the tree under `root` (root included).
void RunLayout(RectTransform* root);

}  // namespace engine::ui
