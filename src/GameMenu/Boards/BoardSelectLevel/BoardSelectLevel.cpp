/*
 * Lets the player choose a difficulty level of a stage and start it. OnCreate gathers the level
 * entries, Setup marks them by the stage's stars and selects the highest one open, and SelectLevel
 * shows the rewards and stores the choice in GameSetup. Play loads the game scene from that stored
 * choice, so Setup has to run before it.
 */
#include "GameMenu/Boards/BoardSelectLevel/BoardSelectLevel.h"

#include <algorithm>
#include <string>

#include <engine/core/Log.h>
#include <engine/scene/GameObject.h>

#include "Scripts/BoardUIs/Boards/GameNotice.h"

#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Datas/Gifts/VictoryReward.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Loading/LoadingManager.h"
#include "Scripts/Others/StringFormat.h"

namespace {
// Walks depth first in child order, which must match the order of the levels because the list is
// indexed by star count. An inactive child is skipped with its whole subtree.
void Collect(engine::Transform* t, std::vector<engine::Ref<StageLevel>>& out) {
  for (engine::Transform* child : t->children()) {
    if (!child->gameObject()->activeSelf()) continue;
    if (auto* level = child->gameObject()->GetComponent<StageLevel>()) out.emplace_back(level);
    Collect(child, out);
  }
}
}  // namespace

void BoardSelectLevel::OnCreate() {
  stageLevels.clear();
  Collect(transform(), stageLevels);
}

// With three levels, 0 stars give index 0 and 3 stars give 2, not 3. An empty list also gives 0,
// so callers check for that before indexing.
int BoardSelectLevel::TopIndex() const {
  const int last = std::max(0, static_cast<int>(stageLevels.size()) - 1);
  return std::clamp(GameDatas::GetStarStage(stage), 0, last);
}

void BoardSelectLevel::Setup(int stageNumber) {
  GameSetup::stageSelected = stageNumber;
  // Must be set before TopIndex, which reads the stars of this stage.
  stage = stageNumber;
  const int stars = GameDatas::GetStarStage(stage);
  if (star) star->Setup(stars);
  if (stageText)
    stageText->text(
        StringFormat::Format("{0} {1}", {language::LanguageManager::GetText("stage"), std::to_string(stage)}));
  const int top = TopIndex();
  for (const auto& ref : stageLevels)
    if (StageLevel* level = ref.get()) {
      const int index = static_cast<int>(level->gameLevel);
      // With 1 star and three levels, level 0 gets -1, level 1 gets 0 and level 2 gets 1.
      level->Setup(index < top ? -1 : index == top ? 0 : 1);
    }
  if (!stageLevels.empty()) SelectLevel(stageLevels[static_cast<std::size_t>(top)].get());
}

void BoardSelectLevel::SelectLevel(StageLevel* level) {
  if (!level) return;
  // The old level is cleared first, so selecting the same level again leaves it selected.
  if (StageLevel* old = stageLevel_.get()) old->Selected(false);
  level->Selected(true);
  stageLevel_ = level;
  if (rewardsList) {
    const VictoryReward* reward = ResourcesData::GetVictoryReward(stage);
    if (reward) rewardsList->Setup(reward->GetGifts(level->gameLevel));
    else rewardsList->Setup(std::vector<const Gift*>{});
  }
  // A level that is not active can be viewed with its rewards, but the stored level stays as it
  // was.
  if (level->IsActivate()) GameSetup::gameLevel = level->gameLevel;
}

void BoardSelectLevel::Play() {
  StageLevel* level = stageLevel_.get();
  if (level && level->IsActivate()) {
    GameSetup::gameMode = GameMode::normal;
    // A stage without its map, hero or waves would run with nothing to do and never end.
    if (const std::string problem = stageProblem ? stageProblem() : std::string(); !problem.empty()) {
      engine::Log::Error("stage " + std::to_string(stage) + " cannot be built: " + problem);
      GameNotice::PushNotice(language::LanguageManager::GetText("notice_stageUnavailable"));
      return;
    }
    LoadingManager::LoadScene("GamePlay");
    return;
  }
  // With no active level selected, this press just moves the selection to the highest open one and
  // starts nothing.
  if (!stageLevels.empty()) SelectLevel(stageLevels[static_cast<std::size_t>(TopIndex())].get());
}
