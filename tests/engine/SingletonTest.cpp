// The scene singleton and the persistent singleton.
#include "engine/scene/Singleton.h"

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

class Board : public SceneSingleton<Board> {};

// The counters let the test tell real starts and ends from those of a discarded copy; both
// overrides ask IsDuplicate() before they count.
class Service : public PersistentSingleton<Service> {
 public:
  static inline int created = 0;
  static inline int destroyed = 0;

 protected:
  void OnCreate() override {
    // The base must run before IsDuplicate() is asked, and a copy then returns uncounted, so
    // created stays at 1 when a second Service is added.
    PersistentSingleton::OnCreate();
    if (IsDuplicate()) return;
    ++created;
  }
  void OnDestroy() override {
    // A copy leaves before both the count and the base's OnDestroy, so its end runs none of the
    // instance's teardown.
    if (IsDuplicate()) return;
    ++destroyed;
    PersistentSingleton::OnDestroy();
  }
};

class SingletonTest : public testsupport::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Static counters outlive the fixture, so without this reset a repeated run in one process
    // would break the exact counts.
    Service::created = Service::destroyed = 0;
    Engine::RegisterScene("SingletonA", [](Scene&) { GameObject::Create("board")->AddComponent<Board>(); });
    Engine::RegisterScene("SingletonB", [](Scene&) {});
  }
};

TEST_F(SingletonTest, ASceneSingletonLivesAndEndsWithItsScene) {
  EXPECT_EQ(Board::Instance(), nullptr);
  ASSERT_TRUE(eng().LoadSceneNow("SingletonA"));
  Board* board = Board::Instance();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->gameObject()->name(), "board");
  // Unlike LoadSceneNow, whose result is checked at once, LoadScene is given a frame before the
  // test looks.
  eng().LoadScene("SingletonB");
  Frame();
  EXPECT_EQ(Board::Instance(), nullptr) << "cleared with its scene";
  ASSERT_TRUE(eng().LoadSceneNow("SingletonA"));
  EXPECT_NE(Board::Instance(), nullptr) << "the next scene's one is set again";
}

TEST_F(SingletonTest, APersistentSingletonKeepsTheFirstAndSurvivesSceneLoads) {
  ASSERT_TRUE(eng().LoadSceneNow("SingletonA"));
  Service::EnsureInstance("Service-System");
  Service* first = Service::Instance();
  ASSERT_NE(first, nullptr);
  Service::EnsureInstance("Service-System");
  EXPECT_EQ(Service::Instance(), first) << "EnsureInstance makes none while one lives";

  // Held as a Ref because the object dies during Frame(); a raw pointer would still test as
  // non-null.
  Ref<GameObject> copy = GameObject::Create("copy");
  copy->AddComponent<Service>();
  Frame();
  EXPECT_FALSE(copy) << "a second copy destroys its own object";
  EXPECT_EQ(Service::Instance(), first);
  EXPECT_EQ(Service::created, 1);
  EXPECT_EQ(Service::destroyed, 0) << "the copy's end does not touch the instance";

  eng().LoadScene("SingletonB");
  Frame();
  EXPECT_EQ(Service::Instance(), first) << "it survives the scene load";
  GameObject::Destroy(first->gameObject());
  Frame();
  EXPECT_EQ(Service::Instance(), nullptr);
  EXPECT_EQ(Service::destroyed, 1);
}

}  // namespace
}  // namespace engine
