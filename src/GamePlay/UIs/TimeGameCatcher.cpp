/*
 * Rewrites the clock label at each time change, counting down the waves' total length in normal
 * mode and showing the time played otherwise. The total is wave duration times wave count,
 * measured at start and again as long as it is zero.
 */
#include "GamePlay/UIs/TimeGameCatcher.h"

#include <cstdio>

#include "GamePlay/Managers/GamePlay_Controller.h"
#include "GamePlay/Managers/GamePlay_SpawnEnemies.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Others/GameExtension.h"

void TimeGameCatcher::OnStart() {
  MeasureWaves();
  if (Subscribe(&GamePlay_Data::onTimeChanged, [this] { OnTimeChanged(); })) OnTimeChanged();
}

void TimeGameCatcher::MeasureWaves() {
  if (GamePlay_SpawnEnemies* waves = GamePlay_SpawnEnemies::Instance())
    maxTime = TimeSpan::FromSeconds(static_cast<double>(waves->WaveDuration()) * waves->MaxWave());
}

void TimeGameCatcher::OnTimeChanged() {
  GamePlay_Controller* controller = GamePlay_Controller::Instance();
  // Once the game has ended the label keeps its last text.
  if ((controller && controller->endGame) || !timeText) return;
  if (GameSetup::gameMode != GameMode::normal) {
    timeText->text(GameExtension::Display(GamePlay_Data::TimeGame()));
    return;
  }
  GamePlay_SpawnEnemies* waves = GamePlay_SpawnEnemies::Instance();
  if (waves && waves->bossAction) {
    timeText->text("Boss");
    return;
  }
  // The wave director may read its table after this clock started.
  if (maxTime == TimeSpan::Zero()) MeasureWaves();
  TimeSpan left = maxTime - GamePlay_Data::TimeGame();
  // Play may outlast the measured total, so the rest is held at zero.
  if (left < TimeSpan::Zero()) left = TimeSpan::Zero();
  // Integer division drops fractions: 125.9 s left shows as 02:05.
  const long long minutes = (left.Ticks() / TimeSpan::TicksPerMinute) % 60;
  const long long seconds = (left.Ticks() / TimeSpan::TicksPerSecond) % 60;
  char text[16];
  std::snprintf(text, sizeof text, "%02lld:%02lld", minutes, seconds);
  timeText->text(text);
}
