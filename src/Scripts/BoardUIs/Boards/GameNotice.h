#pragma once
// Notices and confirms shown to the player, over the scene's shared popups.
#include <functional>
#include <string_view>

class GameNotice {
 public:
  static void PushNotice(std::string_view text);
  static void PushConfirm(std::string_view text, std::function<void()> callback, std::function<void()> cancel = {});
  static void PushNoticeCommingSoon();
  // Whether the shop is on screen; the menu installs it, and without one it never is.
  static void SetShopOpenQuery(std::function<bool()> query);
  // While the shop is on screen a plain notice; anywhere else a confirm whose OK opens "BoardShop".
  static void PushNoticeNotEnoughGold();
  static void PushNoticeNotEnoughGem();
  static void OpenBoardShop();
};
