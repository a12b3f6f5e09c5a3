#include "Scripts/BoardUIs/Boards/GameNotice.h"

#include <string>
#include <utility>

#include <engine/core/StaticState.h>

#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/BoardUIs/Popup_UIs.h"
#include "Scripts/BoardUIs/Boards/PopupConfirm.h"
#include "Scripts/BoardUIs/Boards/PopupNotice.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextIcon.h"

namespace {
std::function<bool()>& ShopOpenQuery() {
  static std::function<bool()> query;
  return query;
}

bool SceneHasShop() {
  const Board_UIs* b = Board_UIs::Instance();
  return b && b->GetBoard("BoardShop");
}

// The language texts take the icon as {0}. The confirm offers the way to the
// shop board; a scene without one (or with the shop tab already open) only
// tells the player, rather than offering an OK that leads nowhere.
void NotEnough(const char* key, const char* icon) {
  const std::string text = StringFormat::Format(language::LanguageManager::GetText(key), {icon});
  const auto& shopOpen = ShopOpenQuery();
  if ((shopOpen && shopOpen()) || !SceneHasShop())
    GameNotice::PushNotice(text);
  else
    GameNotice::PushConfirm(text, GameNotice::OpenBoardShop, nullptr);
}
}  // namespace

void GameNotice::SetShopOpenQuery(std::function<bool()> query) { ShopOpenQuery() = std::move(query); }

void GameNotice::PushNotice(std::string_view text) {
  if (auto* p = Popup_UIs::OpenPopup<PopupNotice>("NoticePopup")) p->Show(text);
}

void GameNotice::PushConfirm(std::string_view text, std::function<void()> callback, std::function<void()> cancel) {
  if (auto* p = Popup_UIs::OpenPopup<PopupConfirm>("ConfirmPopup")) p->Show(text, std::move(callback), std::move(cancel));
}

void GameNotice::PushNoticeCommingSoon() { PushNotice("Comming soon!\nThank you for wating!"); }

void GameNotice::PushNoticeNotEnoughGold() { NotEnough("notice_notEnoughGold", TextIcon::gold); }
void GameNotice::PushNoticeNotEnoughGem() { NotEnough("notice_notEnoughGem", TextIcon::gem); }

void GameNotice::OpenBoardShop() {
  if (Board_UIs* b = Board_UIs::Instance()) b->OpenBoard("BoardShop");
}

namespace {
[[maybe_unused]] const bool kJoined = engine::StaticState::Join("GameNotice", [] { GameNotice::SetShopOpenQuery(nullptr); });
}  // namespace
