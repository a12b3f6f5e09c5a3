/*
 * Makes the interface elements and the fixed roots of a game scene. The small makers build on each
 * other: a button is an image with a label inside, and images and labels start from a centred
 * rect. BuildSceneRoots uses them to set up the boards, the popups and the loading overlay on
 * canvases ordered 10, 50 and 100, so that loading covers popups and popups cover boards. The
 * functions that take a Scene work on objects that already exist, so they have to run after the
 * scene's builder.
 */
#include "Scenes/SceneUi.h"

#include <engine/anim/AnimationLoader.h>
#include <engine/anim/Animator.h>
#include <engine/scene/Scene.h>
#include <engine/scene/Template.h>

#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/BoardUIs/Popup_UIs.h"
#include "Scripts/Others/ButtonKeyBoard.h"
#include "Scripts/Others/ButtonSounds.h"
#include "Scripts/BoardUIs/Boards/Description.h"
#include "Scripts/BoardUIs/Boards/GameLayout.h"
#include "Scripts/BoardUIs/Boards/AdsConfirmManager.h"
#include "Scripts/BoardUIs/Boards/PopupAdsConfirm.h"
#include "Scripts/BoardUIs/Boards/PopupConfirm.h"
#include "Scripts/BoardUIs/Boards/PopupNotice.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Loading/LoadingManager.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

