/*
 * Simulates an advert service in memory, driven by a clock and Poll. Each format has one slot that
 * goes from Empty to Loading to Ready, and back to Empty when it is shown or gets no fill; at most
 * one advert is on screen at a time. Results do not reach the listener directly: they are queued
 * as events, which Poll delivers in order as its last step. Without regular polling no load
 * finishes and the listener hears nothing.
 */
#include "engine/services/AdMediationStandIn.h"

#include "engine/core/Log.h"

namespace engine {

const char* AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Rewarded:
      return "REWARDED";
    case AdFormat::Interstitial:
      return "INTER";
    case AdFormat::AppOpen:
      return "APPOPEN";
  }
  return "?";
}

// Without a clock it makes and owns a SteadyClock; a clock passed in must outlive this object. A
// seed of 0 counts as 1.
AdMediationStandIn::AdMediationStandIn(AdStandInSettings settings, const IClock* clock)
    : settings_(std::move(settings)), clock_(clock), rng_(settings_.seed ? settings_.seed : 1) {
  if (!clock_) {
    ownClock_ = std::make_unique<SteadyClock>();
    clock_ = ownClock_.get();
  }
}

bool AdMediationStandIn::DrawFill() {
  // splitmix64: enough for a fill chance, and the same on every platform.
  std::uint64_t z = (rng_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  z ^= z >> 31;
  // The top 53 bits divided by 2^53 give a value from 0 up to but not including 1, so a rate of 1
  // always fills and a rate of 0 never does.
  const double unit = static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
  return unit < settings_.fillRate;
}

// Callers that come while it runs share one task, which Poll ends. After a failure that task is
// dropped and the next call starts a new one.
Task<Unit> AdMediationStandIn::Initialize() {
  if (initialized_) return Task<Unit>::FromResult({});
  if (!initTask_) {
    initTask_ = Task<Unit>();
    initDoneAt_ = clock_->Now() + settings_.initSeconds;
  }
  return *initTask_;
}

void AdMediationStandIn::Load(AdFormat format) {
  Slot& slot = SlotOf(format);
  if (!initialized_) {
    // Queued, so that the failure arrives from a Poll and not from inside the caller's own Load.
    events_.push_back([this, format] {
      if (listener_.loadFailed) listener_.loadFailed(format, "not initialised");
    });
    return;
  }
  if (slot.state != SlotState::Empty) return;  // already loading or loaded
  slot.state = SlotState::Loading;
  slot.loadDoneAt = clock_->Now() + settings_.loadSeconds;
  // The outcome is fixed when the load starts, so a later SetFillRate does not touch it. A
  // scripted fill makes no draw and leaves the random sequence where it was.
  if (!slot.scriptedFills.empty()) {
    slot.willFill = slot.scriptedFills.front();
    slot.scriptedFills.pop_front();
  } else {
    slot.willFill = DrawFill();
  }
}

bool AdMediationStandIn::IsReady(AdFormat format) const { return SlotOf(format).state == SlotState::Ready; }

void AdMediationStandIn::Show(AdFormat format, const std::string& placement) {
  Slot& slot = SlotOf(format);
  std::optional<std::string> error;
  if (display_) error = "another advert is on screen";
  else if (slot.state != SlotState::Ready) error = "no advert loaded";
  else if (slot.showError) error = std::move(slot.showError);
  // A moved-from optional still holds a value, so without this reset the next show would fail too.
  slot.showError.reset();
  if (error) {
    // When another advert is on screen, a loaded one stays Ready and can be shown later.
    if (slot.state == SlotState::Ready && !display_) slot.state = SlotState::Empty;  // a failed display uses it up
    events_.push_back([this, format, e = *error] {
      if (listener_.displayFailed) listener_.displayFailed(format, e);
    });
    return;
  }
  // Emptied now, so the next advert of this format can load while this one is on screen.
  slot.state = SlotState::Empty;
  display_ = Display{{format, placement, settings_.showSeconds}, clock_->Now() + settings_.showSeconds};
  Log::Info(std::string("advert stand-in: showing ") + AdFormatName(format) + " at '" + placement + "'");
  // Runs at once, inside Show, unlike the listener's events.
  if (showHook_) showHook_(display_->info);
  AdRevenue revenue{"stand-in", std::string("stand-in-") + AdFormatName(format), format, placement,
                    settings_.revenuePerImpression, "USD"};
  events_.push_back([this, revenue] {
    if (listener_.revenuePaid) listener_.revenuePaid(revenue);
  });
}

std::optional<AdShowing> AdMediationStandIn::Showing() const {
  if (!display_) return std::nullopt;
  AdShowing info = display_->info;
  const double left = display_->endsAt - clock_->Now();
  // Stays at 0 between the end time and the Poll that removes the advert.
  info.remainingSeconds = left > 0 ? left : 0;
  return info;
}

void AdMediationStandIn::CloseShowing() {
  // An advert whose time has run out counts as completed even if no Poll has noticed it yet.
  if (display_) EndDisplay(clock_->Now() >= display_->endsAt);
}

void AdMediationStandIn::EndDisplay(bool completed) {
  const AdFormat format = display_->info.format;
  display_.reset();
  // The reward is queued ahead of hidden, so a listener already has it when it learns that the
  // advert is gone.
  if (completed && format == AdFormat::Rewarded) {
    events_.push_back([this, format, reward = settings_.reward] {
      if (listener_.rewardReceived) listener_.rewardReceived(format, reward);
    });
  }
  events_.push_back([this, format] {
    if (listener_.hidden) listener_.hidden(format);
  });
}

void AdMediationStandIn::ScriptNextLoads(AdFormat format, std::initializer_list<bool> fills) {
  auto& queue = SlotOf(format).scriptedFills;
  queue.insert(queue.end(), fills.begin(), fills.end());
}

void AdMediationStandIn::FailNextShow(AdFormat format, std::string error) { SlotOf(format).showError = std::move(error); }

void AdMediationStandIn::Poll() {
  const double now = clock_->Now();
  if (initTask_ && now >= initDoneAt_) {
    Task<Unit> task = *initTask_;
    // The member is cleared, and the flag set on success, before the task ends, so code woken by
    // it sees the final state.
    initTask_.reset();
    if (initError_.empty()) {
      initialized_ = true;
      task.Complete();
    } else {
      task.Fail("advert stand-in: " + initError_);
    }
  }
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    Slot& slot = slots_[i];
    if (slot.state != SlotState::Loading || now < slot.loadDoneAt) continue;
    // slots_ is indexed by the value of AdFormat, so the cast gives the format back; a further
    // format would need a larger array.
    const auto format = static_cast<AdFormat>(i);
    slot.state = slot.willFill ? SlotState::Ready : SlotState::Empty;
    if (slot.willFill) {
      events_.push_back([this, format] {
        if (listener_.loaded) listener_.loaded(format);
      });
    } else {
      events_.push_back([this, format] {
        if (listener_.loadFailed) listener_.loadFailed(format, "no fill");
      });
    }
  }
  if (display_ && now >= display_->endsAt) EndDisplay(true);
  Deliver();
}

void AdMediationStandIn::Deliver() {
  // Only the events queued so far; those a listener causes wait for the next poll.
  std::size_t count = events_.size();
  // Each event leaves the queue before it runs, so a listener may call Load or Show. The empty
  // check covers a listener that calls Poll itself and so drains events counted here.
  while (count-- > 0 && !events_.empty()) {
    auto event = std::move(events_.front());
    events_.pop_front();
    event();
  }
}

}  // namespace engine
