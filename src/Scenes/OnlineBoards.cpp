/*
 * Builds the profile board, the gift code board, the popup with another player's profile and the
 * panel of other games. Each builder creates its tree of objects, gives the components the labels,
 * templates and lists they fill later, and ties the buttons to those components through captured
 * pointers. The profile board and the popup share one table builder and differ in whether the name
 * can be edited. All four roots are left inactive, so showing them is up to the caller or to
 * Board_UIs, which opens and closes boards by object name; those names must match the strings used
 * in the buttons.
 */
#include "Scenes/OnlineBoards.h"

#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>
#include <engine/ui/InputField.h>
#include <engine/ui/Layout.h>
#include <engine/ui/Canvas.h>

#include "GameMenu/Boards/BoardArena/ArenaRankUI.h"
#include "GameMenu/Boards/BoardGiftCode/BoardGiftCode.h"
#include "GameMenu/Boards/BoardProfile/BoardProfile.h"
#include "GameMenu/Boards/BoardProfile/PopupProfilePlayer.h"
#include "GameMenu/Boards/BoardProfile/ProfileTable.h"
#include "KordaneMoreGame/KordaneMoreGame.h"
#include "KordaneMoreGame/PageNode.h"
#include "KordaneMoreGame/ScrollRectSnap.h"
#include "Scenes/ArenaBoard.h"
#include "Scenes/MenuBuild.h"
#include "Scenes/SceneUi.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/National/NationalPopup.h"
#include "Scripts/Others/Backup/BackupTable.h"
#include "Templates/ProfileTemplates.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

