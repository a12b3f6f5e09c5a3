#pragma once
// "BoardProfile": the player's own board, opened from the menu's top bar: the
// player's profile as the save has it (never the cloud copy; shown again once
// the sign-in it starts brings the id when nobody was signed in), the name field
// that saves each non-empty text as it is typed, the flag that follows the
// country chosen in the country list, the cloud backup panel (BackupTable,
// which reads the last backup's date each time the board shows) and the way
// to the gift codes.
#include <engine/scene/Component.h>
#include <engine/ui/InputField.h>

#include "GameMenu/Boards/BoardProfile/ProfileTable.h"
#include "Scripts/BoardUIs/IBoard.h"
#include "Scripts/National/NationalFlag.h"
#include "Scripts/Others/EventListener.h"

class BoardProfile : public engine::Component, public IBoard {
 public:
  ProfileTable* profileTable = nullptr;
  engine::ui::InputField* playerNameInputField = nullptr;
  NationalFlag* flag = nullptr;

  void OnClose() override {}
  void OnBegin() override;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  EventListener onNationalChanged_;
};
