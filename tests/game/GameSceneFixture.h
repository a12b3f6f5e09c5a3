#pragma once
// A GameFixture with the systems the game's scenes use (audio on the null
// mixer), the game's scenes and start-up hooks registered, and the device and
// games service as stand-ins in the test's data folder.
#include <memory>
#include <string>

#include <engine/anim/AnimationSystem.h>
#include <engine/audio/AudioSystem.h>
#include <engine/input/InputSystem.h>
#include <engine/physics/PhysicsSystem2D.h>
#include <engine/scene/Engine.h>
#include <engine/services/DesktopDevice.h>
#include <engine/services/LocalGamesService.h>
#include <engine/services/MemoryCloudClient.h>
#include <engine/services/MemoryCloudTree.h>
#include <engine/services/ServicePump.h>
#include <engine/ui/UiSystem.h>

#include "GameFixture.h"
#include "GamePlay/Items/ItemBox.h"
#include "GamePlay/Items/TalentSpinBox.h"
#include "GameMenu/Tutorial/GameMenu_Tutorial_Stage.h"
#include "GamePlay/UIs/GamePlayTutorial_Stage.h"
#include "GameStart/Manager/GameApp.h"
#include "Scenes/GamePlayScene.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/Cloud/RealtimeDatabaseManager.h"
#include "Scripts/Others/ServiceManager.h"
#include "Templates/StageTemplates.h"

namespace gametest {

class GameSceneFixture : public GameFixture {
 public:
  void SetUp() override {
    GameFixture::SetUp();
    // The scenes read language texts; the machine's locale must not choose them.
    language::LanguageManager::systemLanguage = [] { return std::string(); };
    engine::DesktopDeviceSettings d;
    d.idFile = dataDir_ + "/device-id";
    d.urlOpener = [this](const std::string& url) {
      opened.push_back(url);
      return true;
    };
    device = std::make_shared<engine::DesktopDevice>(d);
    ServiceManager::UseDevice(device);
    engine::LocalGamesServiceSettings g;
    g.identityFile = dataDir_ + "/identity.json";
    games = std::make_shared<engine::LocalGamesService>(g);
    ServiceManager::UseGamesService(games);
    tree = engine::MemoryCloudTree::Create();
    cloud = std::shared_ptr<engine::MemoryCloudClient>(tree->Connect());
    RealtimeDatabaseManager::UseDatabase(cloud);
    AddSystems(eng());
  }
  // A fresh engine that reads input first, as the app runs, so the interface
  // sees each frame's taps (call from SetUp, before any scene loads).
  void UseInput() {
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>();
    eng().AddSystem<engine::InputSystem>();
    AddSystems(eng());
    eng().GetSystem<engine::ui::UiSystem>()->UseEngineInput();
  }
  // Every map stands crates and talent boxes; the hero's guns break them and a
  // box opens the talent wheel, so tests that count hits, talents or targets
  // put them away first.
  void HideMapProps() {
    for (ItemBox* crate : eng().FindObjectsOfType<ItemBox>()) crate->gameObject()->SetActive(false);
    for (TalentSpinBox* box : eng().FindObjectsOfType<TalentSpinBox>()) box->gameObject()->SetActive(false);
  }
  // The scene systems, and the lessons held back, on a new engine as on the fixture's own.
  void AddSystems(engine::Engine& e) {
    // The first normal stage's lessons stop the stage for the player; only
    // the tests of the lessons (stageLessons) keep them.
    e.sceneLoaded.Add([this, &e](const std::string&) {
      if (!stageLessons)
        if (auto* lessons = e.FindObjectOfType<GamePlayTutorial_Stage>(true)) lessons->gameObject()->SetActive(false);
      // Likewise the menu's walks, which hold every other button while they point.
      if (!menuLessons)
        if (auto* walks = e.FindObjectOfType<GameMenu_Tutorial_Stage>(true)) walks->gameObject()->SetActive(false);
    });
    e.AddSystem<engine::ServicePump>();
    engine::AudioOptions o;
    o.output = engine::AudioOptions::Output::Null;
    e.AddSystem<engine::AudioSystem>(o);
    e.AddSystem<engine::AnimationSystem>();
    e.AddSystem<engine::ui::UiSystem>();
    GameApp::Setup(e);
  }
  // Loads the stage scene at once for `stage` in that mode and difficulty,
  // with the hero tried in such runs (Zane).
  void LoadStage(int stage, GameMode mode, GameLevel level) {
    templates::RegisterStageTemplates();
    if (!eng().GetSystem<engine::PhysicsSystem2D>()) eng().AddSystem<engine::PhysicsSystem2D>();
    scenes::RegisterGamePlayScene();
    GameSetup::stageSelected = stage;
    GameSetup::gameLevel = level;
    GameSetup::gameMode = mode;
    GameSetup::heroTry = HeroID::zane;
    ASSERT_TRUE(eng().LoadSceneNow("GamePlay"));
  }
  // Frames until the active scene is `name` (at most two seconds).
  bool RunUntilScene(const std::string& name) {
    for (int i = 0; i < 120; ++i) {
      if (eng().ActiveSceneName() == name) return true;
      Frame();
    }
    return eng().ActiveSceneName() == name;
  }

  bool stageLessons = false;
  bool menuLessons = false;
  std::shared_ptr<engine::DesktopDevice> device;
  std::shared_ptr<engine::LocalGamesService> games;
  std::shared_ptr<engine::MemoryCloudTree> tree;
  std::shared_ptr<engine::MemoryCloudClient> cloud;
  std::vector<std::string> opened;
};

}  // namespace gametest
