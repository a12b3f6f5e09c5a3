// Trigger notifications: each case scripts a few frames (one fixed step each)
// and lists the calls heard right after its action and after its frame.
#include <functional>

#include "PhysicsTestSupport.h"

namespace physicstest {
namespace {

using Log = std::vector<std::string>;

struct Scene2 {
  GameObject* holder;  // parent of m
  GameObject* t;       // trigger circle r 1 at (0, 0), layer 1
  GameObject* m;       // solid circle r 0.5, layer 2, starts at (5, 0), no body
  CircleCollider2D* tc;
  CircleCollider2D* mc;
  ContactLog* tl;
  PhysicsWorld2D* world;
};

struct Beat {
  std::function<void(Scene2&)> action;  // may be empty
  Log afterAction;                      // heard inside the action (exits at once)
  Log afterFrame;                       // heard during the frame
};

struct Case {
  const char* what;
  std::vector<Beat> frames;
};

void MoveM(Scene2& s, float x) { s.m->transform().position(Vector3(x, 0, 0)); }

const Log kEnter = {"t.enter:m", "m.enter:t"};
const Log kStay = {"t.stay:m", "m.stay:t"};
const Log kExit = {"t.exit:m", "m.exit:t"};
// After t left and came back, m has the lower registration serial and hears first.
const Log kEnterAgain = {"m.enter:t", "t.enter:m"};

Log Cat(Log a, const Log& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class TriggerTest : public PhysicsFixture {
 public:
  Log log;
  Scene2 Build() {
    Scene2 s{};
    s.world = &world();
    s.tc = Circle("t", {0, 0}, 1.0f, 1, true);
    s.t = s.tc->gameObject();
    s.tl = s.t->AddComponent<ContactLog>(&log);
    s.holder = Make("holder", {0, 0}, 0);
    s.m = Make("m", {5, 0}, 2, &s.holder->transform());
    s.mc = s.m->AddComponent<CircleCollider2D>(0.5f);
    s.m->AddComponent<ContactLog>(&log);
    return s;
  }
  void Run(const Case& c) {
    SCOPED_TRACE(c.what);
    for (int layer = 0; layer < 32; ++layer) world().SetLayerCollisionMask(layer, LayerMask::All());
    Scene2 s = Build();
    Step();
    log.clear();
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
      const Beat& f = c.frames[i];
      if (f.action) f.action(s);
      EXPECT_EQ(log, f.afterAction) << "frame " << i << " action";
      log.clear();
      Step();
      EXPECT_EQ(log, f.afterFrame) << "frame " << i;
      log.clear();
    }
  }
};

TEST_F(TriggerTest, Sequences) {
  const std::vector<Case> cases = {
      {"enter once, stay per step, exit on separation",
       {{[](Scene2& s) { MoveM(s, 1.2f); }, {}, kEnter},
        {nullptr, {}, kStay},
        {nullptr, {}, kStay},
        {[](Scene2& s) { MoveM(s, 1.6f); }, {}, kExit},
        {nullptr, {}, {}}}},
      {"touching the rim counts as overlapping",
       {{[](Scene2& s) { MoveM(s, 1.5f); }, {}, kEnter}, {[](Scene2& s) { MoveM(s, 1.5001f); }, {}, kExit}}},
      {"disabling the trigger: exit at once, enter again when enabled",
       {{[](Scene2& s) { MoveM(s, 1.0f); }, {}, kEnter},
        {[](Scene2& s) { s.tc->enabled(false); }, kExit, {}},
        {nullptr, {}, {}},
        {[](Scene2& s) { s.tc->enabled(true); }, {}, kEnterAgain}}},
      {"disabling the other collider",
       {{[](Scene2& s) { MoveM(s, 1.0f); }, {}, kEnter}, {[](Scene2& s) { s.mc->enabled(false); }, kExit, {}}}},
      {"deactivating the trigger's object",
       {{[](Scene2& s) { MoveM(s, 1.0f); }, {}, kEnter},
        {[](Scene2& s) { s.t->SetActive(false); }, kExit, {}},
        {[](Scene2& s) { s.t->SetActive(true); }, {}, kEnterAgain}}},
      {"deactivating the other object's ancestor",
       {{[](Scene2& s) { MoveM(s, 1.0f); }, {}, kEnter}, {[](Scene2& s) { s.holder->SetActive(false); }, kExit, {}}}},
      {"destroying the other object: exit at the end of that frame",
       {{[](Scene2& s) { MoveM(s, 1.0f); }, {}, kEnter}, {[](Scene2& s) { GameObject::Destroy(s.m); }, {}, Cat(kStay, kExit)}}},
      {"a layer change that no longer meets: exit at the next step",
       {{[](Scene2& s) { MoveM(s, 1.0f); }, {}, kEnter},
        {[](Scene2& s) {
           s.world->IgnoreLayerCollision(1, 3);
           s.m->layer(3);
         },
         {},
         kExit},
        {[](Scene2& s) { s.m->layer(2); }, {}, kEnter}}},
      {"layers that do not meet never report",
       {{[](Scene2& s) {
           s.world->IgnoreLayerCollision(1, 2);
           MoveM(s, 1.0f);
         },
         {},
         {}},
        {nullptr, {}, {}}}},
      {"a collider enabled already inside gets its enter at the next step",
       {{[](Scene2& s) {
           s.mc->enabled(false);
           MoveM(s, 0.0f);
           s.mc->enabled(true);
         },
         {},
         kEnter}}},
      {"an enter handler that deactivates the other object",
       {{[](Scene2& s) {
           s.tl->onEnter = [&s](Collider2D& other) {
             if (other.gameObject() == s.m) s.m->SetActive(false);
           };
           MoveM(s, 1.0f);
         },
         {},
         {"t.enter:m", "t.exit:m", "m.exit:t"}},
        {nullptr, {}, {}}}},
  };
  for (const auto& c : cases) {
    Run(c);
    // Fresh objects for the next case.
    for (GameObject* o : eng().ActiveScene()->GetRootGameObjects()) GameObject::Destroy(o);
    Frame(0.0);
    log.clear();
  }
}

TEST_F(TriggerTest, SpawnedTriggerHearsItsEnterAtTheNextStep) {
  Scene2 s = Build();
  MoveM(s, 0.0f);
  Step();
  log.clear();
  auto* n = Circle("n", {0.5f, 0}, 0.2f, 1, true);
  n->gameObject()->AddComponent<ContactLog>(&log);
  EXPECT_TRUE(log.empty());
  Step();
  // Enters first, in pair order ((t, n) before (m, n): the lower registration serial first), then stays.
  EXPECT_EQ(log, (Log{"t.enter:n", "n.enter:t", "m.enter:n", "n.enter:m", "t.stay:m", "m.stay:t"}));
}

TEST_F(TriggerTest, BodyObjectHearsItsChildCollidersContacts) {
  Build();
  GameObject* hero = Make("hero", {10, 0}, 0);
  hero->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
  hero->AddComponent<ContactLog>(&log);
  GameObject* magnet = Make("magnet", {10, 0}, 4, &hero->transform());
  auto* mc = magnet->AddComponent<CircleCollider2D>(1.5f);
  mc->isTrigger(true);
  EXPECT_EQ(mc->attachedRigidbody(), hero->GetComponent<Rigidbody2D>());
  Step();
  log.clear();
  hero->transform().position(Vector3(5.5f, 0, 0));  // the magnet reaches m at 5
  Step();
  EXPECT_EQ(log, (Log{"m.enter:magnet", "hero.enter:m"}));
  log.clear();
  magnet->SetActive(false);
  EXPECT_EQ(log, (Log{"m.exit:magnet", "hero.exit:m"}));
}

TEST_F(TriggerTest, TwoCollidersOfOneBodyNeverPair) {
  GameObject* a = Make("a", {0, 0}, 0);
  a->AddComponent<Rigidbody2D>();
  a->AddComponent<CircleCollider2D>(1.0f)->isTrigger(true);
  a->AddComponent<CircleCollider2D>(0.5f);
  a->AddComponent<ContactLog>(&log);
  GameObject* child = Make("child", {0.2f, 0}, 0, &a->transform());
  child->AddComponent<CircleCollider2D>(0.5f)->isTrigger(true);
  Step(2);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(world().triggerPairCount(), 0u);
}

TEST_F(TriggerTest, BodilessPairsCanBeSwitchedOff) {
  Scene2 s = Build();
  world().SetBodilessTriggerPairs(false);
  MoveM(s, 1.0f);
  Step();
  EXPECT_TRUE(log.empty());
  s.m->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
  Step();
  EXPECT_EQ(log, kEnter);
}

// A handler that ends its own object during the world's first step: the exits
// of both its colliders are delivered at once, from inside the handler.
TEST_F(TriggerTest, AnEnterHandlerMayEndItsObjectInTheFirstStep) {
  struct EndOnEnter : Component, ITriggerListener {
    void OnTriggerEnter2D(Collider2D&) override { gameObject()->SetActive(false); }
  };
  auto* shot = Circle("shot", {0, 0}, 0.3f, 1, true);
  shot->gameObject()->AddComponent<CircleCollider2D>(0.6f)->isTrigger(true);
  shot->gameObject()->AddComponent<ContactLog>(&log);
  shot->gameObject()->AddComponent<EndOnEnter>();
  Circle("wall", {0.5f, 0}, 0.5f, 2)->gameObject()->AddComponent<ContactLog>(&log);
  Step();
  EXPECT_EQ(log, (Log{"shot.enter:wall", "shot.exit:wall", "wall.exit:shot", "shot.exit:wall", "wall.exit:shot"}));
  EXPECT_EQ(world().triggerPairCount(), 0u);
  Step(3);
}

// Listeners are looked up once per object and again when its components change.
TEST_F(TriggerTest, ListenersAddedOrRemovedLaterAreHeard) {
  auto* a = Circle("a", {0, 0}, 0.5f, 0, true);
  auto* b = Circle("b", {0.2f, 0}, 0.5f, 0, true);
  Log first, second;
  auto* logA = a->gameObject()->AddComponent<ContactLog>(&first);
  Step();
  EXPECT_EQ(first, (Log{"a.enter:b"}));
  a->gameObject()->AddComponent<ContactLog>(&second);
  Step();
  EXPECT_EQ(second, (Log{"a.stay:b"})) << "a listener added after the first contact hears the next one";
  GameObject::Destroy(logA);
  Step();  // the destruction lands at the end of this frame
  first.clear();
  Step();
  EXPECT_TRUE(first.empty()) << "a removed listener hears nothing";
  // The logs live in this body: end the contacts while they exist.
  GameObject::Destroy(a->gameObject());
  GameObject::Destroy(b->gameObject());
  Step();
}

}  // namespace
}  // namespace physicstest

