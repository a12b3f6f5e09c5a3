#include "Shares/Advertisment/AdsManager/AdsManager.h"

#include <cstdio>
#include <string>

#include <engine/core/Log.h>
#include <engine/core/StaticState.h>
#include <engine/scene/Engine.h>
#include <engine/scene/GameObject.h>
#include <engine/services/AdMediationStandIn.h>
#include <engine/services/AttributionStandIn.h>
#include <engine/services/ServicePump.h>

#include "Scripts/Others/EventDispatcher.h"
#include "Scripts/Others/GameAnalytics.h"
#include "Scripts/Others/WaitTask.h"
#include "Shares/Advertisment/AdsManager/AdsManagerID.h"
#include "Shares/Advertisment/AdsManager/AdsStandInBoard.h"

using engine::AdFormat;

namespace {
// A function-local static is built on first use, so the slot does not depend on the order of
// static initialisation across sources.
std::shared_ptr<engine::IAdMediation>& MediationSlot() {
  static std::shared_ptr<engine::IAdMediation> mediation;
  return mediation;
}
std::shared_ptr<engine::IAttribution>& AttributionSlot() {
  static std::shared_ptr<engine::IAttribution> attribution;
  return attribution;
}

// Null when no engine is running or it has no pump yet, so callers must test the result.
engine::ServicePump* CurrentPump() {
  if (!engine::Engine::HasCurrent()) return nullptr;
  return engine::Engine::Current().GetSystem<engine::ServicePump>();
}

// The stand-in made here runs on the engine's clock, so it is dropped with the
// manager (at the end of that engine's run) and made again for the next one.
bool g_madeStandIn = false;

std::shared_ptr<engine::IAdMediation> MakeStandIn() {
  g_madeStandIn = true;
  return std::make_shared<engine::AdMediationStandIn>(engine::AdStandInSettings{}, &engine::Engine::Current().clock());
}

// The enumeration's value is the index into reload_, so a new format needs a slot there.
std::size_t Index(AdFormat format) { return static_cast<std::size_t>(format); }

// Rewarded leaves the switch for the last return, which also covers a value outside the
// enumeration.
const std::string& UnitId(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return AdsManagerID::interstitialUnitId();
    case AdFormat::AppOpen:
      return AdsManagerID::appOpenUnitId();
    case AdFormat::Rewarded:
      break;
  }
  return AdsManagerID::rewardedUnitId();
}
}  // namespace

// ---------------------------------------------------------------- services

void AdsManager::UseMediation(std::shared_ptr<engine::IAdMediation> mediation) {
  // The pump is given a raw pointer, so the old mediation must leave it before the slot lets go of
  // the object.
  if (MediationSlot())
    if (engine::ServicePump* pump = CurrentPump()) pump->Remove(MediationSlot().get());
  MediationSlot() = std::move(mediation);
  // Marks the new mediation as not made here, so that OnDestroy leaves it in its slot.
  g_madeStandIn = false;
  // The new mediation was not added to the pump, so OnDestroy has nothing to remove.
  if (AdsManager* m = Instance()) m->pumped_ = false;
}

void AdsManager::UseAttribution(std::shared_ptr<engine::IAttribution> attribution) {
  AttributionSlot() = std::move(attribution);
}

engine::IAdMediation& AdsManager::Mediation() {
  auto& mediation = MediationSlot();
  if (!mediation) mediation = MakeStandIn();
  return *mediation;
}

engine::IAttribution& AdsManager::Attribution() {
  auto& attribution = AttributionSlot();
  if (!attribution) attribution = std::make_shared<engine::AttributionStandIn>();
  return *attribution;
}

// ---------------------------------------------------------------- start

void AdsManager::CreateInstance() { EnsureInstance("AdsManager-System"); }

void AdsManager::OnCreate() {
  PersistentSingleton::OnCreate();
  if (IsDuplicate()) return;
  if (dynamic_cast<engine::AdMediationStandIn*>(&Mediation()))
    engine::GameObject::Create("AdvertBoard", transform())->AddComponent<AdsStandInBoard>();
}

