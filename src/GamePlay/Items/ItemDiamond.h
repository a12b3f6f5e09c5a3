#pragma once
// An experience diamond. One lying 100 s uncollected vanishes and banks its
// experience, which the next diamond collected adds on top of its own.
#include <string>
#include <string_view>
#include <vector>

#include <engine/scene/Template.h>

#include "GamePlay/Items/Item.h"

class ItemDiamond : public Item {
 public:
  static const std::vector<ItemDiamond*>& Actives() { return actives_; }
  // The diamond type of a diamond template (set when the template is registered).
  static const std::string& TypeOf(const engine::Template* source);
  static void SetType(const engine::Template* source, std::string type);

  std::vector<engine::Transform*> rotateObjs;
  std::string type;
  int exp = 20;

  void Hide();

 public:  // hooks
  void OnEnable() override;
  void OnDisable() override;

 protected:
  void Use() override;

 private:
  static inline std::vector<ItemDiamond*> actives_;
};
