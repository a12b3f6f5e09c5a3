// Pushes on enemies: a push moves an enemy by its force and drag, a chasing
// enemy slides back and then walks on, a frozen one stands; the heroes'
// blades push for real on a stage.
#include <gtest/gtest.h>

#include <engine/physics/Rigidbody2D.h>

#include "GamePlay/Character/Enemy/Enemy_Affect.h"
#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"
#include "game/GamePlay/Weapon/WeaponStageFixture.h"

namespace {

using engine::GameObject;
using engine::Rigidbody2D;
using engine::Vector2;
using engine::Vector3;

class KnockbackTest : public gametest::WeaponStageFixture {
 protected:
  // The hero with its guns silent, so that only the test pushes.
  GameObject* QuietHero() {
    GameObject* h = StartHero(HeroID::raphen);
    if (h)
      for (Weapon_Attack* w : h->GetComponentsInChildren<Weapon_Attack>(true)) w->enabled(false);
    return h;
  }
  float Distance(GameObject* e) const { return Vector2::Distance(Vector2(e->transform().position()), Vector2(HeroAt())); }
};

TEST_F(KnockbackTest, APushMovesAnEnemyByItsForceUnlessFrozen) {
  // 1000 on mass 1 gives 20 units/s for one step; a drag of 10 eats it at
  // 1 / 1.2 per step, so the slide is 20 * 0.02 / 1.2 / (1 - 1 / 1.2) = 2 units.
  struct Case {
    const char* what;
    Vector2 force;
    bool frozen;
    float slide;
    const char* kind = "Enemy_Slime";
  } cases[] = {
      {"scythe-sized push", {1000, 0}, false, 2.0f},
      {"bullet-sized push", {0, 300}, false, 0.6f},
      {"frozen", {1000, 0}, true, 0.0f},
      {"a boss hardly moves", {1000, 0}, false, 0.02f, "Boss_Crusher"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(QuietHero(), nullptr);
    GameObject* e = PlaceEnemy({0, -5, 0}, 1000.0f, false, c.kind);
    ASSERT_NE(e, nullptr);
    auto* body = e->GetComponent<Rigidbody2D>();
    EXPECT_FALSE(body->isKinematic()) << "pushes reach a living enemy";
    if (c.frozen) e->GetComponent<Enemy_Affect>()->Freeze(5.0f);
    EXPECT_EQ(body->isKinematic(), c.frozen);
    const Vector2 start(e->transform().position());
    body->AddForce(c.force);
    Seconds(1.5f);
    const Vector2 moved = Vector2(e->transform().position()) - start;
    EXPECT_NEAR(moved.magnitude(), c.slide, 0.01f + c.slide * 0.03f);
    if (c.slide > 0) {
      EXPECT_GT(Vector2::Dot(moved, c.force), 0.0f) << "along the push";
    }
    EXPECT_LT(body->velocity().magnitude(), 0.01f) << "the slide has ended";
  }
}

TEST_F(KnockbackTest, APushedChaserSlidesBackThenClosesInWithoutJitter) {
  ASSERT_NE(QuietHero(), nullptr);
  GameObject* e = PlaceEnemy({4, 0, 0}, 1e6f, true);
  ASSERT_NE(e, nullptr);
  Frames(5);
  const float before = Distance(e);
  e->GetComponent<Rigidbody2D>()->AddForce({1000, 0});
  Seconds(0.6f);
  const float pushed = Distance(e);
  EXPECT_GT(pushed, before + 1.0f) << "the 2-unit slide beats the walk back";
  // From here on the enemy only walks at its speed: steadily closer, at most
  // speed x frame time per frame, never back out.
  float last = pushed;
  for (int i = 0; i < 90; ++i) {
    Frame();
    const float now = Distance(e);
    EXPECT_LE(now, last + 1e-4f) << "frame " << i;
    EXPECT_GE(now, last - 1.2f * 1.6f / 60.0f - 1e-3f) << "frame " << i;
    last = now;
  }
  EXPECT_LT(last, pushed - 2.0f) << "it keeps chasing";
}

TEST_F(KnockbackTest, FreezingStopsASlideAndThePoolDropsIt) {
  ASSERT_NE(QuietHero(), nullptr);
  GameObject* e = PlaceEnemy({0, 5, 0});
  auto* body = e->GetComponent<Rigidbody2D>();
  auto* affect = e->GetComponent<Enemy_Affect>();
  body->AddForce({0, 1000});
  Frame();
  ASSERT_GT(body->velocity().magnitude(), 1.0f);
  affect->Freeze(0.5f);
  EXPECT_EQ(body->velocity().magnitude(), 0.0f) << "freezing stops the slide";
  const Vector3 held = e->transform().position();
  Seconds(0.3f);
  EXPECT_EQ(e->transform().position(), held);
  Seconds(0.4f);
  EXPECT_FALSE(body->isKinematic()) << "thawed";
  body->AddForce({0, 1000});
  Frame();
  e->SetActive(false);
  EXPECT_EQ(body->velocity().magnitude(), 0.0f) << "back in the pool without its slide";
}

TEST_F(KnockbackTest, TheScytheAndTheSlashesPushEnemiesBack) {
  struct Case {
    HeroID hero;
    Vector3 at;
  } cases[] = {{HeroID::deathGod, {0, 2.0f, 0}}, {HeroID::megan, {3.0f, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.hero));
    ASSERT_NE(StartHero(c.hero), nullptr);
    GameObject* e = PlaceEnemy(c.at, 1e7f);
    const float before = Distance(e);
    float farthest = before;
    for (int i = 0; i < 180; ++i) {
      Frame();
      farthest = std::max(farthest, Distance(e));
    }
    EXPECT_GT(farthest, before + 0.3f);
  }
}

}  // namespace
