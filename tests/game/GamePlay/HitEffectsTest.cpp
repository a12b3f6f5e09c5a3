// Hit effects as particles, and the enemies' contact damage from the pairs the
// physics world finds.
#include <gtest/gtest.h>

#include <engine/core/Random.h>
#include <engine/render/ParticleEmitter.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Base_Data.h"
#include "GamePlay/Character/Enemy/Enemy_Attack.h"
#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"
#include "GamePlay/Managers/StageLayers.h"
#include "GamePlay/Weapons/HitEffects.h"
#include "game/GamePlay/Weapon/WeaponStageFixture.h"

namespace gametest {
namespace {

class HitEffectsTest : public WeaponStageFixture {
 public:
  void SetUp() override {
    WeaponStageFixture::SetUp();
    ASSERT_NE(StartHero(HeroID::raphen), nullptr);
    for (auto* w : hero->GetComponentsInChildren<Weapon_Attack>(true)) w->gameObject()->SetActive(false);
    spark = engine::Templates::Find("Explosive_Shot");
    ASSERT_NE(spark, nullptr);
  }
  int Sparks() const { return HitEffects::Instance() ? HitEffects::Instance()->alive("Explosive_Shot") : 0; }
  int EffectObjects() {
    int n = 0;
    for (engine::GameObject* o : eng().ActiveScene()->GetRootGameObjects())
      if (o->name() == "Explosive_Shot" && o->activeInHierarchy()) ++n;
    return n;
  }
  const engine::Template* spark = nullptr;
};

TEST_F(HitEffectsTest, SparksAreParticlesWithAFixedLifeOnePerTargetPerMoment) {
  engine::GameObject* a = PlaceEnemy({3, 0, 0});
  engine::GameObject* b = PlaceEnemy({-3, 0, 0});
  engine::Random::InitState(99);
  // Fifty shots through each of two enemies in one frame: one spark each.
  for (int i = 0; i < 50; ++i) {
    HitEffects::Play(spark, a->transform().position(), a);
    HitEffects::Play(spark, b->transform().position(), b);
  }
  EXPECT_EQ(Sparks(), 2);
  EXPECT_EQ(EffectObjects(), 0) << "no object per spark";
  const engine::ParticleEmitter* e = HitEffects::Instance()->emitter("Explosive_Shot");
  ASSERT_NE(e, nullptr);
  EXPECT_NEAR(e->particles()[0].position.x, a->transform().position().x, 1e-4f);
  const std::uint64_t after = engine::Random::NextU64();
  engine::Random::InitState(99);
  EXPECT_EQ(after, engine::Random::NextU64()) << "sparks draw nothing from the random source";
  // Within the spacing a target shows no second spark; after it, one more.
  Seconds(0.05f);
  HitEffects::Play(spark, a->transform().position(), a);
  EXPECT_EQ(Sparks(), 2);
  Seconds(0.1f);
  HitEffects::Play(spark, a->transform().position(), a);
  EXPECT_EQ(Sparks(), 3);
  // Each ends after its life (0.25 s), whatever keeps coming.
  Seconds(0.2f);
  EXPECT_EQ(Sparks(), 1) << "the first two are over";
  Seconds(0.2f);
  EXPECT_EQ(Sparks(), 0);
}

TEST_F(HitEffectsTest, EachKindHoldsAtMostItsCapAndOtherEffectsStayPooledObjects) {
  for (int i = 0; i < 3 * HitEffects::cap; ++i) HitEffects::Play(spark, {static_cast<float>(i % 40), 0, 0});
  EXPECT_EQ(Sparks(), HitEffects::cap);
  Seconds(0.5f);
  EXPECT_EQ(Sparks(), 0);
  for (int i = 0; i < 10; ++i) HitEffects::Play(spark, {0, 0, 0});
  EXPECT_EQ(Sparks(), 10) << "room again once they ended";
  // A template that is no kind is taken from the pool, scaled.
  const engine::Template* area = engine::Templates::Find("Explosive_Area");
  ASSERT_NE(area, nullptr);
  ASSERT_FALSE(HitEffects::IsKind("Explosive_Area"));
  HitEffects::Play(area, {1, 1, 0}, nullptr, 3.0f);
  int objects = 0;
  for (engine::GameObject* o : eng().ActiveScene()->GetRootGameObjects())
    if (o->name() == "Explosive_Area" && o->activeInHierarchy()) {
      ++objects;
      EXPECT_FLOAT_EQ(o->transform().localScale().x, 3.0f);
    }
  EXPECT_EQ(objects, 1);
}

// An enemy hurts the hero every timeAttack while the world pairs them, not
// while apart, not while the hero is on another layer, and not after it went
// back to the pool touching the hero.
TEST_F(HitEffectsTest, ContactDamageComesFromTheWorldsPairs) {
  auto* data = hero->GetComponent<Base_Data>();
  data->maxHp = data->hp = 1e5f;
  engine::GameObject* enemy = PlaceEnemy({0.3f, 0, 0});
  auto* attack = enemy->GetComponent<Enemy_Attack>();
  attack->damageCurrent = 5.0f;
  attack->enabled(true);
  auto lostOver = [&](float seconds) {
    const float before = data->hp;
    Seconds(seconds);
    return before - data->hp;
  };
  EXPECT_GT(lostOver(1.0f), 0.0f) << "touching";
  enemy->transform().position(HeroAt() + engine::Vector3{6, 0, 0});
  Frames(3);  // the pair's exit comes at the next physics step
  EXPECT_EQ(lostOver(1.0f), 0.0f) << "apart";
  enemy->transform().position(HeroAt() + engine::Vector3{0.3f, 0, 0});
  EXPECT_GT(lostOver(1.0f), 0.0f) << "touching again";
  const int layer = hero->layer();
  hero->layer(StageLayers::ImmunityEnemy);
  Frames(3);
  EXPECT_EQ(lostOver(1.0f), 0.0f) << "the hero on a layer the enemy does not target";
  hero->layer(layer);
  EXPECT_GT(lostOver(1.0f), 0.0f);
  enemy->SetActive(false);  // back to the pool while touching
  EXPECT_EQ(lostOver(0.5f), 0.0f);
  engine::GameObject* again = PlaceEnemy({8, 0, 0});
  ASSERT_EQ(again, enemy) << "the pool hands the same enemy back";
  again->GetComponent<Enemy_Attack>()->enabled(true);
  EXPECT_EQ(lostOver(1.0f), 0.0f) << "far away: its old contact is gone";
}

}  // namespace
}  // namespace gametest
