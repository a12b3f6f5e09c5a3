#pragma once
// Places groups of hostages, in hostage runs only, at the free spot (its
// children with a HostageFlag) nearest the hero, every 10 to 15 s; with
// every spot taken it looks again every 5 s.
#include <vector>

#include <engine/scene/Singleton.h>
#include <engine/scene/Template.h>

class HostageFlag;

class HostageSpawner : public engine::SceneSingleton<HostageSpawner> {
 public:
  const engine::Template* hostageSource = nullptr;

  // Whether this run has hostages.
  static bool Active();
  // The group size for a whole draw r from 0 to 99: 1, 2, 3, 4 or 5 with
  // chances 75, 15, 5, 3 and 2 %.
  static int GroupSize(int r);
  const std::vector<HostageFlag*>& flags() const { return flags_; }

 public:  // hooks
  void OnStart() override;

 private:
  engine::Routine IESpawn();
  void Place(HostageFlag& flag);
  std::vector<HostageFlag*> flags_;
  std::vector<HostageFlag*> candidates_;
};
