// The drones page: the chosen drone above the list of every drone.
#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>
#include <engine/ui/Graphic.h>

#include "GameMenu/Tabs/TabHeroes/DroneInventory.h"
#include "GameMenu/Tabs/TabHeroes/DronePreview.h"
#include "Scenes/MenuBuild.h"
#include "Scenes/MenuCollectionParts.h"
#include "Scenes/SceneUi.h"

using engine::Color;
namespace ui = engine::ui;

namespace scenes {

// Fills the page with a strip for the chosen drone and a scrolling list under it. DronePreview
// sits on the strip and DroneInventory on the page itself; the two are not linked here.
void BuildDronesPage(engine::GameObject* page) {
  engine::Transform* t = &page->transform();
  auto* chosen = Anchored("DronePreview", t, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -4}, {500, 64});
  auto* back = chosen->gameObject()->AddComponent<ui::Image>();
  back->sprite("rounded_panel");
  back->color(Color{0, 0, 0, 0.35f});
  back->raycastTarget = false;
  auto* preview = chosen->gameObject()->AddComponent<DronePreview>();
  auto* holder = MakeRect("IconHolder", chosen->transform(), {-210, 0}, {56, 56});
  // Shrinks the 128 icon to 53.76, so it fits the 56 holder.
  holder->transform()->localScale({0.42f, 0.42f, 1});
  preview->preview = MakeImage("Icon", holder->transform(), {0, 0}, {128, 128}, "drone_craze_icon", Color::white());
  preview->preview->raycastTarget = false;
  MakeLabel("Caption", chosen->transform(), {-70, 0}, {200, 56}, Text("menu_drone_chosen"), 24, palette::gold)->vAlign =
      ui::Label::VAlign::Middle;
  preview->nameText = MakeLabel("Name", chosen->transform(), {150, 0}, {180, 56}, "", 28, Color::white());
  preview->nameText->vAlign = ui::Label::VAlign::Middle;

  auto* area = MakeStretched("Drones", t);
  area->offsetMin({12, 12});
  // The strip starts 4 below the top and is 64 high, so it ends at 68; starting the list at 76
  // leaves a gap of 8. A taller strip needs a larger offset here.
  area->offsetMax({-12, -76});
  auto* inventory = page->AddComponent<DroneInventory>();
  // No list items are made here: the inventory gets the template and the grid to put them in.
  inventory->droneInventoryItemSource = engine::Templates::Find("DroneInventoryItem");
  inventory->droneInventoryItemParent = MakeScrollGrid("List", area->transform(), {140, 140}, 14);
}

}  // namespace scenes
