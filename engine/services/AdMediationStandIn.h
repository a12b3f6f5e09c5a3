#pragma once
// The advertising stand-in. A load fills after `loadSeconds` with the fill
// rate's chance (or as scripted); a shown advert stays on screen for
// `showSeconds`, during which Showing() tells what to draw and how long is left,
// then the reward (rewarded adverts) and "hidden" follow. The revenue event
// comes when the advert appears. A shown advert is used up: load again.
//
// Fill draws use the stand-in's own seeded sequence, not the game's random
// source, so that adverts never shift the game's draws.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/services/IAdMediation.h"

namespace engine {

struct AdStandInSettings {
  double initSeconds = 0.0;  // Initialize ends on the first poll after this
  double loadSeconds = 1.0;
  double showSeconds = 3.0;
  double fillRate = 1.0;
  std::uint64_t seed = 1;
  double revenuePerImpression = 0.01;
  AdReward reward{"reward", 1};
};

class AdMediationStandIn : public IAdMediation {
 public:
  explicit AdMediationStandIn(AdStandInSettings settings = {}, const IClock* clock = nullptr);

  Task<Unit> Initialize() override;
  bool IsInitialized() const override { return initialized_; }
  void SetListener(AdListener listener) override { listener_ = std::move(listener); }
  void Load(AdFormat format) override;
  bool IsReady(AdFormat format) const override;
  void Show(AdFormat format, const std::string& placement = {}) override;
  std::optional<AdShowing> Showing() const override;
  void Poll() override;

  // Called once when an advert appears, for the layer that draws it.
  void SetShowHook(std::function<void(const AdShowing&)> hook) { showHook_ = std::move(hook); }
  // Ends the advert on screen now (the player closed it). A rewarded advert
  // closed before its time gives no reward.
  void CloseShowing();

  // Scripting for tests: the next loads of a format fill or not, regardless of
  // the fill rate; the next show of a format fails with `error`.
  void ScriptNextLoads(AdFormat format, std::initializer_list<bool> fills);
  void FailNextShow(AdFormat format, std::string error);
  void SetFillRate(double rate) { settings_.fillRate = rate; }
  void FailInitialize(std::string error) { initError_ = std::move(error); }

 private:
  enum class SlotState { Empty, Loading, Ready };
  struct Slot {
    SlotState state = SlotState::Empty;
    double loadDoneAt = 0.0;
    bool willFill = false;
    std::deque<bool> scriptedFills;
    std::optional<std::string> showError;
  };
  struct Display {
    AdShowing info;
    double endsAt = 0.0;
  };

  Slot& SlotOf(AdFormat f) { return slots_[static_cast<std::size_t>(f)]; }
  const Slot& SlotOf(AdFormat f) const { return slots_[static_cast<std::size_t>(f)]; }
  bool DrawFill();
  void EndDisplay(bool completed);
  void Deliver();

  AdStandInSettings settings_;
  std::unique_ptr<IClock> ownClock_;
  const IClock* clock_;
  AdListener listener_;
  std::function<void(const AdShowing&)> showHook_;
  std::array<Slot, 3> slots_{};
  std::optional<Display> display_;
  std::optional<Task<Unit>> initTask_;
  double initDoneAt_ = 0.0;
  std::string initError_;
  bool initialized_ = false;
  std::uint64_t rng_;
  std::deque<std::function<void()>> events_;
};

}  // namespace engine
