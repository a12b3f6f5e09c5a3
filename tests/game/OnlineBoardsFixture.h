#pragma once
// A GameSceneFixture for the online boards: signing in, the cloud tree by
// path, and what the scene's popups and busy overlay show.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "GameSceneFixture.h"
#include "Scripts/BoardUIs/Boards/GameLayout.h"
#include "Scripts/BoardUIs/Boards/PopupConfirm.h"
#include "Scripts/BoardUIs/Boards/PopupNotice.h"
#include "Scripts/BoardUIs/Popup_UIs.h"

namespace gametest {

class OnlineBoardsFixture : public GameSceneFixture {
 public:
  // Signs the games service's user in (a few frames).
  void SignIn() {
    bool done = false;
    ServiceManager::SignInService([&](bool) { done = true; });
    Frames(3);
    ASSERT_TRUE(done && ServiceManager::IsSignInService());
  }
  void Put(const std::string& path, const nlohmann::json& value) {
    tree->Data().Set(engine::CloudPath::Parse(path).value(), value);
  }
  std::optional<nlohmann::json> Cloud(const std::string& path) {
    return tree->Data().Get(engine::CloudPath::Parse(path).value());
  }
  PopupConfirm* Confirm() {
    auto* o = Popup_UIs::Instance()->Find("ConfirmPopup");
    return o && o->activeSelf() ? o->GetComponent<PopupConfirm>() : nullptr;
  }
  // The notice on screen, which is then closed; empty when there is none.
  std::string Notice() {
    auto* o = Popup_UIs::Instance()->Find("NoticePopup");
    if (!o || !o->activeSelf()) return {};
    std::string text = o->GetComponent<PopupNotice>()->describeText->text();
    o->SetActive(false);
    return text;
  }
  bool Busy() { return GameLayout::Instance()->process->activeSelf(); }
};

}  // namespace gametest
