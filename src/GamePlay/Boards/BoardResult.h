#pragma once
// What the victory and defeat boards share: the difficulty icon, the gold
// earned, and the player's experience bar filling in real time (half of the
// current level's span per real second, rolling over into the next levels).
#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Label.h>

#include "Scripts/BoardUIs/IBoard.h"
#include "Scripts/Datas/GameLevel.h"

class ImageUI;

class BoardResult : public engine::Component, public IBoard {
 public:
  ImageUI* levelIcon = nullptr;
  engine::ui::Image* expBar = nullptr;
  engine::ui::Label* levelText = nullptr;
  engine::ui::Label* expPlusText = nullptr;
  engine::ui::Label* goldEarnedText = nullptr;

  void OnBegin() override {}
  void OnClose() override {}

  // The level the bar shows and whether its run has ended.
  int levelShown() const { return levelShown_; }
  bool expDone() const { return expDone_; }

 protected:
  void SetupCommon(GameLevel gameLevel, int goldEarned);
  // Bar, "Lv. {0}" and "+{0} EXP" as they stand before the run.
  void LevelInit(int level, int expCurrent, int expPlus);
  void StartExp(int level, int expCurrent, int expPlus);

 private:
  engine::Routine IEExp(int level, int expCurrent, int expPlus);
  void ShowLevel(int level);
  engine::RoutineHandle exp_;
  int levelShown_ = 0;
  bool expDone_ = false;
};
