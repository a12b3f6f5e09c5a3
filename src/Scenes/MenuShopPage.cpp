// The shop page: chests, gold, gem packs and support items, in a list that
// scrolls up and down.
#include <string>
#include <vector>

#include <functional>

#include <engine/anim/SkeletonPlayer.h>
#include <engine/scene/GameObject.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Layout.h>
#include <engine/ui/ScrollView.h>

#include "GameMenu/Tabs/TabShop/ChestShopItem.h"
#include "GameMenu/Tabs/TabShop/GemShop.h"
#include "GameMenu/Tabs/TabShop/GemShopItem.h"
#include "GameMenu/Tabs/TabShop/GoldShopItem.h"
#include "GameMenu/Tabs/TabShop/GoldShopVideoItem.h"
#include "GameMenu/Tabs/TabShop/NormalChestShopItem.h"
#include "GameMenu/Tabs/TabShop/SupportItemShopElement.h"
#include "GameMenu/Tabs/TabShop/TabShop.h"
#include "Scenes/MenuBuild.h"
#include "Scenes/MenuCommerce.h"
#include "Scenes/SceneUi.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Others/CountDown.h"
#include "Templates/MenuTemplates.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

namespace scenes {
namespace {

const Color kCard = Color::FromBytes(30, 38, 66);

// The page's offers, as the shop sells them.
struct GoldOffer {
  // gold is what the card hands over and gems is what it costs; they end up in the item's bonus
  // and price.
  int gold, gems;
};
// Bigger offers give more gold for each gem: 5000 / 50 is 100, 12000 / 110 about 109, 30000 / 250
// is 120. BuildShopPage loops over these with a literal 3, so a new entry needs that count raised
// as well.
constexpr GoldOffer kGoldOffers[] = {{5000, 50}, {12000, 110}, {30000, 250}};
struct GemOffer {
  GemShopID id;
  int gems;
  const char* product;
};
// The order matters: BuildGemShop shows all six in its first layout and takes entries 3 to 5 for
// the second, so the three largest packs have to stay last. Both loops use literal counts.
constexpr GemOffer kGemOffers[] = {{GemShopID::pack1, 80, "gem_pack1"},    {GemShopID::pack2, 500, "gem_pack2"},
                                   {GemShopID::pack3, 1200, "gem_pack3"},  {GemShopID::pack4, 2500, "gem_pack4"},
                                   {GemShopID::pack5, 6500, "gem_pack5"},  {GemShopID::pack6, 14000, "gem_pack6"}};

// The card's image takes no pointer rays, so it does not come between the pointer and the list
// behind it; buttons placed on the card catch their own. The callers put cards in a grid and pass
// {0, 0} with a size equal to the grid's cell, because the grid does the placing. Keep size and
// cell equal, since the contents are laid out for that size.
Transform* Card(const std::string& name, Transform* parent, Vector2 pos, Vector2 size) {
  auto* card = MakeImage(name, parent, pos, size, "rounded_panel", kCard);
  card->raycastTarget = false;
  return card->transform();
}

// The label starts empty. The caller either writes a fixed text into it at once or hands it to the
// card's component to fill.
ui::Label* CardText(const std::string& name, Transform* card, Vector2 pos, Vector2 size, float fontSize, Color color) {
  auto* label = Centered(MakeLabel(name, card, pos, size, "", fontSize, color));
  label->raycastTarget = false;
  return label;
}

// The key serves twice, as the text to look up and as part of the object's name: "shop_gold" gives
// an object called "Titleshop_gold".
void SectionTitle(Transform* content, const char* key) {
  auto* title = MakeLabel(std::string("Title") + key, content, {0, 0}, {600, 48}, "<b>" + Text(key) + "</b>", 32,
                          palette::gold);
  title->vAlign = ui::Label::VAlign::Middle;
  title->raycastTarget = false;
  title->gameObject()->AddComponent<ui::LayoutElement>()->preferredHeight = 48;
}

// A section's cards: as many to a row as the page is wide.
Transform* Section(const std::string& name, Transform* content, Vector2 cell) {
  // The rect starts without a size because the layout group above it sets the width, and the grid
  // breaks its rows by that width. With 296 wide cells and 12 between them, a width of 1000 holds
  // three (3 * 296 + 2 * 12 = 912), while a fourth would need 1220.
  auto* rt = MakeRect(name, content, {0, 0}, {0, 0});
  auto* grid = rt->gameObject()->AddComponent<ui::GridLayoutGroup>();
  grid->cellSize = cell;
  grid->spacing = {12, 12};
  grid->childAlignment = ui::Alignment::UpperCenter;
  return rt->transform();
}

// A gem chest: its picture, the two prices, and for the normal chest the free
// opening in place of the single one while it is due.
void BuildChest(Transform* content, Vector2 pos, bool normal) {
  Transform* card = Card(normal ? "ChestNormal" : "ChestVip", content, pos, {296, 330});
  // Both kinds are held as ChestShopItem, so prices, bonus and the two paid buttons are set up
  // once for either.
  ChestShopItem* chest = normal ? card->gameObject()->AddComponent<NormalChestShopItem>()
                                : card->gameObject()->AddComponent<ChestShopItem>();
  chest->vip = !normal;
  chest->priceX1 = normal ? 90 : 300;
  // Ten openings cost as much as nine single ones: 9 * 90 = 810 and 9 * 300 = 2700. Change the
  // single price and this one has to be worked out again.
  chest->priceX10 = normal ? 810 : 2700;
  // In both lists the second numbers add up to 100 (60 + 30 + 10 and 50 + 35 + 15); keep that sum
  // when changing one of them.
  chest->bonus = normal ? std::vector<BonusChestShop>{{1, 60}, {2, 30}, {3, 10}}
                        : std::vector<BonusChestShop>{{2, 50}, {3, 35}, {4, 15}};
  auto* holder = MakeRect("Picture", card, {0, 60}, {150, 120});
  // This calls the template's function of the same name, not this one again. It builds the picture
  // inside the holder and returns the player under which the parts are looked up next.
  auto* player = templates::BuildChest(*holder->gameObject(), 104, true);
  // Both chests share one picture, so the VIP one is told apart by tinting its body and lid. A
  // part that is not found is skipped; one that is found must carry a ui::Image.
  if (!normal)
    for (const char* bone : {"Body", "Body/Lid"})
      if (Transform* b = player->transform()->Find(bone))
        b->gameObject()->GetComponent<ui::Image>()->color(Color::FromBytes(200, 140, 255));
  CardText("Name", card, {0, 142}, {280, 40}, 28, Color::white())
      ->text("<b>" + Text(normal ? "shop_chest_normal" : "shop_chest_vip") + "</b>");
  // Makes a button with an empty caption and returns the caption's label, so that the chest item
  // can write the price into it.
  auto buy = [card](const char* name, Vector2 at, Color color, std::function<void()> action) {
    auto* b = MakeButton(name, card, at, {260, 70}, "ui_button", color, "", 22, action);
    return b->gameObject()->GetComponentInChildren<ui::Label>(true);
  };
  // The button is a child of the card that carries the chest, so the plain pointer in its action
  // refers to something that lives on the same card.
  chest->priceTextX1 = buy("ButtonX1", {0, -40}, palette::blue, [chest] { chest->BuyX1(); });
  chest->priceTextX10 = buy("ButtonX10", {0, -122}, Color::FromBytes(150, 90, 220), [chest] { chest->BuyX10(); });
  if (!normal) return;
  // The cast holds because `normal` chose NormalChestShopItem above, and the VIP chest has already
  // returned.
  auto* normalChest = static_cast<NormalChestShopItem*>(chest);
  // The button is found again by the name given to `buy`, so the two strings must stay the same.
  normalChest->buttonOpenByGem = card->Find("ButtonX1")->gameObject();
  // Has the same place and size as ButtonX1, so the two are meant to take turns; the item holds
  // both objects to switch between them.
  normalChest->buttonOpenByAds = MakeButton("ButtonOpenByAds", card, {0, -40}, {260, 70}, "ui_button", palette::ok,
                                            Text("shop_open_free") + " <sprite name=ads_white>", 24,
                                            [normalChest] { normalChest->OpenWithAds(); })
                                     ->gameObject();
}

// The title, the bonus and the button's caption are left empty here; the item receives the labels
// to fill and the button object to show or hide.
void BuildGoldVideo(Transform* content, Vector2 pos) {
  Transform* card = Card("GoldVideo", content, pos, {296, 250});
  auto* item = card->gameObject()->AddComponent<GoldShopVideoItem>();
  MakeImage("Icon", card, {0, 56}, {96, 96}, "gold_pile", Color::white())->raycastTarget = false;
  item->titleText = CardText("Title", card, {0, 104}, {270, 34}, 24, palette::gold);
  item->bonusText = CardText("Bonus", card, {0, -8}, {270, 40}, 30, Color::white());
  auto* watch = MakeButton("ButtonWatchVideo", card, {0, -78}, {250, 72}, "ui_button", palette::ok, "", 20,
                           [item] { item->WatchVideo(); });
  item->watchVideoText = watch->gameObject()->GetComponentInChildren<ui::Label>(true);
  item->buttonWatchVideo = watch->gameObject();
  // The countdown belongs to the card and not to the button, so switching the button off does not
  // switch the countdown off with it.
  item->timer = card->gameObject()->AddComponent<CountDown>();
}

void BuildGoldForGems(Transform* content, Vector2 pos, int index) {
  // There is no range check: index must be 0 to 2, and the card's name counts from 1.
  const GoldOffer& offer = kGoldOffers[index];
  Transform* card = Card("Gold" + std::to_string(index + 1), content, pos, {296, 250});
  auto* item = card->gameObject()->AddComponent<GoldShopItem>();
  item->bonus = offer.gold;
  item->price = offer.gems;
  // The pile grows by 12 with each offer: 96, 108, then 120.
  MakeImage("Icon", card, {0, 56}, {96 + 12.0f * static_cast<float>(index), 96 + 12.0f * static_cast<float>(index)},
            "gold_pile", Color::white())
      ->raycastTarget = false;
  item->bonusText = CardText("Bonus", card, {0, -8}, {270, 40}, 30, Color::white());
  auto* buy = MakeButton("ButtonBuy", card, {0, -78}, {250, 72}, "ui_button", palette::blue, "", 24, [item] { item->Buy(); });
  item->priceText = buy->gameObject()->GetComponentInChildren<ui::Label>(true);
}

// Places its parts from the card's size, so one function serves both gem layouts. On a 200 by 260
// card the icon sits at y 60, the sale mark at (70, 108) and the button at y -88 with a width of
// 170; on a 296 wide card only the sale mark's x (118) and the widths change.
GemShopItem* BuildGemPack(Transform* parent, Vector2 pos, Vector2 size, const GemOffer& offer, int index) {
  Transform* card = Card(std::string("Pack") + std::to_string(index + 1), parent, pos, size);
  auto* item = card->gameObject()->AddComponent<GemShopItem>();
  item->id = offer.id;
  item->bonus = offer.gems;
  item->productID = offer.product;
  // The index is the pack's place among all six, so a pack has the same icon size in either
  // layout: 70 for the first, 94 for the fourth, 110 for the sixth.
  const float icon = 70 + 8.0f * static_cast<float>(index);
  MakeImage("Icon", card, {0, size.y / 2 - 70}, {icon, icon}, "gem_pack", Color::white())->raycastTarget = false;
  item->bonusText = CardText("Bonus", card, {0, -14}, {size.x - 12, 64}, 26, Color::white());
  auto* sale = MakeImage("Sale", card, {size.x / 2 - 30, size.y / 2 - 22}, {70, 34}, "rounded_panel", palette::cancel);
  sale->raycastTarget = false;
  CardText("Text", sale->transform(), {0, 0}, {70, 34}, 20, Color::white())->text("x2");
  // The mark is built visible; the item gets the object to switch it on and off.
  item->saleObj = sale->gameObject();
  MakeButton("ButtonBuy", card, {0, -size.y / 2 + 42}, {size.x - 30, 60}, "ui_button", palette::ok, Text("menu_buy"), 24,
             [item] { item->Buy(); });
  return item;
}

void BuildGemShop(Transform* content) {
  auto* holder = MakeRect("GemShop", content, {0, 0}, {0, 0});
  GameObject* shop = holder->gameObject();
  // Only the layout shown takes room.
  shop->AddComponent<ui::VerticalLayoutGroup>()->childControlWidth = true;
  shop->GetComponent<ui::VerticalLayoutGroup>()->childForceExpandWidth = true;
  Transform* type1 = Section("Type1", holder->transform(), {200, 260});
  for (int i = 0; i < 6; ++i) BuildGemPack(type1, {0, 0}, {200, 260}, kGemOffers[i], i);
  // The second layout: the three larger packs, wider.
  Transform* type2 = Section("Type2", holder->transform(), {296, 260});
  // The offset of 3 applies to the offer and the index alike, so these cards are named Pack4 to
  // Pack6 as in the first layout and carry the same ids and products.
  for (int i = 0; i < 3; ++i) BuildGemPack(type2, {0, 0}, {296, 260}, kGemOffers[i + 3], i + 3);
  // It shows one of its layouts as it is created: made inactive, given both, then woken.
  shop->SetActive(false);
  auto* gems = shop->AddComponent<GemShop>();
  gems->type1 = type1->gameObject();
  gems->type2 = type2->gameObject();
  shop->SetActive(true);
}

void BuildSupportItem(Transform* content, Vector2 pos, const ItemDatabase* item, int index) {
  Transform* card = Card("Item" + std::to_string(index + 1), content, pos, {296, 330});
  auto* element = card->gameObject()->AddComponent<SupportItemShopElement>();
  // Only a plain pointer is kept. The record stays owned by ResourcesData and has to outlive the
  // card.
  element->database = item;
  element->icon = MakeImage("Icon", card, {-92, 104}, {80, 80}, "item_meteor_icon", Color::white());
  element->icon->raycastTarget = false;
  element->titleText = CardText("Title", card, {40, 124}, {190, 36}, 24, palette::gold);
  element->levelText = CardText("Level", card, {40, 90}, {190, 32}, 20, Color::white());
  element->quantityText = CardText("Quantity", card, {-92, 50}, {100, 30}, 22, Color::white());
  element->describeText = CardText("Describe", card, {0, -8}, {276, 84}, 18, palette::text);
  auto* buy = MakeButton("ButtonBuy", card, {-72, -120}, {136, 64}, "ui_button", palette::blue, "", 20,
                         [element] { element->Buy(); });
  element->priceText = buy->gameObject()->GetComponentInChildren<ui::Label>(true);
  auto* upgrade = MakeButton("ButtonUpgrade", card, {72, -120}, {136, 64}, "ui_button", palette::ok, "", 20,
                             [element] { element->Upgrade(); });
  element->priceUpgradeText = upgrade->gameObject()->GetComponentInChildren<ui::Label>(true);
  element->buttonUpgrade = upgrade->gameObject();
  // Lies exactly over the upgrade button but lets the pointer through, so it does not block that
  // button by itself; the element holds both objects and can hide either.
  auto* max = MakeImage("Max", card, {72, -120}, {136, 64}, "rounded_panel", Color{0, 0, 0, 0.35f});
  max->raycastTarget = false;
  CardText("Text", max->transform(), {0, 0}, {130, 60}, 22, palette::gold)->text(Text("menu_level_max"));
  element->maxObj = max->gameObject();
}

}  // namespace

void BuildShopPage(GameObject* page) {
  page->AddComponent<TabShop>();
  Transform* t = &page->transform();
  auto* view = MakeStretched("List", t);
  view->gameObject()->AddComponent<ui::Image>()->color(Color{0, 0, 0, 0.25f});
  view->gameObject()->AddComponent<ui::RectMask2D>();
  auto* scroll = view->gameObject()->AddComponent<ui::ScrollView>();
  scroll->horizontal = false;
  scroll->vertical = true;
  scroll->movementType = ui::ScrollView::MovementType::Clamped;
  // The sections from the top down, as tall as they need at the page's width.
  auto* content = Anchored("Content", view->transform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
  auto* column = content->gameObject()->AddComponent<ui::VerticalLayoutGroup>();
  column->spacing = 10;
  column->padding = {12, 12, 12, 16};
  column->childControlWidth = true;
  column->childForceExpandWidth = true;
  // Sets the content's height to what the column asks for. Without it the content would keep its
  // zero height and the view would have nothing to scroll.
  content->gameObject()->AddComponent<ui::ContentSizeFitter>()->verticalFit = ui::ContentSizeFitter::Fit::PreferredSize;
  scroll->content = content;
  Transform* c = content->transform();
  // The column stacks its children in the order they are created, so the order of these calls is
  // the order on the page.
  SectionTitle(c, "shop_chests");
  Transform* chests = Section("Chests", c, {296, 330});
  BuildChest(chests, {0, 0}, true);
  BuildChest(chests, {0, 0}, false);
  SectionTitle(c, "shop_gold");
  Transform* gold = Section("Gold", c, {296, 250});
  BuildGoldVideo(gold, {0, 0});
  for (int i = 0; i < 3; ++i) BuildGoldForGems(gold, {0, 0}, i);
  SectionTitle(c, "shop_gems");
  BuildGemShop(c);
  SectionTitle(c, "shop_items");
  Transform* items = Section("Items", c, {296, 330});
  const auto& records = ResourcesData::GetItemDatabases();
  // One card for each record, in the order of the list; with no records the title stands over an
  // empty grid.
  for (std::size_t i = 0; i < records.size(); ++i) BuildSupportItem(items, {0, 0}, records[i].get(), static_cast<int>(i));
}

}  // namespace scenes
