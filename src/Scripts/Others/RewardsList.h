#pragma once
// A strip of reward icons under its own object.
#include <memory>
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>

#include "Scripts/Datas/Gifts/Gift.h"

class RewardsList : public engine::Component {
 public:
  // Returns the icons shown so far to their pools and shows one per gift, in order.
  void Setup(const std::vector<const Gift*>& gifts);
  void Setup(const std::vector<std::unique_ptr<Gift>>& gifts);
  const std::vector<engine::GameObject*>& icons() const { return pools; }

 private:
  std::vector<engine::GameObject*> pools;
};
