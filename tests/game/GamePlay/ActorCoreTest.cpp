// The actor core: life hub, health, damage intake, stacked shields, target
// finding, health bars and the body walker.
#include <gtest/gtest.h>

#include <vector>

#include <engine/physics/CircleCollider2D.h>
#include <engine/physics/PhysicsSystem2D.h>
#include <engine/physics/Rigidbody2D.h>
#include <engine/render/SpriteRenderer.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>
#include <engine/ui/Graphic.h>

#include "GamePlay/Character/Base_Data.h"
#include "GamePlay/Character/Base_FindTarget.h"
#include "GamePlay/Character/Base_Shield.h"
#include "GamePlay/Character/Base_TakeDamage.h"
#include "GamePlay/Character/Blood.h"
#include "GamePlay/Character/BloodFollower.h"
#include "GamePlay/Character/CharacterPointerMovement.h"
#include "GamePlay/Character/Enemy/Enemy_Hitted.h"
#include "GamePlay/Character/Damager.h"
#include "GamePlay/Character/IObjectDestroyed.h"
#include "GamePlay/Character/IObjectInit.h"
#include "GamePlay/Character/IVisible.h"
#include "GamePlay/Character/ObjectInit.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "game/GameFixture.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// The object under test with the three components MakeActor puts on it, so that a test can reach
// each of them without looking it up again.
struct Actor {
  GameObject* object;
  Base_Data* data;
  Base_TakeDamage* receiver;
  Base_Shield* shield;
};

// Builds on the object it is given, which is how the target test turns an already placed enemy
// into an actor, or on a new one when none is passed. `healthy` has to be set before the init
// call, because hp starts from it: MakeActor(100) and a hit of 150 leave -50.
Actor MakeActor(float health, GameObject* object = nullptr) {
  if (!object) object = GameObject::Create("Actor");
  auto* data = object->AddComponent<Base_Data>();
  data->healthy = health;
  auto* shield = object->AddComponent<Base_Shield>();
  auto* receiver = object->AddComponent<Base_TakeDamage>();
  // These actors have no ObjectInit to pass the init on, so the data's own hook is called by hand.
  data->OnObjectInited();
  return {object, data, receiver, shield};
}

// Records what an actor announces. The listeners capture `this`, so a Counters must stay where it
// is, and outlive the actor's events, once Watch has been called.
struct Counters {
  std::vector<std::pair<float, float>> hp;
  int hitted = 0;
  int knocked = 0;
  void Watch(const Actor& a) {
    a.data->onHpChanged.Add([this](float h, float m) { hp.emplace_back(h, m); });
    a.receiver->onHitted.Add([this] { ++hitted; });
    a.receiver->onKnockedDown.Add([this] { ++knocked; });
  }
};

constexpr int kEnemy = 9;

class ActorCoreTest : public gametest::GameFixture {};

TEST_F(ActorCoreTest, HitsBelowZeroKnockDownOnceAndZeroHitsStillNotify) {
  Actor a = MakeActor(100);
  Counters c;
  c.Watch(a);
  Damager big(150, nullptr);
  a.receiver->TakeDamage(big);
  // 100 - 150 is kept as -50: hp is not clamped at zero, and the listener gets the same raw value
  // along with the maximum of 100.
  EXPECT_FLOAT_EQ(a.data->hp, -50);
  ASSERT_EQ(c.hp.size(), 1u);
  EXPECT_EQ(c.hp[0], std::make_pair(-50.0f, 100.0f));
  EXPECT_EQ(c.hitted, 1);
  EXPECT_EQ(c.knocked, 1);
  EXPECT_FALSE(a.data->isLife());
  // The actor is already down, so a second hit must raise nothing: all three counts stay at 1.
  a.receiver->TakeDamage(big);
  EXPECT_EQ(c.hp.size(), 1u);
  EXPECT_EQ(c.hitted, 1);
  EXPECT_EQ(c.knocked, 1);

  Actor b = MakeActor(100);
  Counters d;
  d.Watch(b);
  Damager none(0, nullptr);
  // A hit of zero still runs the whole path, so a listener may hear of a change although hp stays
  // at 100.
  b.receiver->TakeDamage(none);
  EXPECT_FLOAT_EQ(b.data->hp, 100);
  EXPECT_EQ(d.hp.size(), 1u);
  EXPECT_EQ(d.hitted, 1);
  EXPECT_EQ(d.knocked, 0);
  // A negative hit heals, but never above maxHp.
  Damager heal(-30, nullptr);
  // 100 + 30 would be 130; the cap brings it back to 100.
  b.receiver->TakeDamage(heal);
  EXPECT_FLOAT_EQ(b.data->hp, 100);
}

