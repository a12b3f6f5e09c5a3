/*
 * Puts together the flag widget and the two profile cells from images, captions and one script
 * component each. The flag builder is shared: the country cell calls it on a child object, and
 * other screens can call it on a root of their own. The builders only lay out parts and store
 * pointers to them in the script, which fills in pictures and texts later. A click on a country
 * cell goes through its button to the item's Select.
 */
#include "Templates/ProfileTemplates.h"

#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>
#include <engine/ui/Label.h>
#include <engine/ui/Selectable.h>

#include "GameMenu/Boards/BoardProfile/CharacterProfileItem.h"
#include "Scripts/National/NationalFlag.h"
#include "Scripts/National/NationalItem.h"
#include "Templates/TemplateParts.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace ui = engine::ui;

namespace templates {
namespace {

// Adds a centred label under `parent`. It takes no raycasts, so text lying over a button doesn't
// swallow the tap.
ui::Label* Caption(GameObject& parent, const char* name, Vector2 pos, Vector2 size, float fontSize) {
  auto* o = Child(parent, name);
  Rect(*o, size)->anchoredPosition(pos);
  auto* label = o->AddComponent<ui::Label>();
  label->fontSize = fontSize;
  label->hAlign = ui::Label::HAlign::Center;
  label->vAlign = ui::Label::VAlign::Middle;
  label->raycastTarget = false;
  return label;
}

}  // namespace

// Sizes `root` itself, so a caller that wants to move the flag does so after this call.
NationalFlag* BuildNationalFlag(GameObject& root, Vector2 size) {
  Rect(root, size);
  auto* flag = root.AddComponent<NationalFlag>();
  auto* icon = Child(root, "Icon");
  flag->icon = Image(*icon, "national_flag_default", size);
  flag->icon->raycastTarget = false;
  auto* loading = Child(root, "Loading");
  // The spinner is square and follows the height: a 72 by 48 flag gets one of 28.8.
  const float side = size.y * 0.6f;
  Image(*loading, "ui_spinner", {side, side}, Color{1, 1, 1, 0.8f})->raycastTarget = false;
  flag->loadingObj = loading;
  return flag;
}

void RegisterProfileTemplates() {
  engine::Templates::Register("CharacterProfileItem", [](GameObject& root) {
    Rect(root, {104, 120});
    auto* item = root.AddComponent<CharacterProfileItem>();
    // With raycasts off here and on the parts above it, the cell takes no taps itself.
    Image(root, "rounded_panel", {104, 120}, Color::FromBytes(44, 54, 92))->raycastTarget = false;
    auto* frame = Child(root, "Preview");
    Rect(*frame, {96, 96})->anchoredPosition({0, 10});
    // The icon keeps its own size inside the cell's frame.
    auto* icon = Child(*frame, "Icon");
    item->preview = Image(*icon, "rounded_panel", {80, 80});
    item->preview->raycastTarget = false;
    // Scaling is apart from the rect's size: 80 units show as 48 now, and the 0.6 still holds if
    // the rect is resized for another sprite.
    item->preview->transform()->localScale({0.6f, 0.6f, 1});
    item->levelText = Caption(root, "Level", {0, -44}, {100, 28}, 20);
    auto* locked = Child(root, "Locked");
    Image(*locked, "lock_icon", {48, 48}, Color::white())->raycastTarget = false;
    // The lock is centred on the same point as the preview frame, 10 above the middle.
    locked->GetComponent<ui::RectTransform>()->anchoredPosition({0, 10});
    item->lockedObj = locked;
  });
  engine::Templates::Register("NationalItem", [](GameObject& root) {
    Rect(root, {120, 96});
    // Keeps its raycastTarget, unlike the other cell's panel, because it is the surface the button
    // is tapped on.
    auto* back = Image(root, "rounded_panel", {120, 96}, Color::FromBytes(44, 54, 92));
    auto* item = root.AddComponent<NationalItem>();
    auto* flagRoot = Child(root, "Flag");
    item->flag = BuildNationalFlag(*flagRoot, {72, 48});
    // Has to follow the flag's build, which gives this object its rect. At 12 the flag spans -12
    // to 36 and clears the code text, whose top is at -19.
    flagRoot->GetComponent<ui::RectTransform>()->anchoredPosition({0, 12});
    item->codeText = Caption(root, "Code", {0, -32}, {110, 26}, 20);
    auto* button = root.AddComponent<ui::Button>();
    // The button shows its pressed and normal states on the panel, not on the flag.
    button->targetGraphic = back;
    button->onClick.Add([item] { item->Select(); });
  });
}

}  // namespace templates
