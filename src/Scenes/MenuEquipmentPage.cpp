// The equipment page: the row of equip slots, the merge button, and the list
// of owned items (or the notice that there are none).
#include <string>

#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Layout.h>
#include <engine/ui/Selectable.h>

#include "GameMenu/Tabs/TabHeroes/EquipmentInventory.h"
#include "GameMenu/Tabs/TabHeroes/EquipmentSlotItem.h"
#include "GameMenu/Tabs/TabHeroes/EquipmentSlotPreview.h"
#include "Scenes/MenuBuild.h"
#include "Scenes/MenuCollectionParts.h"
#include "Scenes/SceneUi.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Templates/TemplateParts.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
namespace ui = engine::ui;

namespace scenes {
namespace {

// The row's width below counts its gaps as a fixed 5, one less than this; change both together.
constexpr int kSlots = 6;

// Builds one equip slot. The index goes only into the object's name, Slot0 to Slot5, and is not
// passed to the component. The position is left at zero because the row's layout group places the
// slots.
void BuildSlot(Transform* row, int index) {
  auto* back = MakeImage("Slot" + std::to_string(index), row, {0, 0}, {96, 96}, "rounded_panel", Color{0, 0, 0, 0.4f});
  GameObject* o = back->gameObject();
  auto* slot = o->AddComponent<EquipmentSlotItem>();
  auto* active = MakeImage("Item", back->transform(), {0, 0}, {96, 96}, "equipment_rank_1", Color::white());
  active->raycastTarget = false;
  slot->rankUI = templates::RankFrames(*active->gameObject());
  auto* holder = MakeRect("IconHolder", active->transform(), {0, 8}, {64, 64});
  // Halves the 128 icon to 64, the size of its holder.
  holder->transform()->localScale({0.5f, 0.5f, 1});
  slot->icon = MakeImage("Icon", holder->transform(), {0, 0}, {128, 128}, "equipment_gun_icon", Color::white());
  slot->icon->raycastTarget = false;
  slot->levelText = Centered(MakeLabel("Level", active->transform(), {0, -33}, {90, 26}, "", 20, Color::white()));
  // Holds the rank frame, icon and level together, so an empty slot can hide all three and still
  // keep its back and button.
  slot->activeObj = active->gameObject();
  auto* button = o->AddComponent<ui::Button>();
  button->targetGraphic = back;
  button->onClick.Add([slot] { slot->Select(); });
}

}  // namespace

void BuildEquipmentPage(GameObject* page) {
  Transform* t = &page->transform();
  auto* row = Anchored("EquipmentSlotPreview", t, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -4}, {kSlots * 96 + 5 * 10, 96});
  auto* layout = row->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
  layout->spacing = 10;
  layout->childAlignment = ui::Alignment::MiddleCenter;
  for (int i = 0; i < kSlots; ++i) BuildSlot(row->transform(), i);
  // Added once all the slots exist under the row. It is given no references here, so it depends on
  // its place in the tree to reach them.
  row->gameObject()->AddComponent<EquipmentSlotPreview>();

  auto* area = MakeStretched("Equipments", t);
  area->offsetMin({12, 12});
  // From the top, the slots end at 100, the merge button covers 112 to 168, and the list starts at
  // 178. A change to either height has to be carried through to this offset.
  area->offsetMax({-12, -178});
  auto* inventory = page->AddComponent<EquipmentInventory>();
  inventory->equipmentItemStruct.source = engine::Templates::Find("EquipmentInventoryItem");
  inventory->equipmentItemStruct.parent = MakeScrollGrid("List", area->transform(), {110, 110}, 12);
  // Lies over the middle of the list area and ignores pointer hits, so it does not block the list.
  // The inventory gets the object to show or hide.
  auto* empty = Centered(MakeLabel("NoticeEmpty", area->transform(), {0, 0}, {600, 120}, Text("menu_equipment_empty"), 28,
                                   palette::text));
  empty->raycastTarget = false;
  inventory->noticeEquipmentEmpty = empty->gameObject();
  // The board stack is looked up at each press, and the press does nothing if there is none. The
  // name must stay equal to the root's name in BuildMergeBoard.
  auto* merge = MakeButton("ButtonMerge", t, {0, 0}, {220, 56}, "ui_button", Color::FromBytes(150, 90, 220),
                           Text("menu_merge"), 26, [] { if (Board_UIs* b = Board_UIs::Instance()) b->OpenBoard("BoardEquipmentMerge"); });
  // MakeButton takes only a position and a size, so the button is tied to the page's top middle
  // afterwards. With the pivot on its top edge, -112 is where the button begins.
  auto* mergeRect = merge->gameObject()->GetComponent<ui::RectTransform>();
  mergeRect->anchors({0.5f, 1}, {0.5f, 1});
  mergeRect->pivot({0.5f, 1});
  mergeRect->anchoredPosition({0, -112});
  inventory->buttonMerge = merge->gameObject();
}

}  // namespace scenes
