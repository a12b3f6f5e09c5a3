#pragma once
// Advertising mediation: rewarded, interstitial and app-open adverts. Load,
// ask whether one is ready, show it. Every event reaches the listener from
// Poll, on the main thread, never from inside Load or Show.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Task.h"
#include "engine/services/Pollable.h"

namespace engine {

enum class AdFormat { Rewarded, Interstitial, AppOpen };

const char* AdFormatName(AdFormat format);  // "REWARDED", "INTER", "APPOPEN"

struct AdRevenue {
  std::string networkName;
  std::string adUnitId;
  AdFormat format = AdFormat::Rewarded;
  std::string placement;
  double value = 0.0;  // in `currency`
  std::string currency = "USD";
};

struct AdReward {
  std::string label;
  int amount = 0;
};

struct AdListener {
  std::function<void(AdFormat)> loaded;
  std::function<void(AdFormat, const std::string& error)> loadFailed;
  std::function<void(AdFormat, const std::string& error)> displayFailed;
  std::function<void(AdFormat)> hidden;
  std::function<void(AdFormat, const AdReward&)> rewardReceived;
  std::function<void(const AdRevenue&)> revenuePaid;
};

// The advert on screen, for whoever draws it.
struct AdShowing {
  AdFormat format = AdFormat::Rewarded;
  std::string placement;
  double remainingSeconds = 0.0;
};

class IAdMediation : public Pollable {
 public:
  virtual Task<Unit> Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual void SetListener(AdListener listener) = 0;
  virtual void Load(AdFormat format) = 0;
  virtual bool IsReady(AdFormat format) const = 0;
  virtual void Show(AdFormat format, const std::string& placement = {}) = 0;
  virtual std::optional<AdShowing> Showing() const = 0;
};

}  // namespace engine
