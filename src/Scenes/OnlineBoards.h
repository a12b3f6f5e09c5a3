#pragma once
// The menu's online boards and panels: the profile board with the cloud
// backup panel, the gift-code board, and the cross-promotion carousel.
#include <engine/scene/Transform.h>

namespace scenes {

// "BoardProfile" (the player's profile, the country list, the backup panel
// and the way to the gift codes) and "BoardGiftCode".
void BuildOnlineBoards(engine::Transform* boards);
// The popup "PopupProfilePlayer" (another player's profile) under `popups`.
void BuildProfilePopup(engine::Transform* popups);
// The carousel panel "MoreGame" under `parent`, hidden until it is opened.
void BuildMoreGamePanel(engine::Transform* parent);

}  // namespace scenes
