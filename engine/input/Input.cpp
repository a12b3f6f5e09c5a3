/*
 * Turns SDL and injected events into input state that holds still for a whole frame. Arriving
 * events are only queued; BeginFrame first ages last frame's state, then plays the queue through
 * Apply, then rebuilds the list the touch queries read. Touches live in slots indexed by finger
 * id, and slot 0 belongs to the left mouse button when it stands in for a finger. Injected events
 * and SDL events share the same queue, so both follow the same rules from there on.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/Screen.h"

namespace engine {

// QueueSdlEvent casts SDL key codes straight to Key, so the two must have equal values. These
// samples stop the build if they drift apart.
static_assert(static_cast<std::int32_t>(Key::Return) == SDLK_RETURN);
static_assert(static_cast<std::int32_t>(Key::A) == SDLK_a);
static_assert(static_cast<std::int32_t>(Key::Alpha9) == SDLK_9);
static_assert(static_cast<std::int32_t>(Key::F12) == SDLK_F12);
static_assert(static_cast<std::int32_t>(Key::PageDown) == SDLK_PAGEDOWN);
static_assert(static_cast<std::int32_t>(Key::UpArrow) == SDLK_UP);
static_assert(static_cast<std::int32_t>(Key::LeftArrow) == SDLK_LEFT);
static_assert(static_cast<std::int32_t>(Key::RightGui) == SDLK_RGUI);

bool Input::simulateTouchWithMouse = true;

namespace {
std::function<bool(int)>& PointerOverUiHook() {
  static std::function<bool(int)> hook;
  return hook;
}
const Touch kNoTouch{};
}  // namespace

// ---------------------------------------------------------------- queries

const Touch& Input::GetTouch(int index) {
  // An index out of range yields a default Touch, which reads as finger 0 in phase Began, so check
  // the index against touchCount before trusting the phase.
  return (index >= 0 && index < touchCount_) ? touches_[static_cast<std::size_t>(index)] : kNoTouch;
}

const Touch* Input::FindTouch(int fingerId) {
  for (int i = 0; i < touchCount_; ++i)
    if (touches_[static_cast<std::size_t>(i)].fingerId == fingerId) return &touches_[static_cast<std::size_t>(i)];
  return nullptr;
}

bool Input::touchSupported() { return simulateTouchWithMouse || SDL_GetNumTouchDevices() > 0; }

bool Input::AnyTouchBegan() {
  for (int i = 0; i < touchCount_; ++i)
    if (touches_[static_cast<std::size_t>(i)].phase == TouchPhase::Began) return true;
  return false;
}

static bool ValidButton(int b) { return b >= 0 && b < 5; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && mouse_[static_cast<std::size_t>(b)].down; }
bool Input::GetMouseButton(int b) { return ValidButton(b) && mouse_[static_cast<std::size_t>(b)].held; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && mouse_[static_cast<std::size_t>(b)].up; }
// Converted at each call, whereas a touch's position is converted once, when its event is applied.
Vector2 Input::mousePosition() { return Screen::WindowToScreen(mouseWindow_); }
Vector2 Input::mouseWindowPosition() { return mouseWindow_; }

// Packs sparse SDL key codes into the 640 entries of keys_. Codes below 128 keep their value;
// codes with bit 30 set carry a scancode and go after them, so the up arrow, scancode 82, lands at
// 128 + 82 = 210. Any other code, such as 233 for an accented letter, gives -1 and reads as not
// pressed.
int Input::KeyIndex(Key key) {
  const auto code = static_cast<std::uint32_t>(key);
  if (code < 128) return static_cast<int>(code);
  if ((code & (1u << 30)) != 0 && (code & ~(1u << 30)) < 512) return 128 + static_cast<int>(code & 0x1FFu);
  return -1;
}

bool Input::GetKeyDown(Key key) {
  const int i = KeyIndex(key);
  return i >= 0 && keys_[static_cast<std::size_t>(i)].down;
}
bool Input::GetKey(Key key) {
  const int i = KeyIndex(key);
  return i >= 0 && keys_[static_cast<std::size_t>(i)].held;
}
bool Input::GetKeyUp(Key key) {
  const int i = KeyIndex(key);
  return i >= 0 && keys_[static_cast<std::size_t>(i)].up;
}

Vector2 Input::KeyboardAxis() {
  Vector2 v;
  if (GetKey(Key::LeftArrow) || GetKey(Key::A)) v.x -= 1.0f;
  if (GetKey(Key::RightArrow) || GetKey(Key::D)) v.x += 1.0f;
  if (GetKey(Key::DownArrow) || GetKey(Key::S)) v.y -= 1.0f;
  if (GetKey(Key::UpArrow) || GetKey(Key::W)) v.y += 1.0f;
  // Opposite keys have cancelled to 0 by now; right and up together give (1, 1), scaled to about
  // (0.71, 0.71) so that diagonals are not faster.
  return v.normalized();
}

void Input::StartTextInput() {
  // Without SDL's video subsystem, as in a run with no window, the call does nothing.
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}
void Input::StopTextInput() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

void Input::SetPointerOverUIHook(std::function<bool(int)> hook) { PointerOverUiHook() = std::move(hook); }
bool Input::IsPointerOverUI(int pointerId) { return PointerOverUiHook() ? PointerOverUiHook()(pointerId) : false; }

// ---------------------------------------------------------------- events

void Input::InjectTouchDown(int id, Vector2 p) { Queue(EventType::TouchDown, id, p); }
void Input::InjectTouchMove(int id, Vector2 p) { Queue(EventType::TouchMove, id, p); }
void Input::InjectTouchUp(int id, Vector2 p) { Queue(EventType::TouchUp, id, p); }
void Input::InjectTouchCancel(int id) { Queue(EventType::TouchCancel, id, {}); }
void Input::InjectMouseMove(Vector2 p) { Queue(EventType::MouseMove, 0, p); }
void Input::InjectMouseButton(int button, bool down, Vector2 p) { Queue(down ? EventType::MouseDown : EventType::MouseUp, button, p); }
void Input::InjectScroll(Vector2 d) { Queue(EventType::Scroll, 0, d); }
void Input::InjectKey(Key key, bool down) { Queue(down ? EventType::KeyDown : EventType::KeyUp, static_cast<int>(key), {}); }
void Input::InjectFocusLost() { Queue(EventType::FocusLost, 0, {}); }
void Input::InjectText(std::string_view utf8) {
  // Text is gathered in one buffer and each event keeps its start and length: "ab" then "c" gives
  // (0, 2) and (2, 1).
  const auto start = static_cast<std::uint32_t>(pendingText_.size());
  pendingText_.append(utf8);
  queue_.push_back({EventType::Text, 0, {}, start, static_cast<std::uint32_t>(utf8.size())});
}

int Input::LowestFreeFinger() {
  for (int id = 1; id <= kMaxTouches; ++id) {
    // An id is taken while its slot is active, which includes the frame it reads as Ended, or
    // while an SDL finger maps to it. The second test covers a finger whose down event is still
    // queued and has no active slot yet.
    const bool used = slots_[static_cast<std::size_t>(id)].active ||
                      std::any_of(sdlFingers_.begin(), sdlFingers_.end(), [id](const auto& p) { return p.second == id; });
    if (!used) return id;
  }
  return -1;
}

bool Input::QueueSdlEvent(const SDL_Event& e) {
  auto mouseButton = [](Uint8 b) {
    switch (b) {
      case SDL_BUTTON_LEFT: return 0;
      case SDL_BUTTON_RIGHT: return 1;
      case SDL_BUTTON_MIDDLE: return 2;
      case SDL_BUTTON_X1: return 3;
      default: return 4;
    }
  };
  auto fingerPixel = [](float x, float y) {
    // SDL gives finger positions as fractions of the window: 0.5 in a window 800 wide is pixel
    // 400.
    return Vector2{x * static_cast<float>(Screen::windowWidth()), y * static_cast<float>(Screen::windowHeight())};
  };
  switch (e.type) {
    case SDL_KEYDOWN:
      // Auto-repeats are dropped, so a key still held after a loss of focus is not pressed again
      // by its own repeats.
      if (!e.key.repeat) InjectKey(static_cast<Key>(e.key.keysym.sym), true);
      return true;
    case SDL_KEYUP:
      InjectKey(static_cast<Key>(e.key.keysym.sym), false);
      return true;
    case SDL_TEXTINPUT:
      InjectText(e.text.text);
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;  // SDL's copy of a finger
      InjectMouseMove({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) return false;
      InjectMouseButton(mouseButton(e.button.button), e.type == SDL_MOUSEBUTTONDOWN,
                        {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      return true;
    case SDL_MOUSEWHEEL:
      InjectScroll({e.wheel.preciseX, e.wheel.preciseY});
      return true;
    case SDL_FINGERDOWN: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;  // SDL's copy of the mouse
      const int id = LowestFreeFinger();
      if (id < 0) return false;
      sdlFingers_.emplace_back(e.tfinger.fingerId, id);
      InjectTouchDown(id, fingerPixel(e.tfinger.x, e.tfinger.y));
      return true;
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
      auto it = std::find_if(sdlFingers_.begin(), sdlFingers_.end(), [&](const auto& p) { return p.first == e.tfinger.fingerId; });
      // A finger that got no id when it came down is ignored for its moves and its lift too.
      if (it == sdlFingers_.end()) return false;
      if (e.type == SDL_FINGERMOTION) {
        InjectTouchMove(it->second, fingerPixel(e.tfinger.x, e.tfinger.y));
      } else {
        InjectTouchUp(it->second, fingerPixel(e.tfinger.x, e.tfinger.y));
        // Erased after the inject, which still reads the id through the iterator.
        sdlFingers_.erase(it);
      }
      return true;
    }
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        InjectFocusLost();
        return true;
      }
      return false;
    default:
      return false;
  }
}

// ---------------------------------------------------------------- the frame

Input::TouchSlot* Input::Slot(int fingerId) {
  // Ids outside 0 to kMaxTouches give null, which the Finger methods treat as an event to ignore.
  return (fingerId >= 0 && fingerId <= kMaxTouches) ? &slots_[static_cast<std::size_t>(fingerId)] : nullptr;
}

static bool Over(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Cancelled; }

void Input::FingerDown(int fingerId, Vector2 windowPixel) {
  TouchSlot* s = Slot(fingerId);
  if (!s) return;
  // A second down for a finger that is still down counts as a move, so it keeps its phase and its
  // place in the order.
  if (s->active && !Over(s->touch.phase) && !s->endPending) {
    FingerMove(fingerId, windowPixel);
    return;
  }
  *s = TouchSlot{};
  s->active = true;
  // The counter only grows, so a later touch always sorts after an earlier one, even when it
  // reuses a lower id.
  s->order = ++touchOrder_;
  s->touch.fingerId = fingerId;
  s->touch.phase = TouchPhase::Began;
  s->touch.windowPosition = windowPixel;
  s->touch.position = Screen::WindowToScreen(windowPixel);
}

void Input::FingerMove(int fingerId, Vector2 windowPixel) {
  TouchSlot* s = Slot(fingerId);
  if (!s || !s->active || Over(s->touch.phase) || s->endPending) return;
  const Vector2 p = Screen::WindowToScreen(windowPixel);
  if (p == s->touch.position) return;
  // Several moves in one frame add up: x going from 10 to 13 to 17 leaves a delta of 7.
  s->touch.deltaPosition += p - s->touch.position;
  s->touch.position = p;
  s->touch.windowPosition = windowPixel;
  // A finger that moves in its first frame stays Began; only its position and delta show the move.
  if (s->touch.phase == TouchPhase::Stationary) s->touch.phase = TouchPhase::Moved;
}

// Ends a touch at once, or puts the end off by a frame when the touch began in this one, so that
// Began is still seen. BeginFrame carries out the delayed end.
void Input::FingerEnd(int fingerId, Vector2 windowPixel, TouchPhase phase) {
  TouchSlot* s = Slot(fingerId);
  if (!s || !s->active || Over(s->touch.phase) || s->endPending) return;
  // The lift may be at a new place, so it is applied as a move first, while the phase still allows
  // one. A cancel has no position to apply.
  if (phase == TouchPhase::Ended) FingerMove(fingerId, windowPixel);
  if (s->touch.phase == TouchPhase::Began) {
    s->endPending = true;
    s->pendingPhase = phase;
  } else {
    s->touch.phase = phase;
  }
}

void Input::Apply(const QueuedEvent& e) {
  // Acts only on a change of held, so a repeated down or a stray up does nothing. A press and
  // release in one frame leaves down and up both set and held false.
  auto press = [](Buttons& b, bool down) {
    if (down && !b.held) b.down = b.held = true;
    if (!down && b.held) {
      b.up = true;
      b.held = false;
    }
  };
  switch (e.type) {
    case EventType::TouchDown: FingerDown(e.id, e.pos); break;
    case EventType::TouchMove: FingerMove(e.id, e.pos); break;
    case EventType::TouchUp: FingerEnd(e.id, e.pos, TouchPhase::Ended); break;
    case EventType::TouchCancel: FingerEnd(e.id, {}, TouchPhase::Cancelled); break;
    case EventType::MouseMove:
      mouseWindow_ = e.pos;
      if (simulateTouchWithMouse && mouse_[0].held) FingerMove(kMouseFingerId, e.pos);
      break;
    case EventType::MouseDown:
    case EventType::MouseUp: {
      if (!ValidButton(e.id)) break;
      const bool down = e.type == EventType::MouseDown;
      mouseWindow_ = e.pos;
      press(mouse_[static_cast<std::size_t>(e.id)], down);
      if (simulateTouchWithMouse && e.id == 0) {
        if (down) FingerDown(kMouseFingerId, e.pos);
        else FingerEnd(kMouseFingerId, e.pos, TouchPhase::Ended);
      }
      break;
    }
    case EventType::Scroll: scroll_ += e.pos; break;
    case EventType::KeyDown:
    case EventType::KeyUp: {
      const int i = KeyIndex(static_cast<Key>(e.id));
      // Keys without an index stop here, so they do not set anyKeyDown_ either.
      if (i < 0) break;
      Buttons& k = keys_[static_cast<std::size_t>(i)];
      const bool wasDown = k.down;
      press(k, e.type == EventType::KeyDown);
      if (k.down && !wasDown) anyKeyDown_ = true;
      break;
    }
    case EventType::Text:
      // The offsets now refer to applyingText_, because BeginFrame swapped the text buffer along
      // with the queue.
      if (e.textStart + e.textLength <= applyingText_.size()) text_.append(applyingText_, e.textStart, e.textLength);
      break;
    case EventType::FocusLost:
      // Idle slots are skipped inside FingerEnd. A real finger's SDL mapping stays until its lift
      // arrives, so its id is not handed out again before then.
      for (int id = 0; id <= kMaxTouches; ++id) FingerEnd(id, {}, TouchPhase::Cancelled);
      // The real releases that arrive later find nothing held and have no effect.
      for (Buttons& b : mouse_) press(b, false);
      for (Buttons& b : keys_) press(b, false);
      break;
  }
}

// Copies active slots in id order, then sorts them by when they came down: finger 2 with order 5
// and finger 1 with order 6 start as 1, 2 and end as 2, 1.
void Input::RebuildTouchList() {
  touchCount_ = 0;
  for (const TouchSlot& s : slots_)
    if (s.active) touches_[static_cast<std::size_t>(touchCount_++)] = s.touch;
  // In the order fingers came down (insertion sort: a handful of touches).
  auto orderOf = [](const Touch& t) { return slots_[static_cast<std::size_t>(t.fingerId)].order; };
  for (int i = 1; i < touchCount_; ++i) {
    const Touch t = touches_[static_cast<std::size_t>(i)];
    int j = i - 1;
    for (; j >= 0 && orderOf(touches_[static_cast<std::size_t>(j)]) > orderOf(t); --j)
      touches_[static_cast<std::size_t>(j + 1)] = touches_[static_cast<std::size_t>(j)];
    touches_[static_cast<std::size_t>(j + 1)] = t;
  }
}

void Input::BeginFrame() {
  // End last frame's state.
  for (TouchSlot& s : slots_) {
    if (!s.active) continue;
    // Ended and Cancelled have been visible for one frame by now, so the slot can be freed.
    if (Over(s.touch.phase)) {
      s.active = false;
    } else if (s.endPending) {
      // A tap that fell between two frames shows Began in the first, becomes Ended here in the
      // second, and is freed in the third.
      s.endPending = false;
      s.touch.phase = s.pendingPhase;
      s.touch.deltaPosition = {};
    } else {
      // Only a starting point: a move applied further down turns it into Moved.
      s.touch.phase = TouchPhase::Stationary;
      s.touch.deltaPosition = {};
    }
  }
  for (Buttons& b : mouse_) b.down = b.up = false;
  for (Buttons& b : keys_) b.down = b.up = false;
  anyKeyDown_ = false;
  scroll_ = {};
  text_.clear();
  // Apply what came since.
  applying_.swap(queue_);
  // Queue and text must be swapped together, since the events hold offsets into this text.
  applyingText_.swap(pendingText_);
  queue_.clear();
  // Drops the text applied last frame, which the swap has just brought back; applyingText_ is not
  // cleared after use.
  pendingText_.clear();
  for (const QueuedEvent& e : applying_) Apply(e);
  applying_.clear();
  RebuildTouchList();
}

// Leaves the pointer-over-UI hook and the order counter alone. Old entries in touches_ remain but
// cannot be reached once touchCount_ is 0.
void Input::Reset() {
  queue_.clear();
  applying_.clear();
  pendingText_.clear();
  applyingText_.clear();
  slots_ = {};
  touchCount_ = 0;
  mouse_ = {};
  keys_ = {};
  anyKeyDown_ = false;
  scroll_ = mouseWindow_ = {};
  text_.clear();
  sdlFingers_.clear();
  simulateTouchWithMouse = true;
}

}  // namespace engine
