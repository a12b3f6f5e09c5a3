#pragma once
// The screen the game draws on.
//
// Three spaces:
//   window pixels  SDL window coordinates: origin top-left, y down, any window size
//   screen points  the logical resolution the game is authored for (default 1280x720):
//                  origin bottom-left, y up (the game's convention for touch and UI)
//   target pixels  the logical resolution with origin top-left, y down: what the
//                  draw list and the text API take
// The logical picture is letterboxed into the window: scaled uniformly to fit,
// centred, with bars on the sides that do not fit.
#include <functional>

#include "engine/math/Vector2.h"
#include "engine/render/Rect.h"

namespace engine {

class Screen {
 public:
  // Logical resolution (screen points).
  static int width() { return width_; }
  static int height() { return height_; }
  static void SetResolution(int w, int h);
  // The window's size in window pixels (the window system keeps it; tests set it).
  static int windowWidth() { return windowWidth_; }
  static int windowHeight() { return windowHeight_; }
  static void SetWindowSize(int w, int h);
  // Where the logical picture lands in the window, in window pixels.
  static Rect LetterboxRect();

  static Vector2 WindowToScreen(Vector2 windowPixel);
  static Vector2 ScreenToWindow(Vector2 screenPoint);
  static Vector2 ScreenToTarget(Vector2 screenPoint) { return {screenPoint.x, static_cast<float>(height_) - screenPoint.y}; }
  static Vector2 TargetToScreen(Vector2 targetPixel) { return {targetPixel.x, static_cast<float>(height_) - targetPixel.y}; }

  // Full screen: the window follows through the handler it installs; without a window it is only a flag.
  static bool fullScreen() { return fullScreen_; }
  static void fullScreen(bool value);
  static void SetFullScreenHandler(std::function<void(bool)> handler);

  static void Reset();

 private:
  friend class Window;
  static void NoteFullScreen(bool value) { fullScreen_ = value; }
  static inline int width_ = 1280;
  static inline int height_ = 720;
  static inline int windowWidth_ = 1280;
  static inline int windowHeight_ = 720;
  static inline bool fullScreen_ = false;
};

}  // namespace engine