// The flash lasts 0.1 s of game time after the last hit, however many come in between.
TEST_F(ActorCoreTest, HitFlashEndsATenthOfASecondAfterTheLastHit) {
  // Health far above the 13 points dealt here, so that a knock-down cannot interfere with the
  // flash.
  Actor a = MakeActor(1e6f);
  auto* look = GameObject::Create("Look", &a.object->transform())->AddComponent<engine::SpriteRenderer>();
  auto* flash = a.object->AddComponent<Enemy_Hitted>();
  flash->elements.push_back(look);
  Frame();
  const engine::Color red{1, 0, 0, 1}, white{1, 1, 1, 1};
  Damager hit(1.0f, nullptr);
  auto lit = [&] { return look->color == red; };
  // Hits 0.05 s apart for 0.3 s, several in one frame at times: red throughout.
  for (int i = 0; i < 6; ++i) {
    // One, two or three hits by turns, 12 in all, so that several restarts of the flash fall
    // within the same frame.
    for (int k = 0; k <= i % 3; ++k) a.receiver->TakeDamage(hit);
    // Shorter than the flash, so each round lands while the last one is still lit. Were the end
    // not put off by a new hit, the first flash would run out during the loop.
    Frames(3);  // 0.05 s
    EXPECT_TRUE(lit()) << "after hit " << i;
  }
  // The time runs from the last hit, before the loop's final three frames: 3 + 2 = 5 frames, then
  // 7 after the next two. The end at 0.1 s, or 6 frames, lies between the checks.
  Frames(2);  // 0.083 s after the last hit
  EXPECT_TRUE(lit());
  Frames(2);  // 0.117 s
  EXPECT_TRUE(look->color == white);
  // Nothing may stay scheduled, or a leftover call could cut the next flash short.
  EXPECT_FALSE(flash->IsInvoking());
  // A later hit flashes again.
  a.receiver->TakeDamage(hit);
  EXPECT_TRUE(lit());
  Frames(7);
  EXPECT_TRUE(look->color == white);
}

TEST_F(ActorCoreTest, KnockedDownIgnoresTheShield) {
  Actor a = MakeActor(100);
  Counters c;
  c.Watch(a);
  // This shield would stop an ordinary hit for 5 s; KnockedDown goes past it and sets hp to
  // exactly 0 instead of subtracting.
  a.shield->Shield(5);
  a.receiver->KnockedDown();
  EXPECT_FLOAT_EQ(a.data->hp, 0);
  EXPECT_EQ(c.knocked, 1);
}