namespace scenes {
namespace {

// A panel over its parent less `inset` on each side.
Transform* MakeInsetPanel(const std::string& name, Transform* parent, Vector2 inset) {
  // The anchors span the parent, so the size is a difference from it and counts both sides: an
  // inset of {20, 16} gives {-40, -32}, which leaves 20 at the left and right and 16 at the top
  // and bottom.
  auto* rect = Anchored(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * inset.x, -2 * inset.y});
  auto* image = rect->gameObject()->AddComponent<ui::Image>();
  image->sprite("ui_panel");
  image->color(palette::panel);
  return rect->transform();
}

// The close button in the top right corner of `panel`.
ui::Button* MakeCornerClose(Transform* panel, std::function<void()> close) {
  // MakeButton places a button from its parent's centre, so a holder of the same size is pinned to
  // the corner first, 10 in from both edges. It keeps to the corner when the panel changes size.
  auto* corner = Anchored("CloseArea", panel, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {64, 64});
  return MakeButton("ButtonClose", corner->transform(), {0, 0}, {64, 64}, "ui_button", palette::cancel, "X", 30,
                    std::move(close));
}

// A row of profile cells (CharacterProfileItem), filled by the table.
ElementStruct MakeCellRow(const std::string& name, Transform* parent, Vector2 pos, float width) {
  // At the 660 used for a 680 wide table, nine cells fit side by side (9 * 70 + 8 * 2 = 646) and a
  // tenth would need 718. The row is 96 high for cells of 88, so it has room for a single line.
  auto* row = MakeRect(name, parent, pos, {width, 96});
  auto* grid = row->gameObject()->AddComponent<ui::GridLayoutGroup>();
  grid->cellSize = {70, 88};
  grid->spacing = {2, 2};
  grid->childAlignment = ui::Alignment::MiddleCenter;
  ElementStruct cells;
  cells.source = engine::Templates::Find("CharacterProfileItem");
  cells.parent = row->transform();
  return cells;
}

// The profile view of `size` at `pos`: the name field, the flag, level and
// experience, the id with its copy button, the Arena rank, the counts, and
// the hero and drone grids. The board's name field can be edited; the popup's not.
ProfileTable* BuildProfileTable(Transform* parent, Vector2 pos, Vector2 size, bool editable) {
  auto* root = MakeImage("ProfileTable", parent, pos, size, "rounded_panel", Color::FromBytes(30, 36, 64));
  auto* table = root->gameObject()->AddComponent<ProfileTable>();
  Transform* t = root->transform();
  // Positions count from the table's centre, so the upper part is placed from these two edges. At
  // 680 by 560 they are 280 and -340, which puts the name box at (-10, 234). The offsets from the
  // left are fixed and reach 655 at the copy button's right end, so a narrower table would let
  // that button stick out.
  const float top = size.y / 2;
  const float left = -size.x / 2;
  table->rank = MakeRankBadge("Rank", t, {left + 70, top - 70}, 96);
  table->rank->Active(true);

  auto* box = MakeImage("PlayerName", t, {left + 330, top - 46}, {380, 56}, "rounded_panel", Color::FromBytes(18, 22, 40));
  auto* field = box->gameObject()->AddComponent<ui::InputField>();
  // The player types at most 24 characters; other players' names show whole.
  field->characterLimit = editable ? 24 : 0;
  field->interactable(editable);
  field->textComponent = MakeLabel("Text", box->transform(), {0, 0}, {360, 48}, "", 28, Color::white());
  field->textComponent->vAlign = ui::Label::VAlign::Middle;
  // The same field is later handed to BoardProfile too, so the table and the board work on one
  // input.
  table->playerNameText = field;

  auto* flagRoot = MakeRect("Flag", t, {left + 590, top - 46}, {72, 48})->gameObject();
  table->flag = templates::BuildNationalFlag(*flagRoot, {72, 48});

  table->levelText = MakeLabel("Level", t, {left + 230, top - 104}, {180, 36}, "", 26, palette::gold);
  table->levelText->vAlign = ui::Label::VAlign::Middle;
  // Made before the bar so that it is drawn behind it, and larger by 4 both ways, which leaves a
  // rim of 2 all round.
  MakeImage("ExpBack", t, {left + 470, top - 104}, {280, 22}, "rounded_panel", Color::FromBytes(18, 22, 40));
  table->expBar = MakeImage("ExpBar", t, {left + 470, top - 104}, {276, 18}, "rounded_panel", palette::ok);
  // A filled image shows a part of itself, so the experience can be displayed by changing the fill
  // while the bar's rect stays as it is.
  table->expBar->type = ui::Image::Type::Filled;
  table->expBar->fillMethod = ui::Image::FillMethod::Horizontal;

  table->idText = MakeLabel("Id", t, {left + 290, top - 150}, {400, 32}, "", 22, Color{1, 1, 1, 0.75f});
  table->idText->vAlign = ui::Label::VAlign::Middle;
  MakeButton("ButtonCopy", t, {left + 590, top - 150}, {130, 44}, "ui_button", palette::blue, Text("profile_copyId"), 22,
             [table] { table->CopyID(); });

  // A quarter of the width puts the labels at the centres of the two halves. At 680 they sit at
  // -170 and 170 and are 310 wide, so the left one ends at -15 and the right one starts at 15.
  const float column = size.x / 4;
  table->stageText = MakeLabel("Stage", t, {-column, top - 200}, {size.x / 2 - 30, 34}, "", 24, palette::text);
  table->starText = MakeLabel("Star", t, {column, top - 200}, {size.x / 2 - 30, 34}, "", 24, palette::text);
  table->goldText = MakeLabel("Gold", t, {-column, top - 240}, {size.x / 2 - 30, 34}, "", 24, palette::text);
  table->gemText = MakeLabel("Gem", t, {column, top - 240}, {size.x / 2 - 30, 34}, "", 24, palette::text);
  table->heroStruct = MakeCellRow("Heroes", t, {0, top - 320}, size.x - 20);
  // The two rows are 100 apart and each is 96 high, so they do not overlap.
  table->droneStruct = MakeCellRow("Drones", t, {0, top - 420}, size.x - 20);
  return table;
}

// The country list over the board: a grid of every country, none first.
GameObject* BuildNationalPopup(Transform* parent) {
  auto* root = MakeStretched("NationalPopup", parent)->gameObject();
  root->AddComponent<ui::Image>()->color(palette::dim);
  Transform* f = MakeInsetPanel("Frame", &root->transform(), {40, 40});
  Centered(MakeLabel("Title", Anchored("TitleArea", f, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -12}, {600, 56})->transform(),
                     {0, 0}, {600, 56}, "<b>" + Text("profile_country") + "</b>", 34, palette::gold));
  // Shorter than the frame by 112 and moved down by 36, so 92 stays free at the top and 20 at the
  // bottom. The title ends 68 below the top edge, which leaves 24 between it and the list.
  auto* area = Anchored("List", f, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -36}, {-40, -112});
  auto* list = root->AddComponent<NationalPopup>();
  list->itemStruct.source = engine::Templates::Find("NationalItem");
  list->itemStruct.parent = MakeScrollGrid("Scroll", area->transform(), {120, 96}, 6);
  AddKeys(MakeCornerClose(f, [root] { root->SetActive(false); }), kBackKeys);
  root->SetActive(false);
  return root;
}

