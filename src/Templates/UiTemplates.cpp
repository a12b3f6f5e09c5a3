/*
 * Registers builders for small interface pieces: gift icons, hero figures and rows, talent
 * entries, the carousel page and the pager dot. Registration stores a name with a function; the
 * function later receives an empty root object and adds images, labels and components to it. Where
 * a piece has a script component, the builder also hands it pointers to the children it must
 * update. Decorative images and labels have raycasts turned off, so that input reaches the buttons
 * beneath or around them.
 */
#include "Templates/UiTemplates.h"

#include <string>

#include <engine/anim/AnimationLoader.h>
#include <engine/anim/Animator.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Label.h>
#include <engine/ui/Layout.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/Selectable.h>

#include "GameMenu/Tabs/TabHeroes/HeroPreview.h"
#include "GamePlay/Boards/HeroRebornItem.h"
#include "GamePlay/Boards/TalentDetailItem.h"
#include "GamePlay/Boards/TalentStar.h"
#include "GamePlay/Boards/TalentSummaryElement.h"
#include "KordaneMoreGame/BannerItem.h"
#include "Scenes/SceneUi.h"
#include "Scenes/StageBoards.h"
#include "Scripts/Datas/Gifts/GiftIcon.h"
#include "Scripts/Others/ButtonSounds.h"
#include "Scripts/Others/EquipmentPreview.h"
#include "Scripts/Others/ImageUI.h"
#include "Templates/TemplateParts.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Templates;
using engine::Vector2;
namespace ui = engine::ui;