void AdsManager::OnStart() {
  if (IsDuplicate()) return;
  engine::Engine& e = engine::Engine::Current();
  engine::ServicePump* pump = e.GetSystem<engine::ServicePump>();
  if (!pump) pump = &e.AddSystem<engine::ServicePump>();
  pump->Add(&Mediation());
  pumped_ = true;
  engine::Log::Info("advert mediation: initialising");
  engine::Task<engine::Unit> init = Mediation().Initialize();
  // The routine takes its values as parameters because a coroutine copies those into its frame.
  // Captures would belong to the temporary lambda, which is gone once the routine first suspends.
  StartRoutine([](AdsManager* self, engine::Task<engine::Unit> task) -> engine::Routine {
    co_await WaitTask(task);
    // When initialisation fails, no listener is set and no advert is loaded; the error is only
    // logged.
    if (task.IsCompleted())
      self->OnInitialized();
    else
      engine::Log::Error("advert mediation did not initialise: " + task.Error());
  }(this, init));
  Attribution();  // the attribution service's revenue tracking starts with the manager
}

void AdsManager::OnDestroy() {
  // A duplicate must not touch the slots, which belong to the manager that stays.
  if (IsDuplicate()) return;
  if (pumped_)
    if (engine::ServicePump* pump = CurrentPump()) pump->Remove(MediationSlot().get());
  pumped_ = false;
  if (g_madeStandIn) {
    MediationSlot().reset();
    g_madeStandIn = false;
  }
  PersistentSingleton::OnDestroy();
}

void AdsManager::OnInitialized() {
  engine::AdListener listener;
  listener.loaded = [this](AdFormat f) { OnLoaded(f); };
  listener.loadFailed = [this](AdFormat f, const std::string& error) {
    engine::Log::Debug(std::string("advert load failed (") + engine::AdFormatName(f) + "): " + error);
    OnLoadFailed(f);
  };
  listener.displayFailed = [this](AdFormat f, const std::string& error) {
    engine::Log::Debug(std::string("advert display failed (") + engine::AdFormatName(f) + "): " + error);
    OnDisplayFailed(f);
  };
  listener.hidden = [this](AdFormat f) { OnHidden(f); };
  listener.rewardReceived = [this](AdFormat, const engine::AdReward&) { OnRewardReceived(); };
  listener.revenuePaid = [this](const engine::AdRevenue& r) { OnRevenuePaid(r); };
  // Set before the first loads, so that none of their results is missed.
  Mediation().SetListener(std::move(listener));
  LoadRewardedAd();
  LoadInterstitialAd();
  LoadAppOpenAd();
}

// ---------------------------------------------------------------- requests

bool AdsManager::IsReady(AdFormat format) {
  engine::IAdMediation& m = Mediation();
  // IsInitialized is asked first, so before initialisation the answer is false without asking
  // about the format.
  return m.IsInitialized() && m.IsReady(format);
}
bool AdsManager::IsReadyRewardedVideo() const { return IsReady(AdFormat::Rewarded); }
bool AdsManager::IsReadyInterstitialVideo() const { return IsReady(AdFormat::Interstitial); }
bool AdsManager::IsReadyAppOpenVideo() const { return IsReady(AdFormat::AppOpen); }

// Both callbacks are stored before Show, which may report back at once, and they replace those of
// the previous show. An earned reward calls onComplete(true), and the hidden event calls onClose.
// An advert closed without a reward calls onClose only, so callers must not wait for
// onComplete(false) in that case.
void AdsManager::ShowRewardedVideo(std::function<void(bool)> onComplete, std::function<void()> onClose) {
  onCompleteRewardedVideo = std::move(onComplete);
  onCloseRewardedVideo = std::move(onClose);
  Mediation().Show(AdFormat::Rewarded);
}
void AdsManager::ShowInterstitialVideo() { Mediation().Show(AdFormat::Interstitial); }
void AdsManager::ShowAppOpenVideo() { Mediation().Show(AdFormat::AppOpen); }

