// The offer boards: remove-ads, rate, the drone offer, the four hero offers,
// the support-item bundle and the equipment bundle; and the home page's
// buttons that lead back to them.
#include <string>
#include <vector>

#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Layout.h>

#include "GameMenu/Boards/BoardSale/BoardRate.h"
#include "GameMenu/Boards/BoardSale/BoardRemoveAds.h"
#include "GameMenu/Boards/BoardSale/BoardSaleDrone.h"
#include "GameMenu/Boards/BoardSale/BoardSaleEquipment.h"
#include "GameMenu/Boards/BoardSale/BoardSaleHeroAutobot.h"
#include "GameMenu/Boards/BoardSale/BoardSaleHeroCelen.h"
#include "GameMenu/Boards/BoardSale/BoardSaleHeroMegan.h"
#include "GameMenu/Boards/BoardSale/BoardSaleHeroThrone.h"
#include "GameMenu/Boards/BoardSale/BoardSaleItem.h"
#include "GameMenu/Boards/BoardSale/RemoveAds.h"
#include "GameMenu/Boards/BoardSale/SaleItemElement.h"
#include "GameMenu/UIs/UIActivate/ButtonBeginer.h"
#include "GameMenu/UIs/UIActivate/ButtonSaleDrone.h"
#include "GameMenu/UIs/UIActivate/ButtonSaleHeroAutobot.h"
#include "GameMenu/UIs/UIActivate/ButtonSaleHeroCelen.h"
#include "GameMenu/UIs/UIActivate/ButtonSaleHeroThrone.h"
#include "GameMenu/UIs/UIActivate/ButtonSaleItem.h"
#include "Scenes/MenuBuild.h"
#include "Scenes/MenuCommerce.h"
#include "Scenes/SceneUi.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/Datas/ResourcesData.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

