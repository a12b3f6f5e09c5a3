/*
 * Assembles the stage scene in code: managers, cameras, stick, interface, tutorial, boss fence,
 * then waves and hazards. Two cameras share the picture: the main one draws the world, and a
 * second one, far off the map, draws what lies on the UI layer. The stick and the tutorial's dim
 * are sprites in front of that second camera, while counters and buttons sit on canvases. BuildHud
 * returns the few parts that others need, and BuildGamePlayStage passes them to the controller,
 * the tutorial and the character loader, which fixes the order of its calls.
 */
#include "Scenes/GamePlayScene.h"

#include "Scenes/StageHazards.h"
#include "Scenes/StageWaves.h"

#include <string>

#include <engine/anim/AnimationLoader.h>
#include <engine/anim/Animator.h>
#include <engine/physics/EdgeCollider2D.h>
#include <engine/physics/PhysicsWorld2D.h>
#include <engine/render/Camera.h>
#include <engine/render/SpriteRenderer.h>
#include <engine/scene/Engine.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Scene.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Label.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/Selectable.h>

#include "GamePlay/Camera/CameraFollower.h"
#include "GamePlay/Camera/CameraManager.h"
#include "GamePlay/Camera/CameraVibrate.h"
#include "GamePlay/Camera/CameraZoom.h"
#include "GamePlay/Camera/LightScreen.h"
#include "GamePlay/Items/SupportItemStage.h"
#include "GamePlay/Joystick/Joystick.h"
#include <engine/render/Screen.h>
#include "GamePlay/Managers/GamePlay_Controller.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "GamePlay/Managers/GamePlay_LoadHeroesTeam.h"
#include "GamePlay/Managers/GamePlay_LoadMap.h"
#include "GamePlay/Managers/StageLayers.h"
#include "GamePlay/Maps/BarrierSettings.h"
#include "GamePlay/Maps/BossBarrier.h"
#include "GamePlay/UIs/ButtonAuto.h"
#include "GamePlay/UIs/ButtonSpeed.h"
#include "GamePlay/UIs/ButtonVideoTalent.h"
#include "GamePlay/UIs/CountEnemiesCatcher.h"
#include "GamePlay/UIs/CountHostageCatcher.h"
#include "GamePlay/UIs/CountHostageVeryHardCatcher.h"
#include "GamePlay/UIs/ExpCatcher.h"
#include "GamePlay/UIs/GamePlayTutorial_Stage.h"
#include "Scripts/Others/Hand.h"
#include "GamePlay/UIs/GoldCatcher.h"
#include "GamePlay/UIs/SkillDroneHint.h"
#include "GamePlay/UIs/SupportItemActivate.h"
#include "GamePlay/UIs/SupportItemTable.h"
#include "GamePlay/UIs/SupportItemTableElement.h"
#include "GamePlay/UIs/TimeGameCatcher.h"
#include "GamePlay/UIs/UISide.h"
#include "GamePlay/UIs/SkillLoader.h"
#include "GamePlay/UIs/WarningScreen.h"
#include "Scenes/ButtonKeys.h"
#include "Scenes/SceneUi.h"
#include "Scenes/StageBoards.h"
#include "Scripts/Others/ImageUI.h"
#include "Scripts/Others/TextIcon.h"

using engine::Color;
using engine::GameObject;
using engine::SpriteRenderer;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
namespace ui = engine::ui;

