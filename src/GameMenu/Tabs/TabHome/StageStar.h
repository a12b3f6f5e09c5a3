#pragma once
// A row of up to three stars: the first `star` show.
#include <vector>

#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>

class StageStar : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> stars;

  void Setup(int star);
  // The gain of star number `star`: the ones before show, and two real
  // seconds later the new one pops in with its sound.
  void StarUp(int star);

 private:
  engine::Routine IEStarUp(int star);
};
