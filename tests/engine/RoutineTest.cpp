// Routines and delayed calls: when each wait resumes, how routines stop, and
// how time scale 0 affects them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineMemory.h"
#include "engine/scene/Engine.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
class Host : public Component {};

class RoutineTest : public testsupport::EngineFixture {
 public:
  void SetUp() override {
    EngineFixture::SetUp();
    obj = GameObject::Create("host");
    host = obj->AddComponent<Host>();
  }
  GameObject* obj = nullptr;
  Host* host = nullptr;
  std::vector<std::string> log;
};

Routine Steps(std::vector<std::string>& log, WaitAwaiter wait) {
  log.push_back("begin");
  co_await std::move(wait);
  log.push_back("resumed");
}
}  // namespace

TEST_F(RoutineTest, FirstStepRunsInsideStart) {
  RoutineHandle h = host->StartRoutine(Steps(log, Wait::NextFrame()));
  EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
  EXPECT_TRUE(h.IsRunning());
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "resumed"}));
  EXPECT_FALSE(h.IsRunning());
}

// Frames until each wait resumes, at 1/60 s per frame.
TEST_F(RoutineTest, WaitTable) {
  struct Case {
    const char* name;
    std::function<WaitAwaiter()> wait;
    float timeScale;
    int resumeFrame;  // 1-based frame in which "resumed" appears; 0 = not within 120 frames
  };
  bool flag = false;
  const std::vector<Case> cases = {
      {"next frame", [] { return Wait::NextFrame(); }, 1.0f, 1},
      {"game seconds", [] { return Wait::Seconds(0.5f); }, 1.0f, 30},
      {"game seconds at double speed", [] { return Wait::Seconds(0.5f); }, 2.0f, 15},
      {"game seconds at time scale 0 never elapse", [] { return Wait::Seconds(0.1f); }, 0.0f, 0},
      {"real seconds ignore time scale 0", [] { return Wait::RealSeconds(0.5f); }, 0.0f, 30},
      {"zero seconds still waits a frame", [] { return Wait::Seconds(0.0f); }, 1.0f, 1},
      {"condition polled at time scale 0",
       [&flag] {
         return Wait::Until([&flag] { return flag; });
       },
       0.0f, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    flag = false;
    Time::timeScale(c.timeScale);
    host->StartRoutine(Steps(log, c.wait()));
    int resumed = 0;
    for (int f = 1; f <= 120 && !resumed; ++f) {
      if (f == 10) flag = true;
      Frame();
      if (log.size() == 2) resumed = f;
    }
    EXPECT_EQ(resumed, c.resumeFrame);
    host->StopAllRoutines();
    Time::timeScale(1.0f);
  }
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrameAfterRoutines) {
  std::vector<std::string> order;
  host->StartRoutine([](std::vector<std::string>& o) -> Routine {
    co_await Wait::EndOfFrame();
    o.push_back("end-of-frame-1");
    co_await Wait::EndOfFrame();
    o.push_back("end-of-frame-2");
  }(order));
  host->StartRoutine([](std::vector<std::string>& o) -> Routine {
    co_await Wait::NextFrame();
    o.push_back("frame-pass");
  }(order));
  Frame();
  EXPECT_EQ(order, (std::vector<std::string>{"frame-pass", "end-of-frame-1"}));
  Frame();
  EXPECT_EQ(order.back(), "end-of-frame-2");
}

TEST_F(RoutineTest, WaitsForAnotherRoutineAndForATask) {
  Task<int> task;
  host->StartRoutine([](Component* h, Task<int> t, std::vector<std::string>& l) -> Routine {
    co_await h->StartRoutine([](std::vector<std::string>& l2) -> Routine {
      co_await Wait::NextFrame();
      co_await Wait::NextFrame();
      l2.push_back("child done");
    }(l));
    l.push_back("parent after child");
    co_await Wait::ForTask(t);
    l.push_back(t.IsFailed() ? "task failed: " + t.Error() : "task ok");
  }(host, task, log));
  Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"child done", "parent after child"}));
  Frames(3);
  EXPECT_EQ(log.size(), 2u) << "a pending task keeps the routine waiting";
  task.Fail("offline");
  EXPECT_FALSE(task.Complete(3)) << "a task ends once";
  Frame();
  EXPECT_EQ(log.back(), "task failed: offline");
}

