// A normal stage 2 played headless with a team: the hero drives onto each
// vehicle the spawner places, charges it and takes it into its train, the
// vehicles fight the stage's enemies, the skill goes off at every charge of
// the button, and a companion falls and comes back.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include <engine/core/Random.h>
#include <engine/core/Time.h>

#include "GamePlay/Character/Base_Data.h"
#include "GamePlay/Character/Hero/Hero_Auto.h"
#include "GamePlay/Character/Hero/Hero_Motor.h"
#include "GamePlay/Character/Knot/Knot_Body.h"
#include "GamePlay/Character/Knot/Knot_Head.h"
#include "GamePlay/Character/Vehicle/VehicleSpawner.h"
#include "GamePlay/Character/Vehicle/Vehicle_Attack.h"
#include "GamePlay/Character/ObjectInit.h"
#include "GamePlay/Character/Vehicle/Vehicle_Burn_Attack.h"
#include "GamePlay/Character/Vehicle/Vehicle_Charge.h"
#include "GamePlay/Managers/GamePlay_Controller.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "GamePlay/Managers/GamePlay_SpawnEnemies.h"
#include "GamePlay/UIs/SkillLoader.h"
#include "GamePlay/Weapons/Bullet.h"
#include "GamePlay/Weapons/Burn.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "Scenes/StageLauncher.h"
#include "Scripts/Datas/GameDatas.h"
#include "game/GameSceneFixture.h"

using engine::GameObject;

namespace {

class TrainScenarioTest : public gametest::GameSceneFixture {};

TEST_F(TrainScenarioTest, VehiclesAreChargedJoinTheTrainAndFightWhileTheSkillAndTheTeamWork) {
  engine::Random::InitState(5);
  GameDatas::UnlockHero(HeroID::mike);
  GameDatas::heroSelected(HeroID::mike);
  GameDatas::SetHeroesTeam(HeroID::mike, {{HeroID::zane, 1}, {HeroID::megan, 5}});
  ASSERT_TRUE(scenes::StartStage(eng(), 2));
  Frame();
  GamePlay_Controller::Instance()->autoControl = true;  // level-up boards wait
  GamePlay_LoadCharacter* loader = GamePlay_LoadCharacter::Instance();
  GameObject* hero = loader->hero();
  auto* heroData = hero->GetComponent<Base_Data>();
  heroData->maxHp = heroData->hp = 1e12f;
  std::vector<Hero_Auto*> team = eng().FindObjectsOfType<Hero_Auto>();
  ASSERT_EQ(team.size(), 2u);
  GameObject* frail = team[0]->gameObject();
  auto* frailData = frail->GetComponent<Base_Data>();
  hero->GetComponent<Hero_Motor>()->enabled(false);  // the test drives
  SkillLoader* button = loader->heroSkillLoader;
  auto* head = hero->GetComponent<Knot_Head>();
  VehicleSpawner* spawner = VehicleSpawner::Instance();
  ASSERT_NE(spawner, nullptr);

  int skills = 0;
  bool fell = false, returned = false, fought = false;
  for (int frame = 0; frame < 60 * 75; ++frame) {
    // The player: drives to the first waiting vehicle and stays on it, and
    // uses the skill whenever it is ready.
    if (!spawner->vehicles.empty()) {
      const engine::Vector3 goal = spawner->vehicles.front()->transform().position();
      hero->transform().position(engine::Vector3::MoveTowards(hero->transform().position(), goal, 6.0f / 60.0f));
    }
    if (button->Quantity() > 0) {
      button->Select();
      ++skills;
    }
    if (frail->activeSelf() && !fell) frailData->hp = std::min(frailData->hp, 1.0f);  // the next bite fells it
    if (!frail->activeSelf()) fell = true;
    if (fell && frail->activeSelf()) returned = true;
    for (Bullet* b : eng().FindObjectsOfType<Bullet>())
      fought |= b->gameObject()->activeInHierarchy() && dynamic_cast<Vehicle_Attack*>(b->damager.taker) != nullptr;
    for (Burn* b : eng().FindObjectsOfType<Burn>())
      fought |= b->gameObject()->activeInHierarchy() && dynamic_cast<Vehicle_Burn_Attack*>(b->damager.taker) != nullptr;
    for (Vehicle_Attack* gun : eng().FindObjectsOfType<Vehicle_Attack>()) fought |= gun->target.get() != nullptr;
    heroData->hp = heroData->maxHp;
    // A pack of the stage's enemies comes at the team now and then.
    if (frame % 900 == 450)
      for (int i = 0; i < 4; ++i)
        if (GameObject* e = PoolingManager::GetObjectPooled(
                "Enemy_Slime", frail->transform().position() + engine::Vector3{static_cast<float>(i) - 1.5f, 2.0f, 0}))
          if (auto* init = e->GetComponent<ObjectInit>()) init->InitObject();
    Frame();
  }
  EXPECT_GE(head->countKnot(), 3) << "a vehicle every 6 s, each charged in 2 s";
  for (const auto& knot : head->GetKnots()) EXPECT_TRUE(knot->GetComponent<Vehicle_Charge>()->used);
  EXPECT_TRUE(fought) << "the train's guns found the stage's enemies";
  EXPECT_GE(skills, 2) << "the button reloads during the stage";
  EXPECT_EQ(button->Quantity(), 0);
  EXPECT_TRUE(fell);
  EXPECT_TRUE(returned);
}

}  // namespace
