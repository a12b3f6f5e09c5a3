#pragma once
// "BoardSettings": the graphics level (three exclusive toggles), screen
// shake, the music and sound volumes, and the privacy and community links.
// Every change is saved at once by the setting's owner; the board keeps
// nothing. The toggles show the saved values before their handlers attach,
// so opening the board saves nothing.
#include <engine/scene/Component.h>
#include <engine/ui/Selectable.h>

#include "Scripts/BoardUIs/IBoard.h"

class BoardSettings : public engine::Component, public IBoard {
 public:
  engine::ui::Toggle* graphicLow = nullptr;
  engine::ui::Toggle* graphicMedium = nullptr;
  engine::ui::Toggle* graphicHigh = nullptr;
  engine::ui::Toggle* screenVibration = nullptr;

  void OnClose() override {}
  void OnBegin() override {}

  // Only a toggle that turns on stores its level.
  void OnGraphicChanged(bool o, int graphic);
  void OnValueScreenVibrationChanged(bool value);
  void OnClickPrivacyPolicy();
  void GoToGroup();

 protected:
  void OnStart() override;
};
