#pragma once
// The very hard normal stages' bubbles: every 5 to 10 s of game time, once
// fewer than 3 are alive, one more appears 10 units from the view's centre
// in a random direction. Bubbles register themselves while enabled.
#include <vector>

#include <engine/math/Vector2.h>
#include <engine/routine/Routine.h>
#include <engine/scene/Singleton.h>
#include <engine/scene/Template.h>

class BubbleAttacker;

class BubbleSpawner : public engine::SceneSingleton<BubbleSpawner> {
 public:
  static constexpr int kMaxBubbles = 3;

  const engine::Template* bubbleSource = nullptr;  // scene data
  engine::Vector2 timeSpawns{5.0f, 10.0f};
  engine::Transform* screen = nullptr;
  std::vector<BubbleAttacker*> bubbles;

  void AddBubble(BubbleAttacker* bubble);
  void RemoveBubble(BubbleAttacker* bubble);

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;

 private:
  engine::Routine IESpawn();
};
