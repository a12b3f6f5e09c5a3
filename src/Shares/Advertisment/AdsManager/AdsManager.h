#pragma once
// The persistent advert manager over the mediation service: it initialises
// it, keeps one advert of each format loaded, retries failed loads, forwards
// the rewarded video's outcome and reports advert revenue to the analytics and
// attribution services.
//
// The mediation delivers its events from its Poll (the engine's service pump,
// at the start of a frame); the manager hands every outcome to its callers at
// the end of that frame.
//
// Failed loads retry after 10 s of real time, so a board that pauses the stage
// does not hold them up; each format has a budget of three retries that
// returns to three at every successful load. A shown advert that closes or
// fails to display is followed by a new load of its format.
#include <functional>
#include <memory>

#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/scene/Singleton.h>
#include <engine/services/IAdMediation.h>
#include <engine/services/IAttribution.h>

class AdsManager : public engine::PersistentSingleton<AdsManager> {
 public:
  static constexpr int kReloadBudget = 3;
  static constexpr float kReloadDelaySeconds = 10.0f;

  // Start-up hook: makes "AdsManager-System" unless the service exists.
  static void CreateInstance();

  // The services behind it; without them the first use makes the desktop
  // stand-ins (the mediation on the engine's real clock, which shows its
  // advert on a full-screen board).
  static void UseMediation(std::shared_ptr<engine::IAdMediation> mediation);
  static void UseAttribution(std::shared_ptr<engine::IAttribution> attribution);
  static engine::IAdMediation& Mediation();
  static engine::IAttribution& Attribution();

  int countReloadReward = kReloadBudget;
  int countReloadInterstitial = kReloadBudget;
  int countReloadAppOpen = kReloadBudget;
  // Set by each ShowRewardedVideo: completion (true: reward earned, false:
  // display failed), then close.
  std::function<void(bool)> onCompleteRewardedVideo;
  std::function<void()> onCloseRewardedVideo;

  void ShowRewardedVideo(std::function<void(bool)> onComplete, std::function<void()> onClose);
  bool IsReadyRewardedVideo() const;
  bool IsReadyInterstitialVideo() const;
  bool IsReadyAppOpenVideo() const;
  void ShowInterstitialVideo();
  void ShowAppOpenVideo();
  void LoadRewardedAd();
  void LoadInterstitialAd();
  void LoadAppOpenAd();

  // "ad_impression" and "ad_impression_<format>" to the analytics.
  static void AnalyticsTracking(const engine::AdRevenue& revenue);
  // The revenue record and the standard ad-revenue event to the attribution service.
  static void AttributionTracking(const engine::AdRevenue& revenue);

  // A retry of that format is waiting (tests and the developer overlay).
  bool IsReloading(engine::AdFormat format) const;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  static bool IsReady(engine::AdFormat format);
  void OnInitialized();
  void OnLoaded(engine::AdFormat format);
  void OnLoadFailed(engine::AdFormat format);
  void OnDisplayFailed(engine::AdFormat format);
  void OnHidden(engine::AdFormat format);
  void OnRewardReceived();
  void OnRevenuePaid(const engine::AdRevenue& revenue);
  void Load(engine::AdFormat format);
  void RetryLoad(engine::AdFormat format, int& budget);
  void AtEndOfFrame(std::function<void()> action);
  void CompleteRewarded(bool rewarded);
  void CloseRewarded();

  bool pumped_ = false;
  engine::RoutineHandle reload_[3];
};