// Puts together the player's own profile, the country list and the side panel. The board stays
// inactive to the end, and opening it is what first wakes its components.
void BuildProfileBoard(Transform* boards) {
  GameObject* board = MakeStretched("BoardProfile", boards)->gameObject();
  // Closed while it is built: the backup panel asks the cloud for its date
  // (signing in first) each time it shows, never while the scene loads.
  board->SetActive(false);
  auto* profile = board->AddComponent<BoardProfile>();
  // The profile and the side panel stand side by side in a wide window and
  // one above the other in a tall one.
  board->AddComponent<ui::Image>()->color(palette::dim);
  Transform* p = MakeInsetPanel("Panel", &board->transform(), {20, 16});
  Centered(MakeLabel("Title", Anchored("TitleArea", p, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -10}, {600, 56})->transform(),
                     {0, 0}, {600, 56}, "<b>" + Text("profile_title") + "</b>", 36, palette::gold));
  // Board_UIs is looked up when the button is pressed and not while building; if there is none,
  // the press does nothing. The string must equal the name of the object created above.
  AddKeys(MakeCornerClose(p, [] { if (Board_UIs* b = Board_UIs::Instance()) b->CloseBoard("BoardProfile"); }),
          kBackKeys);
  // Shorter than the panel by 88 and moved down by 34, which keeps 78 free at the top for the
  // title, whose area ends at 66, and 10 at the bottom.
  auto* body = Anchored("Body", p, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -34}, {-20, -88});
  auto* split = body->gameObject()->AddComponent<ui::SplitLayoutGroup>();
  split->sideBySideAspect = 1.2f;
  // The share of the first child. Own is therefore created before Side; swapping them would give
  // the larger part to the backup panel.
  split->firstFraction = 0.62f;
  split->spacing = 8;
  Transform* own = MakeRect("Own", body->transform(), {0, 0}, {700, 580})->transform();
  Transform* side = MakeRect("Side", body->transform(), {0, 0}, {400, 420})->transform();

  // The board and the table share this view: the name field and the flag made inside it are also
  // passed to BoardProfile below.
  ProfileTable* table = BuildProfileTable(own, {0, 0}, {680, 560}, true);
  profile->profileTable = table;
  profile->playerNameInputField = table->playerNameText;
  profile->flag = table->flag;
  // A tap on the flag opens the country list.
  GameObject* countries = BuildNationalPopup(&board->transform());
  auto* flagButton = table->flag->gameObject()->AddComponent<ui::Button>();
  // The icon is the graphic the button listens through, so it has to receive the pointer for the
  // tap to arrive.
  table->flag->icon->raycastTarget = true;
  flagButton->targetGraphic = table->flag->icon;
  flagButton->onClick.Add([countries] { countries->SetActive(true); });

  // The backup panel: its date and id, then its two buttons.
  auto* backup = MakeImage("BackupTable", side, {0, 50}, {360, 300}, "rounded_panel", Color::FromBytes(56, 70, 118));
  auto* backupTable = backup->gameObject()->AddComponent<BackupTable>();
  Transform* t = backup->transform();
  backupTable->dateText = Centered(MakeLabel("Date", t, {0, 100}, {340, 60}, "", 22, palette::text));
  backupTable->idText = Centered(MakeLabel("Id", t, {0, 40}, {340, 50}, "", 18, Color{1, 1, 1, 0.7f}));
  MakeButton("ButtonBackup", t, {0, -40}, {260, 64}, "ui_button", palette::ok, Text("profile_backup"), 26,
             [backupTable] { backupTable->Backup(); });
  MakeButton("ButtonRecover", t, {0, -112}, {260, 64}, "ui_button", palette::blue, Text("profile_recover"), 26,
             [backupTable] { backupTable->Recover(); });

  // The gift code board is built after this one, so the button keeps only its name and finds it
  // through Board_UIs when pressed.
  MakeButton("ButtonGiftCode", side, {0, -150}, {300, 72}, "ui_button", palette::blue, Text("giftcode_title"), 26, [] {
    if (Board_UIs* boardUis = Board_UIs::Instance()) boardUis->OpenBoard("BoardGiftCode");
  });
}

// The field and the confirm button both lead to BoardGiftCode: it reads the input through
// inputField, and GetCode runs on a press or on one of the main keys.
void BuildGiftCodeBoard(Transform* boards) {
  GameObject* board = MakeStretched("BoardGiftCode", boards)->gameObject();
  auto* gift = board->AddComponent<BoardGiftCode>();
  Transform* p = MakeBoardPanel(board, {700, 420}, Text("giftcode_title"));
  auto* box = MakeImage("InputField", p, {0, 30}, {560, 84}, "rounded_panel", Color::FromBytes(18, 22, 40));
  auto* field = box->gameObject()->AddComponent<ui::InputField>();
  field->characterLimit = 64;
  field->textComponent = Centered(MakeLabel("Text", box->transform(), {0, 0}, {530, 70}, "", 30, Color::white()));
  // Has the same rect as the typed text, because the field shows one in place of the other: this
  // hint while it is empty, the text once something is typed.
  field->placeholder =
      Centered(MakeLabel("Placeholder", box->transform(), {0, 0}, {530, 70}, Text("giftcode_enter"), 28,
                         Color{1, 1, 1, 0.4f}));
  gift->inputField = field;
  auto* confirm = MakeButton("ButtonConfirm", p, {0, -110}, {280, 80}, "ui_button", palette::ok, Text("giftcode_confirm"),
                             32, [gift] { gift->GetCode(); });
  AddKeys(confirm, kMainKeys);
  board->SetActive(false);
}

}  // namespace

