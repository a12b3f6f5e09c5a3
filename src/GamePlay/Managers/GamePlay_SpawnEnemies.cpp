/*
 * Runs the stage's enemy waves from a spawn table chosen by game mode. One long routine spawns
 * enemies at a growing pace, then stages the boss fight, and repeats this per wave until the last
 * one ends in Victory; extra groups wait for their own times in separate routines. The run clock
 * in GamePlay_Data paces it all, and the bossAction flag, published through StageWave, stops that
 * clock during a fight. Enemies come from the pool, and the set of active enemies decides when
 * spawning pauses and when a fight is over.
 */
#include "GamePlay/Managers/GamePlay_SpawnEnemies.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <engine/core/Log.h>
#include <engine/core/Random.h>
#include <engine/math/Mathf.h>
#include <engine/physics/Collider2D.h>
#include <engine/physics/Physics2D.h>
#include <engine/render/Camera.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Camera/CameraManager.h"
#include "GamePlay/Camera/LightScreen.h"
#include "GamePlay/Character/Enemy/Boss_Controller.h"
#include "GamePlay/Character/Enemy/Boss_Data.h"
#include "GamePlay/Character/Enemy/Enemy_Destroyed.h"
#include "GamePlay/Character/Enemy/Enemy_Manager.h"
#include "GamePlay/Character/Hero/Hero_Motor.h"
#include "GamePlay/Character/ObjectInit.h"
#include "GamePlay/Items/Item.h"
#include "GamePlay/Items/ItemMagnet.h"
#include "GamePlay/Managers/GamePlay_Controller.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "GamePlay/Managers/StageWave.h"
#include "GamePlay/Maps/BossBarrier.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "Scripts/Others/AudioManager.h"

int GamePlay_SpawnEnemies::CurrentWave() {
  const GamePlay_SpawnEnemies* d = Instance();
  return d ? d->wave : 1;
}

void GamePlay_SpawnEnemies::OnCreate() {
  SceneSingleton::OnCreate();
  waveDuration = GameSetup::gameMode == GameMode::tryHero ? 180.0f : 300.0f;
  // A positive test duration overrides the one set by the mode.
  if (testWaveDuration > 0.0f) waveDuration = testWaveDuration;
  // The callbacks look up the instance at each call instead of capturing this, so without one they
  // answer false and 300 seconds.
  StageWave::Install([] { return Instance() ? Instance()->bossAction : false; },
                     [] { return Instance() ? Instance()->waveDuration : 300.0f; });
}

void GamePlay_SpawnEnemies::OnDestroy() {
  // Only the current instance takes the callbacks back, and it asks before the base class handles
  // the destruction.
  if (Instance() == this) StageWave::Reset();
  SceneSingleton::OnDestroy();
}

// Normal stages have a table each, while arena and tournament share one. Other modes yield null,
// and OnStart then logs an error and starts no spawning.
const DataSpawnEnemies* GamePlay_SpawnEnemies::TableForMode() {
  switch (GameSetup::gameMode) {
    case GameMode::normal: return ResourcesData::GetDataSpawnEnemies(GameSetup::stageSelected);
    case GameMode::arena:
    case GameMode::tournament: return ResourcesData::GetDataSpawnEnemiesArena();
    case GameMode::tryHero: return ResourcesData::GetDataSpawnEnemiesTryHero();
    default: return nullptr;
  }
}

void GamePlay_SpawnEnemies::OnStart() {
  const DataSpawnEnemies* table = TableForMode();
  if (!table) {
    engine::Log::Error("GamePlay_SpawnEnemies: no spawn table for this game mode");
    return;
  }
  // The table is copied before any routine starts, because the routines read these fields.
  sourcesWaves = table->sourcesWaves;
  enemySpawnAdditions = table->enemySpawnAdditions;
  bosses = table->bosses;
  maxEnemies = table->maxEnemies;
  maxWave = static_cast<int>(sourcesWaves.size());
  if (engine::Camera* cam = CameraManager::GetCamera("main")) cameraView = &cam->gameObject()->transform();
  if (engine::Transform* hero = Hero()) playerMotor = hero->gameObject()->GetComponent<Hero_Motor>();
  StartRoutine(IESpawn());
  SpawnAddition();
}

engine::Transform* GamePlay_SpawnEnemies::Hero() const {
  auto* loader = GamePlay_LoadCharacter::Instance();
  engine::GameObject* hero = loader ? loader->hero() : nullptr;
  return hero ? &hero->transform() : nullptr;
}

float GamePlay_SpawnEnemies::Clock() {
  return GamePlay_Data::Instance() ? static_cast<float>(GamePlay_Data::TimeGame().TotalSeconds()) : 0.0f;
}

