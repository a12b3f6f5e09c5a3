/*
 * Ties five toggles to the saved settings: OnStart shows the stored values, then adds handlers
 * that write each change back to GameDatas. Left and right are two views of one stored bool, the
 * anchor side.
 */
#include "GamePlay/UIs/InGameSettings.h"

#include <engine/ui/Selectable.h>

#include "Scripts/Datas/GameDatas.h"

namespace {

// A toggle that is not set is skipped, here and in Listen.
void Show(engine::ui::Toggle* toggle, bool value) {
  if (toggle) toggle->SetIsOnWithoutNotify(value);
}

template <typename F>
void Listen(engine::ui::Toggle* toggle, F handler) {
  if (toggle) toggle->onValueChanged.Add(handler);
}

}  // namespace

void InGameSettings::OnStart() {
  const bool anchorLeft = GameDatas::uiGamePlayAnchorLeft();
  Show(left, anchorLeft);
  Show(right, !anchorLeft);
  Show(vibration, GameDatas::IsVibration());
  Show(screenVibration, GameDatas::IsScreenVibration());
  Show(voice, GameDatas::IsVoice());
  // The toggles live on this panel: their subscriptions end with it.
  Listen(left, [this](bool v) { OnValueLeftChanged(v); });
  Listen(right, [this](bool v) { OnValueRightChanged(v); });
  Listen(vibration, [this](bool v) { OnValueVibrationChanged(v); });
  Listen(screenVibration, [this](bool v) { OnValueScreenVibrationChanged(v); });
  Listen(voice, [this](bool v) { OnValueVoiceChanged(v); });
}

void InGameSettings::OnValueLeftChanged(bool value) {
  // Choosing the other side turns one toggle off and one on. Only the one turned on writes, so the
  // order in which the two handlers run does not matter.
  if (value) GameDatas::uiGamePlayAnchorLeft(true);
}

void InGameSettings::OnValueRightChanged(bool value) {
  if (value) GameDatas::uiGamePlayAnchorLeft(false);
}

void InGameSettings::OnValueVibrationChanged(bool value) { GameDatas::IsVibration(value); }
void InGameSettings::OnValueScreenVibrationChanged(bool value) { GameDatas::IsScreenVibration(value); }
void InGameSettings::OnValueVoiceChanged(bool value) { GameDatas::IsVoice(value); }
