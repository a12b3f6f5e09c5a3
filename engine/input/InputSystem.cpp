/*
 * Drains every pending SDL event into Input and the current window before Input starts its frame,
 * so the full-screen shortcut tests up-to-date key states.
 */
#include "engine/input/InputSystem.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/scene/Engine.h"

namespace engine {

InputSystem::InputSystem() { Input::Reset(); }
InputSystem::~InputSystem() { Input::Reset(); }

void InputSystem::BeginFrame() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      Input::QueueSdlEvent(e);
      // With no window to take SDL_QUIT, the quit request goes straight to the engine, provided
      // one is current.
      if (Window* w = Window::Current()) w->HandleEvent(e);
      else if (e.type == SDL_QUIT && Engine::HasCurrent()) Engine::Current().RequestQuit();
    }
  }
  Input::BeginFrame();
  const bool alt = Input::GetKey(Key::LeftAlt) || Input::GetKey(Key::RightAlt);
  if (Input::GetKeyDown(Key::F11) || (alt && Input::GetKeyDown(Key::Return))) Screen::fullScreen(!Screen::fullScreen());
}

}  // namespace engine