namespace scenes {

namespace {

// Callers add their content under the child named "Panel", which they find by that name. The frame
// is returned active, and the caller switches it off once it is filled.
GameObject* MakePopupFrame(const std::string& name, Transform* parent, Vector2 panelSize) {
  auto* root = MakeStretched(name, parent)->gameObject();
  root->AddComponent<ui::Image>()->color(palette::dim);  // swallows touches behind the popup
  auto* panel = MakeImage("Panel", &root->transform(), {0, 0}, panelSize, "ui_panel", palette::panel);
  (void)panel;
  return root;
}

void BuildLoadingOverlay() {
  auto* canvas = MakeCanvas("CanvasLoading", 100);
  auto* overlay = MakeStretched("LoadingManager", canvas->transform())->gameObject();
  const Color door = Color::FromBytes(44, 52, 76);
  // Each door reaches from the middle past its edge of the widest window and runs the full
  // height; its x (set by the animation) is its inner edge. The right one is the left one mirrored.
  for (const char* name : {"DoorLeft", "DoorRight"}) {
    auto* d = MakeImage(name, &overlay->transform(), {0, 0}, {1100, 40}, "ui_door", door);
    d->rectTransform()->anchors({0.5f, 0}, {0.5f, 1});
    // With the pivot on its right edge, the door reaches 1100 units left from the middle. Scaling
    // x by -1 turns the right door about that same edge, so it reaches to the right.
    d->rectTransform()->pivot({1, 0.5f});
    // The inner edges stand at 2 and -2, so the closed doors overlap by 4 units and leave no gap.
    // Character 4 of the name, 'L' or 'R', tells the two apart.
    d->rectTransform()->anchoredPosition({name[4] == 'L' ? 2.0f : -2.0f, 0});
    if (name[4] == 'R') d->transform()->localScale({-1, 1, 1});
  }
  auto* emblem = MakeImage("Emblem", &overlay->transform(), {0, 40}, {150, 150}, "ui_emblem", Color::FromBytes(255, 196, 64));
  (void)emblem;
  auto* tip = MakeLabel("Tip", &overlay->transform(), {0, -120}, {900, 60}, "", 26, palette::text);
  tip->hAlign = ui::Label::HAlign::Center;
  auto* manager = overlay->AddComponent<LoadingManager>();
  manager->tipText = tip;
  // The animation is optional: without this controller the overlay is still built, and the
  // manager's anim is left as it was.
  if (auto controller = engine::AnimationLibrary::Controller("scene_loading")) {
    manager->anim = overlay->AddComponent<engine::Animator>(controller);
  }
}

// Fills the popup canvas. The scene's own popups go in after the tooltip, and an empty `own` adds
// none. Popups are switched off only when their children and callbacks are in place.
void BuildPopups(const PopupsBuilder& own) {
  auto* canvas = MakeCanvas("CanvasPopup", 50);
  auto* popups = MakeStretched("Popup_UIs", canvas->transform())->gameObject();

  auto* notice = MakePopupFrame("NoticePopup", &popups->transform(), {620, 320});
  auto* noticeComp = notice->AddComponent<PopupNotice>();
  Transform* noticePanel = notice->transform().Find("Panel");
  noticeComp->describeText = MakeLabel("Text", noticePanel, {0, 40}, {560, 180}, "", 28, palette::text);
  noticeComp->describeText->hAlign = ui::Label::HAlign::Center;
  noticeComp->describeText->vAlign = ui::Label::VAlign::Middle;
  // The callback keeps a plain pointer to the component. That holds because the button is a
  // descendant of the same popup object.
  auto* noticeOk = MakeButton("ButtonOk", noticePanel, {0, -105}, {200, 70}, "ui_button", palette::ok, "OK", 30,
                              [noticeComp] { noticeComp->Close(); });
  // A notice has a single answer, so the main keys and the back key all press OK. The confirm
  // popup below splits them between its two buttons.
  AddKeys(noticeOk, kMainKeys);
  AddKeys(noticeOk, kBackKeys);
  notice->SetActive(false);

  auto* confirm = MakePopupFrame("ConfirmPopup", &popups->transform(), {660, 340});
  auto* confirmComp = confirm->AddComponent<PopupConfirm>();
  Transform* confirmPanel = confirm->transform().Find("Panel");
  confirmComp->describeText = MakeLabel("Text", confirmPanel, {0, 45}, {600, 190}, "", 28, palette::text);
  confirmComp->describeText->hAlign = ui::Label::HAlign::Center;
  confirmComp->describeText->vAlign = ui::Label::VAlign::Middle;
  AddKeys(MakeButton("ButtonOk", confirmPanel, {-130, -110}, {210, 70}, "ui_button", palette::ok, "OK", 30,
                     [confirmComp] { confirmComp->OnOk(); }),
          kMainKeys);
  // The caption is read once, while the scene is built, so a later change of language does not
  // reach it through this code.
  AddKeys(MakeButton("ButtonCancel", confirmPanel, {130, -110}, {210, 70}, "ui_button", palette::cancel,
                     language::LanguageManager::GetText("button_cancel"), 30, [confirmComp] { confirmComp->OnCancel(); }),
          kBackKeys);
  confirm->SetActive(false);

  // The tooltip has no dim image behind it, unlike the framed popups, so only its board covers
  // what lies below.
  auto* tooltip = MakeStretched("Description", &popups->transform())->gameObject();
  auto* description = tooltip->AddComponent<Description>();
  auto* board = MakeImage("Board", &tooltip->transform(), {0, 0}, {360, 140}, "ui_panel", palette::panel);
  description->board = board->gameObject();
  description->describeText = MakeLabel("Text", board->transform(), {0, 0}, {330, 120}, "", 22, palette::text);
  tooltip->SetActive(false);
  if (own) own(&popups->transform());

  // The rewarded-video countdown: 3, 2, 1 in real time, then the video.
  auto* ads = MakeStretched("PopupAdsConfirm", &popups->transform())->gameObject();
  ads->AddComponent<ui::Image>()->color(palette::dim);
  auto* countdown = ads->AddComponent<PopupAdsConfirm>();
  countdown->countText = MakeLabel("Count", &ads->transform(), {0, 0}, {320, 220}, "3", 150, palette::text);
  countdown->countText->hAlign = ui::Label::HAlign::Center;
  countdown->countText->vAlign = ui::Label::VAlign::Middle;
  // Unscaled time keeps the numbers moving even while the game's time scale is zero.
  if (auto controller = engine::AnimationLibrary::Controller("ads_countdown"))
    ads->AddComponent<engine::Animator>(controller, engine::AnimatorUpdateMode::Unscaled);
  ads->SetActive(false);
  // The manager sits on an object of its own beside the popups, so it stays active while the
  // countdown it points to is switched off.
  GameObject::Create("AdsConfirmManager", canvas->transform())->AddComponent<AdsConfirmManager>()->popup = countdown;

  // Added after all the popups, so that they are already children when this component comes to
  // life. Keep new popups above this line.
  popups->AddComponent<Popup_UIs>();

  auto* layout = MakeStretched("GameLayout", canvas->transform())->gameObject();
  auto* process = MakeStretched("Process", &layout->transform())->gameObject();
  process->AddComponent<ui::Image>()->color(palette::dim);
  MakeImage("Spinner", &process->transform(), {0, 0}, {96, 96}, "ui_spinner", Color::FromBytes(255, 196, 64));
  // Only the inner object is switched off. GameLayout stays on the active parent and holds the
  // pointer needed to show it.
  process->SetActive(false);
  layout->AddComponent<GameLayout>()->process = process;
}
}  // namespace

// The canvas is created without a parent, which makes it a scene root; ShowWholeLayout relies on
// that to find it. A match of 0.5 weighs the width and height ratios equally until ShowWholeLayout
// changes the mode.
ui::Canvas* MakeCanvas(const std::string& name, int order) {
  auto* go = GameObject::Create(name);
  auto* canvas = go->AddComponent<ui::Canvas>();
  canvas->scaleMode = ui::Canvas::ScaleMode::ScaleWithScreenSize;
  canvas->referenceResolution = {1280, 720};
  canvas->matchWidthOrHeight = 0.5f;
  canvas->sortingOrder = order;
  go->AddComponent<ui::GraphicRaycaster>();
  return canvas;
}

ui::RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 pos, Vector2 size) {
  auto* go = GameObject::Create(name, parent);
  auto* rt = go->AddComponent<ui::RectTransform>();
  rt->sizeDelta(size);
  rt->anchoredPosition(pos);
  return rt;
}

ui::RectTransform* MakeStretched(const std::string& name, Transform* parent) {
  auto* go = GameObject::Create(name, parent);
  auto* rt = go->AddComponent<ui::RectTransform>();
  rt->StretchToParent();
  return rt;
}