namespace scenes {
namespace {

// What the offers give, as sold.
constexpr int kDroneGems = 300, kDroneGold = 20000;
// Each pair is only copied into a board's gemBonus and goldBonus. The builders below leave the
// amount labels empty, so no text here has to change with a number.
constexpr int kMeganGems = 150, kMeganGold = 10000;
constexpr int kCelenGems = 500, kCelenGold = 50000;
constexpr int kAutobotGems = 1000, kAutobotGold = 100000;
constexpr int kThroneGems = 1500, kThroneGold = 150000;
struct ItemCount {
  ItemID item;
  int count;
};
// The row in BuildSaleItemBoard starts at x = -255 and steps 170, which centres exactly four cells
// at -255, -85, 85 and 255. A fifth entry would sit at 425, outside the 680-wide row, so the start
// and the row must change with the length.
constexpr ItemCount kItemBundle[] = {{ItemID::meteor, 3}, {ItemID::soundWave, 3}, {ItemID::speedup, 3}, {ItemID::angel, 2}};

// Makes an empty, centred label that lets taps fall through to whatever lies beneath. It is
// returned so that the caller can write fixed text at once or store it in a board field to be
// filled later.
ui::Label* Caption(Transform* parent, const char* name, Vector2 pos, Vector2 size, float fontSize, Color color) {
  auto* label = Centered(MakeLabel(name, parent, pos, size, "", fontSize, color));
  label->raycastTarget = false;
  return label;
}

GameObject* BuyButton(Transform* p, Vector2 pos, std::function<void()> buy) {
  auto* b = MakeButton("ButtonBuy", p, pos, {280, 80}, "ui_button", palette::ok, Text("menu_buy"), 32, std::move(buy));
  AddKeys(b, kMainKeys);
  return b->gameObject();
}

// The buy button and the owned plate are built on the same spot of one widget. Neither is hidden
// here: RemoveAds gets both, as buttonBuy and ownObj, and so can switch each on or off by itself.
void BuildRemoveAdsBoard(Transform* boards) {
  GameObject* root = MakeStretched("BoardRemoveAds", boards)->gameObject();
  Transform* p = MakeBoardPanel(root, {640, 440}, Text("offer_remove_ads"));
  root->AddComponent<BoardRemoveAds>();
  MakeImage("Icon", p, {0, 70}, {140, 140}, "offer_no_ads", Color::white())->raycastTarget = false;
  Caption(p, "Describe", {0, -40}, {560, 70}, 26, palette::text)->text(Text("offer_remove_ads_describe"));
  auto* widget = MakeRect("RemoveAds", p, {0, -150}, {300, 84})->gameObject();
  // Added before the button because the button's callback captures this raw pointer. Both hang
  // under the same widget, so destroying the widget takes both.
  auto* offer = widget->AddComponent<RemoveAds>();
  offer->buttonBuy = BuyButton(&widget->transform(), {0, 0}, [offer] { offer->Buy(); });
  auto* owned = MakeImage("Owned", &widget->transform(), {0, 0}, {280, 80}, "rounded_panel", Color{0, 0, 0, 0.35f});
  owned->raycastTarget = false;
  Caption(owned->transform(), "Text", {0, 0}, {270, 70}, 28, palette::gold)->text(Text("offer_owned"));
  offer->ownObj = owned->gameObject();
  root->SetActive(false);
}

void BuildRateBoard(Transform* boards) {
  GameObject* root = MakeStretched("BoardRate", boards)->gameObject();
  Transform* p = MakeBoardPanel(root, {640, 420}, Text("offer_rate"));
  auto* rate = root->AddComponent<BoardRate>();
  // Star i is centred at -160 + 80 * i, so the five run from -160 to 160 and, at 66 wide, leave 14
  // between them. They are plain pictures that ignore taps: the player cannot pick a number of
  // stars.
  for (int i = 0; i < 5; ++i)
    MakeImage("Star" + std::to_string(i), p, {-160.0f + 80.0f * static_cast<float>(i), 70}, {66, 66}, "menu_star",
              palette::gold)
        ->raycastTarget = false;
  Caption(p, "Describe", {0, -30}, {560, 70}, 26, palette::text)->text(Text("offer_rate_describe"));
  AddKeys(MakeButton("ButtonRate", p, {0, -140}, {280, 80}, "ui_button", palette::ok, Text("offer_rate_now"), 30,
                     [rate] { rate->GoToStore(); }),
          kMainKeys);
  root->SetActive(false);
}

// For the boards that show gems and gold together in one label, the drone's and Megan's. The other
// hero boards use a separate label for each currency, beside its icon.
ui::Label* BonusText(Transform* p, Vector2 pos) { return Caption(p, "Bonus", pos, {300, 110}, 30, Color::white()); }

void BuildSaleDroneBoard(Transform* boards) {
  GameObject* root = MakeStretched("BoardSaleDrone", boards)->gameObject();
  Transform* p = MakeBoardPanel(root, {700, 520}, Text("offer_drone"));
  auto* board = root->AddComponent<BoardSaleDrone>();
  // Drones marked commingSoon are left out, so the board cannot offer them. The list holds plain
  // pointers to records owned elsewhere, so those records must outlive the board.
  for (const auto& d : ResourcesData::GetDroneDatabases())
    if (!d->commingSoon()) board->databases.push_back(d.get());
  board->gemBonus = kDroneGems;
  board->goldBonus = kDroneGold;
  auto* holder = MakeRect("PreviewHolder", p, {-170, 40}, {280, 280});
  // Scaling the holder shrinks whatever hangs in it: the 240 by 264 preview shows at 216 by 237.6
  // while its own size stays as given.
  holder->transform()->localScale({0.9f, 0.9f, 1});
  board->preview = MakeImage("Preview", holder->transform(), {0, 0}, {240, 264}, "drone_craze_large", Color::white());
  board->preview->raycastTarget = false;
  board->droneNameText = Caption(p, "Name", {-170, -130}, {300, 44}, 32, palette::gold);
  board->describeText = Caption(p, "Describe", {160, 90}, {320, 150}, 22, palette::text);
  board->bonusText = BonusText(p, {160, -40});
  BuyButton(p, {160, -180}, [board] { board->Buy(); });
  root->SetActive(false);
}

// A hero offer's picture: the hero's icon large in a ring.
void HeroPicture(Transform* p, HeroID hero) {
  const HeroDatabase* record = ResourcesData::GetHeroDatabase(hero);
  MakeImage("Ring", p, {-170, 40}, {250, 250}, "ring", palette::gold)->raycastTarget = false;
  MakeImage("Hero", p, {-170, 40}, {200, 200}, record ? record->icon : "", Color::white())->raycastTarget = false;
}

// Builds what the four hero boards share. The caller gets the panel through the out parameter to
// add its own labels. The board is left active, so each caller must hide it once its labels are
// set. Board must offer productID, gemBonus, goldBonus and Buy().
template <typename Board>
Board* MakeHeroBoard(Transform* boards, const char* name, const char* key, HeroID hero, const char* product,
                     int gems, int gold, Transform** panel) {
  GameObject* root = MakeStretched(name, boards)->gameObject();
  Transform* p = MakeBoardPanel(root, {700, 520}, Text(key));
  auto* board = root->AddComponent<Board>();
  board->productID = product;
  board->gemBonus = gems;
  board->goldBonus = gold;
  HeroPicture(p, hero);
  BuyButton(p, {160, -180}, [board] { board->Buy(); });
  *panel = p;
  return board;
}

// One panel pointer serves all the boards, and each MakeHeroBoard call overwrites it. The labels
// of one board must be made before the next board is begun, or they would land on the wrong panel.
void BuildSaleHeroBoards(Transform* boards) {
  Transform* p = nullptr;
  auto* megan = MakeHeroBoard<BoardSaleHeroMegan>(boards, "BoardSaleHeroMegan", "offer_hero_beginner", HeroID::megan,
                                                  "sale_hero_megan", kMeganGems, kMeganGold, &p);
  megan->database = ResourcesData::GetHeroDatabase(HeroID::megan);
  megan->heroNameText = Caption(p, "Name", {160, 120}, {320, 50}, 36, palette::gold);
  megan->bonusText = BonusText(p, {160, 10});
  megan->gameObject()->SetActive(false);

  // Celen's offer is tied to HeroID::brucy for both its picture and its record, while the board
  // and the product id say celen. The home button's icon uses brucy as well, so a search for one
  // name finds only part of the offer.
  auto* celen = MakeHeroBoard<BoardSaleHeroCelen>(boards, "BoardSaleHeroCelen", "offer_hero", HeroID::brucy,
                                                  "sale_hero_celen", kCelenGems, kCelenGold, &p);
  celen->database = ResourcesData::GetHeroDatabase(HeroID::brucy);
  Caption(p, "Name", {160, 120}, {320, 50}, 36, palette::gold)->text(celen->database ? celen->database->heroName : "");
  MakeImage("GemIcon", p, {90, 40}, {48, 48}, "gem_icon", Color::white())->raycastTarget = false;
  celen->gemText = Caption(p, "Gem", {200, 40}, {180, 48}, 32, Color::white());
  MakeImage("GoldIcon", p, {90, -30}, {48, 48}, "gold_icon", Color::white())->raycastTarget = false;
  celen->goldText = Caption(p, "Gold", {200, -30}, {180, 48}, 32, Color::white());
  celen->gameObject()->SetActive(false);

  struct Skilled {
    const char* name;
    HeroID hero;
    const char* product;
    int gems, gold;
  };
  const Skilled skilled[] = {{"BoardSaleHeroAutobot", HeroID::autobot, "sale_hero_autobot", kAutobotGems, kAutobotGold},
                             {"BoardSaleHeroThrone", HeroID::throne, "sale_hero_throne", kThroneGems, kThroneGold}};
  for (const Skilled& s : skilled) {
    const bool autobot = s.hero == HeroID::autobot;
    // The two results are pointers to different classes, which ?: cannot join by itself. Casting
    // one to BoardSaleHero* gives the expression a common type, to which the other converts.
    BoardSaleHero* board = autobot ? static_cast<BoardSaleHero*>(MakeHeroBoard<BoardSaleHeroAutobot>(
                                         boards, s.name, "offer_hero", s.hero, s.product, s.gems, s.gold, &p))
                                   : MakeHeroBoard<BoardSaleHeroThrone>(boards, s.name, "offer_hero", s.hero, s.product,
                                                                        s.gems, s.gold, &p);
    const HeroDatabase* record = ResourcesData::GetHeroDatabase(s.hero);
    Caption(p, "Name", {160, 180}, {320, 44}, 32, palette::gold)->text(record ? record->heroName : "");
    auto* describe = Caption(p, "Describe", {160, 76}, {330, 160}, 18, palette::text);
    MakeImage("GemIcon", p, {40, -60}, {40, 40}, "gem_icon", Color::white())->raycastTarget = false;
    auto* gem = Caption(p, "Gem", {110, -60}, {100, 40}, 28, Color::white());
    MakeImage("GoldIcon", p, {190, -60}, {40, 40}, "gold_icon", Color::white())->raycastTarget = false;
    auto* gold = Caption(p, "Gold", {262, -60}, {100, 40}, 28, Color::white());
    // The labels are set through the derived classes, so the pointer is cast back. static_cast
    // checks nothing at run time: this test must stay the same one that chose the class above. A
    // third hero added to the table would take the Throne branch in both places.
    if (autobot) {
      auto* a = static_cast<BoardSaleHeroAutobot*>(board);
      a->describeText = describe;
      a->gemText = gem;
      a->goldText = gold;
    } else {
      auto* t = static_cast<BoardSaleHeroThrone*>(board);
      t->describeText = describe;
      t->gemText = gem;
      t->goldText = gold;
    }
    board->gameObject()->SetActive(false);
  }
}

void BuildSaleItemBoard(Transform* boards) {
  GameObject* root = MakeStretched("BoardSaleItem", boards)->gameObject();
  Transform* p = MakeBoardPanel(root, {700, 460}, Text("offer_items"));
  auto* row = MakeRect("Items", p, {0, 50}, {680, 170});
  float x = -255;
  for (const ItemCount& entry : kItemBundle) {
    auto* cell = MakeImage(std::string("Item") + ToString(entry.item), row->transform(), {x, 0}, {150, 150}, "rounded_panel",
                           Color::FromBytes(30, 38, 66));
    auto* element = cell->gameObject()->AddComponent<SaleItemElement>();
    element->database = ResourcesData::GetItemDatabase(entry.item);
    element->count = entry.count;
    // Every cell starts with the meteor picture, whatever its item; the element gets the image
    // along with the item's record and count. Icon and count let taps through, so the whole cell
    // acts as the button.
    element->icon = MakeImage("Icon", cell->transform(), {0, 14}, {80, 80}, "item_meteor_icon", Color::white());
    element->icon->raycastTarget = false;
    element->countText = Caption(cell->transform(), "Count", {40, -48}, {60, 40}, 28, Color::white());
    // A tap on the item tells what it does.
    cell->gameObject()->AddComponent<ui::Button>()->onClick.Add([element] { element->ShowInfo(); });
    x += 170;
  }
  // Made after its items, which it gathers as it is created.
  auto* board = root->AddComponent<BoardSaleItem>();
  BuyButton(p, {0, -150}, [board] { board->Buy(); });
  root->SetActive(false);
}

void BuildSaleEquipmentBoard(Transform* boards) {
  GameObject* root = MakeStretched("BoardSaleEquipment", boards)->gameObject();
  Transform* p = MakeBoardPanel(root, {700, 680}, Text("offer_equipment"));
  // The bundle is drawn when the board first starts: made inactive, it starts when first opened.
  root->SetActive(false);
  // elementStruct and infoStruct are filled after the component is added, which works because the
  // hidden root holds back its start. Hiding the root at the end, as the other builders do, would
  // give up that guarantee.
  auto* board = root->AddComponent<BoardSaleEquipment>();
  auto* icons = MakeRect("Icons", p, {0, 206}, {690, 120});
  icons->transform()->localScale({0.9f, 0.9f, 1});
  auto* iconRow = icons->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
  iconRow->spacing = 16;
  iconRow->childAlignment = ui::Alignment::MiddleCenter;
  // The name is looked up once, here, so the template must already be registered when the board is
  // built. The parent carries the layout group that will arrange the rows.
  board->elementStruct.source = engine::Templates::Find("SaleEquipmentPreviewRow");
  board->elementStruct.parent = icons->transform();
  auto* infos = MakeRect("Infos", p, {0, -22}, {640, 360});
  auto* grid = infos->gameObject()->AddComponent<ui::GridLayoutGroup>();
  // Two 300-wide columns with a gap of 10 take 610 of the 640 width. Three rows take 3 * 110 + 2 *
  // 8 = 346 of the 360 height; a fourth would need 464 and run past the area.
  grid->cellSize = {300, 110};
  grid->spacing = {10, 8};
  grid->childAlignment = ui::Alignment::UpperCenter;
  grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 2;
  board->infoStruct.source = engine::Templates::Find("SaleEquipmentInfomationRow");
  board->infoStruct.parent = infos->transform();
  BuyButton(p, {0, -276}, [board] { board->Buy(); });
}

}  // namespace

// Each root's name is also the string by which OfferButton asks Board_UIs to open it, so renaming
// a board means changing the name in BuildOfferButtons too.
void BuildCommerceBoards(Transform* boards) {
  BuildRemoveAdsBoard(boards);
  BuildRateBoard(boards);
  BuildSaleDroneBoard(boards);
  BuildSaleHeroBoards(boards);
  BuildSaleItemBoard(boards);
  BuildSaleEquipmentBoard(boards);
  BuildAdsRewardBoard(boards);
}

}  // namespace scenes

