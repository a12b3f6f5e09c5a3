#pragma once
// Five warning lines over the hero's half of the fence (across or along it,
// at random), then on the "attack" event the lines become lightning for 10 s.
// Each attack keeps its own lines and takes down only those when its time
// is up, so a second attack within 10 s neither strands the first one's
// lines on the map nor loses its own early.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include <engine/math/Vector2.h>
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Enemy/IBossAction.h"
#include "GamePlay/Character/IObjectDestroyed.h"
#include "GamePlay/Maps/BossBarrierData.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class AnimatorEventCatcher;

class Boss_Lightning : public engine::Component, public IBossAction, public IObjectDestroyed {
 public:
  static constexpr int kLines = 5;
  using Points = std::array<std::pair<engine::Vector2, engine::Vector2>, kLines>;

  engine::Animator* anim = nullptr;
  const engine::Template* lightningSource = nullptr;  // PointerConnect and Laser
  const engine::Template* hintSource = nullptr;       // PointerConnect
  float damage = 0.0f;
  AnimatorEventCatcher* eventCatcher = nullptr;
  std::vector<engine::Ref<engine::GameObject>> hintObjs;
  std::vector<engine::Ref<engine::GameObject>> lightningObjs;
  Points points;

  bool CanAction() override { return true; }
  float Action() override;
  void OnObjectDestroyed() override;
  void EventCatcher_Event(const std::string& eventName);
  // The lines over the fence's half that holds the hero: `vertical` lines
  // at x = cx +- hw x i / 5, else horizontal ones, toward the hero's side
  // (the lower or left half when the hero stands on the centre line).
  static Points Lines(const BossBarrierData& fence, engine::Vector2 hero, bool vertical);

 public:  // hooks
  void OnCreate() override;
  void OnStart() override;

 private:
  void Hint();
  engine::Routine IEFire();
  static void Hide(std::vector<engine::Ref<engine::GameObject>>& list);
};
