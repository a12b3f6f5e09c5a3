// The scene pool: takes, returns on deactivation, explicit returns, placing.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <engine/scene/Engine.h>
#include <engine/scene/Template.h>

#include "Scripts/ObjectPooling/ObjectPooled.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::Vector3;

namespace {
// Checks how the scene's pool hands out instances of a template and takes them back. A take reuses
// the oldest returned instance or makes a new one, and a return happens either when an instance is
// deactivated or through an explicit PoolObject call. The fixture registers one template of each
// kind: shot returns by itself, while row turns that off. Takes go through static calls that use
// the scene's current manager, so SetUp must build one before a test takes anything.
class PoolingManagerTest : public testsupport::EngineFixture {
 public:
  void SetUp() override {
    EngineFixture::SetUp();
    shot = engine::Templates::Register("PoolTestShot", [](GameObject& root) {
      root.transform().position({0, 0, 0});
      engine::GameObject::Create("trail", &root.transform());
    });
    row = engine::Templates::Register("PoolTestRow", [](GameObject& root) {
      root.AddComponent<ObjectPooled>()->poolOnDisabled = false;
    });
    auto* holder = GameObject::Create("Pool");
    manager = MakeManager(holder, {shot, row});
  }
  PoolingManager* MakeManager(GameObject* holder, std::vector<const engine::Template*> sources) {
    // Sources are scene data, in place before the manager's creation hook runs.
    holder->SetActive(false);
    auto* m = holder->AddComponent<PoolingManager>();
    // The holder is still inactive at this point, so the list is complete before activation lets
    // the manager start.
    m->sources = std::move(sources);
    holder->SetActive(true);
    return m;
  }
  const engine::Template* shot = nullptr;
  const engine::Template* row = nullptr;
  PoolingManager* manager = nullptr;
};
}  // namespace

TEST_F(PoolingManagerTest, TakesReuseTheFirstReturnedInstance) {
  GameObject* a = PoolingManager::GetObjectPooled(shot);
  GameObject* b = PoolingManager::GetObjectPooled(shot);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b) << "an empty free list makes a new instance each time";
  EXPECT_TRUE(a->activeSelf() && b->activeSelf());
  // b is returned before a, so the takes below must give b first. A last-in, first-out list would
  // give a.
  b->SetActive(false);
  a->SetActive(false);
  EXPECT_EQ(PoolingManager::GetObjectPooled("PoolTestShot"), b) << "by name and by reference share one list";
  EXPECT_EQ(PoolingManager::GetObjectPooled(shot), a);
}

TEST_F(PoolingManagerTest, ExplicitReturnForRowsThatDoNotReturnThemselves) {
  auto* parent = GameObject::Create("list");
  GameObject* r = PoolingManager::GetObjectPooled(row, &parent->transform());
  ASSERT_TRUE(r);
  // For a row, deactivation only hides it. It stays out of the free list until PoolObject is
  // called.
  r->SetActive(false);
  GameObject* other = PoolingManager::GetObjectPooled(row);
  EXPECT_NE(other, r) << "not reused before PoolObject";
  auto* pooled = r->GetComponent<ObjectPooled>();
  pooled->PoolObject();
  pooled->PoolObject();  // a double return stays one entry
  EXPECT_EQ(r->transform().parent(), nullptr) << "the explicit return detaches";
  EXPECT_EQ(PoolingManager::GetObjectPooled(row), r);
  // A second entry for r would hand the same object to two users. The list is empty after the
  // first take, so this one must be a new instance.
  EXPECT_NE(PoolingManager::GetObjectPooled(row), r);
}

TEST_F(PoolingManagerTest, DeactivateThenReturnLeavesOneEntry) {
  GameObject* a = PoolingManager::GetObjectPooled(shot);
  a->SetActive(false);
  // The shot template adds no ObjectPooled itself, so the component found here was attached by the
  // pool. Deactivation has already returned the instance, and this call must not list it twice.
  a->GetComponent<ObjectPooled>()->PoolObject();
  EXPECT_EQ(PoolingManager::GetObjectPooled(shot), a);
  EXPECT_NE(PoolingManager::GetObjectPooled(shot), a);
}