void BuildOnlineBoards(Transform* boards) {
  BuildProfileBoard(boards);
  BuildGiftCodeBoard(boards);
}

void BuildProfilePopup(Transform* popups) {
  // The object takes its name from the class's own constant, so code that searches for the popup
  // by that constant finds it.
  auto* root = MakeStretched(PopupProfilePlayer::popupName, popups)->gameObject();
  root->AddComponent<ui::Image>()->color(palette::dim);
  auto* frame = MakeImage("Frame", &root->transform(), {0, 0}, {710, 660}, "ui_panel", palette::panel);
  Transform* f = frame->transform();
  auto* popup = root->AddComponent<PopupProfilePlayer>();
  // The table is 560 high in a frame of 660 and sits 30 lower than the centre, which leaves 80
  // above it and 20 below. The close button needs 74 of the upper space (10 + 64).
  popup->table = BuildProfileTable(f, {0, -30}, {680, 560}, false);
  AddKeys(MakeCornerClose(f, [root] { root->SetActive(false); }), kBackKeys);
  root->SetActive(false);
}

void BuildMoreGamePanel(Transform* parent) {
  auto* root = MakeStretched("MoreGame", parent);
  GameObject* panelObject = root->gameObject();
  // Switched off before anything is added, so the pager and the carousel get their references
  // before they first wake.
  panelObject->SetActive(false);
  panelObject->AddComponent<ui::Image>()->color(palette::dim);
  auto* frame = MakeImage("Frame", root->transform(), {0, 0}, {680, 460}, "ui_panel", palette::panel);
  Transform* f = frame->transform();
  Centered(MakeLabel("Title", f, {0, 190}, {600, 56}, "<b>" + Text("moregame_title") + "</b>", 36, palette::gold));
  auto* view = MakeRect("Pager", f, {0, -10}, {600, 300});
  // Clips the banners to the pager, so the pages to the left and right of the current one stay
  // hidden.
  view->gameObject()->AddComponent<ui::RectMask2D>();
  // The row places each banner from its own top left corner, which hangs at the
  // view's centre: a page's own position, negated, brings the page into view.
  auto* content = MakeRect("Content", view->transform(), {0, 0}, {600, 300});
  content->pivot({0, 1});
  // Half the view's width to the left and half its height up, so at the start the content covers
  // the 600 by 300 view exactly and the row begins at its left edge.
  content->anchoredPosition({-300, 150});
  auto* row = content->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
  row->childAlignment = ui::Alignment::MiddleLeft;
  auto* dots = MakeRect("PageNode", f, {0, -190}, {200, 20});
  auto* dotRow = dots->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
  dotRow->spacing = 8;
  dotRow->childAlignment = ui::Alignment::MiddleCenter;
  // Gets the template for its dots here; the same component is fetched again below, so that the
  // snap can tell it about pages.
  dots->gameObject()->AddComponent<moreGame::PageNode>()->nodeSource = engine::Templates::Find("PageDot");
  auto* snap = view->gameObject()->AddComponent<moreGame::ScrollRectSnap>();
  snap->content = content;
  snap->pageNode = dots->gameObject()->GetComponent<moreGame::PageNode>();
  auto* loading = MakeLabel("Loading", f, {0, -10}, {300, 60}, "...", 44, palette::text);
  // Made after the pager and therefore drawn over it; without rays it does not stop a drag on the
  // banners.
  Centered(loading)->raycastTarget = false;

  auto* carousel = panelObject->AddComponent<moreGame::KordaneMoreGame>();
  carousel->bannerItemSource = engine::Templates::Find("BannerItem");
  // The same object that the snap moves, so banners added here become its pages. Giving the two
  // different parents would leave the snap paging over nothing.
  carousel->bannerItemParent = content->transform();
  // Handed over so that the carousel can hide the dots of "..." once it has something to show.
  carousel->loadingObj = loading->gameObject();
  carousel->snap = snap;
  MakeButton("ButtonClose", f, {306, 196}, {64, 64}, "ui_button", palette::cancel, "X", 30,
             [panelObject] { panelObject->SetActive(false); });
}

}  // namespace scenes