void AdsManager::Load(AdFormat format) {
  // Drops a retry still waiting for this format, so that it does not load a second time after this
  // request.
  StopRoutine(reload_[Index(format)]);
  reload_[Index(format)] = {};
  engine::Log::Debug(std::string("advert load starts: ") + engine::AdFormatName(format));
  engine::Log::Debug("advert unit: " + UnitId(format));
  Mediation().Load(format);
}
void AdsManager::LoadRewardedAd() { Load(AdFormat::Rewarded); }
void AdsManager::LoadInterstitialAd() { Load(AdFormat::Interstitial); }
void AdsManager::LoadAppOpenAd() { Load(AdFormat::AppOpen); }

bool AdsManager::IsReloading(AdFormat format) const { return reload_[Index(format)].IsRunning(); }

// The budget is the format's own counter, passed by reference. With 1 left, a failure lowers it to
// 0 and starts the wait; if that load fails too, nothing more is scheduled. OnLoaded refills it,
// while a new Load does not.
void AdsManager::RetryLoad(AdFormat format, int& budget) {
  // A failure that arrives while a retry is already waiting costs nothing from the budget.
  if (budget <= 0 || IsReloading(format)) return;
  --budget;
  reload_[Index(format)] = StartRoutine([](AdsManager* self, AdFormat f) -> engine::Routine {
    co_await engine::Wait::RealSeconds(kReloadDelaySeconds);
    // The handle is cleared first, because Load stops the routine in this slot, which would be the
    // one now running.
    self->reload_[Index(f)] = {};
    self->Load(f);
  }(this, format));
}

// Puts work off until the frame's end, out of the mediation's callback. The action is a parameter
// so that the coroutine's frame owns it while it waits.
void AdsManager::AtEndOfFrame(std::function<void()> action) {
  StartRoutine([](std::function<void()> fn) -> engine::Routine {
    co_await engine::Wait::EndOfFrame();
    fn();
  }(std::move(action)));
}

// ---------------------------------------------------------------- events

void AdsManager::OnLoaded(AdFormat format) {
  switch (format) {
    case AdFormat::Rewarded:
      countReloadReward = kReloadBudget;
      engine::Log::Debug("loaded");
      // Only rewarded adverts post this event; the other formats just refill their budget.
      EventDispatcher::PostEvent(EventID::AdsChanged);
      break;
    case AdFormat::Interstitial:
      countReloadInterstitial = kReloadBudget;
      engine::Log::Debug("interstitial loaded!");
      break;
    case AdFormat::AppOpen:
      countReloadAppOpen = kReloadBudget;
      engine::Log::Debug("appOpen loaded!");
      break;
  }
}

void AdsManager::OnLoadFailed(AdFormat format) {
  switch (format) {
    case AdFormat::Rewarded:
      engine::Log::Debug("fail load");
      // The budget and the waiting retry are looked at when the frame ends, not when the failure
      // is reported.
      AtEndOfFrame([this] { RetryLoad(AdFormat::Rewarded, countReloadReward); });
      break;
    case AdFormat::Interstitial:
      engine::Log::Debug("interstitial load failed!");
      RetryLoad(format, countReloadInterstitial);
      break;
    case AdFormat::AppOpen:
      engine::Log::Debug("appOpen load failed!");
      RetryLoad(format, countReloadAppOpen);
      break;
  }
}

void AdsManager::OnDisplayFailed(AdFormat format) {
  switch (format) {
    case AdFormat::Rewarded:
      engine::Log::Debug("fail show");
      // A failed display still completes with false and then closes, so a caller waiting for
      // either callback goes on. The next load comes last, after the callbacks and the event's
      // listeners have run.
      AtEndOfFrame([this] {
        CompleteRewarded(false);
        CloseRewarded();
        EventDispatcher::PostEvent(EventID::AdsChanged);
        LoadRewardedAd();
      });
      break;
    case AdFormat::Interstitial:
      engine::Log::Debug("interstitial display failed!");
      LoadInterstitialAd();
      break;
    case AdFormat::AppOpen:
      engine::Log::Debug("appOpen display failed!");
      LoadAppOpenAd();
      break;
  }
}

