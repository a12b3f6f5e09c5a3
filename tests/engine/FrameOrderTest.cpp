// The order of one frame, as Engine.h documents it, seen by a system and a
// component that record every phase they take part in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
// Shared log that the system, the component, its routine and its delayed call all append to, so
// one vector shows how their phases interleave. It lives at file scope because the routine and
// call lambdas below capture nothing.
std::vector<std::string> g_phases;

class PhaseSystem : public EngineSystem {
 public:
  void BeginFrame() override { g_phases.push_back("begin"); }
  void FixedStep(float) override { g_phases.push_back("physics"); }
  void Animate(float, float) override { g_phases.push_back("animate"); }
  void Render() override { g_phases.push_back("render"); }
  void EndFrame() override { g_phases.push_back("end"); }
  void OnSceneUnloaded(const std::string&) override { g_phases.push_back("scene-unloaded"); }
};

class PhaseComponent : public Component {
 public:
  void OnStart() override {
    g_phases.push_back("start");
    // The lambda captures nothing on purpose: the closure is a temporary that is gone after this
    // statement, while the coroutine lives on and would reach captures through it. The call runs
    // up to the first wait, so starting logs no "routine" of its own.
    StartRoutine([]() -> Routine {
      for (;;) {
        co_await Wait::NextFrame();
        g_phases.push_back("routine");
        co_await Wait::EndOfFrame();
        g_phases.push_back("end-of-frame-routine");
      }
    }());
  }
  void OnFixedUpdate() override { g_phases.push_back("fixed"); }
  void OnUpdate() override {
    g_phases.push_back("update");
    // Asked anew in every update with zero delay. The call does not run inside Invoke but later in
    // the same frame, after the routines, which is why "invoke" follows "routine" in the expected
    // list.
    Invoke("late-call", 0.0f, [] { g_phases.push_back("invoke"); });
    if (spawnInUpdate) {
      // Cleared first so that one request makes one object. The new component has its own flag,
      // false by default, so it does not spawn in turn.
      spawnInUpdate = false;
      GameObject::Create("late")->AddComponent<PhaseComponent>();
    }
  }
  void OnLateUpdate() override { g_phases.push_back("late"); }
  void OnDestroy() override { g_phases.push_back("destroy"); }
  bool spawnInUpdate = false;
};

class FrameOrderTest : public testsupport::EngineFixture {
 public:
  void SetUp() override {
    EngineFixture::SetUp();
    g_phases.clear();
  }
};
}  // namespace

// The first frame gets the start out of the way and is wiped from the log. The second one is
// compared in full, with a spawn and a scene change requested so that those phases show up too.
TEST_F(FrameOrderTest, OnePhaseAfterAnother) {
  Engine::RegisterScene("FrameOrderFirst", [](Scene&) {});
  Engine::RegisterScene("FrameOrderNext", [](Scene&) {});
  eng().LoadSceneNow("FrameOrderFirst");
  eng().AddSystem<PhaseSystem>();
  auto* o = GameObject::Create("o");
  auto* c = o->AddComponent<PhaseComponent>();
  Frame(0.02);  // first frame: start, one fixed step
  g_phases.clear();
  c->spawnInUpdate = true;
  // Only a request: the objects of the old scene still take part in the whole frame and end after
  // the end-of-frame routines.
  eng().LoadScene("FrameOrderNext");
  Frame(0.02);
  // The object made in update gives one "start" and one of the two "destroy" entries. It misses
  // this frame's update and late passes, and its routine is still at its NextFrame wait, so
  // "end-of-frame-routine" appears once.
  const std::vector<std::string> expected = {
      "begin",  "fixed", "physics", "update", "routine", "invoke",
      "late",   "animate", "start" /* the object made in update */, "render", "end-of-frame-routine",
      "destroy", "destroy", "scene-unloaded", "end"};
  EXPECT_EQ(g_phases, expected);
}