namespace physicstest {
namespace {

// A crowd piled into one cell, on a layer that does not meet itself, around one
// body of another layer: each crowd member pairs with the body only, queries for
// the body's layer see the body alone, and a member that changes layer between
// steps is filed under its new layer at once (found by queries on it, paired by
// what the new layer meets).
TEST_F(TriggerTest, CrowdOnOneLayerPairsOnlyWithTheLayersItMeets) {
  world().SetLayerCollision(1, 1, false);
  world().SetLayerCollision(1, 3, false);
  std::vector<CircleCollider2D*> crowd;
  for (int i = 0; i < 300; ++i)
    crowd.push_back(Circle("m" + std::to_string(i), {0.01f * static_cast<float>(i % 17), 0.01f * static_cast<float>(i % 13)}, 0.4f, 1, true));
  CircleCollider2D* hero = Circle("hero", {0.05f, 0.05f}, 0.5f, 2);
  hero->gameObject()->AddComponent<Rigidbody2D>()->bodyType(RigidbodyType2D::Kinematic);
  Step();
  EXPECT_EQ(world().triggerPairCount(), 300u) << "each member with the hero, none among themselves";
  std::vector<Collider2D*> out;
  EXPECT_EQ(world().OverlapCircleAll({0, 0}, 1.0f, LayerMask::Of(2), out), 1);
  EXPECT_EQ(Names(out), (std::vector<std::string>{"hero"}));
  EXPECT_EQ(world().OverlapCircleAll({0, 0}, 1.0f, LayerMask::Of(1), out), 300);

  // Member 7 turns to layer 2, member 9 to layer 3, between steps.
  crowd[7]->gameObject()->layer(2);
  crowd[9]->gameObject()->layer(3);
  EXPECT_EQ(world().OverlapCircleAll({0, 0}, 1.0f, LayerMask::Of(2), out), 2);
  EXPECT_EQ(Names(out), (std::vector<std::string>{"m7", "hero"})) << "world order";
  EXPECT_EQ(world().OverlapCircleAll({0, 0}, 1.0f, LayerMask::Of(3), out), 1);
  EXPECT_EQ(world().OverlapCollider(*hero, LayerMask::Of(1), out), 298);
  Step();
  // The 298 left on layer 1 meet the hero and m7 (layer 2); m9 (layer 3) meets
  // the hero and m7; m7 and the hero meet too.
  EXPECT_EQ(world().triggerPairCount(), 298u + 298u + 2u + 1u);
  crowd[7]->gameObject()->layer(1);
  crowd[9]->gameObject()->layer(1);
  Step();
  EXPECT_EQ(world().triggerPairCount(), 300u);
}


// Records enters and exits only, and says it hears no stays.
class QuietLog : public Component, public ITriggerListener {
 public:
  explicit QuietLog(std::vector<std::string>* log) : log_(log) {}
  void OnTriggerEnter2D(Collider2D& other) override { log_->push_back(gameObject()->name() + ".enter:" + other.gameObject()->name()); }
  void OnTriggerStay2D(Collider2D& other) override { log_->push_back(gameObject()->name() + ".stay:" + other.gameObject()->name()); }
  void OnTriggerExit2D(Collider2D& other) override { log_->push_back(gameObject()->name() + ".exit:" + other.gameObject()->name()); }
  bool HearsTriggerStay() const override { return false; }

