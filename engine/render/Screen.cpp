/*
 * Converts points between the window and a logical picture by one uniform scale. The scale is
 * recomputed from the two stored sizes on each call, so a resize needs no other update. The
 * full-screen flag is kept beside them and passed on to a replaceable callback.
 */
#include "engine/render/Screen.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {
std::function<void(bool)>& FullScreenHandler() {
  static std::function<void(bool)> handler;
  return handler;
}
}  // namespace

void Screen::SetResolution(int w, int h) {
  // At least 1, since the letterbox scale divides by it.
  width_ = std::max(1, w);
  height_ = std::max(1, h);
}

void Screen::SetWindowSize(int w, int h) {
  windowWidth_ = std::max(1, w);
  windowHeight_ = std::max(1, h);
}

Rect Screen::LetterboxRect() {
  const float ww = static_cast<float>(windowWidth_), wh = static_cast<float>(windowHeight_);
  const float lw = static_cast<float>(width_), lh = static_cast<float>(height_);
  // The tighter axis wins: 1280x720 in a 1000x720 window gives min(0.78125, 1), a 1000x562.5
  // picture with 78.75 pixel bars above and below.
  const float scale = std::min(ww / lw, wh / lh);
  const float w = lw * scale, h = lh * scale;
  return {(ww - w) * 0.5f, (wh - h) * 0.5f, w, h};
}

Vector2 Screen::WindowToScreen(Vector2 p) {
  const Rect box = LetterboxRect();
  const float scale = box.width / static_cast<float>(width_);
  // Points on the bars are not clamped and land outside the logical range.
  return {(p.x - box.x) / scale, static_cast<float>(height_) - (p.y - box.y) / scale};
}

Vector2 Screen::ScreenToWindow(Vector2 s) {
  const Rect box = LetterboxRect();
  const float scale = box.width / static_cast<float>(width_);
  return {box.x + s.x * scale, box.y + (static_cast<float>(height_) - s.y) * scale};
}

void Screen::fullScreen(bool value) {
  // Stored first, so the handler already reads the new value; it runs even when nothing changed.
  fullScreen_ = value;
  if (FullScreenHandler()) FullScreenHandler()(value);
}

void Screen::SetFullScreenHandler(std::function<void(bool)> handler) { FullScreenHandler() = std::move(handler); }

void Screen::Reset() {
  width_ = windowWidth_ = 1280;
  height_ = windowHeight_ = 720;
  fullScreen_ = false;
  // Dropped without being called, so the window is not told of the cleared flag.
  FullScreenHandler() = nullptr;
}

}  // namespace engine