namespace scenes {
namespace {

// The interface camera's place: far from the map, so that nothing of the
// world lies in its view.
constexpr Vector3 kUiCamera{1000.0f, 1000.0f, 0.0f};
// Half the height of the interface camera's view, so the view is 10 units tall. The camera and the
// stick's placement both use it and must agree.
constexpr float kUiSize = 5.0f;

GameObject* Make(const char* name, Transform* parent = nullptr) { return GameObject::Create(name, parent); }

SpriteRenderer* UiSprite(GameObject* o, const char* sprite, int order) {
  // The layer decides which camera draws the sprite: the main camera's mask leaves UI out and the
  // interface camera's mask holds nothing else.
  o->layer(StageLayers::UI);
  auto* r = o->AddComponent<SpriteRenderer>(sprite);
  r->sortingOrder = order;
  return r;
}

void BuildCameras() {
  // Three nested objects keep the movements apart: the follower sits on the rig, the vibration is
  // given the Shake object, and the camera rides inside both. The offsets add up, and neither
  // component overwrites the other's position.
  auto* rig = Make("CameraRig");
  rig->AddComponent<CameraFollower>();
  auto* shake = Make("Shake", &rig->transform());
  auto* view = Make("MainCamera", &shake->transform());
  auto* cam = view->AddComponent<engine::Camera>("main");
  cam->orthographicSize = 7.0f;
  cam->backgroundColor = Color::FromBytes(24, 28, 36);
  // Every layer but UI, so the world view does not draw the stick or the dim as well.
  cam->cullingMask = engine::LayerMask(~engine::LayerMask::Of(StageLayers::UI).value);
  view->AddComponent<CameraManager>()->id = "main";
  view->AddComponent<CameraZoom>()->cameraView = cam;
  Make("CameraVibrate")->AddComponent<CameraVibrate>()->cam = shake;

  auto* uiView = Make("UICamera");
  uiView->transform().position(kUiCamera);
  auto* uiCam = uiView->AddComponent<engine::Camera>("ui");
  uiCam->orthographicSize = kUiSize;
  // The higher depth draws this camera after the main one, and clearing nothing leaves the world's
  // picture standing beneath the interface.
  uiCam->depth = 1;
  uiCam->clearFlags = engine::Camera::ClearFlags::Nothing;
  uiCam->cullingMask = engine::LayerMask::Of(StageLayers::UI);
  uiView->AddComponent<CameraManager>()->id = "ui";
}

void BuildJoystick() {
  auto* base = Make("Joystick");
  // Its rest place keeps the same distance from the screen's left edge (3.3 units) at every window shape.
  const float aspect = engine::Screen::height() > 0
                           ? static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height())
                           : 16.0f / 9.0f;
  // The left edge of the view lies at -5 * aspect. At 16:9 that is about -8.89 and the stick rests
  // at -5.59; at 4:3 the edge is about -6.67 and the stick rests at -3.37. A screen height of zero
  // counts as 16:9, which avoids the division. The place is worked out once, when the scene is
  // built.
  base->transform().position(kUiCamera + Vector3{3.3f - kUiSize * aspect, -2.4f, 0.0f});
  UiSprite(base, "joystick_base", 0);
  base->transform().localScale({1.0f, 1.0f, 1.0f});
  auto* knob = Make("Handler", &base->transform());
  UiSprite(knob, "joystick_knob", 2);
  // The arrow is an empty object at the stick's centre, with its picture 1.6 units above it in a
  // child. Turning the empty object swings the picture around the rim.
  auto* arrow = Make("Arrow", &base->transform());
  auto* arrowLook = Make("Look", &arrow->transform());
  arrowLook->transform().localPosition({0.0f, 1.6f, 0.0f});
  UiSprite(arrowLook, "joystick_arrow", 1);
  auto* stick = base->AddComponent<Joystick>();
  stick->handler = &knob->transform();
  stick->arrow = &arrow->transform();
  stick->camView = nullptr;  // found at creation: the "ui" camera
}

// `pos`: the button's centre from the screen's bottom-right corner.
SkillLoader* BuildSkillButton(const char* name, Transform* parent, Vector2 pos, float size) {
  auto* button = MakeImage(name, parent, pos, {size, size}, "skill_button", Color::FromBytes(60, 70, 96));
  // Moving the anchors to the bottom-right corner changes what the position is measured from, so
  // it is set again on the next line. {-120, 120} then means 120 left of and 120 above that
  // corner.
  button->rectTransform()->anchors({1, 0}, {1, 0});
  button->rectTransform()->anchoredPosition(pos);
  auto* loader = button->gameObject()->AddComponent<SkillLoader>();
  loader->icon = MakeImage("Icon", button->transform(), {0, 0}, {size * 0.72f, size * 0.72f}, "skill_button", Color::white());
  // The grey twin has the same size and place as the coloured icon, so one can replace the other
  // without a jump. It starts switched off.
  loader->iconGray = MakeImage("IconGray", button->transform(), {0, 0}, {size * 0.72f, size * 0.72f}, "skill_button",
                               Color{0.45f, 0.45f, 0.45f, 1.0f});
  loader->iconGray->gameObject()->SetActive(false);
  auto* fill = MakeImage("Loader", button->transform(), {0, 0}, {size, size}, "skill_button", Color{0, 0, 0, 0.55f});
  // A dark disc over the icon of which only the filled share is drawn; at 0 the icon is fully
  // clear.
  fill->type = ui::Image::Type::Filled;
  fill->fillMethod = ui::Image::FillMethod::Radial360;
  fill->fillOrigin = 2;
  fill->fillAmount(0.0f);
  fill->raycastTarget = false;
  loader->loader = fill;
  auto* frame = MakeImage("Quantity", button->transform(), {size * 0.36f, size * 0.36f}, {44, 44}, "circle",
                          Color::FromBytes(255, 196, 64));
  frame->raycastTarget = false;
  loader->quantityObj = frame->gameObject();
  loader->quantityText = MakeLabel("Text", frame->transform(), {0, 0}, {44, 44}, "0", 24, Color::FromBytes(40, 30, 10));
  loader->quantityText->hAlign = ui::Label::HAlign::Center;
  loader->quantityText->vAlign = ui::Label::VAlign::Middle;
  // The ring is 1.15 times the button, 172.5 for one of 150, so it shows around the rim. It starts
  // switched off and is handed to the loader as loadedObj.
  auto* loaded = MakeImage("Loaded", button->transform(), {0, 0}, {size * 1.15f, size * 1.15f}, "ring",
                           Color{1, 1, 1, 0.8f});
  loaded->raycastTarget = false;
  loaded->gameObject()->AddComponent<WarningScreen>()->time = 0.25f;
  loaded->gameObject()->SetActive(false);
  loader->loadedObj = loaded->gameObject();
  // The tap belongs to the background image. The disc, the count's frame and the ring lie over it
  // and give up touches so that they do not get in its way.
  auto* tap = button->gameObject()->AddComponent<ui::Button>();
  tap->onClick.Add([loader] { loader->Select(); });
  return loader;
}

// Carries the parts of the finished interface that other builders wire up. The pointers are
// borrowed: the objects belong to the scene.
struct Hud {
  SkillLoader* hero = nullptr;
  SkillLoader* drone = nullptr;
  GameObject* droneHint = nullptr;
  GameObject* warning = nullptr;
};

// The run's counters along the top: level and experience, clock, kills,
// gold, the hostage counters of the runs that have them, the extra-talent
// video and the test buttons.
void BuildCounters(Transform* root) {
  const Color text = Color::FromBytes(236, 240, 255);
  // Along the top edge, as wide as the screen: the kills hold the left end, the gold the right
  // end, and the experience bar stretches between them.
  auto* top = MakeRect("TopBar", root, {0, 0}, {0, 76});
  // Anchored to both top corners, the bar takes its width from the screen. The offsets put its top
  // 22 below the edge and its bottom 98 below, which makes it 76 high.
  top->anchors({0, 1}, {1, 1});
  top->pivot({0.5f, 1});
  top->offsetMin({0, -98});
  top->offsetMax({0, -22});
  Transform* bar = top->transform();

  auto* exp = top->gameObject()->AddComponent<ExpCatcher>();
  auto* back = MakeImage("ExpBack", bar, {0, 18}, {760, 26}, "exp_bar_back", Color::FromBytes(16, 20, 36));
  back->raycastTarget = false;
  // These offsets replace the size given above: the bar starts 320 from the left and stops 230
  // short of the right, leaving room for kills and gold. On a canvas 1280 wide it is 730 wide, and
  // 31 - 5 = 26 high.
  back->rectTransform()->anchors({0, 0.5f}, {1, 0.5f});
  back->rectTransform()->offsetMin({320, 5});
  back->rectTransform()->offsetMax({-230, 31});
  // Ties a fill to its frame by margins instead of a fixed width, so it stretches along with it: 4
  // at each side, and 3 above and below, which leaves 20 of the 26.
  auto inset = [](ui::Image* image) {
    image->rectTransform()->anchors({0, 0}, {1, 1});
    image->rectTransform()->offsetMin({4, 3});
    image->rectTransform()->offsetMax({-4, -3});
  };
  // Created before the blue bar, so it lies beneath it and can be seen only where it reaches
  // further.
  auto* light = MakeImage("ExpLight", back->transform(), {0, 0}, {752, 20}, "exp_bar_fill", Color{1, 1, 1, 0.35f});
  inset(light);
  light->type = ui::Image::Type::Filled;
  light->fillMethod = ui::Image::FillMethod::Horizontal;
  light->raycastTarget = false;
  auto* fill = MakeImage("ExpBar", back->transform(), {0, 0}, {752, 20}, "exp_bar_fill", Color::FromBytes(90, 200, 255));
  inset(fill);
  fill->type = ui::Image::Type::Filled;
  fill->fillMethod = ui::Image::FillMethod::Horizontal;
  fill->raycastTarget = false;
  exp->expBar = fill;
  exp->lightBar = light;
  auto* badge = MakeImage("LevelBadge", back->transform(), {-24, 0}, {54, 54}, "circle", Color::FromBytes(255, 196, 64));
  // Anchored to the bar's left end, the badge stays there at every bar width. The position is set
  // again because the anchors changed its origin.
  badge->rectTransform()->anchors({0, 0.5f}, {0, 0.5f});
  badge->rectTransform()->anchoredPosition({-24, 0});
  badge->raycastTarget = false;
  exp->levelText = MakeLabel("Level", badge->transform(), {0, 0}, {54, 54}, "1", 28, Color::FromBytes(40, 30, 10));
  exp->levelText->hAlign = ui::Label::HAlign::Center;
  exp->levelText->vAlign = ui::Label::VAlign::Middle;
  exp->highlightObj = back->gameObject();

  auto* clock = MakeLabel("Time", bar, {0, -22}, {240, 40}, "", 30, text);
  clock->hAlign = ui::Label::HAlign::Center;
  clock->gameObject()->AddComponent<TimeGameCatcher>()->timeText = clock;

  // `x` from the bar's left end (x > 0) or right end (x < 0).
  auto atEnd = [](ui::Graphic* g, float x, float y) {
    // The sign of x picks the end: the kills at 204 count from the left, the gold at -95 from the
    // right. Zero counts as left. The kills label, 130 wide, ends at 269, short of the experience
    // bar at 320.
    const float side = x < 0 ? 1.0f : 0.0f;
    g->rectTransform()->anchors({side, 0.5f}, {side, 0.5f});
    g->rectTransform()->anchoredPosition({x, y});
  };
  auto* killsIcon = MakeImage("KillsIcon", bar, {0, 0}, {46, 46}, "enemy_zombie", Color::white());
  killsIcon->raycastTarget = false;
  atEnd(killsIcon, 110, -22);
  auto* kills = MakeLabel("Kills", bar, {0, 0}, {130, 40}, "0", 28, text);
  kills->gameObject()->AddComponent<CountEnemiesCatcher>()->countEnemiesText = kills;
  atEnd(kills, 204, -22);

  auto* goldIcon = MakeImage("GoldIcon", bar, {0, 0}, {34, 34}, "gold_icon", Color::white());
  goldIcon->raycastTarget = false;
  atEnd(goldIcon, -190, -22);
  auto* gold = MakeLabel("Gold", bar, {0, 0}, {140, 40}, "0", 28, Color::FromBytes(255, 213, 79));
  gold->gameObject()->AddComponent<GoldCatcher>()->goldText = gold;
  atEnd(gold, -95, -22);

  // Both hostage counters are built for every run, with no choice between them here; each has its
  // own catcher.
  auto* hostage = MakeLabel("Hostages", bar, {-200, -22}, {160, 40}, "0", 28, text);
  hostage->gameObject()->AddComponent<CountHostageCatcher>()->countText = hostage;
  auto* goal = MakeLabel("HostagesVeryHard", bar, {200, -22}, {160, 40}, "", 28, text);
  auto* goalCatcher = goal->gameObject()->AddComponent<CountHostageVeryHardCatcher>();
  goalCatcher->countText = goal;
  auto* done = MakeImage("Complete", goal->transform(), {90, 0}, {34, 34}, "check_mark", Color::white());
  done->raycastTarget = false;
  goalCatcher->completeObj = done->gameObject();

  // The extra-talent video sits in a bottom corner, swapped by the left-hand option.
  auto* side = MakeRect("SideVideo", root, {0, 0}, {150, 64});
  side->gameObject()->AddComponent<UISide>()->rightAwake = true;
  auto* video = MakeButton("ButtonVideoTalent", side->transform(), {0, 0}, {150, 64}, "ui_button",
                           Color::FromBytes(150, 90, 220), "", 22, {});
  auto* videoComp = video->gameObject()->AddComponent<ButtonVideoTalent>();
  // The count is written into the label that MakeButton made, found by its child name "Text". If
  // that name changes there, it must change here.
  videoComp->countText = video->transform()->Find("Text")->gameObject()->GetComponent<ui::Label>();
  // The advert mark says what the count is of: extra talents for watching a video.
  videoComp->countText->rectTransform()->anchoredPosition({22, 0});
  MakeImage("Icon", video->transform(), {-46, 0}, {40, 40}, "ads_white", Color::white())->raycastTarget = false;
  // The button is made with an empty handler because the component it calls is added to the button
  // itself and does not exist until afterwards.
  video->onClick.Add([videoComp] { videoComp->WatchVideo(); });

  // The test buttons under the top-left counters.
  auto* autoButton = MakeButton("ButtonAuto", root, {-560, 250}, {120, 48}, "ui_button", Color::FromBytes(80, 80, 96),
                                "AUTO", 20, {});
  // The anchors move to the top-left corner and the position given at creation is replaced.
  // Centred at 80 and 120 wide, this button spans 20 to 140; the speed button at 210 begins at
  // 150, which leaves a gap of 10.
  autoButton->gameObject()->GetComponent<ui::RectTransform>()->anchors({0, 1}, {0, 1});
  autoButton->gameObject()->GetComponent<ui::RectTransform>()->anchoredPosition({80, -140});
  auto* autoComp = autoButton->gameObject()->AddComponent<ButtonAuto>();
  auto* autoSprites = autoButton->gameObject()->AddComponent<ImageUI>();
  autoSprites->sprs = {"ui_button", "ui_button_on"};
  autoComp->imageUI = autoSprites;
  autoButton->onClick.Add([autoComp] { autoComp->Change(); });
  auto* speedButton = MakeButton("ButtonSpeed", root, {-430, 250}, {120, 48}, "ui_button",
                                 Color::FromBytes(80, 80, 96), "x2", 20, {});
  speedButton->gameObject()->GetComponent<ui::RectTransform>()->anchors({0, 1}, {0, 1});
  speedButton->gameObject()->GetComponent<ui::RectTransform>()->anchoredPosition({210, -140});
  auto* speedComp = speedButton->gameObject()->AddComponent<ButtonSpeed>();
  auto* speedSprites = speedButton->gameObject()->AddComponent<ImageUI>();
  speedSprites->sprs = {"ui_button", "ui_button_on"};
  speedComp->imageUI = speedSprites;
  speedButton->onClick.Add([speedComp] { speedComp->ChangeSpeed(); });
}

// The support item strip on the left edge: one button per item record, in
// the records' order, each from its own unlock stage; a handle slides it.
void BuildSupportItems(Transform* root) {
  // The entry at index i is the unlock stage of item i. The order must match the item records, and
  // the length must match the loop below.
  static constexpr int kStageRequire[] = {2, 3, 4, 5};
  auto* panel = MakeRect("SupportItems", root, {0, 0}, {110, 460});
  panel->anchors({0, 0.5f}, {0, 0.5f});
  panel->anchoredPosition({62, 20});
  panel->gameObject()->AddComponent<SupportItemActivate>();
  // The items hang on an inner strip and the handle on the outer panel. When the strip's animation
  // slides it, the handle stays in reach to bring it back.
  auto* strip = MakeRect("Table", panel->transform(), {0, 0}, {110, 460});
  auto* table = strip->gameObject()->AddComponent<SupportItemTable>();
  // Without the controller the table gets no animator; the strip itself is built all the same.
  if (auto controller = engine::AnimationLibrary::Controller("support_items"))
    table->anim = strip->gameObject()->AddComponent<engine::Animator>(controller);
  for (int i = 0; i < 4; ++i) {
    // Steps of 110 place the four tiles at 165, 55, -55 and -165, centred on the strip. Tiles of
    // 96 leave gaps of 14.
    const float y = 165.0f - 110.0f * static_cast<float>(i);
    auto* back = MakeImage("Item" + std::to_string(i), strip->transform(), {0, y}, {96, 96}, "rounded_panel",
                           Color::FromBytes(30, 38, 66));
    auto* element = back->gameObject()->AddComponent<SupportItemTableElement>();
    element->stageRequire = kStageRequire[i];
    element->icon = MakeImage("Icon", back->transform(), {0, 0}, {72, 72}, "", Color::white());
    element->icon->raycastTarget = false;
    element->iconGray = MakeImage("IconGray", back->transform(), {0, 0}, {72, 72}, "", Color{0.4f, 0.4f, 0.4f, 1});
    element->iconGray->raycastTarget = false;
    auto* fill = MakeImage("Loader", back->transform(), {0, 0}, {96, 96}, "rounded_panel", Color{0, 0, 0, 0.55f});
    fill->type = ui::Image::Type::Filled;
    fill->fillMethod = ui::Image::FillMethod::Radial360;
    fill->fillOrigin = 2;
    fill->fillAmount(0.0f);
    fill->raycastTarget = false;
    element->loader = fill;
    auto* add = MakeLabel("Add", back->transform(), {30, -30}, {40, 40}, "<b>+</b>", 34, Color::FromBytes(120, 230, 120));
    element->addObj = add->gameObject();
    element->quantityText = MakeLabel("Quantity", back->transform(), {-26, -30}, {44, 34}, "", 24, Color::white());
    auto* lock = MakeImage("Lock", back->transform(), {0, 0}, {96, 96}, "rounded_panel", Color{0, 0, 0, 0.6f});
    // The lock covers the tile only to the eye. Touches pass through it to the button below, so
    // tapping a locked item still calls Use.
    lock->raycastTarget = false;
    MakeImage("Icon", lock->transform(), {0, 0}, {48, 48}, "lock_icon", Color::white())->raycastTarget = false;
    element->lockObj = lock->gameObject();
    Clicks(back->gameObject()->AddComponent<ui::Button>())->onClick.Add([element] { element->Use(); });
  }
  Clicks(MakeButton("Handle", panel->transform(), {70, 0}, {30, 90}, "ui_button", Color::FromBytes(80, 80, 96), "<", 22,
                    [table] { table->Swap(); }));
}

// The pause control in the top-left corner; Escape presses it while it is in sight.
void BuildPauseButton(Transform* root) {
  auto* pause = MakeButton("ButtonPause", root, {0, 0}, {56, 56}, "ui_button", Color::FromBytes(80, 80, 96), "II", 28,
                           [] {
                             // The controller is looked up at each press and not captured, so the
                             // button depends on no build order and does nothing while there is no
                             // controller.
                             if (auto* controller = GamePlay_Controller::Instance())
                               controller->OpenBoard("BoardSummaryTalent");
                           });
  auto* rt = pause->gameObject()->GetComponent<ui::RectTransform>();
  rt->anchors({0, 1}, {0, 1});
  // The button is 56 wide, so a centre at 40 leaves a margin of 12 to the left and top edges.
  rt->anchoredPosition({40, -40});
  ClosesOnEscape(pause);
}

// Layers follow the order of creation: the two full-screen effects come first and the controls
// after them, so a flash does not cover the buttons.
Hud BuildHud() {
  Hud hud;
  auto* canvas = MakeCanvas("CanvasGamePlay", 1);
  Transform* root = canvas->transform();
  auto* warning = MakeStretched("WarningScreen", root)->gameObject();
  auto* red = warning->AddComponent<ui::Image>();
  red->sprite("warning_screen");
  red->color(Color{1, 1, 1, 0.9f});
  // The image fills the screen, so it must not take touches meant for the controls or the stick.
  red->raycastTarget = false;
  warning->AddComponent<WarningScreen>();
  warning->SetActive(false);
  hud.warning = warning;

  auto* light = MakeStretched("LightScreen", root)->gameObject();
  auto* white = light->AddComponent<ui::Image>();
  // This sheet stays active and is hidden only by its alpha of 0, unlike the warning, which is
  // switched off as an object.
  white->color(Color{1, 1, 1, 0});
  white->raycastTarget = false;
  light->AddComponent<LightScreen>();

  hud.hero = BuildSkillButton("ButtonSkillHero", root, {-120, 120}, 150);
  hud.drone = BuildSkillButton("ButtonSkillDrone", root, {-280, 80}, 110);
  // Same corner, place and size as the drone's skill button. Nothing here hides either one; both
  // are handed to the character loader. Change the two positions together.
  auto* hint = MakeImage("SkillDroneHint", root, {-280, 80}, {110, 110}, "skill_button", Color{1, 1, 1, 0.35f});
  hint->rectTransform()->anchors({1, 0}, {1, 0});
  hint->rectTransform()->anchoredPosition({-280, 80});
  auto* hintButton = hint->gameObject()->AddComponent<ui::Button>();
  auto* hintComp = hint->gameObject()->AddComponent<SkillDroneHint>();
  hintButton->onClick.Add([hintComp] { hintComp->Select(); });
  auto* plus = MakeLabel("Text", hint->transform(), {0, 0}, {110, 110}, "<b>+</b>", 56, Color{1, 1, 1, 0.8f});
  plus->hAlign = ui::Label::HAlign::Center;
  plus->vAlign = ui::Label::VAlign::Middle;
  hud.droneHint = hint->gameObject();
  BuildCounters(root);
  BuildPauseButton(root);
  BuildSupportItems(root);
  return hud;
}

// The first stage's lessons: a dim over the world under the stick (drawn by
// the interface camera below the stick's own sprites, so the stick stands
// out and the interface stays bright) and the pointer hand on a canvas in
// the interface camera's world units, above every board.
void BuildTutorial(const Hud& hud) {
  auto* dim = Make("TutorialOverlay");
  dim->transform().position(kUiCamera);
  dim->transform().localScale({80.0f, 24.0f, 1.0f});  // past the view at any shape
  UiSprite(dim, "square", -10)->color = Color{0.0f, 0.0f, 0.0f, 0.55f};
  dim->SetActive(false);

  auto* canvas = MakeCanvas("CanvasTutorial", 60);
  canvas->renderMode = ui::Canvas::RenderMode::ScreenSpaceCamera;
  // Must equal the id given to the interface camera in BuildCameras, since that camera is to show
  // this canvas.
  canvas->cameraId = "ui";
  canvas->matchWidthOrHeight = 1.0f;  // a canvas unit is a fixed share of the camera's height
  auto* handRoot = MakeRect("Hand", canvas->transform(), {0, 0}, {10, 10})->gameObject();
  // The fingertip (the sprite's pivot) sits at the hand's origin.
  auto* image = MakeImage("Image", &handRoot->transform(), {0, 0}, {96, 128}, "hand_pointer", Color::white());
  image->raycastTarget = false;
  // On a picture of 96 by 128 this puts the origin 33.6 from the left and about 3.8 below the top,
  // so placing the hand on a control points the finger at it.
  image->rectTransform()->pivot({0.35f, 0.97f});
  auto* hand = handRoot->AddComponent<Hand>();
  // The hand gets the dim as its panel. Both start switched off, so no lesson shows until the
  // tutorial asks for one.
  hand->panel = dim;
  if (auto controller = engine::AnimationLibrary::Controller("hand")) {
    hand->anim = handRoot->AddComponent<engine::Animator>(controller);
    // Keeps the hand moving when a lesson stops game time.
    hand->anim->updateMode = engine::AnimatorUpdateMode::Unscaled;
  }
  handRoot->SetActive(false);

  // Lives on an object of its own, because the hand starts inactive and a component there would
  // get no updates to start a lesson from.
  auto* tutorial = Make("GamePlayTutorial_Stage")->AddComponent<GamePlayTutorial_Stage>();
  tutorial->hand = hand;
  tutorial->buttonSkillHero = hud.hero->gameObject();
}

void BuildBossFence() {
  auto* holder = Make("BossBarrier");
  auto* fence = Make("Barrier", &holder->transform());
  auto* settings = fence->AddComponent<BarrierSettings>();
  // Each side has a collider on the Barrier layer as well as a picture, so it can hold bodies
  // back. The corners below are pictures only, and their higher order lets them cover the joints
  // between the sides.
  auto side = [&](const char* name) {
    auto* o = Make(name, &fence->transform());
    o->layer(StageLayers::Barrier);
    o->AddComponent<engine::EdgeCollider2D>();
    auto* r = o->AddComponent<SpriteRenderer>("fence_side");
    r->sortingOrder = 15;
    return r;
  };
  settings->top = side("Top");
  settings->left = side("Left");
  settings->bot = side("Bot");
  settings->right = side("Right");
  // Top and bottom lie across: their own frame runs along x.
  settings->top->transform()->localEulerAngles({0, 0, 90});
  settings->bot->transform()->localEulerAngles({0, 0, 90});
  auto corner = [&](const char* name) {
    auto* o = Make(name, &fence->transform());
    o->AddComponent<SpriteRenderer>("fence_corner")->sortingOrder = 16;
    return o;
  };
  settings->topLeft = corner("TopLeft");
  settings->topRight = corner("TopRight");
  settings->botRight = corner("BotRight");
  settings->botLeft = corner("BotLeft");
  settings->size = {16.0f, 12.0f};
  // Called once the four sides, the four corners and the size of 16 by 12 are all set, as the
  // fence is laid out from them.
  settings->Generate();
  fence->SetActive(false);
  // The component sits on the holder, which stays active, so it is there to switch on the fence
  // that was just switched off.
  holder->AddComponent<BossBarrier>()->barrier = fence;
}

}  // namespace

