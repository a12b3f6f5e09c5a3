#pragma once
// The sign-in flow of every online feature: busy indicator, sign-in, and on
// failure the confirm "notice_signIn", whose OK tries again (as often as the
// player likes) and whose cancel gives up.
#include <functional>

class GameService {
 public:
  // Either action may be empty. Success runs onSuccess, then posts
  // ServiceChanged with true.
  static void SignInService(std::function<void()> onSuccess, std::function<void()> onFail);
};
