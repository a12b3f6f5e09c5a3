/*
 * Builds the tournament board with its two pop-up panels, one listing the rewards by place and one
 * showing a claimed reward. The NormalTournament view does the main work: it holds the labels,
 * buttons, player list and both pop-ups, while BoardTournament on the root holds the view and
 * handles closing. Control goes from a button's lambda to the view or to the panel that owns the
 * button. The pop-ups are built after the view because it stores the pointers they return.
 */
#include "Scenes/TournamentBoard.h"

#include <string>

#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>
#include <engine/ui/Canvas.h>

#include "GameMenu/Boards/BoardTournament/BoardNoticeRewardTournament.h"
#include "GameMenu/Boards/BoardTournament/BoardRewardTournament.h"
#include "GameMenu/Boards/BoardTournament/BoardTournament.h"
#include "GameMenu/Boards/BoardTournament/NormalTournament.h"
#include "Scenes/BoardParts.h"
#include "Scenes/MenuBuild.h"
#include "Scenes/SceneUi.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/ImageMaterial.h"
#include "Templates/TournamentTemplates.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
namespace ui = engine::ui;

namespace scenes {
namespace {

// The reward list: one row per place 1 to 5, and one for the later places.
BoardRewardTournament* BuildRewardPanel(Transform* board) {
  auto* root = MakeStretched("BoardRewardTournament", board)->gameObject();
  root->AddComponent<ui::Image>()->color(palette::dim);
  auto* panel = MakeImage("Panel", &root->transform(), {0, 0}, {660, 700}, "ui_panel", palette::panel);
  Transform* p = panel->transform();
  auto* reward = root->AddComponent<BoardRewardTournament>();
  // The address of the shared reward table is kept, not a copy, so the table must outlive the
  // panel. The claimed panel and the view get theirs from the same call.
  reward->data = &ResourcesData::GetRewardTournament();
  Centered(MakeLabel("Title", p, {0, 300}, {560, 56}, "<b>" + Text("tournament_rewards_title") + "</b>", 36, palette::gold));
  Transform* rows = MakeList("Rows", p, {0, -20}, {620, 540}, 6);
  // The bound is one past rewardRows to add the row for the later places: with five reward rows
  // this makes "Top1" to "Top6". Place n ends up at index n - 1, so the order of the pushes
  // matters.
  for (int place = 1; place <= NormalTournament::rewardRows + 1; ++place) {
    auto* row = engine::GameObject::Create("Top" + std::to_string(place), rows);
    reward->tournamentRewardItems.push_back(templates::BuildTournamentRewardItem(*row));
  }
  auto* close = MakeButton("ButtonClose", p, {290, 310}, {56, 56}, "ui_button", palette::cancel, "X", 28,
                           [reward] { reward->Close(); });
  AddKeys(close, kBackKeys);
  root->SetActive(false);
  return reward;
}

// The description is empty and the rewards list is an empty holder at this point; both are handed
// to the component to be filled for the reward being claimed.
BoardNoticeRewardTournament* BuildClaimedPanel(Transform* board) {
  auto* root = MakeStretched("BoardNoticeRewardTournament", board)->gameObject();
  root->AddComponent<ui::Image>()->color(palette::dim);
  auto* panel = MakeImage("Panel", &root->transform(), {0, 0}, {600, 440}, "ui_panel", palette::panel);
  Transform* p = panel->transform();
  auto* claimed = root->AddComponent<BoardNoticeRewardTournament>();
  claimed->rewardTournament = &ResourcesData::GetRewardTournament();
  MakeImage("Cup", p, {0, 130}, {120, 120}, "tournament_cup", Color::white())->raycastTarget = false;
  claimed->describeText = Centered(MakeLabel("Describe", p, {0, 20}, {540, 90}, "", 28, palette::text));
  claimed->rewardsList = MakeRewards("Rewards", p, {0, -80}, {540, 90});
  auto* ok = MakeButton("ButtonClose", p, {0, -170}, {220, 64}, "ui_button", palette::ok, "OK", 30,
                        [claimed] { claimed->Close(); });
  // OK answers to the main keys, whereas the reward list's close button answers to the back keys.
  AddKeys(ok, kMainKeys);
  root->SetActive(false);
  return claimed;
}

}  // namespace

void BuildTournamentBoard(Transform* boards) {
  auto* root = MakeStretched("BoardTournament", boards)->gameObject();
  root->AddComponent<ui::Image>()->color(palette::dim);
  auto* panel = MakeImage("Panel", &root->transform(), {0, 0}, {700, 700}, "ui_panel", palette::panel);
  Transform* p = panel->transform();
  // The view sits on a rect of the panel's size rather than on the panel itself, so its parts form
  // one group, separate from the board's close button.
  auto* view = MakeRect("NormalTournament", p, {0, 0}, {700, 700})->gameObject()->AddComponent<NormalTournament>();
  Transform* v = &view->gameObject()->transform();
  Centered(MakeLabel("Title", v, {0, 316}, {500, 52}, "<b>" + Text("tournament_title") + "</b>", 38, palette::gold));
  MakeImage("Cup", v, {-262, 236}, {84, 84}, "tournament_cup", Color::white())->raycastTarget = false;
  view->noticeText = MakeLabel("Notice", v, {30, 258}, {500, 56}, "", 22, palette::text);
  view->noticeText->vAlign = ui::Label::VAlign::Middle;
  view->durationText = MakeLabel("Duration", v, {30, 216}, {500, 32}, "", 22, palette::gold);
  view->durationText->vAlign = ui::Label::VAlign::Middle;

  auto* play = MakeButton("ButtonPlay", v, {-216, 160}, {196, 64}, "ui_button", palette::ok, Text("tournament_play"), 30,
                          [view] { view->Play(); });
  AddKeys(play, kMainKeys);
  // The view reaches the play button through this ImageMaterial, but keeps the claim button
  // itself.
  view->buttonPlayUI = play->gameObject()->AddComponent<ImageMaterial>();
  auto* claim = MakeButton("ButtonClaim", v, {0, 160}, {196, 64}, "ui_button", palette::blue, Text("tournament_claim"),
                           28, [view] { view->ClaimReward(); });
  view->buttonClaim = claim;
  MakeButton("ButtonReward", v, {216, 160}, {196, 64}, "ui_button", Color::FromBytes(150, 90, 220),
             Text("tournament_rewards_title"), 28, [view] { view->OpenBoardReward(); });

  // The list's header: rescued and time.
  MakeLabel("HeadRescued", v, {200, 114}, {120, 30}, Text("tournament_rescued"), 20, palette::text)->vAlign =
      ui::Label::VAlign::Middle;
  MakeLabel("HeadTime", v, {292, 114}, {100, 30}, Text("time_complete"), 20, palette::text)->vAlign =
      ui::Label::VAlign::Middle;
  // The view gets a parent and a row template for the other players; no rows exist until it makes
  // them.
  view->playerItemParent = MakeList("List", v, {0, -68}, {680, 340}, 4);
  view->playerItemSource = engine::Templates::Find("TournamentPlayItem");
  // Centred on the same point as the list, so the message appears in the middle of the empty area.
  // The view keeps the object rather than the label, which lets it switch the whole message on and
  // off.
  view->noticeNoData = Centered(MakeLabel("NoData", v, {0, -68}, {600, 60}, "***", 30, palette::text))->gameObject();
  // The player's own row is made by the template's builder directly and lies outside the list, so
  // the list's layout does not move it. Its top edge at -247 is 9 units below the list's end at
  // -238. It stays hidden until there is something to show.
  auto* own = MakeRect("Mine", v, {0, -290}, {660, 86})->gameObject();
  view->mine = templates::BuildTournamentPlayItem(*own);
  own->SetActive(false);
  view->rewardTournament = &ResourcesData::GetRewardTournament();

  auto* board = root->AddComponent<BoardTournament>();
  board->tournament = view;
  // Closing goes through the board's Clean(), not through the view.
  auto* close = MakeButton("ButtonClose", p, {316, 316}, {56, 56}, "ui_button", palette::cancel, "X", 28,
                           [board] { board->Clean(); });
  AddKeys(close, kBackKeys);
  // Both pop-ups are children of the root and come after the panel, so they are drawn over it and
  // disappear with the board. Each is already inactive, so activating the board does not open
  // them.
  view->boardReward = BuildRewardPanel(&root->transform());
  view->boardNoticeReward = BuildClaimedPanel(&root->transform());
  root->SetActive(false);
}

}  // namespace scenes
