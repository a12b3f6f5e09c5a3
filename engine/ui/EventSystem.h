#pragma once
// Pointer routing: raycasts against the canvases and delivery of press,
// release, click and drag to handlers.
//
// A pointer sample is a position in screen points (origin bottom-left) with an
// id and a phase; the UiSystem feeds one sample per live pointer per frame
// (touches by finger id, the mouse as pointer -1).
//
// Routing, per pointer:
//  - press: the topmost hit graphic (highest canvas sort, then last drawn);
//    the press goes to the nearest object at or above it with an IPointerDownHandler;
//    the click target is the nearest IPointerClickHandler; the potential drag
//    target gets OnInitializePotentialDrag;
//  - move: past the drag threshold the drag begins on the nearest drag handler
//    that accepts it (WantsDrag: a one-axis scroll view refuses a drag across
//    its axis, which so goes to the enclosing scroll view); the press target
//    then gets its release and the click is cancelled;
//  - release: the press target gets OnPointerUp; the click fires when the
//    release lands on the same click target; a drag ends with OnEndDrag.
// Disabled components and inactive objects take no events. A second pointer
// works independently (each has its own press and drag).
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFrame.h"

namespace engine::ui {

class Graphic;
class Canvas;

enum class PointerPhase { Began, Moved, Stationary, Ended, Cancelled };

struct PointerSample {
  int id = 0;
  Vector2 position;  // screen points
  PointerPhase phase = PointerPhase::Began;
};

struct PointerEventData {
  int pointerId = 0;
  Vector2 position;       // screen points
  Vector2 delta;          // since the last event of this pointer
  Vector2 pressPosition;  // where the press began
  Vector3 worldPosition;  // the pointer on the plane of the pressed canvas (world units)
  Vector3 worldDelta;     // its movement since the last event (world units)
  GameObject* pointerPress = nullptr;       // the press target
  GameObject* pointerDrag = nullptr;        // the drag target
  GameObject* pointerCurrentRaycast = nullptr;
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
};

class IPointerDownHandler {
 public:
  virtual void OnPointerDown(PointerEventData& e) = 0;
 protected:
  ~IPointerDownHandler() = default;
};
class IPointerUpHandler {
 public:
  virtual void OnPointerUp(PointerEventData& e) = 0;
 protected:
  ~IPointerUpHandler() = default;
};
class IPointerClickHandler {
 public:
  virtual void OnPointerClick(PointerEventData& e) = 0;
 protected:
  ~IPointerClickHandler() = default;
};
// The four drag operations; a component implements all of them.
class IDragHandler {
 public:
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
  virtual void OnDrag(PointerEventData& e) = 0;
  virtual void OnEndDrag(PointerEventData& e) = 0;
  // Whether this handler takes a drag that starts with e.delta (after the threshold).
  virtual bool WantsDrag(const PointerEventData& /*e*/) { return true; }
 protected:
  ~IDragHandler() = default;
};

struct RaycastHit {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;  // the sorting canvas
  int sortKey = 0;
  int depth = 0;  // draw index: higher is on top
};

class EventSystem {
 public:
  // Screen points a press must move before a drag begins.
  float dragThreshold = 10.0f;

  // Every graphic hit at a screen point, topmost first (a reused buffer).
  const std::vector<RaycastHit>& RaycastAll(Vector2 screen);
  // The topmost hit's object, or null.
  GameObject* Raycast(Vector2 screen);
  // Whether a pointer of this frame's samples (or, with id, that pointer) is over a hittable UI element.
  bool IsPointerOverUI() const { return overUI_; }
  bool IsOverUI(Vector2 screen) { return Raycast(screen) != nullptr; }
  bool IsPointerOverUI(int pointerId) const;

  // Routes one frame of pointer samples.
  void Process(const std::vector<PointerSample>& samples);
  // Drops every press and drag (focus loss, scene change) with releases and drag ends.
  void CancelAll();

  // The handler of type T nearest at or above an object (enabled components of active objects).
  template <typename T>
  static T* FindHandler(GameObject* from, GameObject** owner = nullptr);

 private:
  struct PointerState {
    int id = 0;
    bool live = false;
    bool over = false;
    PointerEventData data;
    Ref<GameObject> press, click, drag;
    Ref<Canvas> canvas;
  };
  PointerState& State(int id);
  void Press(PointerState& p);
  void Move(PointerState& p);
  void Release(PointerState& p, bool cancelled);
  void UpdateWorld(PointerState& p);

  std::vector<PointerState> pointers_;
  std::vector<RaycastHit> hits_;
  bool overUI_ = false;
  const UiFrame* frame_ = nullptr;
  friend class UiSystem;
};

template <typename T>
T* EventSystem::FindHandler(GameObject* from, GameObject** owner) {
  for (GameObject* o = from; o; o = o->transform().parent() ? o->transform().parent()->gameObject() : nullptr) {
    if (!o->activeInHierarchy()) return nullptr;
    for (const auto& c : o->components()) {
      if (!c->enabled()) continue;
      if (auto* h = dynamic_cast<T*>(c.get())) {
        if (owner) *owner = o;
        return h;
      }
    }
  }
  return nullptr;
}

}  // namespace engine::ui
