/*
 * Registers the three scenes by name and builds the start screen in code, while the menu and the
 * stage are passed on to their own builders. The start scene is put together in order: the canvas
 * with its controller and buttons, the shared roots with the policy board among them, and last two
 * start actions that may open a board or show a notice. Buttons reach their components through
 * pointers captured in lambdas, so each component is added before the button that calls it. Each
 * scene builder is wrapped in WithButtonSounds as it is registered.
 */
#include "Scenes/GameScenes.h"

#include <engine/scene/Engine.h>

#include "GameStart/Manager/BoardPolicy.h"
#include "GameStart/Manager/ConfigLoader.h"
#include "GameStart/Manager/GameStart_Controller.h"
#include "GameStart/Manager/SaveHealthNotice.h"
#include "GameStart/Manager/VersionChecker.h"
#include "GameLoadStart/GameVersion.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scenes/GamePlayScene.h"
#include "Scenes/MenuScene.h"
#include "Scenes/SceneStartAction.h"
#include "Scenes/SceneUi.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Language/LanguageManager.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
namespace ui = engine::ui;

namespace scenes {

namespace {
// Handed to BuildSceneRoots as a callback, which supplies the parent. The object's name is also
// the key that the start action passes to OpenBoard, so the two strings must change together.
void BuildPolicyBoard(Transform* boards) {
  auto* board = MakeStretched("BoardPolicy", boards)->gameObject();
  board->AddComponent<ui::Image>()->color({0.02f, 0.03f, 0.08f, 0.6f});
  auto* policy = board->AddComponent<BoardPolicy>();
  auto* panel = MakeImage("Panel", &board->transform(), {0, -228}, {760, 230}, "ui_panel", Color::FromBytes(38, 46, 78));
  auto* title = MakeLabel("Title", panel->transform(), {0, 82}, {700, 50}, "<b>" + Text("policy_title") + "</b>", 30,
                          Color::FromBytes(255, 213, 79));
  title->hAlign = ui::Label::HAlign::Center;
  auto* body = MakeLabel("Text", panel->transform(), {0, 18}, {700, 76}, Text("policy_text"), 22,
                         Color::FromBytes(220, 228, 250));
  body->hAlign = ui::Label::HAlign::Center;
  MakeButton("ButtonPolicy", panel->transform(), {-150, -72}, {250, 64}, "ui_button", Color::FromBytes(70, 120, 220),
             Text("policy_read"), 24, [policy] { policy->OnClickLinkPolicy(); });
  AddKeys(MakeButton("ButtonAccept", panel->transform(), {150, -72}, {250, 64}, "ui_button", Color::FromBytes(72, 190, 96),
                     Text("policy_accept"), 26, [policy] { policy->OnClickAcept(); }),
          kMainKeys);
  // Built hidden; the start action opens it only while the policy has not been accepted.
  board->SetActive(false);
}

void BuildStartScreen() {
  auto* canvas = MakeCanvas("CanvasStart", 0);
  Transform* root = canvas->transform();
  auto* backdrop = MakeStretched("Backdrop", root)->gameObject()->AddComponent<ui::Image>();
  backdrop->sprite("start_backdrop");
  MakeImage("GlowLeft", root, {-420, 140}, {520, 520}, "start_glow", Color::FromBytes(120, 170, 255));
  MakeImage("GlowRight", root, {460, -40}, {420, 420}, "start_glow", Color::FromBytes(255, 120, 200));
  // The ground runs along the bottom edge, as wide as the window.
  auto* ground = MakeImage("Ground", root, {0, -300}, {1400, 200}, "start_ground", Color::FromBytes(22, 18, 40));
  ground->raycastTarget = false;
  // Both anchors lie on the parent's bottom edge, from its left end to its right, so with x
  // offsets of 0 the width follows the parent. The y offsets run from 40 below that edge to 160
  // above it, a strip 200 high, and replace the position and size given to MakeImage.
  ground->rectTransform()->anchors({0, 0}, {1, 0});
  ground->rectTransform()->pivot({0.5f, 0});
  ground->rectTransform()->offsetMin({0, -40});
  ground->rectTransform()->offsetMax({0, 160});
  MakeImage("Hero", root, {-360, -170}, {190, 190}, "start_hero", Color::white());
  MakeImage("Enemy1", root, {330, -190}, {96, 96}, "start_enemy", Color::white());
  MakeImage("Enemy2", root, {440, -150}, {72, 72}, "start_enemy", Color::white());
  MakeImage("Enemy3", root, {520, -215}, {84, 84}, "start_enemy", Color::white());

  // Made before the title so that it is drawn beneath it, 4 to the right and 4 down. Its text has
  // no colour tags, since they would override the translucent black.
  auto* shadow = MakeLabel("TitleShadow", root, {4, 196}, {1100, 110}, "<b>TOPDOWN HEROES</b>", 96,
                           Color{0, 0, 0, 0.45f});
  shadow->hAlign = ui::Label::HAlign::Center;
  auto* title = MakeLabel("Title", root, {0, 200}, {1100, 110},
                          "<b><color=#FFD54F>TOPDOWN</color> <color=#FFFFFF>HEROES</color></b>", 96);
  title->hAlign = ui::Label::HAlign::Center;
  auto* subtitle = MakeLabel("Subtitle", root, {0, 112}, {900, 50}, Text("start_subtitle"), 30,
                             Color::FromBytes(200, 214, 255));
  subtitle->hAlign = ui::Label::HAlign::Center;

  auto* controllerObject = GameObject::Create("GameStart_Controller", root);
  // Added before the buttons below, whose lambdas capture this pointer.
  auto* controller = controllerObject->AddComponent<GameStart_Controller>();
  controllerObject->AddComponent<ConfigLoader>();
  controllerObject->AddComponent<VersionChecker>();

  AddKeys(MakeButton("ButtonContinue", root, {0, -20}, {340, 100}, "ui_button", Color::FromBytes(72, 190, 96),
                     Text("start_continue"), 42, [controller] { controller->Continue(); }),
          kMainKeys);
  MakeButton("ButtonMoreGame", root, {0, -135}, {260, 72}, "ui_button", Color::FromBytes(70, 120, 220),
             Text("start_more_games"), 26, [controller] { controller->MoreGame(); });

  auto* version = MakeLabel("Version", root, {520, -330}, {220, 36}, "v" + GameVersion::applicationVersion, 20,
                            Color{1, 1, 1, 0.6f});
  version->hAlign = ui::Label::HAlign::Right;
  // Pins the label to the bottom right corner at any window size. The position is set again
  // because it is now measured from that corner: 140 to the left and 30 up.
  version->rectTransform()->anchors({1, 0}, {1, 0});
  version->rectTransform()->anchoredPosition({-140, 30});
}

void BuildGameStart(engine::Scene& scene) {
  BuildStartScreen();
  BuildSceneRoots(BuildPolicyBoard);
  ShowWholeLayout(scene);
  // The privacy board shows until the player has accepted.
  GameObject::Create("PolicyOnStart")->AddComponent<SceneStartAction>()->action = [] {
    if (GameDatas::isPrivacyPolicy()) return;
    // Without a board manager nothing is opened and the board stays hidden.
    if (Board_UIs* boards = Board_UIs::Instance()) boards->OpenBoard("BoardPolicy");
  };
  // A save that lost values when it opened, or that cannot be written, is told once, over everything.
  GameObject::Create("SaveNoticeOnStart")->AddComponent<SceneStartAction>()->action = [] {
    SaveHealthNotice::ShowOnce();
  };
}

void BuildGameMenu(engine::Scene& scene) { BuildGameMenuScene(scene); }

void BuildGamePlay(engine::Scene& scene) { BuildGamePlayScene(scene); }
}  // namespace

// Passes the builders on without calling them. The names come from the header's constants, so
// other code can refer to a scene without repeating its string.
void RegisterGameScenes() {
  engine::Engine::RegisterScene(kGameStart, WithButtonSounds(BuildGameStart));
  engine::Engine::RegisterScene(kGameMenu, WithButtonSounds(BuildGameMenu));
  engine::Engine::RegisterScene(kGamePlay, WithButtonSounds(BuildGamePlay));
}

}  // namespace scenes