void BuildGamePlayStage(engine::Scene& scene) {
  // The physics layers are set up before any object of the stage is created.
  StageLayers::Setup(scene.Extension<engine::PhysicsWorld2D>());
  // Content records and spawners ask the pool for templates by name (enemies,
  // bosses, pickups, effects, the hero's slow ring).
  PoolEveryTemplate(scene);

  // The managers come before the interface, whose catchers and buttons work with them.
  auto* controller = Make("GamePlay_Controller")->AddComponent<GamePlay_Controller>();
  Make("GamePlay_Data")->AddComponent<GamePlay_Data>();
  Make("SupportItemStage")->AddComponent<SupportItemStage>();
  Make("GamePlay_LoadMap")->AddComponent<GamePlay_LoadMap>();
  // The cameras must precede the stick, which looks for the "ui" camera when it is created.
  BuildCameras();
  BuildJoystick();
  // Needed by the three users below: the controller takes the warning, the tutorial the hero's
  // button, and the character loader both skill buttons and the drone hint.
  Hud hud = BuildHud();
  controller->warningScreenObj = hud.warning;
  BuildTutorial(hud);
  controller->soundTracks = {AudioPackClip{"gameplay_soundTrack", nullptr, true}};
  auto* loader = Make("GamePlay_LoadCharacter")->AddComponent<GamePlay_LoadCharacter>();
  loader->heroSkillLoader = hud.hero;
  loader->droneSkillLoader = hud.drone;
  loader->droneSkillHint = hud.droneHint;
  Make("GamePlay_LoadHeroesTeam")->AddComponent<GamePlay_LoadHeroesTeam>();
  BuildBossFence();
  SetupWaves(scene);
  SetupHazards();
}

void BuildGamePlayScene(engine::Scene& scene) {
  // The shared roots and the boards come first and the stage next. The layout call is last, when
  // everything it could apply to has been built.
  BuildSceneRoots(BuildStageBoards);
  BuildGamePlayStage(scene);
  ShowWholeLayout(scene);
}

// Only hands the engine a builder under the name "GamePlay"; nothing is built at this point.
void RegisterGamePlayScene() { engine::Engine::RegisterScene("GamePlay", WithButtonSounds(BuildGamePlayScene)); }

}  // namespace scenes
