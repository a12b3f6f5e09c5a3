#pragma once
// The backup panel of the profile board: the last backup's date, the player's
// id, and the Backup and Recover buttons, each behind a confirm. The date is
// asked of the cloud every time the panel is shown.
#include <string>

#include <engine/scene/Component.h>
#include <engine/ui/Label.h>

#include "Scripts/Others/DateTime.h"

class BackupTable : public engine::Component {
 public:
  engine::ui::Label* idText = nullptr;
  engine::ui::Label* dateText = nullptr;

  void Setup();
  void Backup();
  void Recover();

  // How the panel writes a backup's date: the local date and time.
  static std::string DateText(const DateTime& date);

 protected:
  void OnEnable() override { Setup(); }
};
