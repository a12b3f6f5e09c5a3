// "BoardAdsReward": the three rungs of the video ladder side by side, the
// path of their nodes below them, and the reserve box on the right.
#include <string>
#include <vector>

#include <engine/scene/GameObject.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Layout.h>
#include <engine/ui/Selectable.h>

#include "GameMenu/Boards/BoardAdsReward/AdsRewardBoxReserve.h"
#include "GameMenu/Boards/BoardAdsReward/AdsRewardItem.h"
#include "GameMenu/Boards/BoardAdsReward/AdsRewardNode.h"
#include "GameMenu/Boards/BoardAdsReward/AdsRewardReserveProcess.h"
#include "GameMenu/Boards/BoardAdsReward/BoardAdsReward.h"
#include "Scenes/MenuBuild.h"
#include "Scenes/MenuCommerce.h"
#include "Scenes/SceneUi.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Others/Line.h"
#include "Scripts/Others/RewardsList.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

namespace scenes {
namespace {

// Each rung's rewards, as gift assets and counts.
struct RungGift {
  // Asset name that BuildRung looks up through ResourcesData::GetGift.
  const char* gift;
  int count;
};
// Indexed by rung from 0, in step with kRungX and the loops of three in BuildAdsRewardBoard; a
// further rung needs an entry in both arrays and wider loops. A rung may hold several gifts: the
// third gives 5000 of one and 100 of the other.
const std::vector<RungGift> kRungs[] = {{{"Gift_Gold", 2000}}, {{"Gift_Gem", 50}}, {{"Gift_Gold", 5000}, {"Gift_Gem", 100}}};
// Centres shared by the cards and the path nodes, which keeps each node under its card. The step
// of 222 leaves a gap of 10 between cards 212 wide.
constexpr float kRungX[] = {-222, 0, 222};

// Creates the label with empty text: some callers set it at once, others hand the label to a
// component as a field.
ui::Label* Caption(Transform* parent, const char* name, Vector2 pos, Vector2 size, float fontSize, Color color) {
  auto* label = Centered(MakeLabel(name, parent, pos, size, "", fontSize, color));
  label->raycastTarget = false;
  return label;
}

// Builds a progress bar out of a slider that only displays. The reserve component sits on the
// track itself, so the transform of the returned bar is also the track's, which BuildRung uses as
// the rung's store.
AdsRewardReserveProcess* MakeBar(Transform* box, const char* name, float y, const char* icon) {
  MakeImage(std::string(name) + "Icon", box, {-150, y}, {36, 36}, icon, Color::white())->raycastTarget = false;
  auto* track = MakeImage(name, box, {-20, y}, {220, 28}, "exp_bar_back", Color::FromBytes(18, 22, 40));
  track->raycastTarget = false;
  auto* slider = track->gameObject()->AddComponent<ui::Slider>();
  slider->interactable(false);
  auto* fill = MakeRect("Fill", track->transform(), {0, 0}, {0, 0});
  // Anchored to the track's left edge over its full height with no size of its own, so the fill
  // starts with zero width. The slider is given this rect as its fillRect.
  fill->anchors({0, 0}, {0, 1});
  auto* fillImage = fill->gameObject()->AddComponent<ui::Image>();
  fillImage->sprite("exp_bar_fill");
  fillImage->color(Color::FromBytes(90, 200, 255));
  fillImage->raycastTarget = false;
  slider->fillRect = fill;
  auto* bar = track->gameObject()->AddComponent<AdsRewardReserveProcess>();
  bar->bar = slider;
  bar->countText = Caption(track->transform(), "Count", {0, 0}, {216, 28}, 20, Color::white());
  return bar;
}

// Must run before BuildRung, which reads the gold and gem bars from the returned box.
AdsRewardBoxReserve* BuildBox(Transform* p) {
  auto* back = MakeImage("BoxReserve", p, {0, -214}, {650, 190}, "rounded_panel", Color::FromBytes(30, 38, 66));
  back->raycastTarget = false;
  Transform* b = back->transform();
  auto* box = back->gameObject()->AddComponent<AdsRewardBoxReserve>();
  MakeImage("Icon", b, {-255, 10}, {110, 110}, "box_reserve", Color::white())->raycastTarget = false;
  auto* title = Caption(b, "Title", {-20, 64}, {300, 40}, 24, palette::gold);
  title->text(Text("ads_box_title"));
  box->titleObj = title->gameObject();
  // Takes the same place as the title, so the two would overlap if both were active. The wrapper
  // object lets the reset time be switched as a whole, apart from the title.
  auto* reset = MakeRect("Reset", b, {-20, 64}, {300, 40});
  box->timeResetText = Caption(reset->transform(), "Time", {0, 0}, {300, 40}, 22, palette::cancel);
  box->resetObj = reset->gameObject();
  box->gold = MakeBar(b, "Gold", 22, "gold_icon");
  box->gem = MakeBar(b, "Gem", -20, "gem_icon");
  Caption(b, "Describe", {-20, -62}, {300, 44}, 17, palette::text)->text(Text("ads_box_describe"));
  auto* buy = MakeButton("ButtonBuy", b, {230, -10}, {150, 70}, "ui_button", palette::ok, Text("menu_buy"), 28,
                         [box] { box->Buy(); });
  box->buttonBuy = buy->gameObject();
  return box;
}

// Takes a rung index from 0 to 2, used unchecked in both arrays; the object's name counts from 1.
// The card's parts are stored in the AdsRewardItem's fields as they are made.
void BuildRung(Transform* p, int index, AdsRewardBoxReserve* box, Transform* rungs) {
  auto* card = MakeImage("Rung" + std::to_string(index + 1), rungs, {kRungX[index], 128}, {212, 250}, "rounded_panel",
                         Color::FromBytes(30, 38, 66));
  card->raycastTarget = false;
  Transform* c = card->transform();
  auto* rung = card->gameObject()->AddComponent<AdsRewardItem>();
  // Turns each table entry into a gift pack, so index 2 ends up with two packs and the others with
  // one.
  for (const RungGift& g : kRungs[index]) rung->giftPacks.push_back({ResourcesData::GetGift(g.gift), g.count});
  auto* order = MakeImage("Order", c, {-78, 98}, {44, 44}, "circle", palette::blue);
  order->raycastTarget = false;
  rung->orderText = Caption(order->transform(), "Number", {0, 0}, {44, 44}, 24, Color::white());
  auto* rewards = MakeRect("Rewards", c, {0, 20}, {230, 112});
  // Scaled down to fit the card: 230 wide times 0.82 is about 189, inside the card's 212.
  rewards->transform()->localScale({0.82f, 0.82f, 1});
  auto* row = rewards->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
  row->spacing = 8;
  row->childAlignment = ui::Alignment::MiddleCenter;
  rung->rewardsList = rewards->gameObject()->AddComponent<RewardsList>();
  // The button, the watched mark and the lock fill the same rect, as three faces of one slot. Each
  // is kept as its own object so that the rung can switch them separately.
  rung->buttonWatch = MakeButton("ButtonWatch", c, {0, -80}, {190, 64}, "ui_button", palette::ok,
                                 Text("watch_video") + " <sprite name=ads_white>", 20, [rung] { rung->WatchVideo(); })
                          ->gameObject();
  auto* watched = MakeImage("Watched", c, {0, -80}, {190, 64}, "rounded_panel", Color{0, 0, 0, 0.35f});
  watched->raycastTarget = false;
  MakeImage("Check", watched->transform(), {0, 0}, {54, 54}, "check_mark", palette::ok)->raycastTarget = false;
  rung->watchedObj = watched->gameObject();
  auto* lock = MakeImage("Lock", c, {0, -80}, {190, 64}, "rounded_panel", Color{0, 0, 0, 0.35f});
  lock->raycastTarget = false;
  MakeImage("Icon", lock->transform(), {0, 0}, {46, 46}, "lock_icon", Color::white())->raycastTarget = false;
  rung->lockObj = lock->gameObject();
  rung->boxReserve = box;
  // The bars' transforms, valid only because BuildBox has already filled in both fields.
  rung->goldStore = box->gold->transform();
  rung->gemStore = box->gem->transform();
  (void)p;
}

}  // namespace

// Works from the parts up to the whole: box, rungs, nodes, lines, and last the board component
// that gathers them. The object's name is also what the panel's close button passes to CloseBoard.
void BuildAdsRewardBoard(Transform* boards) {
  GameObject* root = MakeStretched("BoardAdsReward", boards)->gameObject();
  Transform* p = MakeBoardPanel(root, {700, 680}, Text("ads_reward_title"));
  AdsRewardBoxReserve* box = BuildBox(p);
  // The rungs under one parent, each numbered by its place there: the path's
  // backdrop comes first, so they count from 1.
  auto* rungs = MakeRect("Rungs", p, {0, 0}, {0, 0});
  // Level with the nodes, and 470 wide so that it reaches 13 past the centres of the outer ones at
  // -222 and 222.
  auto* path = MakeImage("PathBack", rungs->transform(), {0, -28}, {470, 14}, "rounded_panel", Color{0, 0, 0, 0.3f});
  path->raycastTarget = false;
  for (int i = 0; i < 3; ++i) BuildRung(p, i, box, rungs->transform());
  // The path: a node under each rung, the watched ones joined to the next.
  std::vector<AdsRewardNode*> nodes;
  for (int i = 0; i < 3; ++i) {
    auto* node = MakeRect("Node" + std::to_string(i + 1), p, {kRungX[i], -28}, {40, 40});
    auto* back = MakeImage("Back", node->transform(), {0, 0}, {40, 40}, "circle", Color{0, 0, 0, 0.45f});
    back->raycastTarget = false;
    // The gold disc is 32 across on a dark one of 40, leaving a rim of 4. Only the gold one is
    // handed to the node, so the dark one stays when it is switched off.
    auto* lit = MakeImage("Normal", node->transform(), {0, 0}, {32, 32}, "circle", palette::gold);
    lit->raycastTarget = false;
    auto* n = node->gameObject()->AddComponent<AdsRewardNode>();
    n->normalObj = lit->gameObject();
    nodes.push_back(n);
  }
  // Three nodes need two lines; the last node gets neither a line nor a next.
  for (int i = 0; i < 2; ++i) {
    // Drawn under the nodes: made first among the path's pieces of its parent.
    auto* line = MakeImage("Line" + std::to_string(i + 1), p, {0, 0}, {10, 1}, "square", palette::gold);
    line->raycastTarget = false;
    // Inserts the line just before the first node. With that node at index k, the first line takes
    // k and pushes the node to k + 1, where the second line then goes, so both lines end up
    // beneath all three nodes.
    line->transform()->SetSiblingIndex(nodes.front()->transform()->GetSiblingIndex());
    nodes[static_cast<std::size_t>(i)]->line = line->gameObject()->AddComponent<Line>();
    nodes[static_cast<std::size_t>(i)]->next = nodes[static_cast<std::size_t>(i) + 1]->transform();
    // Hidden at first; the node keeps the Line component and can reach its object through it.
    line->gameObject()->SetActive(false);
  }
  auto* reset = Caption(p, "TimeReset", {0, -80}, {640, 40}, 26, palette::gold);
  // Made after its rungs and nodes, which it gathers as it is created.
  auto* board = root->AddComponent<BoardAdsReward>();
  board->timeResetText = reset;
  // Hidden only after the component has been added and given its label.
  root->SetActive(false);
}

}  // namespace scenes
