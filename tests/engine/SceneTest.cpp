// Scene changes, start-up hooks and persistent objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
// Collects component hooks, start-up hooks and scene events in one list, so their order relative
// to each other can be checked.
std::vector<std::string> g_events;

class Marker : public Component {
 public:
  explicit Marker(std::string tag) : tag_(std::move(tag)) {}
  void OnCreate() override { g_events.push_back(tag_ + ".create"); }
  void OnStart() override { g_events.push_back(tag_ + ".start"); }
  void OnDisable() override { g_events.push_back(tag_ + ".disable"); }
  void OnDestroy() override { g_events.push_back(tag_ + ".destroy"); }

 private:
  std::string tag_;
};

class SceneTest : public testsupport::EngineFixture {
 public:
  // Runs once for the whole suite. Scenes and hooks are registered through static calls that need
  // no engine instance, unlike the event listeners in SetUp, which go onto eng() for each test.
  static void SetUpTestSuite() {
    Engine::RegisterScene("First", [](Scene&) { GameObject::Create("first")->AddComponent<Marker>("first"); });
    Engine::RegisterScene("Second", [](Scene&) { GameObject::Create("second")->AddComponent<Marker>("second"); });
    Engine::RegisterStartupHook("test.hookA", [] { g_events.push_back("hookA"); });
    Engine::RegisterStartupHook("test.hookB", [] { g_events.push_back("hookB"); });
  }
  void SetUp() override {
    EngineFixture::SetUp();
    g_events.clear();
    eng().sceneUnloaded.Add([](const std::string& n) { g_events.push_back("unloaded:" + n); });
    eng().sceneLoaded.Add([](const std::string& n) { g_events.push_back("loaded:" + n); });
  }
};
}  // namespace

TEST_F(SceneTest, OrderAtStartUpAndAtAChange) {
  ASSERT_TRUE(eng().LoadSceneNow("First"));
  Frame();
  // LoadSceneNow builds the scene inside the call: create runs first, then the start-up hooks,
  // then the loaded event. The start hook waits for the frame.
  EXPECT_EQ(g_events, (std::vector<std::string>{"first.create", "hookA", "hookB", "loaded:First",
                                                "first.start"}));
  g_events.clear();
  ASSERT_TRUE(eng().LoadScene("Second"));
  EXPECT_EQ(eng().ActiveSceneName(), "First") << "the change waits for the end of the frame";
  Frame();
  EXPECT_EQ(eng().ActiveSceneName(), "Second");
  // The change happened at the end of the previous frame, so the new scene's component gets its
  // start in this one.
  Frame();
  EXPECT_EQ(g_events, (std::vector<std::string>{"first.disable", "first.destroy", "unloaded:First", "second.create",
                                                "loaded:Second", "second.start"}))
      << "start-up hooks run once only";
}

TEST_F(SceneTest, PersistentObjectsSurviveAndSceneObjectsEnd) {
  ASSERT_TRUE(eng().LoadSceneNow("First"));
  auto* keep = GameObject::Create("Service-System");
  keep->AddComponent<Marker>("service");
  // Parented before the call below, which is given just the parent; the check on the child's scene
  // shows that the whole subtree moves to the persistent scene.
  auto* child = GameObject::Create("child", &keep->transform());
  GameObject::DontDestroyOnLoad(keep);
  // Held as a Ref because the object is destroyed by the scene change, and the test asks about it
  // afterwards.
  Ref<GameObject> first = GameObject::Find("first");
  ASSERT_TRUE(first);
  eng().LoadScene("Second");
  Frame();
  EXPECT_FALSE(first);
  EXPECT_EQ(GameObject::Find("Service-System"), keep);
  EXPECT_EQ(child->scene(), &eng().PersistentScene());
  EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "service.destroy"), 0);
}

// An unregistered name is reported by the return value straight away in both forms, so the
// deferred one needs no frame to fail.
TEST_F(SceneTest, UnknownSceneIsRefused) {
  EXPECT_FALSE(eng().LoadScene("Nowhere"));
  EXPECT_FALSE(eng().LoadSceneNow("Nowhere"));
}