// Does not load the next advert, because this one may still be on screen; OnHidden does that.
void AdsManager::OnRewardReceived() {
  engine::Log::Debug("received rewarded");
  AtEndOfFrame([this] {
    CompleteRewarded(true);
    EventDispatcher::PostEvent(EventID::AdsChanged);
  });
}

void AdsManager::OnHidden(AdFormat format) {
  switch (format) {
    case AdFormat::Rewarded:
      engine::Log::Debug("hidden");
      // The caller's close handler runs before the next load starts.
      AtEndOfFrame([this] {
        CloseRewarded();
        LoadRewardedAd();
      });
      break;
    case AdFormat::Interstitial:
      engine::Log::Debug("interstitial hidden!");
      LoadInterstitialAd();
      break;
    case AdFormat::AppOpen:
      engine::Log::Debug("appOpen hidden!");
      LoadAppOpenAd();
      break;
  }
}

// App-open revenue is recorded at once, other formats at the end of the frame.
void AdsManager::OnRevenuePaid(const engine::AdRevenue& revenue) {
  if (revenue.format == AdFormat::AppOpen) {
    AnalyticsTracking(revenue);
    AttributionTracking(revenue);
    return;
  }
  // Captures a copy, because the reference is not sure to outlive the listener call.
  AtEndOfFrame([revenue] {
    AnalyticsTracking(revenue);
    AttributionTracking(revenue);
  });
}

// The callback is empty until a rewarded advert was requested with one, hence the test. It is not
// cleared after the call.
void AdsManager::CompleteRewarded(bool rewarded) {
  if (onCompleteRewardedVideo) onCompleteRewardedVideo(rewarded);
}

void AdsManager::CloseRewarded() {
  if (onCloseRewardedVideo) onCloseRewardedVideo();
}

// ---------------------------------------------------------------- revenue

void AdsManager::AnalyticsTracking(const engine::AdRevenue& revenue) {
  // A named local, so that the text outlives both events that use the parameters.
  const std::string format = engine::AdFormatName(revenue.format);
  const engine::AnalyticsParameter parameters[] = {
      {"ad_platform", AdsManagerID::mediationPlatform()},
      {"ad_source", revenue.networkName},
      {"ad_unit_name", revenue.adUnitId},
      {"ad_format", format},
      {"value", revenue.value},
      {"currency", "USD"},
  };
  GameAnalytics::LogEvent("ad_impression", parameters);
  // The same parameters go out a second time under a name of the format's own, so each format can
  // be counted alone.
  GameAnalytics::LogEvent("ad_impression_" + format, parameters);
}

void AdsManager::AttributionTracking(const engine::AdRevenue& revenue) {
  // Copied because the argument is const and the currency has to be set on the record.
  engine::AdRevenue record = revenue;
  record.currency = "USD";
  engine::IAttribution& attribution = Attribution();
  attribution.TrackAdRevenue(record);
  char value[32];
  // The event takes the value as text with four decimals: 0.01234 becomes "0.0123". snprintf cuts
  // off anything longer than the buffer instead of writing past it.
  std::snprintf(value, sizeof value, "%.4f", revenue.value);
  attribution.TrackEvent("ad_revenue", {
                                           {"ad_platform", AdsManagerID::mediationPlatform()},
                                           {"ad_source", revenue.networkName},
                                           {"ad_unit_name", revenue.adUnitId},
                                           {"ad_format", engine::AdFormatName(revenue.format)},
                                           {"value", value},
                                           {"currency", "USD"},
                                           {"country", revenue.placement},
                                           {"ad_unit", revenue.adUnitId},
                                           {"ad_type", engine::AdFormatName(revenue.format)},
                                           {"placement", revenue.placement},
                                       });
}

namespace {
[[maybe_unused]] const bool kJoined = engine::StaticState::Join("AdsManager", [] {
  AdsManager::UseMediation(nullptr);
  AdsManager::UseAttribution(nullptr);
});
}  // namespace