TEST_F(ActorCoreTest, StackedShieldsHoldUntilTheLastEndsAndEndingClearsThem) {
  for (bool endEarly : {false, true}) {
    SCOPED_TRACE(endEarly ? "ended at 2 s" : "run out");
    Actor a = MakeActor(100);
    auto* look = GameObject::Create("ShieldLook", &a.object->transform());
    // Starts switched off, so finding it active later shows that the shield switched it on.
    look->SetActive(false);
    a.shield->shieldObj = look;
    a.shield->Shield(3);
    a.shield->Shield(5);
    EXPECT_EQ(a.shield->count, 2);
    EXPECT_TRUE(look->activeSelf());
    Damager hit(10, nullptr);
    Frames(120);  // 2 s
    a.receiver->TakeDamage(hit);
    EXPECT_FLOAT_EQ(a.data->hp, 100);
    if (endEarly) {
      // Ending the actor drops both periods at once, although 1 s and 3 s of them are left.
      a.shield->OnObjectDestroyed();
      EXPECT_EQ(a.shield->count, 0);
      EXPECT_FALSE(look->activeSelf());
      // Reaches 6 s, past both planned ends. An end still pending from either period would pull
      // the count below zero here.
      Frames(240);
      EXPECT_EQ(a.shield->count, 0);
      continue;
    }
    Frames(70);  // 3.2 s: the 3-s period is over, the 5-s one holds
    EXPECT_EQ(a.shield->count, 1);
    EXPECT_TRUE(look->activeSelf());
    a.receiver->TakeDamage(hit);
    EXPECT_FLOAT_EQ(a.data->hp, 100);
    Frames(120);  // 5.2 s
    EXPECT_EQ(a.shield->count, 0);
    EXPECT_FALSE(look->activeSelf());
    // The first hit to get through: 100 - 10 = 90 also confirms that the two before it cost
    // nothing.
    a.receiver->TakeDamage(hit);
    EXPECT_FLOAT_EQ(a.data->hp, 90);
  }
}

TEST_F(ActorCoreTest, ShieldOnAnInactiveObjectIsDropped) {
  Actor a = MakeActor(100);
  // Switched off before the call, so Shield must refuse to start a period and leave the count at
  // 0.
  a.object->SetActive(false);
  a.shield->Shield(3);
  EXPECT_EQ(a.shield->count, 0);
}

// Writes each hook call into a log shared by all recorders, which gives the order across objects.
// `log` has to be set before the hub runs, as the hooks use it unchecked.
struct Recorder : engine::Component, IObjectInit, IObjectDestroyed {
  std::vector<std::string>* log = nullptr;
  std::string tag;
  void OnObjectInited() override { log->push_back("init " + tag); }
  void OnObjectDestroyed() override {
    log->push_back(std::string("end ") + tag + (gameObject()->activeInHierarchy() ? " active" : " inactive"));
  }
};

TEST_F(ActorCoreTest, InitAndDestroyReachTheObjectAndItsActiveDescendantsInOrder) {
  std::vector<std::string> log;
  auto* root = GameObject::Create("Root");
  auto* hub = root->AddComponent<ObjectInit>();
  auto add = [&](GameObject* o, const char* tag) {
    auto* r = o->AddComponent<Recorder>();
    r->log = &log;
    r->tag = tag;
  };
  add(root, "root");
  auto* a = GameObject::Create("A", &root->transform());
  add(a, "a");
  auto* a1 = GameObject::Create("A1", &a->transform());
  add(a1, "a1");
  auto* b = GameObject::Create("B", &root->transform());
  add(b, "b");
  // Off before the init, so "b" must show up in neither list.
  b->SetActive(false);
  hub->InitObject();
  EXPECT_EQ(log, (std::vector<std::string>{"init root", "init a", "init a1"}));
  log.clear();
  GameObject* ended = nullptr;
  int raised = 0;
  hub->onDestroyed = [&](GameObject* o) {
    ended = o;
    ++raised;
  };
  hub->DestroyObject();
  // The root is already off when the end calls go out, which makes every descendant inactive in
  // the hierarchy. A and A1 are still reached and B is still left out, so activeInHierarchy cannot
  // be what picks the receivers at that point.
  EXPECT_EQ(log, (std::vector<std::string>{"end root inactive", "end a inactive", "end a1 inactive"}));
  EXPECT_EQ(ended, root);
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(root->activeSelf());
}

