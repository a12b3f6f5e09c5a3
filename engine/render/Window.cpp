/*
 * Opens the game's single SDL window with its renderer and keeps Screen informed of its size and
 * full-screen state. The caller of Open owns the window; g_window only points at it, enforces that
 * there is one at a time, and is cleared by the destructor. Afterwards, changes come in through
 * SetFullscreen or HandleEvent, which update the cached state before raising events.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {
Window* g_window = nullptr;
}

std::unique_ptr<Window> Window::Open(const WindowOptions& o) {
  if (g_window) {
    Log::Error("a window is already open");
    return nullptr;
  }
  // SDL counts subsystem starts, so each later failure path and the destructor must match this
  // call with one SDL_QuitSubSystem.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("cannot start SDL video: ") + SDL_GetError());
    return nullptr;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* w = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
  if (!w) {
    Log::Error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  const Uint32 vsync = o.vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u;
  // Falls back in steps: accelerated, then software without the vsync flag, then whatever driver
  // SDL picks with no flags asked for.
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync);
  if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!r) r = SDL_CreateRenderer(w, -1, 0);
  if (!r) {
    Log::Error(std::string("cannot make a renderer for the window: ") + SDL_GetError());
    SDL_DestroyWindow(w);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_RenderSetLogicalSize(r, o.logicalWidth, o.logicalHeight);
  auto window = std::unique_ptr<Window>(new Window());
  window->window_ = w;
  window->renderer_ = r;
  window->fullscreen_ = o.fullscreen;
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(r, &info) == 0) window->rendererName_ = info.name;
  window->UpdateSize();
  g_window = window.get();
  Screen::NoteFullScreen(o.fullscreen);
  // The handler finds the window through g_window at call time and holds no pointer of its own, so
  // it does nothing once the window is gone.
  Screen::SetFullScreenHandler([](bool on) {
    if (g_window) g_window->SetFullscreen(on);
  });
  Log::Info("window " + std::to_string(window->width_) + "x" + std::to_string(window->height_) + ", renderer " +
            window->rendererName_);
  return window;
}

Window* Window::Current() { return g_window; }

// Screen is detached first so that no full-screen request reaches a half-destroyed window; then
// the renderer goes before the window it draws to, and the subsystem last.
Window::~Window() {
  if (g_window == this) {
    g_window = nullptr;
    Screen::SetFullScreenHandler(nullptr);
  }
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::UpdateSize() {
  SDL_GetWindowSize(window_, &width_, &height_);
  Screen::SetWindowSize(width_, height_);
}

void Window::SetFullscreen(bool on) {
  if (on == fullscreen_) return;
  // The cached flag and Screen change only after SDL succeeds, so a refused switch leaves both at
  // the old mode and can be tried again.
  if (SDL_SetWindowFullscreen(window_, on ? static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP) : 0u) != 0) {
    Log::Warning(std::string("cannot change full screen: ") + SDL_GetError());
    return;
  }
  fullscreen_ = on;
  Screen::NoteFullScreen(on);
  UpdateSize();
}

void Window::HandleEvent(const SDL_Event& e) {
  if (e.type == SDL_QUIT) {
    if (Engine::HasCurrent()) Engine::Current().RequestQuit();
    return;
  }
  if (e.type != SDL_WINDOWEVENT || e.window.windowID != SDL_GetWindowID(window_)) return;
  switch (e.window.event) {
    // SDL sends SIZE_CHANGED for every size change and follows it with RESIZED when the change
    // came from outside the program, so `resized` can fire twice with the same size.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
      UpdateSize();
      resized.Invoke(width_, height_);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The flag lets only real transitions through: a second loss in a row raises nothing, so
      // focusLost and focusGained alternate.
      if (focused_) {
        focused_ = false;
        focusLost.Invoke();
      }
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      if (!focused_) {
        focused_ = true;
        focusGained.Invoke();
      }
      break;
    case SDL_WINDOWEVENT_CLOSE:
      if (Engine::HasCurrent()) Engine::Current().RequestQuit();
      break;
    default:
      break;
  }
}

}  // namespace engine