// Seconds to wait before the next spawn; a is the time spent in wave w. With D = 300, wave 1
// changes pace at 100 and 200 seconds: at 60 the rate is 2 and the wait 1/3 second, at 150 it is
// 1/16. Wave 2 changes already 50 and 100 seconds after its start. A wave begins only once the
// clock has passed the earlier ones, so a is not negative and the wait is at most one second.
float GamePlay_SpawnEnemies::PacingWait(float t, float D, int w) {
  const float wf = static_cast<float>(w);
  const float a = t - D * (wf - 1.0f);
  float rate;
  if (a < D / (3.0f * wf))
    rate = a / 30.0f;
  else if (a < 2.0f * D / (3.0f * wf))
    rate = a / 10.0f;
  else
    rate = 2.0f * a;
  return 1.0f / (rate + 1.0f);
}

engine::Routine GamePlay_SpawnEnemies::IESpawn() {
  co_await engine::Wait::EndOfFrame();
  co_await engine::Wait::Seconds(7.0f);
  for (;;) {
    // Paced spawning until the wave's time is over.
    for (;;) {
      co_await engine::Wait::Seconds(PacingWait(Clock(), waveDuration, wave));
      // At the enemy limit spawning halts here until the active count drops below it, while the
      // clock runs on.
      co_await engine::Wait::Until([this] { return static_cast<int>(enemiesActivate.size()) < maxEnemies; });
      auto [source, share] = GetEnemy();
      if (source) GenerateEnemy(*source, share);
      // Wave 2 of 300 seconds ends when the clock passes 600. Boss fights stop the clock, so they
      // take nothing from the next wave's time.
      if (Clock() / waveDuration > static_cast<float>(wave)) break;
    }
    // A table without bosses ends the stage after this first timed wave, once the remaining
    // enemies are gone.
    if (bosses.empty()) {
      co_await engine::Wait::Until([this] { return enemiesActivate.empty(); });
      co_await engine::Wait::Seconds(3.0f);
      Victory();
      co_return;
    }
    AudioManager::PlaySoundStatic("boss_warning");
    if (engine::GameObject* banner = bossWarning.get()) banner->SetActive(true);
    // From here the run clock stands still until the flag is cleared after the fight.
    bossAction = true;
    // The banner going inactive is the signal to continue; without a banner the routine goes on at
    // once.
    co_await engine::Wait::Until([this] {
      engine::GameObject* banner = bossWarning.get();
      return !banner || !banner->activeSelf();
    });
    if (auto* controller = GamePlay_Controller::Instance()) controller->PlaySoundTrack(true);
    // The hero's position is taken once, so the fence and the bosses share the same center even if
    // the hero moves on.
    if (engine::Transform* hero = Hero()) center_ = hero->position();
    if (auto* fence = BossBarrier::Instance()) fence->ActiveBarrier(true, center_);
    co_await engine::Wait::Seconds(2.0f);
    // The field is cleared before the boss is created, so the wait for an empty field further down
    // concerns the fight itself.
    ClearEnemies();
    co_await engine::Wait::Seconds(4.0f);
    // A normal stage at the veryhard level gets the same boss twice, five seconds apart.
    const int count = (GameSetup::gameMode == GameMode::normal && GameSetup::gameLevel == GameLevel::veryhard) ? 2 : 1;
    for (int i = 0; i < count; ++i) {
      const std::size_t index = static_cast<std::size_t>(wave - 1);
      if (index < bosses.size()) {
        if (engine::GameObject* boss = PoolingManager::GetObjectPooled(bosses[index], center_)) {
          // The flag is set before InitObject. In the last wave both bosses of a pair carry it.
          if (auto* brain = boss->GetComponent<Boss_Controller>()) brain->isLast = wave == maxWave;
          if (auto* init = boss->GetComponent<ObjectInit>()) init->InitObject();
        }
      }
      co_await engine::Wait::Seconds(5.0f);
    }
    co_await engine::Wait::Until([this] { return enemiesActivate.empty(); });
    co_await engine::Wait::Seconds(1.0f);
    // Items left on the map go to the hero before the fence opens and the clock resumes.
    CollectItems();
    if (auto* fence = BossBarrier::Instance()) fence->ActiveBarrier(false, center_);
    bossAction = false;
    wave += 1;
    if (wave <= maxWave) {
      if (auto* controller = GamePlay_Controller::Instance()) controller->PlaySoundTrack(false);
      center_ = engine::Vector3::zero();
      continue;
    }
    // Raising the flag again holds the clock still for the five seconds before Victory.
    bossAction = true;
    co_await engine::Wait::Seconds(5.0f);
    Victory();
    co_return;
  }
}