 private:
  std::vector<std::string>* log_;
};

// Stays come to a pair while one of its receivers hears them, to both sides;
// a pair of listeners that hear none gets enters and exits only.
TEST_F(TriggerTest, StaysOnlyForPairsWithAReceiverThatHearsThem) {
  CircleCollider2D* a = Circle("a", {0, 0}, 0.5f, 0, true);
  CircleCollider2D* b = Circle("b", {0.5f, 0}, 0.5f, 0, true);
  a->gameObject()->AddComponent<QuietLog>(&log);
  b->gameObject()->AddComponent<QuietLog>(&log);
  Step(3);
  EXPECT_EQ(log, (std::vector<std::string>{"a.enter:b", "b.enter:a"}));
  log.clear();
  auto* hears = b->gameObject()->AddComponent<ContactLog>(&log);  // b now hears stays
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a.stay:b", "b.stay:a", "b.stay:a"}));
  log.clear();
  GameObject::Destroy(hears);
  Step(2);  // destroyed at the end of the first of these frames
  EXPECT_EQ(log, (std::vector<std::string>{"a.stay:b", "b.stay:a", "b.stay:a"})) << "the step before the destruction";
  log.clear();
  b->transform()->position(Vector3(5, 0, 0));
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a.exit:b", "b.exit:a"}));
}

// Hears enters and stays from layer 3 only; exits from everyone.
class PickyLog : public QuietLog {
 public:
  using QuietLog::QuietLog;
  bool HearsTriggerStay() const override { return true; }
  bool HearsTriggerFrom(int layer) const override { return layer == 3; }
};

TEST_F(TriggerTest, ListenersHearEntersAndStaysFromTheirLayersAndEveryExit) {
  CircleCollider2D* p = Circle("p", {0, 0}, 1.0f, 0, true);
  CircleCollider2D* x = Circle("x", {0.5f, 0}, 0.5f, 0, true);
  Circle("y", {-0.6f, 0}, 0.5f, 3, true);  // clear of x
  p->gameObject()->AddComponent<PickyLog>(&log);
  x->gameObject()->AddComponent<QuietLog>(&log);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"x.enter:p", "p.enter:y"}));
  log.clear();
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"x.stay:p", "p.stay:y"})) << "p's pairs get stays; p hears y's only";
  log.clear();
  p->gameObject()->SetActive(false);
  EXPECT_EQ(log, (std::vector<std::string>{"p.exit:x", "x.exit:p", "p.exit:y"}));
}

