#pragma once
// The game's window: resizable, with an SDL renderer scaled to the logical
// resolution (letterboxed), vsync, full screen on request.
//
// The input system's event pump hands window events here (HandleEvent): size
// changes update Screen's window size, focus changes raise focusLost /
// focusGained, and closing the window asks the engine to quit.
#include <memory>
#include <string>

#include "engine/core/Event.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

struct WindowOptions {
  std::string title = "Game";
  int width = 1280;  // initial window size in window pixels
  int height = 720;
  int logicalWidth = 1280;
  int logicalHeight = 720;
  bool fullscreen = false;
  bool vsync = true;
};

class Window {
 public:
  // Opens the window and its renderer; null (and an error line) when there is no display.
  static std::unique_ptr<Window> Open(const WindowOptions& options);
  // The open window, or null.
  static Window* Current();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* sdlWindow() const { return window_; }
  SDL_Renderer* sdlRenderer() const { return renderer_; }
  const std::string& rendererName() const { return rendererName_; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool focused() const { return focused_; }
  bool fullscreen() const { return fullscreen_; }
  void SetFullscreen(bool on);
  void ToggleFullscreen() { SetFullscreen(!fullscreen_); }

  // A window event from the pump (other events are ignored).
  void HandleEvent(const SDL_Event& event);

  Event<> focusLost;
  Event<> focusGained;
  Event<int, int> resized;  // new size in window pixels

 private:
  Window() = default;
  void UpdateSize();
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::string rendererName_;
  int width_ = 0, height_ = 0;
  bool focused_ = true;
  bool fullscreen_ = false;
};

}  // namespace engine
