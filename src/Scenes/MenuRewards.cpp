// The menu's reward boards: quests, the daily gift, idle rewards with their
// upgrade popup, and the language board; and the home page's buttons that
// open them, in a row at the page's upper left.
#include "Scenes/MenuRewards.h"

#include <string>
#include <vector>

#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>
#include <engine/ui/Layout.h>

#include "GameMenu/Boards/BoardDailyGift/BoardDailyGift.h"
#include "GameMenu/Boards/BoardDailyGift/DailyGiftItem.h"
#include "GameMenu/Boards/BoardLanguage/BoardLanguage.h"
#include "GameMenu/Boards/BoardLanguage/LanguageItem.h"
#include "GameMenu/Boards/BoardQuest/BoardQuest.h"
#include "GameMenu/Boards/BoardQuest/ButtonTab.h"
#include "GameMenu/Boards/BoardQuest/QuestGenerator.h"
#include "GameMenu/Boards/BoardQuest/QuestTimer.h"
#include "GameMenu/Boards/BoardRewardsOvertime/BoardRewardsOvertime.h"
#include "GameMenu/Boards/BoardRewardsOvertime/PopupUpgradeRewardsOvertime.h"
#include "Scenes/MenuBuild.h"
#include "Scenes/SceneUi.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/BoardUIs/Popup_UIs.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/CountDown.h"
#include "Scripts/Others/ImageUI.h"
#include "Scripts/Others/RewardsList.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

