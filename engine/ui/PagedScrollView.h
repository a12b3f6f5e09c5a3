#pragma once
// A pager: the direct children of `content` are equal pages along one axis;
// a drag moves them, and when it ends the content glides to a whole page
// chosen from how far it was dragged. Code moves to a page with SetPage.
//
// Pages: `pages` holds the content's active children at the last LoadPages,
// in child order; a page that turns inactive later stays in the list but is
// skipped by GetIndex (the visible list). SetPage clamps to the whole list.
//
// Drags, in the interface's world plane (the pointer's world point and the
// content's world position):
//  - begin: the drag's pointer, where it pressed and the content's offset
//    from it are noted; a glide stops;
//  - move: the content follows the pointer along the axis. Inside an
//    enclosing scroll view (`parent`) the pager waits: a first movement of
//    more than `threshold` across the axis gives the whole drag to the parent,
//    one of more than `threshold` along it keeps it (only then does the
//    content move). The parent hears every event of a drag it owns, and the
//    begin and end of every drag, so it never stays mid-drag;
//  - end: moved = the last movement x 0.1 + the pointer, minus the press
//    point, along the axis; step = intensity x (-moved) / page distance (the
//    distance of the first two pages), truncated toward zero; the pager then
//    moves `step` visible pages on. A drag shorter than a page glides back.
// The finger that began a drag keeps it: other pointers' events are ignored
// until it lifts.
//
// The glide eases by min(1, 10 x the scaled frame time) of the rest a frame
// and lands on the target within 0.01 units; it runs on game time, so it
// waits while the game is paused. Deactivation stops it where it is.
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class ScrollView;

class PagedScrollView : public Component, public IDragHandler {
 public:
  enum class Type { horizontal = 0, vertical = 1 };

  Type type = Type::horizontal;
  Ref<RectTransform> content;
  float intensity = 1.0f;
  float threshold = 0.15f;
  Event<int> onPageSelected;
  // The enclosing scroll view that takes drags across the axis; found among
  // the parents when the pager is created, unless set before.
  Ref<ScrollView> parent;
  std::vector<Ref<GameObject>> pages;

  int indexCurrent() const { return indexCurrent_; }
  bool gliding() const { return glide_.IsRunning(); }

  // pages = the content's active children, in order; the current index stays.
  virtual void LoadPages();
  void RemovePage(GameObject* page);
  // The pages whose objects are active.
  int pageCount() const;
  // Clamps to the pages (all of them), raises onPageSelected and glides there.
  // Nothing on an empty pager.
  void SetPage(int pageIndex);
  // The page `offset` visible pages from `currentIndex`, clamped to the
  // visible pages; `currentIndex` itself when none is visible (or it is
  // outside the pages, the nearest page).
  int GetIndex(int currentIndex, int offset) const;
  void Next() { SetPage(GetIndex(indexCurrent_, 1)); }
  void Previous() { SetPage(GetIndex(indexCurrent_, -1)); }
  // Stops a glide and starts one to the content's anchored position `target`
  // (page i sits in view at minus its own anchored position).
  void SetSmoothLocalPosition(Vector2 target);

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  bool WantsDrag(const PointerEventData& e) override;

 protected:
  void OnCreate() override;
  // After a page was chosen (the page dots follow it).
  virtual void OnPageSet(int /*index*/) {}

 private:
  int Axis() const { return type == Type::horizontal ? 0 : 1; }
  Routine Glide(Vector2 target);

  int indexCurrent_ = 0;
  int pointerID_ = 0;
  Vector3 offset_{};
  Vector3 pushPosition_{};
  bool dragging_ = false;
  bool parentBegun_ = false;
  bool parentControl_ = false;
  bool active_ = false;
  RoutineHandle glide_;
};

}  // namespace engine::ui