namespace scenes {
namespace {

// A round button on the home page that opens `board`.
GameObject* OfferButton(Transform* parent, const char* name, const char* icon, const char* board) {
  // The callback keeps the bare board pointer, not a copy of the text, so callers must pass a
  // string that lives as long as the button; the literals below do. Board_UIs is looked up at the
  // tap, and without an instance the tap does nothing. The position is {0, 0} because the grid
  // places the button.
  auto* button = MakeButton(name, parent, {0, 0}, {76, 76}, "circle", Color::FromBytes(24, 30, 56), "", 18, [board] {
    if (Board_UIs* b = Board_UIs::Instance()) b->OpenBoard(board);
  });
  MakeImage("Icon", button->transform(), {0, 0}, {62, 62}, icon, Color::white())->raycastTarget = false;
  return button->gameObject();
}

}  // namespace

void BuildOfferButtons(Transform* home) {
  // The sales in a grid under the banner on the right: only the offers that stand take a place.
  auto* sales = Anchored("Offers", home, {1, 1}, {1, 1}, {1, 1}, {-16, -160}, {248, 248});
  auto* grid = sales->gameObject()->AddComponent<ui::GridLayoutGroup>();
  grid->cellSize = {76, 76};
  grid->spacing = {10, 10};
  grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 3;
  grid->childAlignment = ui::Alignment::UpperRight;
  Transform* s = sales->transform();
  // Its badge (while the ladder is open) comes with the tutorial, once the board exists.
  OfferButton(s, "ButtonAdsReward", "offer_video", "BoardAdsReward");
  // The added component sits on the button's own object, so it can hide that object and let the
  // grid close the gap. The video, equipment and remove-ads buttons get no such component here.
  OfferButton(s, "ButtonSaleDrone", "drone_craze_icon", "BoardSaleDrone")->AddComponent<ButtonSaleDrone>();
  OfferButton(s, "ButtonSaleHeroMegan", "hero_megan_icon", "BoardSaleHeroMegan")->AddComponent<ButtonBeginer>();
  OfferButton(s, "ButtonSaleHeroCelen", "hero_brucy_icon", "BoardSaleHeroCelen")->AddComponent<ButtonSaleHeroCelen>();
  OfferButton(s, "ButtonSaleHeroAutobot", "hero_autobot_icon", "BoardSaleHeroAutobot")->AddComponent<ButtonSaleHeroAutobot>();
  OfferButton(s, "ButtonSaleHeroThrone", "hero_throne_icon", "BoardSaleHeroThrone")->AddComponent<ButtonSaleHeroThrone>();
  OfferButton(s, "ButtonSaleItem", "offer_bundle", "BoardSaleItem")->AddComponent<ButtonSaleItem>();
  OfferButton(s, "ButtonSaleEquipment", "equipment_gun_icon", "BoardSaleEquipment");
  OfferButton(s, "ButtonRemoveAds", "offer_no_ads", "BoardRemoveAds");
}

}  // namespace scenes