namespace scenes {
namespace {

const Color kCell = Color::FromBytes(30, 38, 66);

// Lays the row out at size / scale and then scales it, so it covers the wanted area whatever the
// scale: a width of 640 at 0.5 would be laid out as 1280. The scale must not be zero. The callers
// here pass 1.0.
RewardsList* MakeRewards(Transform* parent, Vector2 pos, Vector2 size, float scale) {
  auto* rect = MakeRect("Rewards", parent, pos, {size.x / scale, size.y / scale});
  rect->transform()->localScale({scale, scale, 1});
  auto* row = rect->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
  row->spacing = 10;
  row->childAlignment = ui::Alignment::MiddleCenter;
  return rect->gameObject()->AddComponent<RewardsList>();
}

// The gift is looked up here, while the boards are built, because the constexpr tables below can
// hold only names. A misspelt name therefore goes unnoticed by the compiler.
GiftPack Pack(const char* gift, std::int32_t count) { return {ResourcesData::GetGift(gift), count}; }

// ---- quests

struct QuestTab {
  // The name does three jobs: it ends the button's object name, it names the page, and it is what
  // SelectTab is given.
  const char* name;
  const char* key;
  QuestType type;
};
constexpr QuestTab kQuestTabs[] = {{"Daily", "quest_tab_daily", QuestType::daily},
                                   {"Battle", "quest_tab_battle", QuestType::battle},
                                   {"General", "quest_tab_general", QuestType::general},
                                   {"Heroes", "quest_tab_heroes", QuestType::heroes}};

// Buttons and pages are built by two loops over the same table, so buttonTabs[i] and tabs[i]
// belong to the same tab. Keep both loops in table order.
void BuildQuestBoard(Transform* boards) {
  GameObject* root = MakeStretched("BoardQuest", boards)->gameObject();
  Transform* p = MakeBoardPanel(root, {700, 680}, Text("quest_title"));
  auto* board = root->AddComponent<BoardQuest>();
  float x = -255;
  for (const QuestTab& tab : kQuestTabs) {
    const std::string name = tab.name;
    auto* button = MakeButton("ButtonTab" + name, p, {x, 226}, {160, 58}, "ui_button", palette::blue, Text(tab.key), 22,
                              [board, name] { board->SelectTab(name); });
    auto* look = button->gameObject()->AddComponent<ButtonTab>();
    look->sprites = {"ui_button", "rounded_panel"};
    board->buttonTabs.push_back(look);
    x += 170;
  }
  auto* timer = MakeLabel("QuestTimer", p, {0, 176}, {640, 34}, "", 22, palette::gold);
  Centered(timer)->gameObject()->AddComponent<QuestTimer>()->timeResetText = timer;
  auto* area = MakeRect("Tabs", p, {0, -90}, {660, 470});
  for (const QuestTab& tab : kQuestTabs) {
    GameObject* page = MakeStretched(tab.name, area->transform())->gameObject();
    Transform* content = MakeScrollGrid("List", &page->transform(), {640, 124}, 10);
    auto* generator = page->AddComponent<QuestGenerator>();
    generator->questType = tab.type;
    generator->questItemSource = engine::Templates::Find("QuestItem");
    generator->questParent = content;
    board->tabs.push_back(page);
    page->SetActive(false);
  }
  // Called once both lists are full and the loop has hidden every page, so that Daily, the first
  // row of the table, is the tab chosen when the board first opens.
  board->SelectTab(kQuestTabs[0].name);
  root->SetActive(false);
}

// ---- daily gift

// The gifts of the first week and of the page every later week repeats.
struct DayGift {
  const char* gift;
  std::int32_t count;
};
// Index 0 is day 1, so the gun at index 4 is the gift of day 5. The loop that builds the cells
// counts to 7 by itself, so each table must keep exactly seven rows.
constexpr DayGift kWeekOne[7] = {
    {"Gift_Gold", 500},          {"Gift_Gem", 10},    {"Gift_Gold", 1000}, {"Gift_Gem", 20},
    {"Gift_Equipment_gun_2", 1}, {"Gift_Gold", 2000}, {"Gift_Gem", 50}};
constexpr DayGift kWeekLater[7] = {
    {"Gift_Gold", 1000},           {"Gift_Gem", 20},    {"Gift_Gold", 1500}, {"Gift_Gem", 30},
    {"Gift_Equipment_armor_2", 1}, {"Gift_Gold", 3000}, {"Gift_Gem", 80}};

void BuildDay(Transform* page, int index, const DayGift& gift) {
  const bool top = index < 4;
  // Four days stand on top and three below, each row centred. Index 0 gives -252 and index 3 gives
  // 252; index 4 gives -168 and index 6 gives 168. Cells of 160 at a step of 168 leave 8 between
  // them.
  const float x = top ? -252.0f + 168.0f * static_cast<float>(index) : -168.0f + 168.0f * static_cast<float>(index - 4);
  auto* cell = MakeImage("Day" + std::to_string(index + 1), page, {x, top ? 110.0f : -110.0f}, {160, 204},
                         "rounded_panel", kCell);
  auto* day = cell->gameObject()->AddComponent<DailyGiftItem>();
  day->giftPacks = {Pack(gift.gift, gift.count)};
  Transform* t = cell->transform();
  // Made first so that the later children draw over it. At 170 by 214 it stands out 5 beyond the
  // cell on each side, as a rim. This mark and the received check are both left visible here; the
  // item is handed both objects to switch.
  auto* claimable = MakeImage("Claimable", t, {0, 0}, {170, 214}, "rounded_panel", Color::FromBytes(255, 213, 79, 150));
  claimable->raycastTarget = false;
  day->claimableObj = claimable->gameObject();
  day->dayText = Centered(MakeLabel("Day", t, {0, 76}, {150, 40}, "", 26, palette::text));
  day->rewardsList = MakeRewards(t, {0, -18}, {150, 124}, 1.0f);
  auto* received = MakeImage("Received", t, {0, -14}, {96, 96}, "check_mark", Color::white());
  received->raycastTarget = false;
  day->receivedObj = received->gameObject();
  // The claimable rim and the received check take no taps, so they do not cover the cell's own
  // button.
  cell->gameObject()->AddComponent<ui::Button>()->onClick.Add([day] { day->Select(); });
}

void BuildDailyGiftBoard(Transform* boards) {
  GameObject* root = MakeStretched("BoardDailyGift", boards)->gameObject();
  Transform* p = MakeBoardPanel(root, {700, 640}, Text("daily_gift_title"));
  auto* board = root->AddComponent<BoardDailyGift>();
  auto* pages = MakeRect("Pages", p, {0, 0}, {680, 430});
  // Inside the braces the arrays decay to pointers, so week == kWeekOne compares addresses, not
  // contents. The length is lost as well, hence the fixed 7 below.
  for (const auto* week : {kWeekOne, kWeekLater}) {
    auto* page = MakeStretched(week == kWeekOne ? "Week1" : "WeekNext", pages->transform());
    for (int i = 0; i < 7; ++i) BuildDay(page->transform(), i, week[i]);
  }
  auto* timer = MakeRect("Timer", p, {0, -266}, {640, 44});
  board->timer = timer->gameObject()->AddComponent<CountDown>();
  board->timeText = Centered(MakeLabel("Text", timer->transform(), {0, 0}, {640, 44}, "", 26, palette::gold));
  root->SetActive(false);
}

// ---- idle rewards

void BuildRewardsOvertimeBoard(Transform* boards) {
  GameObject* root = MakeStretched("BoardRewardsOvertime", boards)->gameObject();
  Transform* p = MakeBoardPanel(root, {700, 520}, Text("rewards_overtime_title"));
  auto* board = root->AddComponent<BoardRewardsOvertime>();
  board->giftPacks = {Pack("Gift_Gold", 50), Pack("Gift_Gem", 1)};
  board->timeText = Centered(MakeLabel("Time", p, {0, 130}, {640, 50}, "", 28, palette::text));
  board->rewardsList = MakeRewards(p, {0, 6}, {640, 130}, 1.0f);
  AddKeys(MakeButton("ButtonClaim", p, {-145, -170}, {250, 80}, "ui_button", palette::ok, Text("quest_claim"), 30,
                     [board] { board->Claim(); }),
          kMainKeys);
  // The popup is asked for by its object name, which must match the one given in
  // BuildUpgradeRewardsOvertimePopup.
  MakeButton("ButtonUpgrade", p, {145, -170}, {250, 80}, "ui_button", palette::blue, Text("rewards_overtime_upgrade"),
             24, [] { Popup_UIs::OpenPopup<PopupUpgradeRewardsOvertime>("PopupUpgradeRewardsOvertime"); });
  root->SetActive(false);
}

void BuildUpgradeRewardsOvertimePopup(Transform* popups) {
  auto* root = MakeStretched("PopupUpgradeRewardsOvertime", popups)->gameObject();
  root->AddComponent<ui::Image>()->color(palette::dim);
  auto* popup = root->AddComponent<PopupUpgradeRewardsOvertime>();
  auto* panel = MakeImage("Panel", &root->transform(), {0, 0}, {680, 480}, "ui_panel", palette::panel);
  Transform* p = panel->transform();
  Centered(
      MakeLabel("Title", p, {0, 190}, {560, 56}, "<b>" + Text("rewards_overtime_upgrade") + "</b>", 36, palette::gold));
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? -150.0f : 150.0f;
    auto* box = MakeImage(side == 0 ? "Now" : "Next", p, {x, 50}, {220, 150}, "rounded_panel", kCell);
    box->raycastTarget = false;
    Centered(MakeLabel("Caption", box->transform(), {0, 40}, {220, 40},
                       Text(side == 0 ? "rewards_overtime_now" : "rewards_overtime_next"), 24, palette::text));
    // The left box's value goes to currentTimeText and the right one's to nextTimeText. The
    // conditional below yields the field itself rather than its value, which is why it can stand
    // on the left of an assignment.
    auto* value = Centered(MakeLabel("Value", box->transform(), {0, -20}, {220, 60}, "", 40, Color::white()));
    (side == 0 ? popup->currentTimeText : popup->nextTimeText) = value;
  }
  MakeImage("Arrow", p, {0, 50}, {56, 56}, "arrow", palette::gold)->raycastTarget = false;
  // The two buttons share one parent so that the popup can switch them together through
  // buttonsUpgrade. The Maximum plate below is centred on the same spot, and both are left visible
  // here.
  auto* buttons = MakeRect("ButtonsUpgrade", p, {0, -130}, {620, 90});
  popup->buttonsUpgrade = buttons->gameObject();
  auto* gems = MakeButton("ButtonUpgradeGem", buttons->transform(), {-150, 0}, {260, 80}, "ui_button", palette::ok, "",
                          30, [popup] { popup->Upgrade(); });
  // MakeButton returns the button, not its caption, so the label is fetched from the children. The
  // caption was made empty, and upgradeText is the popup's way to write it.
  popup->upgradeText = gems->gameObject()->GetComponentInChildren<ui::Label>(true);
  MakeButton("ButtonUpgradeMax", buttons->transform(), {150, 0}, {260, 80}, "ui_button", palette::blue,
             Text("rewards_overtime_max"), 30, [popup] { popup->UpgradeMax(); });
  auto* max = MakeImage("Maximum", p, {0, -130}, {320, 80}, "rounded_panel", Color{0, 0, 0, 0.35f});
  max->raycastTarget = false;
  Centered(MakeLabel("Text", max->transform(), {0, 0}, {300, 70}, Text("rewards_overtime_max"), 32, palette::gold));
  popup->maxObj = max->gameObject();
  AddKeys(MakeButton("ButtonClose", p, {296, 196}, {64, 64}, "ui_button", palette::cancel, "X", 30,
                     [root] { root->SetActive(false); }),
          kBackKeys);
  root->SetActive(false);
}

// ---- language

void BuildLanguageBoard(Transform* boards) {
  // The names are gathered before the panel is made, since their number sets its height. Without
  // language assets the list stays empty and the board is just its titled panel.
  std::vector<std::string> languages;
  if (auto* assets = language::LanguageManager::languageAssets())
    for (const auto& [name, texts] : assets->DictionaryLanguage()) languages.push_back(name);
  GameObject* root = MakeStretched("BoardLanguage", boards)->gameObject();
  const float count = static_cast<float>(languages.size());
  Transform* p = MakeBoardPanel(root, {620, 180 + 96 * count}, Text("language_title"));
  root->AddComponent<BoardLanguage>();
  // Entries lie 96 apart, centred on y = -40, which keeps the top free for the title. With three
  // languages the panel is 468 high and the entries are at 56, -40 and -136.
  float y = 48 * (count - 1) - 40;
  for (const std::string& name : languages) {
    auto* entry = MakeImage("Language" + name, p, {0, y}, {440, 80}, "language_entry", Color::white());
    auto* item = entry->gameObject()->AddComponent<LanguageItem>();
    item->language = name;
    item->image = entry->gameObject()->AddComponent<ImageUI>();
    item->image->sprs = {"language_entry", "language_entry_current"};
    item->image->updateImage = false;
    item->title = Centered(MakeLabel("Title", entry->transform(), {0, 0}, {420, 70}, "", 30, Color::white()));
    entry->gameObject()->AddComponent<ui::Button>()->onClick.Add([item] { item->Select(); });
    y -= 96;
  }
  root->SetActive(false);
}

}  // namespace

