#include "GameMenu/Boards/BoardProfile/BoardProfile.h"

#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Others/EventDispatcher.h"

void BoardProfile::OnBegin() {
  if (profileTable) profileTable->Setup(Profile::GetMine());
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
