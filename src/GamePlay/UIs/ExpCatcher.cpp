/*
 * Shows experience and level from the run data and turns level gains into talent boards. Each
 * level event reaches OnLevelChanged, which starts IESelectTalent with the number of levels not
 * yet offered. levelCurrent is the last level handed to that routine.
 */
#include "GamePlay/UIs/ExpCatcher.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Boards/BoardSelectTalent.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "GamePlay/Character/Hero/Hero_Skill.h"
#include "GamePlay/Managers/GamePlay_Controller.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"

namespace {

bool HeroSkilling() {
  GamePlay_LoadCharacter* loader = GamePlay_LoadCharacter::Instance();
  engine::GameObject* hero = loader ? loader->hero() : nullptr;
  const Hero_Skill* skill = hero ? hero->GetComponentInChildren<Hero_Skill>(true) : nullptr;
  return skill && skill->IsSkilling();
}

}  // namespace

void ExpCatcher::OnStart() {
  if (!Subscribe(&GamePlay_Data::onExpChanged, [this] { OnExpChanged(); })) return;
  Subscribe(&GamePlay_Data::onLevelChanged, [this] { OnLevelChanged(); });
  // Written directly, since OnLevelChanged could also start talent picks.
  if (levelText) levelText->text(std::to_string(GamePlay_Data::Level()));
  OnExpChanged();
}

void ExpCatcher::OnExpChanged() {
  const int max = GamePlay_Data::GetExpForLevel(GamePlay_Data::Level());
  const float fill = max > 0 ? static_cast<float>(GamePlay_Data::Exp()) / static_cast<float>(max) : 0.0f;
  if (expBar) expBar->fillAmount(fill);
  if (lightBar) lightBar->fillAmount(fill);
  if (engine::GameObject* o = highlightObj.get()) o->SetActive(true);
}

void ExpCatcher::OnLevelChanged() {
  const int level = GamePlay_Data::Level();
  if (levelText) levelText->text(std::to_string(level));
  if (level < 2) return;
  GamePlay_Controller* controller = GamePlay_Controller::Instance();
  // Returning before levelCurrent moves keeps the skipped levels owed: with levelCurrent 3 and
  // level 5 reached in auto-play, a later change to 6 gives 6 - 3 = 3 boards.
  if (!controller || controller->endGame || controller->autoControl) return;
  StartRoutine(IESelectTalent(level - levelCurrent));
  levelCurrent = level;
}

engine::Routine ExpCatcher::IESelectTalent(int count) {
  co_await engine::Wait::While([] { return HeroSkilling(); });
  for (int i = 0; i < count; ++i) {
    // Holds the next pick until the board of the previous one has closed.
    co_await engine::Wait::While([] {
      Board_UIs* boards = Board_UIs::Instance();
      return boards && boards->IsBoardOpening("BoardSelectTalent");
    });
    // Asked again for each pick, because the stage may have ended during the waits.
    GamePlay_Controller* controller = GamePlay_Controller::Instance();
    if (!controller || controller->endGame) co_return;
    if (engine::GameObject* board = controller->OpenAndReturnBoard("BoardSelectTalent"))
      if (auto* talents = board->GetComponent<BoardSelectTalent>()) talents->Init();
  }
}