void BuildRewardBoards(Transform* boards) {
  BuildQuestBoard(boards);
  BuildDailyGiftBoard(boards);
  BuildRewardsOvertimeBoard(boards);
  BuildLanguageBoard(boards);
}

void BuildRewardPopups(Transform* popups) { BuildUpgradeRewardsOvertimePopup(popups); }

void BuildRewardButtons(Transform* home, Transform* boards) {
  struct Entry {
    const char* board;
    const char* icon;
    const char* key;
    // The events handed to the button's badge. An empty list means that no badge is made, as for
    // the idle rewards.
    std::vector<EventID> events;
  };
  const Entry entries[] = {
      {"BoardDailyGift", "menu_gift_icon", "daily_gift_title", {EventID::TimeTargetDailyGiftChanged}},
      {"BoardQuest", "menu_quest_icon", "quest_title", {EventID::QuestItemChanged, EventID::GoldChanged}},
      {"BoardRewardsOvertime", "menu_idle_icon", "rewards_overtime_title", {}},
  };
  auto* row = Anchored("RewardButtons", home, {0, 1}, {0, 1}, {0, 1}, {16, -16}, {420, 124});
  float x = 60;
  for (const Entry& e : entries) {
    const std::string name = e.board;
    // Skips the five letters of Board, so BoardQuest gives ButtonQuest. Each name in the table
    // must begin with that word, or the cut falls in the wrong place.
    auto* button = MakeButton(std::string("Button") + (name.c_str() + 5), row->transform(), {0, 0}, {120, 120},
                              "ui_button", palette::blue, "", 20, [name] {
                                if (Board_UIs* b = Board_UIs::Instance()) b->OpenBoard(name);
                              });
    // Anchoring the button to the row's left edge makes x count from there. The centres fall at
    // 60, 196 and 332, so the 120-wide buttons leave 16 between them and end at 392 of the row's
    // 420.
    auto* rect = button->gameObject()->GetComponent<ui::RectTransform>();
    rect->anchors({0, 0.5f}, {0, 0.5f});
    rect->anchoredPosition({x, 0});
    MakeImage("Icon", rect->transform(), {0, 14}, {64, 64}, e.icon, Color::white())->raycastTarget = false;
    // The label comes with the button, so it is fetched back and refitted to sit under the icon:
    // smaller type, moved down, and 118 wide to stay inside the button.
    auto* caption = button->gameObject()->GetComponentInChildren<ui::Label>(true);
    caption->text(Text(e.key));
    caption->fontSize = 18;
    caption->rectTransform()->anchoredPosition({0, -38});
    caption->rectTransform()->sizeDelta({118, 36});
    // The badge is given the board it reports on, so the board must exist by now. If Find turns up
    // nothing, the button is still made, only without a badge.
    if (Transform* board = boards->Find(e.board); board && !e.events.empty())
      MakeBadge(rect->transform(), {48, 48}, board->gameObject(), e.events);
    x += 136;
  }
}

}  // namespace scenes
