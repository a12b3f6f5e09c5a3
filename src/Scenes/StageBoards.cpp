/*
 * Builds the boards a stage shows: the talent choice, the reborn offer, and the victory and defeat
 * results. Each builder here makes a dimmed full-screen board, adds the component that runs it,
 * and stores pointers to the labels, buttons and images in that component's fields. Clicks go the
 * other way, through lambdas that call the component's methods. The boards are switched off as the
 * last step, and BuildStageBoards runs the builders along with those for the wheel, speech and
 * pause boards.
 */
#include "Scenes/StageBoards.h"

#include <string>

#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/Layout.h>

#include "GamePlay/Boards/BoardDefeat.h"
#include "GamePlay/Boards/BoardReborn.h"
#include "GamePlay/Boards/BoardSelectTalent.h"
#include "GamePlay/Boards/BoardVictory.h"
#include "GamePlay/Boards/TalentElement.h"
#include "GamePlay/Boards/TalentStar.h"
#include "GamePlay/Boards/TalentSummaryElementMini.h"
#include "Scenes/SceneUi.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/ImageMaterial.h"
#include "Scripts/Others/ImageUI.h"
#include "Scripts/Others/ObjectRenderer/ObjectRenderer.h"
#include "Scripts/Others/RewardsList.h"
#include "Scripts/Others/TextIcon.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

