#include "GameMenu/Boards/BoardProfile/BoardProfile.h"

#include <engine/scene/Object.h>

#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Others/EventDispatcher.h"
#include "Scripts/Others/ServiceManager.h"

void BoardProfile::OnBegin() {
  if (!profileTable) return;
  profileTable->Setup(Profile::GetMine());
  if (!ServiceManager::GetUser().id.empty()) return;
  // Nobody signed in yet: the id (and the default name) come with the sign-in.
  engine::Ref<BoardProfile> self(this);
  ServiceManager::SignInService([self](bool signedIn) {
    BoardProfile* board = self.get();
    if (signedIn && board && board->profileTable && board->gameObject()->activeInHierarchy())
      board->profileTable->Setup(Profile::GetMine());
  });
}

void BoardProfile::OnStart() {
  // The field lives and ends with the board: its listener needs no removal.
  if (playerNameInputField)
    playerNameInputField->onValueChanged.Add([](const std::string& text) {
      // Deleting the name down to nothing keeps the last text that was not empty.
      if (!text.empty()) GameDatas::playerName(text);
    });
  onNationalChanged_ = [this](const std::any&) {
    if (flag) flag->Setup(GameDatas::national());
  };
  EventDispatcher::AddEvent(EventID::NationalChanged, onNationalChanged_);
}

void BoardProfile::OnDestroy() {
  if (onNationalChanged_) EventDispatcher::RemoveEvent(EventID::NationalChanged, onNationalChanged_);
}
