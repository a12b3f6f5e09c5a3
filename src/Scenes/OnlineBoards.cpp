#include "Scenes/OnlineBoards.h"

#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>
#include <engine/ui/InputField.h>
#include <engine/ui/Layout.h>
#include <engine/ui/Canvas.h>

#include "GameMenu/Boards/BoardGiftCode/BoardGiftCode.h"
#include "GameMenu/Boards/BoardProfile/BoardProfile.h"
#include "KordaneMoreGame/KordaneMoreGame.h"
#include "KordaneMoreGame/PageNode.h"
#include "KordaneMoreGame/ScrollRectSnap.h"
#include "Scenes/MenuBuild.h"
#include "Scenes/SceneUi.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/Others/Backup/BackupTable.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
namespace ui = engine::ui;

namespace scenes {
namespace {

void BuildProfileBoard(Transform* boards) {
  GameObject* board = MakeStretched("BoardProfile", boards)->gameObject();
  // Closed while it is built: the backup panel asks the cloud for its date
  // (signing in first) each time it shows, never while the scene loads.
  board->SetActive(false);
  board->AddComponent<BoardProfile>();
  Transform* p = MakeBoardPanel(board, {760, 520}, Text("profile_title"));

  // The backup panel: its date and id, then its two buttons.
  auto* backup = MakeImage("BackupTable", p, {0, 20}, {680, 250}, "rounded_panel", Color::FromBytes(56, 70, 118));
  auto* table = backup->gameObject()->AddComponent<BackupTable>();
  Transform* t = backup->transform();
  table->dateText = Centered(MakeLabel("Date", t, {0, 80}, {640, 44}, "", 26, palette::text));
  table->idText = Centered(MakeLabel("Id", t, {0, 30}, {640, 40}, "", 22, Color{1, 1, 1, 0.7f}));
  MakeButton("ButtonBackup", t, {-160, -60}, {260, 76}, "ui_button", palette::ok, Text("profile_backup"), 28,
             [table] { table->Backup(); });
  MakeButton("ButtonRecover", t, {160, -60}, {260, 76}, "ui_button", palette::blue, Text("profile_recover"), 28,
             [table] { table->Recover(); });

  MakeButton("ButtonGiftCode", p, {0, -180}, {300, 72}, "ui_button", palette::blue, Text("giftcode_title"), 26, [] {
    if (Board_UIs* boardUis = Board_UIs::Instance()) boardUis->OpenBoard("BoardGiftCode");
  });
}

void BuildGiftCodeBoard(Transform* boards) {
  GameObject* board = MakeStretched("BoardGiftCode", boards)->gameObject();
  auto* gift = board->AddComponent<BoardGiftCode>();
  Transform* p = MakeBoardPanel(board, {700, 420}, Text("giftcode_title"));
  auto* box = MakeImage("InputField", p, {0, 30}, {560, 84}, "rounded_panel", Color::FromBytes(18, 22, 40));
  auto* field = box->gameObject()->AddComponent<ui::InputField>();
  field->characterLimit = 64;
  field->textComponent = Centered(MakeLabel("Text", box->transform(), {0, 0}, {530, 70}, "", 30, Color::white()));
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

void BuildMoreGamePanel(Transform* parent) {
  auto* root = MakeStretched("MoreGame", parent);
  GameObject* panelObject = root->gameObject();
  panelObject->SetActive(false);
  panelObject->AddComponent<ui::Image>()->color(palette::dim);
  auto* frame = MakeImage("Frame", root->transform(), {0, 0}, {680, 460}, "ui_panel", palette::panel);
  Transform* f = frame->transform();
  Centered(MakeLabel("Title", f, {0, 190}, {600, 56}, "<b>" + Text("moregame_title") + "</b>", 36, palette::gold));
  auto* view = MakeRect("Pager", f, {0, -10}, {600, 300});
  view->gameObject()->AddComponent<ui::RectMask2D>();
  // The row places each banner from its own top left corner, which hangs at the
  // view's centre: a page's own position, negated, brings the page into view.
  auto* content = MakeRect("Content", view->transform(), {0, 0}, {600, 300});
  content->pivot({0, 1});
  content->anchoredPosition({-300, 150});
  auto* row = content->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
  row->childAlignment = ui::Alignment::MiddleLeft;
  auto* dots = MakeRect("PageNode", f, {0, -190}, {200, 20});
  auto* dotRow = dots->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
  dotRow->spacing = 8;
  dotRow->childAlignment = ui::Alignment::MiddleCenter;
  dots->gameObject()->AddComponent<moreGame::PageNode>()->nodeSource = engine::Templates::Find("PageDot");
  auto* snap = view->gameObject()->AddComponent<moreGame::ScrollRectSnap>();
  snap->content = content;
  snap->pageNode = dots->gameObject()->GetComponent<moreGame::PageNode>();
  auto* loading = MakeLabel("Loading", f, {0, -10}, {300, 60}, "...", 44, palette::text);
  Centered(loading)->raycastTarget = false;

  auto* carousel = panelObject->AddComponent<moreGame::KordaneMoreGame>();
  carousel->bannerItemSource = engine::Templates::Find("BannerItem");
  carousel->bannerItemParent = content->transform();
  carousel->loadingObj = loading->gameObject();
  carousel->snap = snap;
  MakeButton("ButtonClose", f, {306, 196}, {64, 64}, "ui_button", palette::cancel, "X", 30,
             [panelObject] { panelObject->SetActive(false); });
}

}  // namespace scenes
