#pragma once
// A scatter of ten diamonds within 5 of the world's origin, laid at the
// first frame of a scene that carries it.
#include <engine/scene/Component.h>
#include <engine/scene/Template.h>

class DiamondSpawner : public engine::Component {
 public:
  const engine::Template* diamondSource = nullptr;  // scene data: carries ItemDiamond

 public:  // hooks
  void OnStart() override;
};
