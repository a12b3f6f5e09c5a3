#pragma once
// The real menu scene with taps, the advert stand-in (short loads and
// adverts) and the store stand-in, both scriptable, and the analytics log
// kept in memory.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include <engine/input/Input.h>
#include <engine/input/InputSystem.h>
#include <engine/scene/GameObject.h>
#include <engine/services/AdMediationStandIn.h>
#include <engine/services/IAnalytics.h>
#include <engine/services/StorePurchaseStandIn.h>
#include <engine/ui/Selectable.h>
#include <engine/ui/UiSystem.h>

#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/BoardUIs/Popup_UIs.h"
#include "Scripts/Others/GameAnalytics.h"
#include "Scripts/Others/ServiceManager.h"
#include "Scripts/Purchaser/GamePurchaser.h"
#include "Shares/Advertisment/AdsManager/AdsManager.h"
#include "game/GameMenu/MenuTaps.h"
#include "game/GameSceneFixture.h"

namespace gametest {

// Analytics events as they are logged.
class RecordingAnalytics : public engine::IAnalytics {
 public:
  void LogEvent(std::string_view name, std::span<const engine::AnalyticsParameter> parameters) override {
    std::string line(name);
    for (const auto& p : parameters)
      if (const auto* text = std::get_if<std::string>(&p.value)) line += " " + p.name + "=" + *text;
    events.push_back(line);
  }
  int Count(const std::string& line) const {
    int n = 0;
    for (const auto& e : events) n += e == line;
    return n;
  }
  std::vector<std::string> events;
};

class MenuCommerceFixture : public GameSceneFixture {
 public:
  void SetUp() override {
    GameSceneFixture::SetUp();
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>();
    eng().AddSystem<engine::InputSystem>();
    AddSystems(eng());
    eng().GetSystem<engine::ui::UiSystem>()->UseEngineInput();
    engine::AdStandInSettings settings;
    settings.loadSeconds = 0.1;
    settings.showSeconds = 0.2;
    ads = std::make_shared<engine::AdMediationStandIn>(settings, &eng().clock());
    AdsManager::UseMediation(ads);
    store = std::make_shared<engine::StorePurchaseStandIn>();
    GamePurchaser::UseStore(store);
    analytics = std::make_shared<RecordingAnalytics>();
    GameAnalytics::Use(analytics);
    ServiceManager::Device().SetInternetReachable(true);
  }
  void TearDown() override {
    engine::Input::Reset();
    AdsManager::UseMediation(nullptr);
    GamePurchaser::UseStore(nullptr);
    GameAnalytics::Use(nullptr);
    GameSceneFixture::TearDown();
  }
  // The menu, once its loading doors have opened and a rewarded video is ready.
  void OpenMenu() {
    ASSERT_TRUE(eng().LoadSceneNow("GameMenu"));
    Frames(90);
    ASSERT_TRUE(RunUntil([] { return AdsManager::Instance() && AdsManager::Instance()->IsReadyRewardedVideo(); }, 3));
  }
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  // The active object at `path` under one of the scene's roots.
  engine::GameObject* Find(const std::string& path) {
    for (engine::Transform* root : eng().ActiveScene()->RootTransforms())
      if (engine::Transform* t = root->Find(path); t && t->gameObject()->activeInHierarchy()) return t->gameObject();
    return nullptr;
  }
  void TapPath(const std::string& path) {
    engine::GameObject* o = Find(path);
    ASSERT_NE(o, nullptr) << path;
    Tap(*this, o);
    Frames(2);
  }
  // A tap that asks for a rewarded video, then the countdown and the advert to
  // their end and a video loaded again: whatever the video gives has come.
  void TapAndWatch(const std::string& path) { Watch([this, path] { TapPath(path); }); }
  // The same with the button pressed in code: for rows a scrolled list holds out of view.
  void PressAndWatch(const std::string& path) { Watch([this, path] { PressPath(path); }); }
  void PressPath(const std::string& path) {
    engine::GameObject* o = Find(path);
    ASSERT_NE(o, nullptr) << path;
    o->GetComponent<engine::ui::Button>()->Press();
    Frames(2);
  }
  void Watch(const std::function<void()>& ask) {
    ask();
    ASSERT_TRUE(RunUntil([this] { return !ads->Showing() && AdsManager::Instance()->IsReadyRewardedVideo() &&
                                         !Popup_UIs::IsPopupOpening("PopupAdsConfirm"); },
                         8));
    Frames(2);
  }
  // Frames until the store's answers have come.
  void Settle() { Frames(3); }
  engine::GameObject* Board(const std::string& name) { return Board_UIs::Instance()->GetBoard(name); }
  void Open(const std::string& board) {
    Board_UIs::Instance()->OpenBoard(board);
    Frames(2);
  }

  std::shared_ptr<engine::AdMediationStandIn> ads;
  std::shared_ptr<engine::StorePurchaseStandIn> store;
  std::shared_ptr<RecordingAnalytics> analytics;
};

}  // namespace gametest
