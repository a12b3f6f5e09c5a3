/*
 * Opens the description popup at this object's position with the localized drone notice; without a
 * popup the tap does nothing.
 */
#include "GamePlay/UIs/SkillDroneHint.h"

#include <engine/scene/GameObject.h>

#include "Scripts/BoardUIs/Popup_UIs.h"
#include "Scripts/BoardUIs/Boards/Description.h"
#include "Scripts/Language/LanguageManager.h"

void SkillDroneHint::Select() {
  if (auto* popup = Popup_UIs::OpenPopup<Description>("Description"))
    popup->Setup(transform()->position(), language::LanguageManager::GetText("notice_equip_drone"));
}