namespace templates {
namespace {

// Sizes and places the object itself, then centres the text in that box. The text is left empty
// for the owning component to fill.
ui::Label* SmallLabel(GameObject& o, Vector2 size, Vector2 at, float fontSize) {
  Rect(o, size)->anchoredPosition(at);
  auto* label = o.AddComponent<ui::Label>();
  label->fontSize = fontSize;
  label->hAlign = ui::Label::HAlign::Center;
  label->raycastTarget = false;
  return label;
}

// `kind` is copied into the template's name, but `sprite` is captured as a bare pointer and read
// at each build, so callers must pass a string that lives as long as the registration, such as a
// literal.
void GiftIconTemplate(const char* kind, const char* sprite) {
  Templates::Register(std::string("GiftIcon_") + kind, [sprite](GameObject& root) {
    Image(root, "rounded_panel", {110, 110}, Color::FromBytes(30, 38, 66))->raycastTarget = false;
    root.AddComponent<ui::LayoutElement>();
    auto* icon = Child(root, "Icon");
    Image(*icon, sprite, {84, 84})->raycastTarget = false;
    // The count's box is flush with the panel's lower edge: centre -38 and height 34 give y -55 to
    // -21 in a panel 110 high.
    root.AddComponent<GiftIcon>()->countText = SmallLabel(*Child(root, "Count"), {104, 34}, {0, -38}, 26);
  });
}

// An equipment gift shows the item it grants: the rank frame, the kind's
// icon and its level.
void EquipmentGiftIconTemplate() {
  Templates::Register("GiftIcon_Equipment", [](GameObject& root) {
    root.AddComponent<ui::LayoutElement>();
    Rect(root, {110, 110});
    auto* frame = Child(root, "Rank");
    Image(*frame, "equipment_rank_1", {110, 110})->raycastTarget = false;
    // The frame already has its Image when RankFrames receives it; the resulting ImageUI is handed
    // to the preview below.
    ImageUI* rank = RankFrames(*frame);
    auto* icon = Child(root, "Icon");
    auto* preview = root.AddComponent<EquipmentPreview>();
    preview->icon = Image(*icon, "gift_equipment", {84, 84});
    preview->icon->raycastTarget = false;
    // The level sits at the top, y 23 to 53, and the count at the bottom, y -55 to -21, so the two
    // labels cannot overlap.
    preview->levelText = SmallLabel(*Child(root, "Level"), {104, 30}, {0, 38}, 22);
    preview->rankUI = rank;
    // The root carries two scripts: EquipmentPreview for the item's look and GiftIcon for the
    // amount, as on the other gift icons.
    root.AddComponent<GiftIcon>()->countText = SmallLabel(*Child(root, "Count"), {104, 34}, {0, -38}, 26);
  });
}

// `name` becomes the end of the template's name and `sprite` the picture. Both are spelled out
// because one does not follow from the other by a fixed rule: "Raphen" goes with "hero_raphen",
// but "DeathGod" with "hero_deathGod".
struct Preview {
  const char* name;
  const char* sprite;
};
constexpr Preview kPreviews[] = {
    {"Raphen", "hero_raphen"}, {"Megan", "hero_megan"},     {"Zane", "hero_zane"},
    {"Brucy", "hero_brucy"},   {"Mike", "hero_mike"},       {"Autobot", "hero_autobot"},
    {"Throne", "hero_throne"}, {"DeathGod", "hero_deathGod"}, {"Matrix", "hero_matrix"},
};

// An owned talent's icon over its stars.
TalentSummaryElement* SummaryElement(GameObject& root) {
  auto* element = root.AddComponent<TalentSummaryElement>();
  auto* icon = Child(root, "Icon");
  Rect(*icon, {84, 84})->anchoredPosition({0, 14});
  element->icon = icon->AddComponent<ui::Image>();
  element->icon->raycastTarget = false;
  element->star = scenes::MakeTalentStars(&root.transform(), {0, -44});
  // Halves the whole star row after it is made, so the spacing between the stars shrinks along
  // with them.
  element->star->transform()->localScale({0.5f, 0.5f, 1.0f});
  return element;
}

// Unlike SmallLabel, it creates the child itself, takes a colour and leaves the alignment at the
// label's default.
ui::Label* RowLabel(GameObject& parent, const char* name, Vector2 pos, Vector2 size, float fontSize, Color color) {
  auto* o = Child(parent, name);
  Rect(*o, size)->anchoredPosition(pos);
  auto* label = o->AddComponent<ui::Label>();
  label->fontSize = fontSize;
  label->color(color);
  label->raycastTarget = false;
  return label;
}

}  // namespace

void RegisterUiTemplates() {
  GiftIconTemplate("Gold", "gold_icon");
  GiftIconTemplate("Gem", "gem_icon");
  GiftIconTemplate("Drone", "gift_drone");
  EquipmentGiftIconTemplate();
  GiftIconTemplate("Hero", "gift_hero");

  // Each builder keeps its own copy of the table entry, since it runs after the loop variable is
  // gone.
  for (const Preview& p : kPreviews)
    Templates::Register(std::string("HeroPreview_") + p.name, [p](GameObject& root) {
      Image(root, p.sprite, {220, 220})->raycastTarget = false;
      // Without the controller the figure is just a still picture and has no HeroPreview
      // component, so code that looks for one must accept finding none. Unscaled time keeps the
      // animation moving while game time stands still.
      if (auto controller = engine::AnimationLibrary::Controller("hero_preview")) {
        root.AddComponent<engine::Animator>(controller)->updateMode = engine::AnimatorUpdateMode::Unscaled;
        root.AddComponent<HeroPreview>();
      }
    });

  Templates::Register("HeroRebornItem", [](GameObject& root) {
    // Keeps its raycasts, unlike the other images here: it is the surface the row's button is
    // pressed on and tints.
    auto* back = Image(root, "rounded_panel", {112, 112}, Color::FromBytes(44, 54, 92));
    root.AddComponent<ui::LayoutElement>();
    auto* item = root.AddComponent<HeroRebornItem>();
    auto* selected = Child(root, "Selected");
    // At 124 against the panel's 112, the ring stands out 6 units on each side.
    Image(*selected, "ring", {124, 124}, Color::FromBytes(255, 213, 79))->raycastTarget = false;
    item->selectedObj = selected;
    auto* icon = Child(root, "Icon");
    item->icon = Image(*icon, "hero_autobot_icon", {92, 92});
    item->icon->raycastTarget = false;
    auto* lock = Child(root, "Lock");
    Image(*lock, "rounded_panel", {112, 112}, Color{0, 0, 0, 0.55f})->raycastTarget = false;
    // A child of the shade and not of the root, so switching `lockObj` on or off takes the shade
    // and the padlock together.
    auto* padlock = Child(*lock, "Icon");
    Image(*padlock, "lock_icon", {48, 48})->raycastTarget = false;
    item->lockObj = lock;
    auto* button = root.AddComponent<ui::Button>();
    button->targetGraphic = back;
    button->onClick.Add([item] { item->Select(); });
    root.AddComponent<ButtonSounds>();
  });

  Templates::Register("TalentSummaryElement", [](GameObject& root) {
    Image(root, "rounded_panel", {110, 110}, Color::FromBytes(30, 38, 66))->raycastTarget = false;
    root.AddComponent<ui::LayoutElement>();
    SummaryElement(root);
  });

  Templates::Register("TalentDetailItem", [](GameObject& root) {
    Image(root, "rounded_panel", {660, 112}, Color::FromBytes(30, 38, 66))->raycastTarget = false;
    root.AddComponent<ui::LayoutElement>();
    auto* item = root.AddComponent<TalentDetailItem>();
    auto* preview = Child(root, "Preview");
    // The preview covers x -323 to -213 of a row that runs from -330 to 330. Both text boxes start
    // at 60 - 260 = -200, which leaves a gap of 13.
    Rect(*preview, {110, 110})->anchoredPosition({-268, 0});
    item->preview = SummaryElement(*preview);
    item->nameText = RowLabel(root, "Name", {60, 30}, {520, 40}, 28, Color::FromBytes(255, 213, 79));
    item->describeText = RowLabel(root, "Describe", {60, -16}, {520, 64}, 22, Color::FromBytes(235, 240, 255));
  });

  Templates::Register("TalentStarPoc", [](GameObject& root) {
    Image(root, "talent_star", {64, 64}, Color::FromBytes(255, 240, 160))->raycastTarget = false;
    // The talent board runs with the stage paused: the burst ends in real time.
    struct Burst : engine::Component {
      // Runs on each activation, so a star taken from the pool again starts a new burst with no
      // call from outside.
      void OnEnable() override {
        transform()->localScale({1.8f, 1.8f, 1.0f});
        StartRoutine(Off());
      }
      engine::Routine Off() {
        co_await engine::Wait::RealSeconds(0.4f);
        // Switched off and not destroyed, which leaves the object fit for reuse.
        gameObject()->SetActive(false);
      }
    };
    root.AddComponent<Burst>();
  });

  // One page of the cross-promotion carousel: the game's picture (a tap opens
  // its store page), its title, the picture's loading mark and the close button.
  Templates::Register("BannerItem", [](GameObject& root) {
    Rect(root, {600, 300});
    auto* item = root.AddComponent<moreGame::BannerItem>();
    Transform* t = &root.transform();
    auto* picture = scenes::MakeImage("Picture", t, {0, 20}, {560, 220}, "rounded_panel", Color::FromBytes(56, 70, 118));
    picture->gameObject()->AddComponent<ui::Button>()->onClick.Add([item] { item->Select(); });
    item->image = picture;
    // Lies over the centre of the picture, which is itself the button; with raycasts off, a tap on
    // the dots still reaches it.
    auto* loading = scenes::MakeLabel("Loading", t, {0, 20}, {200, 60}, "...", 44, Color::white());
    loading->hAlign = ui::Label::HAlign::Center;
    loading->vAlign = ui::Label::VAlign::Middle;
    loading->raycastTarget = false;
    // The item gets the whole object, not the label, so the mark can be hidden by deactivating it.
    item->loading = loading->gameObject();
    auto* title = scenes::MakeLabel("Title", t, {0, -120}, {560, 44}, "", 28, Color::white());
    title->hAlign = ui::Label::HAlign::Center;
    title->vAlign = ui::Label::VAlign::Middle;
    title->raycastTarget = false;
    item->titleText = title;
    // Overlaps the picture's upper right corner (x 236 to 288, while the picture ends at 280), so
    // it is made after the picture to lie above it.
    scenes::MakeButton("ButtonExit", t, {262, 112}, {52, 52}, "ui_button", scenes::palette::cancel, "X", 24,
                       [item] { item->Exit(); });
  });

  // One dot under a pager; its first child is the current page's highlight.
  Templates::Register("PageDot", [](GameObject& root) {
    Image(root, "circle", {16, 16}, Color{1, 1, 1, 0.35f})->raycastTarget = false;
    // Must stay the first child, since pagers find the highlight by that position. Further
    // children belong after it.
    auto* on = GameObject::Create("On", &root.transform());
    Image(*on, "circle", {16, 16}, Color::white())->raycastTarget = false;
  });
}

}  // namespace templates
