#pragma once
// Keyboard keys. The values are SDL keycodes, so any SDL key can be passed as
// Key(SDLK_...) and these names cover what the game uses.
#include <cstdint>

namespace engine {

enum class Key : std::int32_t {
  Unknown = 0,
  Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32, Delete = 127,
  Alpha0 = '0', Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  // Keys without a character: the scancode with bit 30 set, as SDL does.
  F1 = (1 << 30) | 58, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Insert = (1 << 30) | 73, Home, PageUp, End = (1 << 30) | 77, PageDown,
  RightArrow = (1 << 30) | 79, LeftArrow, DownArrow, UpArrow,
  LeftControl = (1 << 30) | 224, LeftShift, LeftAlt, LeftGui, RightControl, RightShift, RightAlt, RightGui,
};

}  // namespace engine
