#include "GameStart/Manager/GameApp.h"

#include <engine/anim/AnimationSystem.h>
#include <engine/audio/AudioSystem.h>
#include <engine/physics/PhysicsSystem2D.h>
#include <engine/render/RenderSystem.h>
#include <engine/scene/Engine.h>
#include <engine/services/ServicePump.h>
#include <engine/ui/UiFont.h>
#include <engine/ui/TtfUiFont.h>
#include <engine/ui/UiSystem.h>

#include "GameStart/Manager/StartupHooks.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Others/GraphicManager.h"
#include "Templates/ArenaTemplates.h"
#include "Templates/ProfileTemplates.h"
#include "Templates/TournamentTemplates.h"
#include "Templates/MenuTemplates.h"
#include "Templates/StageTemplates.h"
#include "Scenes/GameScenes.h"

void GameApp::Setup(engine::Engine& engine) {
  // The pump first: services answer before the frame's hooks read them.
  engine.EnsureSystem<engine::ServicePump>();
  engine.EnsureSystem<engine::PhysicsSystem2D>();
  engine.EnsureSystem<engine::AudioSystem>();
  engine.EnsureSystem<engine::AnimationSystem>();
  if (!engine.GetSystem<engine::ui::UiSystem>()) {
    auto& ui = engine.AddSystem<engine::ui::UiSystem>();
    ui.UseEngineInput();
    if (auto* render = engine.GetSystem<engine::RenderSystem>()) ui.AttachTo(*render);
  }
  if (!engine::ui::UiFont::Default()) engine::ui::UiFont::SetDefault(&engine::ui::TtfUiFont::Shared());
  // The graphics level draws the window's picture at a fraction of its resolution.
  if (auto* render = engine.GetSystem<engine::RenderSystem>())
    GraphicManager::SetResolutionHandler([render](int width, int, bool) {
      const int native = GraphicManager::resolution().width;
      render->SetRenderScale(native > 0 ? static_cast<float>(width) / static_cast<float>(native) : 1.0f);
    });
  // Layers and templates first: the content registry resolves template names when it loads.
  templates::RegisterStageTemplates();
  templates::RegisterMenuTemplates();
  templates::RegisterArenaTemplates();
  templates::RegisterProfileTemplates();
  templates::RegisterTournamentTemplates();
  // The saved model's stage count reads the content registry.
  ResourcesData::InstallMaxMap();
  scenes::RegisterGameScenes();
  RegisterStartupHooks();
}

bool GameApp::Start(engine::Engine& engine) {
  Setup(engine);
  return engine.LoadSceneNow(scenes::kGameStart);
}
