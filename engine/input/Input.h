#pragma once
// Touch, mouse and keyboard state of the current frame.
//
// Events (from SDL or injected by tests) queue up between frames and are
// applied at the input step at the start of the next frame (InputSystem), so
// "this frame" means the frame that follows the events:
//  - touches: a finger has phase Began in the frame it touched down, then
//    Moved (it moved since the previous frame) or Stationary, then Ended or
//    Cancelled for one frame, after which it is gone. A finger that touches
//    and lifts between two frames is Began in one frame and Ended in the next,
//    so no tap is lost.
//  - the left mouse button is also a touch with finger id kMouseFingerId (0)
//    while it is held (simulateTouchWithMouse); real fingers get the lowest free
//    id from 1 up.
//  - keys and mouse buttons: down this frame, held, up this frame. A press and
//    release between two frames reads as down and up in the same frame.
// Positions: screen points (logical resolution, origin bottom-left, y up), the
// space of Camera::ScreenToWorldPoint; the raw window pixels are also kept.
// Losing the window's focus cancels touches and releases every key and button.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Key.h"
#include "engine/math/Vector2.h"

union SDL_Event;

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 position;        // screen points
  Vector2 windowPosition;  // window pixels
  Vector2 deltaPosition;   // screen points moved since the previous frame
};

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

namespace detail {
struct TouchSlot {
  Touch touch;
  bool active = false;
  bool endPending = false;  // lifted in the frame it began; ends next frame
  TouchPhase pendingPhase = TouchPhase::Ended;
  std::uint64_t order = 0;
};
struct Buttons {
  bool held = false, down = false, up = false;
};
}  // namespace detail

class Input {
 public:
  static constexpr int kMouseFingerId = 0;
  static constexpr int kMaxTouches = 10;

  // ---- touches
  static int touchCount() { return touchCount_; }
  // The i-th touch of this frame (0 <= i < touchCount), in the order fingers came down.
  static const Touch& GetTouch(int index);
  // The touch of a finger id this frame, or null.
  static const Touch* FindTouch(int fingerId);
  // True on desktop: the mouse stands in for a finger.
  static bool touchSupported();
  static bool AnyTouchBegan();
  static bool simulateTouchWithMouse;

  // ---- mouse
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition();        // screen points
  static Vector2 mouseWindowPosition();  // window pixels
  static Vector2 mouseScrollDelta() { return scroll_; }

  // ---- keyboard
  static bool GetKeyDown(Key key);
  static bool GetKey(Key key);
  static bool GetKeyUp(Key key);
  static bool anyKeyDown() { return anyKeyDown_; }
  // Arrows and WASD as a joystick: each axis -1, 0 or 1, the diagonal normalised.
  static Vector2 KeyboardAxis();
  // Text typed this frame (UTF-8).
  static const std::string& inputString() { return text_; }
  // Text input events on or off (SDL_StartTextInput when a window exists).
  static void StartTextInput();
  static void StopTextInput();

  // ---- UI
  // The UI toolkit answers whether a pointer (a finger id, or -1 for the mouse) is over a UI element.
  static void SetPointerOverUIHook(std::function<bool(int pointerId)> hook);
  static bool IsPointerOverUI(int pointerId = -1);

  // ---- events (tests inject; the pump feeds SDL's)
  static void InjectTouchDown(int fingerId, Vector2 windowPixel);
  static void InjectTouchMove(int fingerId, Vector2 windowPixel);
  static void InjectTouchUp(int fingerId, Vector2 windowPixel);
  static void InjectTouchCancel(int fingerId);
  static void InjectMouseMove(Vector2 windowPixel);
  static void InjectMouseButton(int button, bool down, Vector2 windowPixel);
  static void InjectScroll(Vector2 delta);
  static void InjectKey(Key key, bool down);
  static void InjectText(std::string_view utf8);
  static void InjectFocusLost();
  // Turns an SDL event into queued input events; false for events input does not use.
  static bool QueueSdlEvent(const SDL_Event& e);

  // The input step: ends last frame's state and applies the queued events.
  static void BeginFrame();
  // Forgets everything (tests, scene-independent restarts).
  static void Reset();

 private:
  enum class EventType : std::uint8_t { TouchDown, TouchMove, TouchUp, TouchCancel, MouseMove, MouseDown, MouseUp, Scroll, KeyDown, KeyUp, Text, FocusLost };
  struct QueuedEvent {
    EventType type;
    int id;  // finger id, mouse button or key
    Vector2 pos;
    std::uint32_t textStart, textLength;  // into pendingText_
  };
  using TouchSlot = detail::TouchSlot;
  using Buttons = detail::Buttons;

  static void Apply(const QueuedEvent& e);
  static TouchSlot* Slot(int fingerId);
  static void FingerDown(int fingerId, Vector2 windowPixel);
  static void FingerMove(int fingerId, Vector2 windowPixel);
  static void FingerEnd(int fingerId, Vector2 windowPixel, TouchPhase phase);
  static int KeyIndex(Key key);
  static void Queue(EventType t, int id, Vector2 pos) { queue_.push_back({t, id, pos, 0, 0}); }
  static void RebuildTouchList();
  static int LowestFreeFinger();

  static inline std::vector<QueuedEvent> queue_;
  static inline std::vector<QueuedEvent> applying_;
  static inline std::string pendingText_;
  static inline std::string applyingText_;
  static inline std::array<TouchSlot, kMaxTouches + 1> slots_{};
  static inline std::array<Touch, kMaxTouches + 1> touches_{};
  static inline int touchCount_ = 0;
  static inline std::uint64_t touchOrder_ = 0;
  static inline std::array<Buttons, 5> mouse_{};
  static inline Vector2 mouseWindow_;
  static inline Vector2 scroll_;
  static inline std::array<Buttons, 128 + 512> keys_{};
  static inline bool anyKeyDown_ = false;
  static inline std::string text_;
  static inline std::vector<std::pair<std::int64_t, int>> sdlFingers_;  // SDL finger -> our finger id
};

}  // namespace engine