TEST_F(RoutineTest, StopByHandleAndStopAll) {
  auto forever = [](int& n) -> Routine {
    for (;;) {
      ++n;
      co_await Wait::NextFrame();
    }
  };
  int a = 0, b = 0;
  RoutineHandle ha = host->StartRoutine(forever(a));
  host->StartRoutine(forever(b));
  Frames(3);
  host->StopRoutine(ha);
  Frames(3);
  EXPECT_EQ(a, 4);
  EXPECT_EQ(b, 7);
  host->StopAllRoutines();
  Frames(3);
  EXPECT_EQ(b, 7);
  EXPECT_EQ(eng().routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButOneThatDeactivatesItsObjectRunsToItsNextWait) {
  int ticks = 0;
  host->StartRoutine([](int& n) -> Routine {
    for (;;) {
      ++n;
      co_await Wait::NextFrame();
    }
  }(ticks));
  std::vector<std::string> self;
  host->StartRoutine([](GameObject* o, std::vector<std::string>& l) -> Routine {
    co_await Wait::NextFrame();
    o->SetActive(false);
    l.push_back("after SetActive(false)");
    co_await Wait::NextFrame();
    l.push_back("never");
  }(obj, self));
  Frames(3);
  EXPECT_EQ(self, (std::vector<std::string>{"after SetActive(false)"}));
  EXPECT_EQ(ticks, 2) << "the other routine stopped with the deactivation";
  obj->SetActive(true);
  Frames(3);
  EXPECT_EQ(ticks, 2) << "routines do not restart by themselves";
  EXPECT_FALSE(host->StartRoutine(Routine{}).IsRunning());
}

TEST_F(RoutineTest, RoutineOnAnInactiveComponentDoesNotStart) {
  obj->SetActive(false);
  RoutineHandle h = host->StartRoutine(Steps(log, Wait::NextFrame()));
  EXPECT_FALSE(h.IsRunning());
  EXPECT_TRUE(log.empty());
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsItsRoutines) {
  int ticks = 0;
  RoutineHandle h = host->StartRoutine([](int& n) -> Routine {
    for (;;) {
      ++n;
      co_await Wait::Seconds(0.01f);
    }
  }(ticks));
  GameObject::Destroy(obj);
  Frame();
  EXPECT_FALSE(h.IsRunning());
  const int before = ticks;
  Frames(5);
  EXPECT_EQ(ticks, before);
}

TEST_F(RoutineTest, DelayedCallsByName) {
  std::vector<std::string> fired;
  host->Invoke("Hide", 0.5f, [&] { fired.push_back("Hide#1"); });
  host->Invoke("Hide", 1.0f, [&] { fired.push_back("Hide#2"); });
  host->Invoke("Other", 0.2f, [&] { fired.push_back("Other"); });
  EXPECT_TRUE(host->IsInvoking("Hide"));
  obj->SetActive(false);  // delayed calls fire on inactive objects
  Frames(31);
  EXPECT_EQ(fired, (std::vector<std::string>{"Other", "Hide#1"}));
  host->CancelInvoke("Hide");
  EXPECT_FALSE(host->IsInvoking("Hide"));
  Frames(60);
  EXPECT_EQ(fired.size(), 2u);

  host->Invoke("A", 0.1f, [&] { fired.push_back("A"); });
  host->Invoke("B", 0.1f, [&] { fired.push_back("B"); });
  host->CancelInvoke();
  Frames(20);
  EXPECT_EQ(fired.size(), 2u);
  EXPECT_FALSE(host->IsInvoking());
}

TEST_F(RoutineTest, DelayedCallsCountGameTimeAndEndWithTheComponent) {
  int n = 0;
  Time::timeScale(0.0f);
  host->Invoke("x", 0.1f, [&] { ++n; });
  Frames(30);
  EXPECT_EQ(n, 0);
  Time::timeScale(1.0f);
  Frames(7);
  EXPECT_EQ(n, 1);
  host->InvokeRepeating("r", 0.0f, 0.1f, [&] { ++n; });
  GameObject::Destroy(host);
  Frames(30);
  EXPECT_EQ(n, 2) << "fires once in the frame of the request (destruction is deferred), never after";
  EXPECT_EQ(eng().InvokeCount(), 0u);
}

// A routine started again and again (a weapon's volley) takes its frame and
// its record from the blocks the ended ones gave back.
TEST_F(RoutineTest, EndedRoutinesGiveTheirMemoryToTheNextOnes) {
  auto volley = [](int& shots) -> Routine {
    for (int i = 0; i < 3; ++i) {
      ++shots;
      co_await Wait::Seconds(0.1f);
    }
  };
  int shots = 0;
  host->StartRoutine(volley(shots));
  Frames(30);
  const std::size_t kept = RoutineMemory::FreeBlocks();
  EXPECT_GE(kept, 2u) << "the ended routine's frame and record";
  for (int round = 0; round < 50; ++round) {
    {
      RoutineHandle h = host->StartRoutine(volley(shots));
      EXPECT_LT(RoutineMemory::FreeBlocks(), kept) << "a running routine holds blocks from the lists";
      Frames(30);
      EXPECT_FALSE(h.IsRunning());
    }
    // The record goes back with the last handle to it.
    EXPECT_EQ(RoutineMemory::FreeBlocks(), kept) << "round " << round;
  }
  EXPECT_EQ(shots, 153);
  // Stopped routines give theirs back too.
  {
    RoutineHandle h = host->StartRoutine(volley(shots));
    host->StopRoutine(h);
  }
  Frame();
  EXPECT_EQ(RoutineMemory::FreeBlocks(), kept);
}

// Delayed calls that add more while they run (a hit flash at every hit of a
// repeating area) run each once and keep the repeating one going.
TEST_F(RoutineTest, DelayedCallsAddedByDelayedCallsRunOnceEach) {
  int ticks = 0, flashes = 0;
  host->InvokeRepeating("tick", 0.1f, 0.1f, [&] {
    ++ticks;
    for (int i = 0; i < 40; ++i) host->Invoke("flash", 0.05f, [&] { ++flashes; });
  });
  Frames(32);  // 0.533 s: ticks at 0.1 .. 0.5
  EXPECT_EQ(ticks, 5);
  EXPECT_EQ(flashes, 4 * 40) << "the flashes of the last tick are still due";
  host->CancelInvoke("tick");
  Frames(12);
  EXPECT_EQ(ticks, 5);
  EXPECT_EQ(flashes, 5 * 40);
  EXPECT_FALSE(host->IsInvoking());
}

// Cancelling by name or by owner ends exactly that owner's calls of that name,
// among many pending calls of many owners, and the rest still run in the order
// they were asked for; the slots of ended calls are reused by later ones.
TEST_F(RoutineTest, CancelInvokeByNameAndOwnerAmongManyPending) {
  std::vector<Host*> hosts{host};
  for (int i = 0; i < 3; ++i) hosts.push_back(GameObject::Create("host")->AddComponent<Host>());
  std::vector<std::string> fired;
  auto ask = [&](int h, const char* name, float delay) {
    hosts[static_cast<std::size_t>(h)]->Invoke(name, delay, [&fired, h, name] { fired.push_back(std::to_string(h) + name); });
  };
  for (int h = 0; h < 4; ++h) {
    ask(h, "Flash", 0.1f);
    ask(h, "Hide", 0.1f);
    ask(h, "Flash", 0.1f);
  }
  hosts[1]->CancelInvoke("Flash");  // both of host 1's flashes, first and last on its list
  hosts[2]->CancelInvoke("Hide");   // the middle one of host 2's
  hosts[3]->CancelInvoke();         // all of host 3's
  hosts[0]->CancelInvoke("None");   // nothing of that name
  EXPECT_TRUE(hosts[1]->IsInvoking("Hide"));
  EXPECT_FALSE(hosts[1]->IsInvoking("Flash"));
  EXPECT_TRUE(hosts[2]->IsInvoking("Flash"));
  EXPECT_FALSE(hosts[2]->IsInvoking("Hide"));
  EXPECT_FALSE(hosts[3]->IsInvoking());
  EXPECT_EQ(eng().InvokeCount(), 6u);
  Frames(8);
  EXPECT_EQ(fired, (std::vector<std::string>{"0Flash", "0Hide", "0Flash", "1Hide", "2Flash", "2Flash"}));
  EXPECT_EQ(eng().InvokeCount(), 0u);

  // Calls asked after a cancel, into reused slots, run in the order asked.
  fired.clear();
  for (int round = 0; round < 3; ++round)
    for (int h = 3; h >= 0; --h) {
      hosts[static_cast<std::size_t>(h)]->CancelInvoke();
      ask(h, "Flash", 0.05f);
    }
  EXPECT_EQ(eng().InvokeCount(), 4u) << "each cancel ended the owner's previous call";
  Frames(5);
  EXPECT_EQ(fired, (std::vector<std::string>{"3Flash", "2Flash", "1Flash", "0Flash"}));
  // A repeating call that cancels itself from inside its own call ends.
  int ticks = 0;
  host->InvokeRepeating("tick", 0.0f, 0.05f, [&] {
    if (++ticks == 2) host->CancelInvoke("tick");
  });
  Frames(20);
  EXPECT_EQ(ticks, 2);
  EXPECT_FALSE(host->IsInvoking());
}
