#pragma once
// Builds the map's zone barriers when the map starts: one between nodes 5k
// and 5k + 1 wherever a next zone has a node.
#include <engine/scene/Component.h>
#include <engine/scene/Template.h>

class ZoneBarrierGenerator : public engine::Component {
 public:
  const engine::Template* barrierSource = nullptr;

  void Setup();

 protected:
  void OnStart() override { Setup(); }
};
