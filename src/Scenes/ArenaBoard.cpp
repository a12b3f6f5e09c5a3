/*
 * Builds the arena board's object tree in code and hands the finished widgets to the components
 * that drive them. BuildArenaBoard makes the main panel, then hangs the information panel and the
 * reward panel under the same root, with MakeRankBadge supplying the badges of all three. Labels
 * made with empty text are left for those components to fill. Each of the three roots is switched
 * off once it is complete, so building the board shows nothing.
 */
#include "Scenes/ArenaBoard.h"

#include <string>

#include <engine/anim/AnimationLoader.h>
#include <engine/anim/Animator.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/Layout.h>

#include "GameMenu/Boards/BoardArena/ArenaRankSort.h"
#include "GameMenu/Boards/BoardArena/ArenaRankTitle.h"
#include "GameMenu/Boards/BoardArena/ArenaRankUI.h"
#include "GameMenu/Boards/BoardArena/BoardArena.h"
#include "GameMenu/Boards/BoardArena/BoardInformationArena.h"
#include "GameMenu/Boards/BoardArena/BoardRewardArena.h"
#include "GameMenu/Boards/BoardArena/RewardInfomationItem.h"
#include "Scenes/BoardParts.h"
#include "Scenes/SceneUi.h"
#include "Scripts/Arena/ArenaSetup.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/RewardsList.h"
#include "Templates/ArenaTemplates.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

