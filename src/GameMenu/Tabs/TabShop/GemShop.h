#pragma once
// The shop's gem packs in one of two layouts, chosen by remote configuration
// ("type_gem_shop"); any other value shows neither.
#include <cstdint>

#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>

class GemShop : public engine::Component {
 public:
  engine::Ref<engine::GameObject> type1;
  engine::Ref<engine::GameObject> type2;
  std::int32_t type_gem_shop = 1;

 protected:
  void OnCreate() override;
};