// Weighted pick that also returns the chosen entry's share. With weights 50, 30 and 20 and r = 60,
// the sums run 50, 80, so the second entry is taken with a share of 0.3. A zero weight leaves the
// sum unchanged and so cannot be picked. A wave without a group or without weight returns null,
// and the caller spawns nothing that round.
std::pair<const std::string*, float> GamePlay_SpawnEnemies::GetEnemy() const {
  const std::size_t index = static_cast<std::size_t>(wave - 1);
  if (wave < 1 || index >= sourcesWaves.size()) return {nullptr, 0.0f};
  const EnemySpawnGroup& group = sourcesWaves[index];
  const std::int64_t total = group.TotalWeight();
  if (total <= 0) return {nullptr, 0.0f};
  const int r = engine::Random::Range(0, static_cast<int>(total));
  std::int64_t sum = 0;
  for (const EnemySpawn& e : group.enemySpawns) {
    sum += e.percentage;
    if (sum > r) return {&e.source, static_cast<float>(e.percentage) / static_cast<float>(total)};
  }
  return {nullptr, 0.0f};
}

// A point 14 units from the camera, turned by spread from the hero's heading. Heading 90 with
// spread -45 gives 45 degrees, about 9.9 units right and 9.9 up. A standing hero counts as heading
// 0.
engine::Vector3 GamePlay_SpawnEnemies::SpawnPoint(float spread) const {
  const engine::Vector2 dir = playerMotor ? playerMotor->direction() : engine::Vector2::zero();
  const float heading = dir == engine::Vector2::zero() ? 0.0f : engine::Vector2::SignedAngle(engine::Vector2::right(), dir);
  const float theta = (heading + spread) * engine::Mathf::Deg2Rad;
  const engine::Vector3 cam = cameraView ? cameraView->position() : engine::Vector3::zero();
  return {cam.x + 14.0f * std::cos(theta), cam.y + 14.0f * std::sin(theta), 0.0f};
}

engine::GameObject* GamePlay_SpawnEnemies::GenerateEnemy(const std::string& source, float ratioSpawnDiamond) {
  const bool moving = playerMotor && !(playerMotor->direction() == engine::Vector2::zero());
  // A moving hero meets enemies within 45 degrees of the way ahead; around a standing one they
  // come from any side.
  const float spread = moving ? engine::Random::Range(-45.0f, 45.0f) : engine::Random::Range(-180.0f, 180.0f);
  engine::GameObject* enemy = PoolingManager::GetObjectPooled(source, SpawnPoint(spread));
  if (!enemy) return nullptr;
  if (auto* init = enemy->GetComponent<ObjectInit>()) init->InitObject();
  if (auto* death = enemy->GetComponent<Enemy_Destroyed>()) death->ratioSpawnDiamond(ratioSpawnDiamond);
  return enemy;
}

void GamePlay_SpawnEnemies::SpawnAddition() {
  for (const EnemySpawnAddition& item : enemySpawnAdditions) StartRoutine(IESpawnAddition(item));
}

// The entry is taken by value, so the waiting routine owns its copy. Its time is read on the run
// clock, which pauses in boss fights. The whole group then appears at once, without regard to the
// enemy limit and with a diamond share of 0.
engine::Routine GamePlay_SpawnEnemies::IESpawnAddition(EnemySpawnAddition item) {
  const float at = item.timeSpawn;
  co_await engine::Wait::Until([at] { return Clock() > at; });
  for (int i = 0; i < item.count; ++i) GenerateEnemy(item.source, 0.0f);
}

void GamePlay_SpawnEnemies::ClearEnemies() {
  LightScreen::Action(1.0f);
  engine::Physics2D::OverlapCircleAll(engine::Vector2(transform()->position()), std::numeric_limits<float>::max(),
                                      layerTargetClean, cols_);
  // Ending an object changes what the world holds: collect first, then end.
  cleared_.clear();
  for (engine::Collider2D* c : cols_) cleared_.push_back(c->gameObject());
  for (engine::GameObject* o : cleared_) {
    // An object with several colliders can be listed more than once, and ending one object may
    // switch off another, so activity is tested again at each turn. Bosses are spared.
    if (!o->activeInHierarchy() || o->GetComponent<Boss_Data>()) continue;
    if (auto* init = o->GetComponent<ObjectInit>())
      init->DestroyObject();
    else
      o->SetActive(false);
  }
  cleared_.clear();
  // A second pass reaches active enemies that the layer search did not end. They too are collected
  // first, because ending them can change the list being read.
  for (Enemy_Manager* m : Enemy_Manager::Actives()) cleared_.push_back(m->gameObject());
  for (engine::GameObject* o : cleared_) {
    if (!o->activeInHierarchy() || o->GetComponent<Boss_Data>()) continue;
    if (auto* init = o->GetComponent<ObjectInit>()) init->DestroyObject();
  }
}

void GamePlay_SpawnEnemies::CollectItems() {
  engine::Transform* hero = Hero();
  if (!hero) return;
  const auto& items = Item::Actives();
  for (std::size_t i = 0; i < items.size(); ++i) items[i]->Pick(hero);
}

// Diamonds are gathered before EndGame, so they are picked up before the stage closes.
void GamePlay_SpawnEnemies::Victory() {
  AudioManager::PlaySoundStatic("absorb");
  ItemMagnet::PickAllDiamonds();
  if (auto* controller = GamePlay_Controller::Instance()) controller->EndGame(true);
}