namespace scenes {
namespace {

const Color kCard = Color::FromBytes(48, 60, 104);
const Color kPurple = Color::FromBytes(150, 90, 220);

// The dim image covers the whole parent, so it also catches touches meant for what lies behind.
// The board comes back active, and each builder switches it off at its end.
GameObject* MakeBoard(const char* name, Transform* boards) {
  auto* board = MakeStretched(name, boards)->gameObject();
  board->AddComponent<ui::Image>()->color(palette::dim);
  return board;
}

// Returns the label so that a caller can restyle it, as the defeat board does with the colour.
ui::Label* Title(Transform* parent, Vector2 pos, const std::string& text, float size = 44, float width = 900) {
  return Centered(MakeLabel("Title", parent, pos, {width, 60}, "<b>" + text + "</b>", size, palette::gold));
}

}  // namespace

// Builds one talent's row in three layers: six dark frames, a red bar and six stars. All of them
// are left active, and the lists hold them from left to right, so index 0 is the leftmost star in
// both.
TalentStar* MakeTalentStars(Transform* parent, Vector2 pos) {
  auto* group = MakeRect("Stars", parent, pos, {230, 40})->gameObject();
  auto* stars = group->AddComponent<TalentStar>();
  stars->starPoc = engine::Templates::Find("TalentStarPoc");
  for (int i = 0; i < 6; ++i) {
    // Steps of 40 from -100 centre the row: the six stars stand at -100, -60, -20, 20, 60 and 100.
    const float x = -100.0f + 40.0f * static_cast<float>(i);
    auto* frame = MakeImage("Frame" + std::to_string(i), &group->transform(), {x, 0}, {34, 34}, "talent_star",
                            Color{0, 0, 0, 0.45f});
    frame->raycastTarget = false;
    stars->starsNormalObj.push_back(frame->gameObject());
  }
  // Made between the two loops, so in the order of children it lies above the frames and below the
  // stars. Its width of 236 covers the whole row of frames, which runs from -117 to 117.
  auto* red = MakeImage("FrameRed", &group->transform(), {0, 0}, {236, 42}, "rounded_panel", Color{0.8f, 0.1f, 0.1f, 0.5f});
  red->raycastTarget = false;
  stars->starRedObj = red->gameObject();
  for (int i = 0; i < 6; ++i) {
    const float x = -100.0f + 40.0f * static_cast<float>(i);
    // The last star, index 5, has its own red sprite. The x formula must match the one for the
    // frames, or the stars would sit beside them.
    auto* star = MakeImage("Star" + std::to_string(i), &group->transform(), {x, 0}, {32, 32},
                           i == 5 ? "talent_star_red" : "talent_star", Color::white());
    star->raycastTarget = false;
    stars->stars.push_back(star->gameObject());
  }
  return stars;
}

namespace {

// Builds one of the three cards. Name and description start empty and the icon is a first picture,
// to be replaced through the element's fields. Indexes 0, 1 and 2 give x = -340, 0 and 340, and
// cards 300 wide leave a gap of 40.
TalentElement* MakeTalentCard(Transform* parent, int index, BoardSelectTalent* board) {
  const float x = -340.0f + 340.0f * static_cast<float>(index);
  auto* bg = MakeImage("Talent" + std::to_string(index), parent, {x, 10}, {300, 400}, "talent_card", kCard);
  GameObject* card = bg->gameObject();
  auto* element = card->AddComponent<TalentElement>();
  element->bgs.push_back(card->AddComponent<ImageMaterial>());
  Transform* t = &card->transform();
  element->icon = MakeImage("Icon", t, {0, 110}, {120, 120}, "talent_magnetic_icon", Color::white());
  // Pictures that only decorate are kept out of touch handling, so they never block a button.
  element->icon->raycastTarget = false;
  element->nameText = Centered(MakeLabel("Name", t, {0, 28}, {280, 44}, "", 28, palette::gold));
  element->star = MakeTalentStars(t, {0, -12});
  element->describeText = Centered(MakeLabel("Describe", t, {0, -82}, {270, 100}, "", 21, palette::text));
  // The select button, the check mark and the video button all share the point (0, -164). They are
  // alternatives: the element gets a pointer to each so that it can show the one that fits. None
  // is hidden here.
  element->buttonSelect =
      MakeButton("ButtonSelect", t, {0, -164}, {220, 58}, "ui_button", palette::ok, Text("talent_select"), 26,
                 [element] { element->Select(); })
          ->gameObject();
  auto* picked = MakeImage("Selected", t, {0, -164}, {64, 64}, "check_mark", Color::white());
  picked->raycastTarget = false;
  element->selectedObj = picked->gameObject();
  element->buttonWatchVideo =
      MakeButton("ButtonWatchVideo", t, {0, -164}, {220, 58}, "ui_button", kPurple,
                 std::string(TextIcon::ads_white) + " " + Text("talent_more"), 24, [element] { element->WatchVideo(); })
          ->gameObject();
  // The link back to the board lets a card reach the board that owns it.
  element->boardSelectTalent = board;
  return element;
}

// Lays out the title, the summary strip, the three cards and a row of buttons. The component is
// added before the cards, because each of them needs a pointer to it.
void BuildTalentBoard(Transform* boards) {
  GameObject* board = MakeBoard("BoardSelectTalent", boards);
  board->AddComponent<ui::CanvasGroup>();
  auto* talents = board->AddComponent<BoardSelectTalent>();
  Transform* t = &board->transform();
  Title(t, {0, 300}, Text("talent_title"));
  auto* strip = MakeImage("Summary", t, {0, 240}, {460, 56}, "rounded_panel", palette::panel);
  strip->raycastTarget = false;
  for (int i = 0; i < 6; ++i) {
    // The slots are 74 apart, from -185 to 185, which leaves 20 between them and keeps them inside
    // the 460-wide strip.
    auto* slot = MakeImage("Slot" + std::to_string(i), strip->transform(), {-185.0f + 74.0f * static_cast<float>(i), 0},
                           {54, 54}, "rounded_panel", Color::FromBytes(20, 26, 48));
    slot->raycastTarget = false;
    auto* mini = slot->gameObject()->AddComponent<TalentSummaryElementMini>();
    mini->preview = MakeImage("Icon", slot->transform(), {0, 0}, {48, 48}, "", Color::white());
    mini->preview->raycastTarget = false;
    talents->talentSummaryElements.push_back(mini);
  }
  // The cards are added in index order, so the list runs from left to right on the screen.
  for (int i = 0; i < 3; ++i) talents->elements.push_back(MakeTalentCard(t, i, talents));

  auto* gem = MakeButton("ButtonRerollCrystal", t, {-300, -290}, {240, 74}, "ui_button", palette::blue, "", 22,
                         [talents] { talents->RerollByGem(); });
  // MakeButton returns the button and not its caption, so the label is found by the child name
  // "Text". The result is used without a check: renaming that child would break this line.
  talents->priceRerollText = gem->transform()->Find("Text")->gameObject()->GetComponent<ui::Label>();
  talents->buttonRerollCrystal = gem->gameObject();
  // The ad and the free reroll share one place, so the board should show one of them at a time.
  // The gem reroll has its own place on the left.
  talents->buttonRerollAds = MakeButton("ButtonRerollAds", t, {0, -290}, {240, 74}, "ui_button", kPurple,
                                        std::string(TextIcon::ads_white) + " " + Text("reroll"), 24,
                                        [talents] { talents->RerollByAds(); })
                                 ->gameObject();
  talents->buttonRerollFree = MakeButton("ButtonRerollFree", t, {0, -290}, {240, 74}, "ui_button", palette::ok,
                                         Text("reroll"), 24, [talents] { talents->RerollFree(); })
                                  ->gameObject();
  auto* next = MakeButton("ButtonContinue", t, {300, -290}, {240, 74}, "ui_button", palette::ok, Text("button_continue"),
                          28, [talents] { talents->CloseDelay(); });
  // Only Continue has keys on this board. Selecting and rerolling need a click, so a stray Enter
  // does not spend gems on a reroll.
  AddKeys(next, kMainKeys);
  talents->buttonContinue = next->gameObject();
  board->SetActive(false);
}

// Shows a preview on the left, a grid of heroes on the right and the ways to pay along the bottom,
// all inside one panel.
void BuildRebornBoard(Transform* boards) {
  GameObject* board = MakeBoard("BoardReborn", boards);
  auto* reborn = board->AddComponent<BoardReborn>();
  Transform* t = &board->transform();
  auto* panel = MakeImage("Panel", t, {0, 0}, {900, 620}, "ui_panel", palette::panel);
  Transform* p = panel->transform();
  Title(p, {0, 262}, Text("reborn_title"));
  reborn->countRebornText = Centered(MakeLabel("CountReborn", p, {0, 206}, {600, 44}, "", 30, palette::text));
  auto* stage = MakeRect("Preview", p, {-250, 40}, {240, 240});
  reborn->ren = stage->gameObject()->AddComponent<ObjectRenderer>();
  auto* list = MakeRect("Heroes", p, {150, 40}, {520, 250});
  auto* grid = list->gameObject()->AddComponent<ui::GridLayoutGroup>();
  // Four cells of 112 with gaps of 12 take 484 of the 520 width. Two rows take 236 of the 250
  // height, so more than eight heroes would run out of the rectangle.
  grid->cellSize = {112, 112};
  grid->spacing = {12, 12};
  grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 4;
  grid->childAlignment = ui::Alignment::UpperCenter;
  // The grid starts empty. It gets a template to copy and a parent to put the copies under, and
  // the template has to be registered before this runs.
  reborn->heroStruct.source = engine::Templates::Find("HeroRebornItem");
  reborn->heroStruct.parent = list->transform();

  auto* gems = MakeButton("ButtonReborn", p, {-210, -200}, {260, 80}, "ui_button", palette::blue, "", 28,
                          [reborn] { reborn->Reborn(); });
  // The caption was created empty; the price is written here later through this pointer.
  reborn->priceText = gems->transform()->Find("Text")->gameObject()->GetComponent<ui::Label>();
  // The ad and the free button stand on the same spot, as on the talent board, and are stored so
  // that the component can choose between them.
  reborn->buttonWatchAds = MakeButton("ButtonRebornAds", p, {80, -200}, {260, 80}, "ui_button", kPurple,
                                      std::string(TextIcon::ads_white) + " " + Text("reborn"), 28,
                                      [reborn] { reborn->RebornByAds(); })
                               ->gameObject();
  reborn->buttonFree = MakeButton("ButtonRebornFree", p, {80, -200}, {260, 80}, "ui_button", palette::ok,
                                  Text("reborn_free"), 28, [reborn] { reborn->RebornFree(); })
                           ->gameObject();
  // Escape declines the offer. The paying buttons get no keys, so nothing is bought by a key
  // press.
  AddKeys(MakeButton("ButtonCancel", p, {330, -200}, {180, 64}, "ui_button", palette::cancel, Text("button_cancel"), 24,
                     [reborn] { reborn->CancelReborn(); }),
          kBackKeys);
  board->SetActive(false);
}

// The parts both result boards show.
void BuildResultCommon(BoardResult* result, Transform* p) {
  // Works through the shared base type, so both result boards get the same fields filled.
  // Positions are relative to the given panel, and the two panels differ in height, so a change
  // here has to fit both.
  auto* icon = MakeImage("LevelIcon", p, {-340, 100}, {96, 96}, "level_icon_normal", Color::white());
  icon->raycastTarget = false;
  auto* sprites = icon->gameObject()->AddComponent<ImageUI>();
  sprites->sprs = {"level_icon_normal", "level_icon_hard", "level_icon_veryhard"};
  result->levelIcon = sprites;
  result->levelText = MakeLabel("Level", p, {-170, 60}, {200, 40}, "", 28, palette::text);
  result->expPlusText = MakeLabel("ExpPlus", p, {170, 60}, {220, 40}, "", 28, palette::gold);
  result->expPlusText->hAlign = ui::Label::HAlign::Right;
  auto* back = MakeImage("ExpBack", p, {0, 20}, {560, 36}, "exp_bar_back", Color::FromBytes(18, 22, 40));
  back->raycastTarget = false;
  // The fill is a child of the back and smaller by 8 each way, which leaves a border of 4 all
  // round.
  auto* fill = MakeImage("ExpBar", back->transform(), {0, 0}, {552, 28}, "exp_bar_fill", Color::FromBytes(90, 200, 255));
  // In Filled mode the bar grows by showing a larger share of the picture, so its ends are not
  // squeezed as they would be by resizing.
  fill->type = ui::Image::Type::Filled;
  fill->fillMethod = ui::Image::FillMethod::Horizontal;
  fill->raycastTarget = false;
  result->expBar = fill;
  result->goldEarnedText = Centered(MakeLabel("GoldEarned", p, {0, -36}, {600, 44}, "", 30, palette::text));
}

void BuildVictoryBoard(Transform* boards) {
  GameObject* board = MakeBoard("BoardVictory", boards);
  auto* victory = board->AddComponent<BoardVictory>();
  Transform* t = &board->transform();
  auto* panel = MakeImage("Panel", t, {0, 0}, {820, 600}, "ui_panel", palette::panel);
  Transform* p = panel->transform();
  // The trophy's top is at 250 + 60 = 310 while the panel ends at 300, so it stands 10 above the
  // edge on purpose of the layout.
  MakeImage("Trophy", p, {0, 250}, {120, 120}, "trophy", Color::white())->raycastTarget = false;
  Title(p, {0, 160}, Text("victory_title"), 52, 560);
  victory->stageText = Centered(MakeLabel("Stage", p, {80, 110}, {400, 40}, "", 28, palette::text));
  BuildResultCommon(victory, p);
  auto* rewards = MakeRect("Rewards", p, {0, -110}, {700, 112});
  // The layout group spaces the rewards and keeps them centred however many there are, so they
  // need no positions of their own.
  auto* row = rewards->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
  row->spacing = 14;
  row->childAlignment = ui::Alignment::MiddleCenter;
  victory->rewardsList = rewards->gameObject()->AddComponent<RewardsList>();
  // Three things share the point (0, -196): the ad button, the free button and the "claimed" label
  // below. They stand for the states of one reward, so only one should be visible at a time.
  victory->buttonAds = MakeButton("ButtonX2", p, {0, -196}, {300, 62}, "ui_button", kPurple,
                                  std::string(TextIcon::ads_white) + " " + Text("victory_x2"), 24,
                                  [victory] { victory->ClaimByAds(); })
                           ->gameObject();
  victory->buttonX2Free = MakeButton("ButtonX2Free", p, {0, -196}, {300, 62}, "ui_button", palette::ok, Text("victory_x2"),
                                     24, [victory] { victory->ClaimFree(); })
                              ->gameObject();
  auto* claimed = Centered(MakeLabel("Claimed", p, {0, -196}, {300, 62}, "<b>" + Text("victory_x2_claimed") + "</b>", 26, palette::ok));
  victory->claimedAds = claimed->gameObject();
  // Escape goes home, and Enter or Space goes to the next stage. Play Again has no key.
  AddKeys(MakeButton("ButtonHome", p, {-250, -268}, {200, 64}, "ui_button", palette::blue, Text("button_home"), 26,
                     [victory] { victory->Home(); }),
          kBackKeys);
  MakeButton("ButtonPlayAgain", p, {0, -268}, {220, 64}, "ui_button", palette::blue, Text("button_play_again"), 26,
             [victory] { victory->PlayAgain(); });
  AddKeys(MakeButton("ButtonNext", p, {250, -268}, {200, 64}, "ui_button", palette::ok, Text("button_next"), 26,
                     [victory] { victory->Next(); }),
          kMainKeys);
  // The bar starts once the board shows: a frame after it opened, when the
  // stage has filled the board's record and set it up.
  struct StartBar : engine::Component {
    // Set only after AddComponent has returned, so it is null at first; Start checks it before
    // use.
    BoardVictory* board = nullptr;
    // Enabling a board also enables its children, so the routine starts anew each time the board
    // opens.
    void OnEnable() override { StartRoutine(Start()); }
    engine::Routine Start() {
      co_await engine::Wait::NextFrame();
      if (board) board->LevelUp();
    }
  };
  // An empty rect of no size that only carries the component. It has to stay under the board,
  // because it is the board's switching on that triggers it.
  auto* starter = MakeRect("BarStarter", p, {0, 0}, {0, 0})->gameObject()->AddComponent<StartBar>();
  starter->board = victory;
  board->SetActive(false);
}

// Like the victory board, but in a lower panel and without rewards or a next stage, so it needs no
// starter for the bar.
void BuildDefeatBoard(Transform* boards) {
  GameObject* board = MakeBoard("BoardDefeat", boards);
  auto* defeat = board->AddComponent<BoardDefeat>();
  Transform* t = &board->transform();
  auto* panel = MakeImage("Panel", t, {0, 0}, {820, 520}, "ui_panel", palette::panel);
  Transform* p = panel->transform();
  MakeImage("Broken", p, {0, 215}, {120, 120}, "broken_shield", Color::white())->raycastTarget = false;
  Title(p, {0, 125}, Text("defeat_title"), 52, 560)->color(Color::FromBytes(255, 120, 110));
  BuildResultCommon(defeat, p);
  // Escape continues and the main keys play again, so a player can retry at once with Enter or
  // Space.
  AddKeys(MakeButton("ButtonContinue", p, {-150, -180}, {240, 70}, "ui_button", palette::blue, Text("button_continue"), 28,
                     [defeat] { defeat->Continue(); }),
          kBackKeys);
  AddKeys(MakeButton("ButtonPlayAgain", p, {150, -180}, {240, 70}, "ui_button", palette::ok, Text("button_play_again"),
                     28, [defeat] { defeat->PlayAgain(); }),
          kMainKeys);
  board->SetActive(false);
}

}  // namespace

// The order of the calls is the order of the boards under their parent. All builders only create
// objects, and showing a board is left to the code that opens it.
void BuildStageBoards(Transform* boards) {
  BuildTalentBoard(boards);
  BuildTalentWheelBoards(boards);
  BuildSpeechBoards(boards);
  BuildPauseBoards(boards);
  BuildRebornBoard(boards);
  BuildVictoryBoard(boards);
  BuildDefeatBoard(boards);
}

}  // namespace scenes