TEST_F(PoolingManagerTest, PlacingByParentOrByPosition) {
  auto* parent = GameObject::Create("parent");
  parent->transform().position({5, 5, 0});
  auto* elsewhere = GameObject::Create("elsewhere");
  elsewhere->transform().localRotation(engine::Quaternion::Euler(0, 0, 30));

  GameObject* a = PoolingManager::GetObjectPooled(shot);
  a->transform().SetParent(&elsewhere->transform());
  // Scale, position and parent are all changed so that the next take has something to reset.
  a->transform().localScale({3, 3, 3});
  a->transform().position({9, 9, 0});
  a->SetActive(false);
  GameObject* again = PoolingManager::GetObjectPooled(shot, &parent->transform());
  ASSERT_EQ(again, a);
  EXPECT_EQ(a->transform().parent(), &parent->transform());
  // The take puts the instance at its new parent's origin, which is (5, 5, 0), and not at its old
  // position (9, 9, 0).
  EXPECT_EQ(a->transform().position(), (Vector3{5, 5, 0}));
  EXPECT_EQ(a->transform().localScale(), Vector3::one());

  a->SetActive(false);
  // The parent is rotated by 30 degrees, so a take that reset the rotation would be noticed below.
  a->transform().SetParent(&elsewhere->transform());
  const auto rotationBefore = a->transform().rotation();
  GameObject* placed = PoolingManager::GetObjectPooled(shot, Vector3{1, 2, 0});
  ASSERT_EQ(placed, a);
  EXPECT_EQ(a->transform().parent(), &elsewhere->transform()) << "a take by position keeps the parent";
  EXPECT_NEAR(a->transform().position().x, 1.0f, 1e-5f);
  EXPECT_NEAR(a->transform().position().y, 2.0f, 1e-5f);
  EXPECT_EQ(a->transform().rotation(), rotationBefore);
}

TEST_F(PoolingManagerTest, FailuresGiveNothing) {
  EXPECT_EQ(PoolingManager::GetObjectPooled(static_cast<const engine::Template*>(nullptr), Vector3{}), nullptr);
  EXPECT_EQ(PoolingManager::GetObjectPooled(std::string("NoSuchTemplate")), nullptr);
  engine::Engine::RegisterScene("PoolTestEmpty", [](engine::Scene&) {});
  // Loading a scene that has no pool removes the current manager.
  eng().LoadScene("PoolTestEmpty");
  Frame();
  EXPECT_EQ(PoolingManager::Instance(), nullptr);
  EXPECT_EQ(PoolingManager::GetObjectPooled(shot), nullptr) << "a scene without a pool takes nothing";
}

TEST_F(PoolingManagerTest, DuplicateNamesKeepTheFirstAndRegisterTheRest) {
  const engine::Template* twin = engine::Templates::Register("PoolTestTwin", [](GameObject&) {});
  auto* holder = GameObject::Create("Pool2");
  // The same source is listed twice, and the duplicate must not stop twin, which comes after it,
  // from being registered.
  PoolingManager* m = MakeManager(holder, {shot, shot, twin});
  EXPECT_EQ(PoolingManager::Instance(), m) << "the newest manager is the scene's";
  EXPECT_EQ(m->FindSource("PoolTestShot"), shot);
  EXPECT_EQ(m->FindSource("PoolTestTwin"), twin);
}

// The free list is a queue: instances come back oldest-returned first, each
// once, however many are returned and taken in any interleaving, across the
// list's growth; one destroyed while listed is skipped.
TEST_F(PoolingManagerTest, FreeListHandsBackInReturnOrderAcrossGrowth) {
  std::vector<GameObject*> made;
  for (int i = 0; i < 40; ++i) made.push_back(PoolingManager::GetObjectPooled(shot));
  // Return in a scrambled order, taking some back in between.
  std::vector<GameObject*> expected;
  for (int i = 0; i < 40; ++i) {
    // 7 and 40 share no factor, so i * 7 % 40 visits each index once: 0, 7, 14, 21, 28, 35, 2 and
    // so on.
    GameObject* o = made[static_cast<std::size_t>((i * 7) % 40)];
    o->SetActive(false);
    expected.push_back(o);
    // One take after every fifth return makes 8 takes, which leaves 32 of the 40 instances listed.
    if (i % 5 == 4) {
      EXPECT_EQ(PoolingManager::GetObjectPooled(shot), expected.front()) << "take after return " << i;
      expected.erase(expected.begin());
    }
  }
  // Destroys an instance from the middle of the list, so 31 remain and the takes after the gap
  // must still come in order.
  GameObject::Destroy(expected[3]);
  Frame();  // destruction is deferred
  expected.erase(expected.begin() + 3);
  for (GameObject* e : expected) {
    GameObject* got = PoolingManager::GetObjectPooled(shot);
    EXPECT_EQ(got, e);
    EXPECT_TRUE(got && got->activeSelf());
  }
  GameObject* fresh = PoolingManager::GetObjectPooled(shot);
  EXPECT_EQ(std::count(expected.begin(), expected.end(), fresh), 0) << "an empty list makes a new instance";
}
