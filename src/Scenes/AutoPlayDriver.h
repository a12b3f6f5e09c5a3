#pragma once
// Plays a stage by itself for `game-app --autoplay`: switches the stage's
// test auto-play on (the hero drives, talent boards pick for themselves),
// answers the revive board (free revivals are taken, anything else declined),
// and once a result board opens prints the outcome as one JSON line and asks
// the app to quit.
#include <functional>
#include <string>

#include <engine/scene/Component.h>

class AutoPlayDriver : public engine::Component {
 public:
  // Called with the outcome line; the app prints it.
  std::function<void(const std::string&)> onResult;
  bool finished() const { return finished_; }

  // {"outcome": "victory" | "defeat", "stage", "time" (seconds), "kills", "level", "gold"}.
  static std::string ResultLine(bool victory);

 public:  // hooks
  void OnStart() override;
  void OnUpdate() override;

 private:
  bool finished_ = false;
};
