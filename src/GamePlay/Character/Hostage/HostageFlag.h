#pragma once
// A hostage spawn spot: the hostages it placed and that are not rescued yet.
#include <algorithm>
#include <vector>

#include <engine/scene/Component.h>

class HostageFlag : public engine::Component {
 public:
  std::vector<engine::GameObject*> items;

  bool free() const { return items.empty(); }
  void Add(engine::GameObject* item) { items.push_back(item); }
  void Remove(engine::GameObject* item) { items.erase(std::remove(items.begin(), items.end(), item), items.end()); }
};
