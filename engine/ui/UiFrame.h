#pragma once
// One frame's view of every canvas: the graphics in draw order, grouped by
// sorting canvas, with what the canvas groups and masks above each give.
// Drawing walks it forwards; pointer raycasts walk it backwards (topmost first).
// Rebuilt by the UiSystem before input and before drawing; buffers are reused.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiMesh.h"

namespace engine {
class Transform;
}

namespace engine::ui {

class Graphic;

struct UiEntry {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;  // nearest canvas
  GroupState group;
  bool raycaster = false;  // the nearest canvas has an enabled GraphicRaycaster
  bool clipped = false;
  ClipRect clip;  // target pixels
};

struct UiGroup {
  Canvas* canvas = nullptr;  // the sorting canvas
  int sortingLayer = 0;
  int sortingOrder = 0;
  std::size_t begin = 0, end = 0;  // entries
  long long Key() const { return static_cast<long long>(sortingLayer) * 100000 + sortingOrder; }
};

class UiFrame {
 public:
  // Rebuilds from Canvas::All() for a screen of that size (screen points).
  void Collect(Vector2 screenSize);
  const std::vector<UiEntry>& entries() const { return entries_; }
  // Groups in draw order (lowest sort first; equal keys keep canvas order).
  const std::vector<UiGroup>& groups() const { return groups_; }
  Vector2 screenSize() const { return screen_; }

 private:
  struct WalkState {
    GroupState group;
    Canvas* canvas = nullptr;
    bool raycaster = false;
    bool clipped = false;
    ClipRect clip;
  };
  struct Pending {
    Transform* t;
    WalkState st;
  };
  void Walk(Transform* t, WalkState st, Canvas* groupCanvas);

  std::vector<UiEntry> entries_;
  std::vector<UiGroup> groups_;
  std::vector<Pending> pending_;
  Vector2 screen_;
};

}  // namespace engine::ui
