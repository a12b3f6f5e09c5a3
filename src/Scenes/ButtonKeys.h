#pragma once
// The click sound and the keyboard shortcuts of a board's buttons: Escape
// for the control that closes a board, Enter and Space for the one that
// confirms it.
namespace engine::ui {
class Button;
}

namespace scenes {

engine::ui::Button* Clicks(engine::ui::Button* button);
engine::ui::Button* ClosesOnEscape(engine::ui::Button* button);
engine::ui::Button* ConfirmsOnEnter(engine::ui::Button* button);

}  // namespace scenes