namespace scenes {
namespace {

// The component sits on the dimmed, stretched root and not on the visible panel, so switching that
// one object takes the backdrop along. The caller keeps the returned pointer in the board.
BoardRewardArena* BuildRewardPanel(Transform* board) {
  auto* root = MakeStretched("BoardRewardArena", board)->gameObject();
  root->AddComponent<ui::Image>()->color(palette::dim);
  auto* panel = MakeImage("Panel", &root->transform(), {0, 0}, {600, 520}, "ui_panel", palette::panel);
  Transform* p = panel->transform();
  auto* reward = root->AddComponent<BoardRewardArena>();
  Centered(MakeLabel("Title", p, {0, 215}, {540, 56}, "<b>" + Text("arena_rewards_title") + "</b>", 38, palette::gold));
  reward->uiOld = MakeRankBadge("OldRank", p, {-150, 70}, 120);
  // The arrow is decoration between the two badges, so it takes no touches.
  MakeImage("Arrow", p, {0, 70}, {60, 60}, "arrow", Color::white())->raycastTarget = false;
  reward->ui = MakeRankBadge("NewRank", p, {150, 70}, 120);
  reward->rankText = Centered(MakeLabel("RankName", p, {0, -20}, {540, 44}, "", 30, Color::white()));
  reward->describeText = Centered(MakeLabel("Describe", p, {0, -62}, {540, 40}, "", 26, palette::text));
  reward->noticeText = Centered(MakeLabel("Notice", p, {0, -100}, {540, 40}, "", 26, palette::text));
  reward->rewardsList = MakeRewards("Rewards", p, {0, -160}, {540, 90});
  auto* ok = MakeButton("ButtonClose", p, {0, -222}, {220, 64}, "ui_button", palette::ok, "OK", 30,
                        [reward] { reward->Close(); });
  AddKeys(ok, kMainKeys);
  // The animator is added only if the library knows the controller; without it the panel is still
  // complete, just not animated. Unscaled time keeps the animation running while game time is
  // stopped.
  if (auto controller = engine::AnimationLibrary::Controller("arena_reward")) {
    auto* anim = root->AddComponent<engine::Animator>(controller);
    anim->updateMode = engine::AnimatorUpdateMode::Unscaled;
  }
  root->SetActive(false);
  return reward;
}

void BuildInformationPanel(Transform* board) {
  auto* root = MakeStretched("BoardInformationArena", board)->gameObject();
  root->AddComponent<ui::Image>()->color(palette::dim);
  auto* panel = MakeImage("Panel", &root->transform(), {0, 0}, {680, 680}, "ui_panel", palette::panel);
  Transform* p = panel->transform();
  auto* info = root->AddComponent<BoardInformationArena>();
  // The panel keeps a pointer to the shared reward data, not a copy, so that data has to outlive
  // it.
  info->reward = &ResourcesData::GetArenaReward();
  Centered(MakeLabel("Title", p, {0, 300}, {560, 56}, "<b>" + Text("arena_info_title") + "</b>", 36, palette::gold));
  info->rulesText = MakeLabel("Rules", p, {0, 175}, {620, 190}, "", 20, palette::text);
  // MakeList returns the scrolled content, not the view around it, so the sections added to it are
  // laid out top down and move with the scroll.
  Transform* sections = MakeList("Sections", p, {0, -135}, {640, 400}, 12);
  struct Band {
    int x, y;
  };
  // Each pair is the first and last place of one reward row, both included, as {1, 1} shows. The
  // bands join without a gap from 1 to 50; keep it so when changing one, since a place between two
  // bands would have no row.
  constexpr Band kBands[] = {{1, 1}, {2, 2}, {3, 3}, {4, 10}, {11, 39}, {40, 50}};
  for (int r = 1; r <= ArenaSetup::rankMax; ++r) {
    // The height of 0 is only a start: the fitter takes the height from the column. By the sizes
    // given here, six rows of 66 with five gaps of 4 make 416, and the heading of 64 with one more
    // gap brings a section to 484.
    auto* section = MakeRect("Rank" + std::to_string(r), sections, {0, 0}, {620, 0})->gameObject();
    auto* column = section->AddComponent<ui::VerticalLayoutGroup>();
    column->spacing = 4;
    column->childAlignment = ui::Alignment::UpperCenter;
    section->AddComponent<ui::ContentSizeFitter>()->verticalFit = ui::ContentSizeFitter::Fit::PreferredSize;
    auto* heading = MakeRect("Title", &section->transform(), {0, 0}, {620, 64})->gameObject();
    auto* title = heading->AddComponent<ArenaRankTitle>();
    title->ui = MakeRankBadge("Badge", &heading->transform(), {-270, 0}, 56);
    title->nameText = MakeLabel("Name", &heading->transform(), {30, 0}, {520, 50}, "", 28, palette::gold);
    title->nameText->vAlign = ui::Label::VAlign::Middle;
    auto* rows = MakeRect("Rows", &section->transform(), {0, 0}, {620, 0})->gameObject();
    auto* rowColumn = rows->AddComponent<ui::VerticalLayoutGroup>();
    rowColumn->spacing = 4;
    rows->AddComponent<ui::ContentSizeFitter>()->verticalFit = ui::ContentSizeFitter::Fit::PreferredSize;
    for (const Band& band : kBands) {
      // Rows are named after the first place of their band, so a section holds Top1, Top2, Top3,
      // Top4, Top11 and Top40.
      auto* row = MakeImage("Top" + std::to_string(band.x), &rows->transform(), {0, 0}, {620, 66}, "rounded_panel",
                            Color::FromBytes(44, 54, 92));
      auto* item = row->gameObject()->AddComponent<RewardInfomationItem>();
      item->topX = band.x;
      item->topY = band.y;
      item->titleText = MakeLabel("Title", row->transform(), {-210, 0}, {180, 50}, "", 24, Color::white());
      item->titleText->vAlign = ui::Label::VAlign::Middle;
      item->rewardsList = MakeRewards("Rewards", row->transform(), {90, 0}, {400, 60});
    }
  }
  auto* close = MakeButton("ButtonClose", p, {300, 300}, {60, 60}, "ui_button", palette::cancel, "X", 28,
                           [root] { root->SetActive(false); });
  AddKeys(close, kBackKeys);
  root->SetActive(false);
}

}  // namespace

// A badge showing rank 1 until told otherwise, with its lock mark.
ArenaRankUI* MakeRankBadge(const std::string& name, Transform* parent, Vector2 pos, float size) {
  auto* root = MakeRect(name, parent, pos, {size, size})->gameObject();
  auto* badge = root->AddComponent<ArenaRankUI>();
  auto* image = MakeImage("Image", &root->transform(), {0, 0}, {size, size}, "arena_rank_1", Color::white());
  image->raycastTarget = false;
  // The badge receives the picture as a list of one, and below it the sprite names in rank order:
  // index 0 holds arena_rank_1, so rank r is found at r - 1.
  badge->images = {image};
  for (int r = 1; r <= ArenaSetup::rankMax; ++r) badge->sprites.push_back("arena_rank_" + std::to_string(r));
  // The lock is half the badge's size, 60 for a badge of 120, and is created after the picture it
  // covers.
  auto* lock = MakeImage("Lock", &root->transform(), {0, 0}, {size * 0.5f, size * 0.5f}, "lock_icon", Color::white());
  lock->raycastTarget = false;
  badge->lockObj = lock->gameObject();
  return badge;
}

void BuildArenaBoard(Transform* boards) {
  auto* root = MakeStretched("BoardArena", boards)->gameObject();
  root->AddComponent<ui::Image>()->color(palette::dim);
  auto* board = root->AddComponent<BoardArena>();
  auto* panel = MakeImage("Panel", &root->transform(), {0, 0}, {700, 700}, "ui_panel", palette::panel);
  Transform* p = panel->transform();
  Centered(MakeLabel("Title", p, {0, 318}, {500, 52}, "<b>" + Text("arena_title") + "</b>", 38, palette::gold));

  // The strip of the ten ranks, slid behind a mask.
  auto* strip = MakeRect("RankSort", p, {0, 250}, {640, 84});
  // The body inside is 900 wide and the strip only 640, so the mask cuts off the badges that lie
  // outside the strip as the body slides.
  strip->gameObject()->AddComponent<ui::RectMask2D>();
  auto* body = MakeRect("Body", strip->transform(), {0, 0}, {900, 84});
  // Badges stand 92 apart and are 78 wide, which leaves gaps of 14. Rank 1 lands at -414 and rank
  // 10 at 9 * 92 - 414 = 414, so the row is centred for ten ranks; another rankMax needs another
  // offset.
  for (int r = 1; r <= ArenaSetup::rankMax; ++r)
    MakeRankBadge("Rank" + std::to_string(r), body->transform(), {static_cast<float>(r - 1) * 92.0f - 414.0f, 0}, 78);
  auto* sort = strip->gameObject()->AddComponent<ArenaRankSort>();
  sort->body = body->transform();
  // The rank's name hangs on the panel and not on the strip, so it is neither clipped nor moved
  // with the badges.
  sort->rankText = Centered(MakeLabel("RankName", p, {0, 192}, {500, 36}, "", 26, Color::white()));
  board->rankSort = sort;

  board->rankUIBG = MakeRankBadge("RankBig", p, {-280, 106}, 96);
  board->roomText = MakeLabel("Room", p, {10, 140}, {420, 46}, "***", 28, Color::white());
  board->roomText->vAlign = ui::Label::VAlign::Middle;
  board->noticeText = MakeLabel("Notice", p, {10, 100}, {420, 36}, "", 22, palette::text);
  board->noticeText->vAlign = ui::Label::VAlign::Middle;
  board->durationText = MakeLabel("Duration", p, {10, 64}, {420, 36}, "", 22, palette::gold);
  board->durationText->vAlign = ui::Label::VAlign::Middle;
  // The handler holds a bare pointer to the board. That is enough because the button is a
  // descendant of the board's own object and goes when it goes.
  auto* play = MakeButton("ButtonPlay", p, {272, 100}, {140, 72}, "ui_button", palette::ok, Text("arena_play"), 30,
                          [board] { board->Play(); });
  AddKeys(play, kMainKeys);
  board->buttonPlay = play->gameObject();

  // The list is 280 high around -108, so it reaches from 32 down to -248. The player's own row
  // below it, 86 high around -300, begins at -257 and clears it.
  board->playerItemParent = MakeList("List", p, {0, -108}, {680, 280}, 4);
  board->playerItemSource = engine::Templates::Find("ArenaPlayerItem");
  board->barrierItemSource = engine::Templates::Find("ArenaBarrierItem");
  board->noticeNoData = Centered(MakeLabel("NoData", p, {0, -108}, {600, 60}, "***", 30, palette::text))->gameObject();

  // This row lies outside the scroll list, so it stays in sight wherever the list is scrolled.
  auto* own = MakeRect("Mine", p, {0, -300}, {660, 86})->gameObject();
  board->mine = templates::BuildArenaPlayerItem(*own);
  board->arenaReward = &ResourcesData::GetArenaReward();

  BuildInformationPanel(&root->transform());
  // BuildInformationPanel returns nothing, so its root is fetched by name, after it was built and
  // already switched off. The string must stay equal to the name given there, as the result is
  // used directly.
  auto* information = root->transform().Find("BoardInformationArena")->gameObject();
  MakeButton("ButtonInformation", p, {-316, 316}, {56, 56}, "ui_button", palette::blue, "?", 30,
             [information] { information->SetActive(true); });
  auto* close = MakeButton("ButtonClose", p, {316, 316}, {56, 56}, "ui_button", palette::cancel, "X", 28,
                           [board] { board->CloseArena(); });
  AddKeys(close, kBackKeys);
  board->boardReward = BuildRewardPanel(&root->transform());
  root->SetActive(false);
}

}  // namespace scenes
