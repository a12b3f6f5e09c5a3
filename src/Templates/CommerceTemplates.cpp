// The rows of the equipment bundle: an item's picture with its count, and an
// item's name, picture and bonuses.
#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>
#include <engine/ui/Label.h>
#include <engine/ui/Layout.h>

#include "GameMenu/Boards/BoardSale/SaleEquipmentInfomationElement.h"
#include "GameMenu/Boards/BoardSale/SaleEquipmentPreview.h"
#include "Scripts/Others/EquipmentPreview.h"
#include "Templates/MenuTemplates.h"
#include "Templates/TemplateParts.h"

using engine::Color;
using engine::GameObject;
using engine::Templates;
namespace ui = engine::ui;

namespace templates {
namespace {

// Unlike the collection's labels, this one sets no alignment; callers that need a certain one set
// it on the result.
ui::Label* RowLabel(GameObject& parent, const char* name, engine::Vector2 pos, engine::Vector2 size, float fontSize) {
  auto* o = Child(parent, name);
  Rect(*o, size)->anchoredPosition(pos);
  auto* label = o->AddComponent<ui::Label>();
  label->fontSize = fontSize;
  label->raycastTarget = false;
  return label;
}

// The item's picture on `root`: its rank frame, the kind's icon and its level.
EquipmentPreview* Picture(GameObject& root, float size) {
  // All measures follow from `size`. For 110 the icon is 77 wide and raised by 7.7, and the level
  // sits 38.5 below the centre; for 96 these are 67.2, 6.72 and 33.6.
  Image(root, "equipment_rank_1", {size, size})->raycastTarget = false;
  auto* preview = root.AddComponent<EquipmentPreview>();
  preview->rankUI = RankFrames(root);
  auto* icon = Child(root, "Icon");
  preview->icon = Image(*icon, "equipment_gun_icon", {size * 0.7f, size * 0.7f});
  preview->icon->raycastTarget = false;
  Rect(*icon, {size * 0.7f, size * 0.7f})->anchoredPosition({0, size * 0.07f});
  preview->levelText = RowLabel(root, "Level", {0, -size * 0.35f}, {size, 26}, 20);
  preview->levelText->hAlign = ui::Label::HAlign::Center;
  return preview;
}

}  // namespace

void RegisterCommerceTemplates() {
  Templates::Register("SaleEquipmentPreviewRow", [](GameObject& root) {
    root.AddComponent<ui::LayoutElement>();
    // The returned preview is not needed here: it stays on the root, next to the row component.
    Picture(root, 110);
    auto* row = root.AddComponent<SaleEquipmentPreview>();
    // The count's right edge lies at 34 + 20 = 54, just inside the picture's half width of 55.
    row->countText = RowLabel(root, "Count", {34, 38}, {40, 30}, 22);
    row->countText->hAlign = ui::Label::HAlign::Right;
  });
  Templates::Register("SaleEquipmentInfomationRow", [](GameObject& root) {
    Rect(root, {300, 110});
    root.AddComponent<ui::LayoutElement>();
    auto* picture = Child(root, "Picture");
    // The picture covers x -144 to -48 and the texts -43 to 147, which leaves 5 between them in a
    // row of 300.
    Rect(*picture, {96, 96})->anchoredPosition({-96, 0});
    Picture(*picture, 96);
    auto* row = root.AddComponent<SaleEquipmentInfomationElement>();
    // The preview sits on the child, not on the row's root, and exists only once Picture has run.
    row->preview = picture->GetComponent<EquipmentPreview>();
    row->nameText = RowLabel(root, "Name", {52, 36}, {190, 30}, 22);
    row->nameText->color(Color::FromBytes(255, 213, 79));
    row->describeText = RowLabel(root, "Describe", {52, -16}, {190, 72}, 16);
  });
}

}  // namespace templates
