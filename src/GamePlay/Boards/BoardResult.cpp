/*
 * Fills the shared result labels and runs the experience bar as a routine. LevelInit draws the
 * starting state; IEExp then moves the bar frame by frame and raises the level each time the
 * target exceeds its span. expDone_ turns true when the routine reaches its end, so it tells
 * whether the latest run has finished.
 */
#include "GamePlay/Boards/BoardResult.h"

#include <string>

#include <engine/core/Time.h>
#include <engine/math/Saturate.h>

#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/ImageUI.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextIcon.h"

void BoardResult::SetupCommon(GameLevel gameLevel, int goldEarned) {
  // The enum's numeric value picks the icon, so the icons must stay in the order of GameLevel.
  if (levelIcon) levelIcon->SetIndex(static_cast<int>(gameLevel));
  if (goldEarnedText) {
    const std::string amount = StringFormat::Format("{0} {1}", {TextIcon::gold, std::to_string(goldEarned)});
    goldEarnedText->text(StringFormat::Format(language::LanguageManager::GetText("notice_earnedGold"), {amount}));
  }
}

void BoardResult::ShowLevel(int level) {
  levelShown_ = level;
  if (levelText) levelText->text(StringFormat::Format("Lv. {0}", {std::to_string(level)}));
}

void BoardResult::LevelInit(int level, int expCurrent, int expPlus) {
  const int max = GameDatas::GetPlayerExpForLevel(engine::SatAdd(level, 1));
  if (expBar) expBar->fillAmount(max > 0 ? static_cast<float>(expCurrent) / static_cast<float>(max) : 1.0f);
  ShowLevel(level);
  if (expPlusText) expPlusText->text(StringFormat::Format("+{0} EXP", {std::to_string(expPlus)}));
}

void BoardResult::StartExp(int level, int expCurrent, int expPlus) {
  StopRoutine(exp_);
  // Cleared before the start: a run with nothing to gain can end without a single wait and set it
  // true.
  expDone_ = false;
  exp_ = StartRoutine(IEExp(level, expCurrent, expPlus));
}

engine::Routine BoardResult::IEExp(int level, int expCurrent, int expPlus) {
  LevelInit(level, expCurrent, expPlus);
  float current = static_cast<float>(expCurrent);
  int lvl = level;
  // The target counts from the start of the current level. With 50 held, 200 gained and spans of
  // 100 and 120, 250 fills the first, 150 fills the second, and the bar stops at 30.
  float value = static_cast<float>(engine::SatAdd(expCurrent, expPlus));
  float max = static_cast<float>(GameDatas::GetPlayerExpForLevel(engine::SatAdd(lvl, 1)));
  // One frame's move toward a goal; the bar shows the result.
  auto move = [&](float goal) {
    const float step = engine::Time::unscaledDeltaTime() * max * 0.5f;
    // Landing exactly on the goal lets the loops below end.
    current = goal - current < step ? goal : current + step;
    if (expBar) expBar->fillAmount(current / max);
  };
  // A level table without a span would never fill: show the bar full.
  while (max > 0.0f && value > max) {
    while (current < max) {
      co_await engine::Wait::NextFrame();
      move(max);
    }
    lvl = engine::SatAdd(lvl, 1);
    ShowLevel(lvl);
    current = 0.0f;
    value -= max;
    max = static_cast<float>(GameDatas::GetPlayerExpForLevel(engine::SatAdd(lvl, 1)));
  }
  if (max <= 0.0f) {
    if (expBar) expBar->fillAmount(1.0f);
  } else {
    while (value > current) {
      co_await engine::Wait::NextFrame();
      move(value);
    }
  }
  expDone_ = true;
}