// A collider that leaves ends its pairs at once, each once, whether the world
// finds them from the last step's index or (after a rebuild between steps) by a walk.
TEST_F(TriggerTest, LeavingEndsEachPairOnceWithOrWithoutARebuildBetweenSteps) {
  for (const bool rebuild : {false, true}) {
    SCOPED_TRACE(rebuild ? "rebuilt" : "indexed");
    log.clear();
    std::vector<CircleCollider2D*> crowd;
    for (int i = 0; i < 6; ++i) {
      crowd.push_back(Circle("c" + std::to_string(i), {0.1f * static_cast<float>(i), 0}, 0.5f, 0, true));
      crowd.back()->gameObject()->AddComponent<QuietLog>(&log);
    }
    Step();
    EXPECT_EQ(world().triggerPairCount(), 15u);
    log.clear();
    if (rebuild) {
      for (int i = 0; i < 80; ++i) Circle("far" + std::to_string(i), {100.0f + static_cast<float>(i), 0}, 0.1f, 5);
      const auto before = world().gridRebuildCount();
      world().OverlapCircle({0, 0}, 0.1f, LayerMask::Of(0));
      ASSERT_GT(world().gridRebuildCount(), before);
    }
    crowd[1]->gameObject()->SetActive(false);
    crowd[4]->gameObject()->SetActive(false);
    EXPECT_EQ(world().triggerPairCount(), 6u);
    const std::vector<std::string> exits = {"c0.exit:c1", "c1.exit:c0", "c1.exit:c2", "c2.exit:c1", "c1.exit:c3",
                                            "c3.exit:c1", "c1.exit:c4", "c4.exit:c1", "c1.exit:c5", "c5.exit:c1",
                                            "c0.exit:c4", "c4.exit:c0", "c2.exit:c4", "c4.exit:c2", "c3.exit:c4",
                                            "c4.exit:c3", "c4.exit:c5", "c5.exit:c4"};
    EXPECT_EQ(log, exits);
    log.clear();
    Step();
    EXPECT_TRUE(log.empty()) << "no pair ends twice, and the others stay (unheard)";
    EXPECT_EQ(world().triggerPairCount(), 6u);
    crowd[1]->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(world().triggerPairCount(), 10u);
    for (auto* c : crowd) GameObject::Destroy(c->gameObject());
    Step();
  }
}

}  // namespace
}  // namespace physicstest
