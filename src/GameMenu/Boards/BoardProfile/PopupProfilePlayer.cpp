/*
 * Fetches another player's profile and shows it only if it still answers the latest request.
 */
#include "GameMenu/Boards/BoardProfile/PopupProfilePlayer.h"

#include <engine/scene/Object.h>

#include "Scripts/BoardUIs/Popup_UIs.h"

void PopupProfilePlayer::Setup(const std::string& id) {
  if (id.empty()) return;
  requested_ = id;
  engine::Ref<PopupProfilePlayer> self(this);
  Profile::GetProfile(id, [self, id](std::optional<Profile> profile) {
    PopupProfilePlayer* popup = self.get();
    // The popup may be gone by now, or asked for someone else: after A and then B, A's late reply
    // finds B in requested_ and stops here.
    if (!popup || popup->requested_ != id) return;
    if (!profile) {
      popup->gameObject()->SetActive(false);
      return;
    }
    if (popup->table) popup->table->Setup(*profile);
  });
}

PopupProfilePlayer* PopupProfilePlayer::Show(const std::string& id) {
  PopupProfilePlayer* popup = Popup_UIs::OpenPopup<PopupProfilePlayer>(popupName);
  if (popup) popup->Setup(id);
  return popup;
}