// An empty sprite name skips the sprite, leaving an image that has only its colour and size.
ui::Image* MakeImage(const std::string& name, Transform* parent, Vector2 pos, Vector2 size, const std::string& sprite,
                     Color color) {
  auto* image = MakeRect(name, parent, pos, size)->gameObject()->AddComponent<ui::Image>();
  if (!sprite.empty()) image->sprite(sprite);
  image->color(color);
  return image;
}

std::string Text(const char* key) { return language::LanguageManager::GetText(key); }

ui::Label* Centered(ui::Label* label) {
  label->hAlign = ui::Label::HAlign::Center;
  label->vAlign = ui::Label::VAlign::Middle;
  return label;
}

ui::Label* MakeLabel(const std::string& name, Transform* parent, Vector2 pos, Vector2 size, const std::string& text,
                     float fontSize, Color color) {
  auto* label = MakeRect(name, parent, pos, size)->gameObject()->AddComponent<ui::Label>();
  label->fontSize = fontSize;
  label->color(color);
  // Labels do not take touches, so a click on a caption reaches the button underneath.
  label->raycastTarget = false;
  label->text(text);
  return label;
}

// The caption goes into a child named "Text", and callers look it up by that name to change it
// later, so the name must stay. The bold tags are part of the first text only: code that sets a
// new text has to add them again.
ui::Button* MakeButton(const std::string& name, Transform* parent, Vector2 pos, Vector2 size, const std::string& sprite,
                       Color color, const std::string& caption, float fontSize, std::function<void()> onClick) {
  auto* image = MakeImage(name, parent, pos, size, sprite, color);
  auto* button = image->gameObject()->AddComponent<ui::Button>();
  auto* text = MakeLabel("Text", image->transform(), {0, 2}, size, "<b>" + caption + "</b>", fontSize, Color::white());
  text->hAlign = ui::Label::HAlign::Center;
  text->vAlign = ui::Label::VAlign::Middle;
  // An empty callback is left out here, because calling an empty std::function would throw.
  if (onClick) button->onClick.Add([fn = std::move(onClick)] { fn(); });
  return button;
}

// Looks only at components on the root objects themselves, which is where BuildSceneRoots puts the
// pool. It appends without checking for duplicates, so a second call would list every template
// twice.
void PoolEveryTemplate(engine::Scene& scene) {
  for (GameObject* o : scene.GetRootGameObjects())
    if (auto* pool = o->GetComponent<PoolingManager>())
      for (const engine::Template* t : engine::Templates::All()) pool->sources.push_back(t);
}

// The boards are built before Board_UIs is added, so the component finds them in place. Either
// builder may be empty, and the shared popups, the overlay and the pool are made all the same.
void BuildSceneRoots(const BoardsBuilder& boards, const PopupsBuilder& popups) {
  auto* canvas = MakeCanvas("CanvasBoards", 10);
  auto* stack = MakeStretched("Board_UIs", canvas->transform())->gameObject();
  if (boards) boards(&stack->transform());
  stack->AddComponent<Board_UIs>();
  BuildPopups(popups);
  BuildLoadingOverlay();
  GameObject::Create("PoolingManager")->AddComponent<PoolingManager>();
}

// Expand scales by the smaller of the two ratios. A 1600x720 window gives 1.25 and 1, so the scale
// is 1: the full height of 720 still fits and the width grows to 1600. Canvases that are not
// roots, or that use another scale mode, are left alone.
void ShowWholeLayout(engine::Scene& scene) {
  for (GameObject* root : scene.GetRootGameObjects())
    if (auto* canvas = root->GetComponent<ui::Canvas>();
        canvas && canvas->scaleMode == ui::Canvas::ScaleMode::ScaleWithScreenSize)
      canvas->screenMatchMode = ui::Canvas::ScreenMatchMode::Expand;
}

// Each key gets a ButtonKeyBoard of its own, so a button with three keys carries three of them. A
// null button is ignored.
void AddKeys(ui::Button* button, std::initializer_list<engine::Key> keys) {
  if (!button) return;
  for (engine::Key key : keys) button->gameObject()->AddComponent<ButtonKeyBoard>()->keyCode = key;
}

// The argument `true` includes inactive objects, which matters because boards and popups are built
// switched off. Running it again adds nothing twice, but buttons created later are not covered.
void AddButtonSounds(engine::Scene& scene) {
  auto sound = [](engine::GameObject* o) {
    if (!o->GetComponent<ButtonSounds>()) o->AddComponent<ButtonSounds>();
  };
  for (GameObject* root : scene.GetRootGameObjects()) {
    for (ui::Button* b : root->GetComponentsInChildren<ui::Button>(true)) sound(b->gameObject());
    for (ui::Toggle* t : root->GetComponentsInChildren<ui::Toggle>(true)) sound(t->gameObject());
  }
}

// The builder is moved into the returned function, so it lives as long as that function does. It
// must not be empty, since it is called without a check.
std::function<void(engine::Scene&)> WithButtonSounds(std::function<void(engine::Scene&)> build) {
  return [build = std::move(build)](engine::Scene& scene) {
    build(scene);
    AddButtonSounds(scene);
  };
}

}  // namespace scenes
