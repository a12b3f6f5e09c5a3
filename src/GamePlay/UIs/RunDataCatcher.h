#pragma once
// Base of the HUD counters: subscribes to change notifications of the run
// data when the stage starts and drops them when it ends (or when the run data
// is gone first).
#include <functional>
#include <utility>
#include <vector>

#include <engine/core/Event.h>
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>

#include "GamePlay/Managers/GamePlay_Data.h"

class RunDataCatcher : public engine::Component {
 public:
  using Channel = engine::Event<> GamePlay_Data::*;

  void OnDestroy() override {
    if (GamePlay_Data* d = data_.get())
      for (auto& [channel, id] : subs_) (d->*channel).Remove(id);
    subs_.clear();
  }

 protected:
  // Subscribes `handler`; false without run data.
  bool Subscribe(Channel channel, std::function<void()> handler) {
    GamePlay_Data* d = GamePlay_Data::Instance();
    if (!d) return false;
    data_ = d;
    subs_.emplace_back(channel, (d->*channel).Add(std::move(handler)));
    return true;
  }

 private:
  engine::Ref<GamePlay_Data> data_;
  std::vector<std::pair<Channel, engine::Event<>::Id>> subs_;
};
