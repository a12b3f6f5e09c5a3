// The warnings a player sees before the bosses' hits, drawn: the cluster
// strike's area, the lightning's lines over the fence's half and the
// bouncing beams' hints, in one picture saved as build/boss_warnings.png.
#include <gtest/gtest.h>

#include <engine/physics/Collider2D.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Base_Data.h"
#include "GamePlay/Character/Enemy/BossSkill/Boss_ClusterBullets.h"
#include "GamePlay/Character/Enemy/BossSkill/Boss_LaserReflection.h"
#include "GamePlay/Character/Enemy/BossSkill/Boss_Lightning.h"
#include "GamePlay/Character/Enemy/Boss_Controller.h"
#include "GamePlay/Character/Hero/Hero_Motor.h"
#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"
#include "GamePlay/Character/ObjectInit.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "GamePlay/Managers/GamePlay_SpawnEnemies.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "game/SceneScreenshotFixture.h"

namespace {

class BossWarningsScreenshotTest : public gametest::SceneScreenshotFixture {
 public:
  std::vector<std::uint32_t> Picture() {
    std::vector<std::uint32_t> pixels;
    int w = 0, h = 0;
    EXPECT_TRUE(render->Capture(pixels, w, h));
    return pixels;
  }
  engine::GameObject* Boss(const char* name, engine::Vector3 at) {
    engine::GameObject* o = PoolingManager::GetObjectPooled(std::string(name), at);
    o->GetComponent<ObjectInit>()->InitObject();
    o->GetComponent<Boss_Controller>()->StopAllRoutines();
    return o;
  }
};

TEST_F(BossWarningsScreenshotTest, TheWarningsShowBeforeTheHits) {
  LoadStage(9, GameMode::normal, GameLevel::normal);
  if (HasFatalFailure()) return;
  HideMapProps();
  Frames(2);
  engine::GameObject* hero = GamePlay_LoadCharacter::Instance()->hero();
  auto* data = hero->GetComponent<Base_Data>();
  data->maxHp = data->hp = 1e9f;
  hero->GetComponent<Hero_Motor>()->moveToCenter = false;  // it stays among the bosses
  for (auto* w : hero->GetComponentsInChildren<Weapon_Attack>(true)) w->gameObject()->SetActive(false);
  GamePlay_SpawnEnemies::Instance()->gameObject()->SetActive(false);
  const engine::Vector3 h = hero->transform().position();
  engine::GameObject* warlord = Boss("Boss_Warlord", h + engine::Vector3{-2.5f, 2.0f, 0});
  engine::GameObject* reaper = Boss("Boss_Reaper", h + engine::Vector3{3.0f, 3.0f, 0});
  engine::GameObject* colossus = Boss("Boss_Colossus", h + engine::Vector3{-3.0f, -3.5f, 0});
  Frames(2);
  const std::vector<std::uint32_t> before = Picture();

  // The beams' hints come after a second of aiming, the lightning's at once
  // and until its clip strikes a second later: the one picture holds both.
  colossus->GetComponent<Boss_LaserReflection>()->Action();
  Frames(30);
  warlord->GetComponent<Boss_ClusterBullets>()->Action();
  reaper->GetComponent<Boss_Lightning>()->Action();
  Frames(45);
  ASSERT_TRUE(warlord->GetComponent<Boss_ClusterBullets>()->clusterArea->gameObject()->activeSelf());
  ASSERT_EQ(reaper->GetComponent<Boss_Lightning>()->hintObjs.size(), 5u) << "still the hints";
  EXPECT_EQ(data->hp, 1e9f) << "nothing has hit yet";
  const std::vector<std::uint32_t> warned = Picture();
  Save("boss_warnings.png");
  EXPECT_GT(Changed(before, warned), 20000) << "the area, the lines and the hints cover much of the view";
}

}  // namespace
