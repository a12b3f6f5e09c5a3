#pragma once
// The menu's entry to the reward bursts: coins fly to the gold counter, gems to
// the gem counter, and each landing plays the sound "gold". Purely visual: the
// balance has changed before the burst starts.
#include <vector>

#include <engine/render/Sprite.h>
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/scene/Singleton.h>
#include <engine/scene/Transform.h>

#include "Scripts/BonusEffect/BonusEffect.h"

class Gift;

class EffectManager : public engine::SceneSingleton<EffectManager> {
 public:

  engine::Transform* gemTrans = nullptr;
  engine::Transform* goldTrans = nullptr;
  const engine::Sprite* gemIcon = nullptr;
  const engine::Sprite* goldIcon = nullptr;
  // The effect on the same object (found at creation when the scene sets none).
  BE::BonusEffect* bonusEffect = nullptr;

  static void GemPop(engine::Transform* from);
  static void GoldPop(engine::Transform* from);
  static void GemPop(engine::Transform* from, engine::Transform* to);
  static void GoldPop(engine::Transform* from, engine::Transform* to);
  // Show nothing and credit nothing.
  static void GiftsPop(const std::vector<const Gift*>& gifts) { (void)gifts; }
  static void BoardHint(engine::Transform* from, engine::Transform* to) {
    (void)from;
    (void)to;
  }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  static void Pop(engine::Transform* from, engine::Transform* to, const engine::Sprite* icon);
};
