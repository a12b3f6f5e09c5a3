/*
 * Shows the saved settings on the toggles, then passes later changes straight to GameDatas.
 */
#include "GameMenu/Boards/BoardSettings/BoardSettings.h"

#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Others/Link.h"

void BoardSettings::OnStart() {
  const std::int32_t graphic = GameDatas::Graphic();
  struct Level {
    engine::ui::Toggle* toggle;
    int value;
  };
  const Level levels[] = {{graphicLow, 1}, {graphicMedium, 2}, {graphicHigh, 3}};
  // A saved level outside 1 to 3 leaves the three toggles off.
  for (const Level& l : levels)
    if (l.toggle) l.toggle->SetIsOnWithoutNotify(graphic == l.value);
  if (screenVibration) screenVibration->SetIsOnWithoutNotify(GameDatas::IsScreenVibration());
  // Each handler copies its value, as `levels` is gone once OnStart returns.
  for (const Level& l : levels)
    if (l.toggle) l.toggle->onValueChanged.Add([this, value = l.value](bool on) { OnGraphicChanged(on, value); });
  if (screenVibration) screenVibration->onValueChanged.Add([this](bool on) { OnValueScreenVibrationChanged(on); });
}

void BoardSettings::OnGraphicChanged(bool o, int graphic) {
  // Switching levels also turns the old toggle off; without this test that event would store the
  // old level.
  if (o) GameDatas::Graphic(graphic);
}

void BoardSettings::OnValueScreenVibrationChanged(bool value) { GameDatas::IsScreenVibration(value); }
void BoardSettings::OnClickPrivacyPolicy() { Link::Open(Link::linkPrivacy()); }
void BoardSettings::GoToGroup() { Link::OpenGroupFacebook(); }