TEST_F(ActorCoreTest, APooledActorEndedWhileShieldedComesBackUnshielded) {
  const auto* source = engine::Templates::Register("ActorCoreShielded", [](GameObject& root) {
    root.AddComponent<ObjectInit>();
    root.AddComponent<Base_Data>()->healthy = 50;
    auto* shield = root.AddComponent<Base_Shield>();
    root.AddComponent<Base_TakeDamage>();
    auto* look = GameObject::Create("Shield", &root.transform());
    look->SetActive(false);
    shield->shieldObj = look;
  });
  auto* holder = GameObject::Create("Pool");
  // Held inactive until `sources` is filled, so that the manager comes up with its list complete.
  holder->SetActive(false);
  holder->AddComponent<PoolingManager>()->sources = {source};
  holder->SetActive(true);

  GameObject* first = PoolingManager::GetObjectPooled(source, Vector3{0, 0, 0});
  ASSERT_NE(first, nullptr);
  first->GetComponent<ObjectInit>()->InitObject();
  first->GetComponent<Base_Shield>()->Shield(10);
  Frames(30);
  first->GetComponent<ObjectInit>()->DestroyObject();
  Frames(600);  // the period would have ended here; nothing may revive the count

  GameObject* again = PoolingManager::GetObjectPooled(source, Vector3{0, 0, 0});
  // Unless the pool returns the same object, the checks below say nothing about state left over
  // from its first life.
  ASSERT_EQ(again, first);
  again->GetComponent<ObjectInit>()->InitObject();
  auto* shield = again->GetComponent<Base_Shield>();
  EXPECT_EQ(shield->count, 0);
  EXPECT_FALSE(shield->shieldObj->activeSelf());
  Damager hit(20, nullptr);
  again->GetComponent<Base_TakeDamage>()->TakeDamage(hit);
  // 50 - 20 = 30: the init refilled hp and no shield took the hit.
  EXPECT_FLOAT_EQ(again->GetComponent<Base_Data>()->hp, 30);
}

// Supplies the centre and the radius; the search itself, with its layer, life and visibility
// checks, comes from the base.
struct CircleFinder : Base_FindTarget {
  float radius = 5;
  Vector2 posCheck() const override {
    const Vector3 p = transform()->position();
    return {p.x, p.y};
  }
  float range() const override { return radius; }
};

struct BossLook : engine::Component, IVisible {
  bool visible = false;
  bool IsVisible() const override { return visible; }
};

TEST_F(ActorCoreTest, AcceptTargetRejectsTheRimDeadAndInvisibleTargets) {
  eng().AddSystem<engine::PhysicsSystem2D>();
  auto* finderObject = GameObject::Create("Finder");
  auto* finder = finderObject->AddComponent<CircleFinder>();
  finder->layerTarget = engine::LayerMask::Of(kEnemy);

  auto makeEnemy = [&](const char* name, Vector3 at, int layer = kEnemy) {
    auto* o = GameObject::Create(name);
    o->layer(layer);
    o->transform().position(at);
    o->AddComponent<engine::CircleCollider2D>(0.5f);
    return o;
  };
  // At 4.9 the centre is just inside the range of 5. It has neither Base_Data nor IVisible, and
  // lacking them does not rule a target out.
  auto* nearEnemy = makeEnemy("near", {4.9f, 0, 0});
  auto* rim = makeEnemy("rim", {5, 0, 0});  // its collider overlaps, its centre sits on the range
  auto* dead = makeEnemy("dead", {0, 2, 0});
  // Set to zero after the init has filled it, so only the life check can reject this enemy.
  MakeActor(100, dead).data->hp = 0;
  auto* boss = makeEnemy("boss", {0, -2, 0});
  auto* bossLook = boss->AddComponent<BossLook>();
  // About 1.41 away and well inside the range, so its layer is the only ground for refusing it.
  auto* other = makeEnemy("otherLayer", {1, 1, 0}, 3);

  EXPECT_TRUE(finder->AcceptTarget(*nearEnemy));
  EXPECT_FALSE(finder->AcceptTarget(*rim));
  EXPECT_FALSE(finder->AcceptTarget(*dead));
  EXPECT_FALSE(finder->AcceptTarget(*boss));
  EXPECT_FALSE(finder->AcceptTarget(*other));
  EXPECT_EQ(finder->FindTargets(), (std::vector<GameObject*>{nearEnemy}));
  bossLook->visible = true;
  EXPECT_EQ(finder->FindTargets(), (std::vector<GameObject*>{nearEnemy, boss}));
  // The boss is only 2 away against 4.9, so the pick is not made by distance.
  EXPECT_EQ(finder->FindTarget(), nearEnemy);
  nearEnemy->SetActive(false);
  EXPECT_EQ(finder->FindTarget(), boss);
  boss->SetActive(false);
  EXPECT_EQ(finder->FindTarget(), nullptr);
}