TEST_F(FrameOrderTest, NoFixedStepAtTimeScaleZeroAndFiftyPerSecondOtherwise) {
  eng().AddSystem<PhaseSystem>();
  GameObject::Create("o")->AddComponent<PhaseComponent>();
  auto count = [](const char* what) { return std::count(g_phases.begin(), g_phases.end(), std::string(what)); };
  Time::timeScale(0.0f);
  // Sixty frames of 1/60 s make one real second, yet game time does not advance, so no fixed step
  // falls due.
  Frames(60);
  EXPECT_EQ(count("physics"), 0);
  EXPECT_EQ(count("update"), 60) << "per-frame steps still run at time scale 0";
  EXPECT_EQ(Time::time(), 0.0f);
  g_phases.clear();
  Time::timeScale(1.0f);
  Frames(60);
  // One game second at 0.02 s per step gives 50 steps. The tolerance of 1 allows for a step that
  // lands just before or after the edge of the counted frames, since time left over carries
  // between them.
  EXPECT_NEAR(static_cast<double>(count("physics")), 50.0, 1.0);
  g_phases.clear();
  Time::timeScale(2.0f);
  Frames(60);
  // At double speed the same 60 frames cover two game seconds: 2 / 0.02 = 100 steps.
  EXPECT_NEAR(static_cast<double>(count("physics")), 100.0, 1.0);
}

TEST_F(FrameOrderTest, LongFramesAreCapped) {
  Frame(5.0);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), Time::maximumDeltaTime);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 5.0f, 1e-4f) << "real time since start is not capped";
}

// During the first raise, the first listener removes the second before its turn and adds another,
// which has to wait for the next raise. In the second raise that one runs, while the listener
// added during it waits again.
TEST(EventTest, ListenersAddedOrRemovedDuringARaise) {
  Event<int> ev;
  std::vector<std::string> log;
  // Declared ahead of the first listener, which captures it by reference and reads the id assigned
  // further down. From the second raise on, the id belongs to a listener already gone, and
  // removing it again must leave the others alone.
  Event<int>::Id second = 0;
  ev.Add([&](int v) {
    log.push_back("first " + std::to_string(v));
    ev.Remove(second);
    ev.Add([&](int w) { log.push_back("added " + std::to_string(w)); });
  });
  second = ev.Add([&](int v) { log.push_back("second " + std::to_string(v)); });
  ev.Invoke(1);
  EXPECT_EQ(log, (std::vector<std::string>{"first 1"}));
  log.clear();
  ev.Invoke(2);
  EXPECT_EQ(log, (std::vector<std::string>{"first 2", "added 2"}));
}

TEST_F(FrameOrderTest, TemplateIdentityAndInterfaceLookups) {
  struct IMarker {
    virtual ~IMarker() = default;
  };
  struct Tagged : Component, IMarker {};
  const Template* a = Templates::Register("identity", [](GameObject& root) { root.AddComponent<Tagged>(); });
  // The second registration replaces the builder behind the same pointer. The count of two markers
  // below shows it: the first builder would give one.
  const Template* b = Templates::Register("identity", [](GameObject& root) {
    root.AddComponent<Tagged>();
    GameObject::Create("child", &root.transform())->AddComponent<Tagged>();
  });
  EXPECT_EQ(a, b) << "registering a name again keeps the template's identity";
  EXPECT_EQ(Templates::Find("identity"), a);
  GameObject* made = Instantiate(a, Vector3{3, 4, 0}, Quaternion::identity());
  EXPECT_EQ(made->sourceTemplate(), a);
  EXPECT_EQ(made->transform().position(), (Vector3{3, 4, 0}));
  // IMarker is not derived from Component, so the lookup has to match by interface. It finds the
  // root's component and the child's.
  EXPECT_EQ(made->GetComponentsInChildren<IMarker>().size(), 2u);
  EXPECT_EQ(Instantiate(nullptr), nullptr);
}
