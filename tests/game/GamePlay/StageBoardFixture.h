/*
 * Loads the real stage scene with chosen settings and leaves it quiet, so that tests can open
 * boards over it. Start first sets the remote values, random seed, templates, physics and selected
 * stage, all of which must be in place before the scene loads, and then picks up the hero, its ID
 * and the controller. A test calls Start before using those members, then moves time on by frames
 * and asks whether a board is open.
 */
#pragma once
// A real stage scene for the tests of its boards: no enemies come and the
// hero neither shoots nor dies, so that only the test opens boards.
#include <map>
#include <memory>
#include <string>

#include <engine/core/Random.h>
#include <engine/physics/PhysicsSystem2D.h>
#include <engine/scene/GameObject.h>
#include <nlohmann/json.hpp>

#include "GamePlay/Character/Hero/Hero_Data.h"
#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"
#include "GamePlay/Managers/GamePlay_Controller.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "GamePlay/Managers/GamePlay_SpawnEnemies.h"
#include "GamePlay/UIs/ExpCatcher.h"
#include "Scenes/GamePlayScene.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/Datas/Characters/HeroDatabase.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Others/RemoteConfigClient.h"
#include "Templates/StageTemplates.h"
#include "game/FixedRemoteConfig.h"
#include "game/GameSceneFixture.h"

namespace gametest {

class StageBoardFixture : public GameSceneFixture {
 public:
  struct Options {
    int stage = 2;  // past the first stage's lessons unless a test wants them
    GameMode mode = GameMode::normal;
    GameLevel level = GameLevel::normal;
    std::map<std::string, nlohmann::json> remote;
    bool enemies = false;
  };
  void Start(const Options& o) {
    // A config is installed even when the map is empty, so each Start replaces the values of the
    // one before.
    RemoteConfigClient::Use(std::make_shared<FixedRemoteConfig>(o.remote));
    engine::Random::InitState(11);
    templates::RegisterStageTemplates();
    if (!eng().GetSystem<engine::PhysicsSystem2D>()) eng().AddSystem<engine::PhysicsSystem2D>();
    scenes::RegisterGamePlayScene();
    GameSetup::stageSelected = o.stage;
    GameSetup::gameLevel = o.level;
    GameSetup::gameMode = o.mode;
    GameSetup::heroTry = HeroID::zane;
    ASSERT_TRUE(eng().LoadSceneNow("GamePlay"));
    HideMapProps();
    if (auto* exp = eng().FindObjectOfType<ExpCatcher>()) engine::GameObject::Destroy(exp);
    Frame();
    hero = GamePlay_LoadCharacter::Instance()->hero();
    ASSERT_NE(hero, nullptr);
    auto* data = hero->GetComponent<Hero_Data>();
    data->maxHp = data->hp = 1e12f;
    ASSERT_NE(data->database, nullptr);
    heroID = data->database->heroID;
    for (auto* w : hero->GetComponentsInChildren<Weapon_Attack>(true)) w->gameObject()->SetActive(false);
    if (!o.enemies) GamePlay_SpawnEnemies::Instance()->gameObject()->SetActive(false);
    controller = GamePlay_Controller::Instance();
  }
  void Start() { Start(Options{}); }
  static bool IsOpen(const char* board) { return Board_UIs::Instance()->IsBoardOpening(board); }
  // Frames of 1/60 s until `done` holds (at most `limit`); the frames it took.
  template <typename F>
  int FramesUntil(F done, int limit = 3000) {
    // The condition is tested before the first frame, so one that already holds gives 0. A result
    // equal to the limit does not tell whether it was met, so callers should check the condition
    // afterwards.
    int n = 0;
    while (!done() && n < limit) {
      Frame();
      ++n;
    }
    return n;
  }

  engine::GameObject* hero = nullptr;
  HeroID heroID = HeroID::none;
  GamePlay_Controller* controller = nullptr;
};

}  // namespace gametest