TEST_F(ActorCoreTest, BloodFillsFromTheNearestData) {
  Actor a = MakeActor(200);
  auto* bar = GameObject::Create("Bar", &a.object->transform());
  auto* image = bar->AddComponent<engine::ui::Image>();
  bar->SetActive(false);
  bar->AddComponent<Blood>()->hpBar = image;
  bar->SetActive(true);
  Damager hit(50, nullptr);
  a.receiver->TakeDamage(hit);
  // (200 - 50) / 200 = 0.75, read from the data on the bar's parent.
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.75f);
}

TEST_F(ActorCoreTest, BloodFollowerDetachesFollowsAndGoesBackWithItsActor) {
  auto* actor = GameObject::Create("Actor");
  actor->transform().position({1, 1, 0});
  auto* bar = GameObject::Create("Bar", &actor->transform());
  bar->transform().localPosition({0, 2, 0});
  bar->SetActive(false);
  auto* follower = bar->AddComponent<BloodFollower>();
  bar->SetActive(true);
  EXPECT_EQ(bar->transform().parent(), nullptr);
  EXPECT_EQ(follower->target.get(), actor);
  // On detaching, the bar first sits on the actor itself. It then moves to its offset over the
  // following frames: y goes from 1 to 1 + 2 = 3.
  EXPECT_EQ(bar->transform().position(), (Vector3{1, 1, 0}));
  Frames(120);
  EXPECT_NEAR(bar->transform().position().y, 3, 1e-3);
  actor->SetActive(false);
  // Going back under the actor takes a frame after the switch-off.
  Frame();
  EXPECT_EQ(bar->transform().parent(), &actor->transform());
  EXPECT_FALSE(bar->activeInHierarchy());
  actor->SetActive(true);
  EXPECT_EQ(bar->transform().parent(), nullptr);
  // The offset survives the round trip; taking it anew from a wrong place would shift the bar at
  // each reuse.
  EXPECT_EQ(follower->offset, (Vector3{0, 2, 0}));
}

TEST_F(ActorCoreTest, WalkerStopsAtItsPointEvenWhenTheCallbackSetsAnother) {
  eng().AddSystem<engine::PhysicsSystem2D>();
  auto* o = GameObject::Create("Walker");
  o->AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Kinematic);
  auto* walker = o->AddComponent<CharacterPointerMovement>();
  walker->speed = 4;
  walker->distanceStop = 0.1f;
  int arrived = 0;
  walker->SetDestination({2, 0, 0}, [&] {
    ++arrived;
    // Set while the arrival is being handled, this second goal must not start a walk. If it did,
    // `arrived` might still be 1, but moving() would be true.
    walker->SetDestination({-5, 0, 0}, [&] { ++arrived; });
  });
  // Two units at speed 4 take half a second, so a walk towards -5 would have another half second
  // to show itself.
  Frames(60);
  EXPECT_EQ(arrived, 1);
  EXPECT_FALSE(walker->moving());
  // The walker may stop up to distanceStop, 0.1, short of its point; the rest is rounding slack.
  EXPECT_NEAR(o->transform().position().x, 2, 0.11);
}

}  // namespace
