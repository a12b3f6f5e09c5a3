/*
 * Registers the explosion and the wreck of a knocked-down hero, and fits a hero being built with
 * the components for falling and coming back. AddHeroDeath finds both templates by name, so
 * RegisterHeroDeathTemplates has to run before the first hero is built. The explosion and the
 * revival blast share one mechanism: being switched on starts a countdown that switches them off
 * again.
 */
#include "Templates/HeroDeathTemplates.h"

#include <engine/render/SpriteRenderer.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Hero/Hero_Destroyed.h"
#include "GamePlay/Character/Hero/Hero_Reborn.h"
#include "GamePlay/Managers/StageLayers.h"
#include "Scripts/Others/ObjectActivate.h"

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Templates;

namespace templates {
namespace {

// Shows for a moment each time it is switched on, then hides itself.
class FlashOnce : public engine::Component {
 public:
  float time = 0.6f;
  // Needs an ObjectActivate on the same object; without one the object simply stays on.
  void OnEnable() override {
    if (auto* off = GetComponent<ObjectActivate>()) off->SetOff(time);
  }
};

}  // namespace

void RegisterHeroDeathTemplates() {
  Templates::Register("Explosive_Hero", [](GameObject& root) {
    root.AddComponent<SpriteRenderer>("hero_explosion")->sortingOrder = 20;
    root.transform().localScale({2.2f, 2.2f, 1.0f});
    root.AddComponent<ObjectActivate>();
    root.AddComponent<FlashOnce>()->time = 0.7f;
  });
  Templates::Register("Wreck_Hero", [](GameObject& root) {
    root.AddComponent<SpriteRenderer>("hero_wreck")->sortingOrder = 1;
  });
}

void AddHeroDeath(GameObject& hero) {
  auto* death = hero.AddComponent<Hero_Destroyed>();
  death->explosiveSource = Templates::Find("Explosive_Hero");
  death->destroyedSource = Templates::Find("Wreck_Hero");
  auto* reborn = hero.AddComponent<Hero_Reborn>();
  // The three layers are joined into one mask, so the revival reaches normal enemies, immune ones
  // and enemy shots alike.
  reborn->layerTarget = engine::LayerMask::Of(StageLayers::Enemy) | engine::LayerMask::Of(StageLayers::ImmunityEnemy) |
                        engine::LayerMask::Of(StageLayers::EnemyShot);
  GameObject* blast = GameObject::Create("RebornForce", &hero.transform());
  blast->AddComponent<SpriteRenderer>("reborn_blast")->sortingOrder = 13;
  blast->transform().localScale({6.0f, 6.0f, 1.0f});
  blast->AddComponent<ObjectActivate>();
  blast->AddComponent<FlashOnce>()->time = 0.6f;
  // Left off while the hero is built, so that switching it on later is what starts its countdown.
  blast->SetActive(false);
  reborn->rebornForceObj = blast;
}

}  // namespace templates
