// The event bus: order, duplicates, removal, changes during a post, failures
// and the drop of every listener at a scene unload.
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include <engine/scene/Engine.h>

#include "Scripts/Others/EventDispatcher.h"
#include "game/GameFixture.h"

namespace {

// Posts events on the static bus and compares which listeners ran, in what order and with what
// payload. Most listeners come from Recorder, which appends its tag to the shared calls list;
// tests clear that list between posts or go on counting from it. The bus outlives a single test,
// so it is emptied on both sides of each one. The clearing in TearDown comes before the base
// fixture goes, because the recorded listeners hold a pointer to this object.
class EventDispatcherTest : public gametest::GameFixture {
 public:
  void SetUp() override {
    GameFixture::SetUp();
    EventDispatcher::Clear();
  }
  void TearDown() override {
    EventDispatcher::Clear();
    GameFixture::TearDown();
  }
  // The tag is captured by value, so the listener does not depend on the argument. Each call makes
  // a new listener with its own identity, even for the same tag; to remove one later, a test has
  // to keep it in a variable.
  EventListener Recorder(std::string tag) {
    return [this, tag](const std::any&) { calls.push_back(tag); };
  }
  std::vector<std::string> calls;
};

TEST_F(EventDispatcherTest, PostWithoutListenersDoesNothing) {
  EventDispatcher::PostEvent(EventID::GoldChanged, 5);
  EventDispatcher::PostEvent(static_cast<EventID>(99), 5);  // outside the enumeration
  EXPECT_TRUE(calls.empty());
}

TEST_F(EventDispatcherTest, ListenersRunInOrderWithThePayload) {
  std::vector<int> balances;
  EventDispatcher::AddEvent(EventID::GoldChanged, Recorder("a"));
  // any_cast needs the exact type: the payload 120 is an int, and asking for a long would throw
  // std::bad_any_cast.
  EventDispatcher::AddEvent(EventID::GoldChanged,
                            [&](const std::any& p) { balances.push_back(std::any_cast<int>(p)); });
  EventDispatcher::AddEvent(EventID::GoldChanged, Recorder("b"));
  EventDispatcher::AddEvent(EventID::GemChanged, Recorder("gem"));
  EventDispatcher::PostEvent(EventID::GoldChanged, 120);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(balances, std::vector<int>{120});

  bool empty = false;
  // Starts as false and is set inside the listener, so a true value proves both that it ran and
  // that a post without a payload delivers an empty std::any.
  EventDispatcher::AddEvent(EventID::HeroUsedChanged, [&](const std::any& p) { empty = !p.has_value(); });
  EventDispatcher::PostEvent(EventID::HeroUsedChanged);
  EXPECT_TRUE(empty);
}

TEST_F(EventDispatcherTest, AddedTwiceRunsTwiceRemovedOnceLeavesOne) {
  const EventListener a = Recorder("a");
  const EventListener b = Recorder("b");
  EventDispatcher::AddEvent(EventID::PlayerChanged, a);
  EventDispatcher::AddEvent(EventID::PlayerChanged, b);
  // The same listener is added a second time; duplicates are kept, each at its own place in the
  // order.
  EventDispatcher::AddEvent(EventID::PlayerChanged, a);
  EventDispatcher::PostEvent(EventID::PlayerChanged);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));

  calls.clear();
  // From a, b, a this leaves a, b. Removing the first occurrence instead would leave b, a, and the
  // next check would show it.
  EventDispatcher::RemoveEvent(EventID::PlayerChanged, a);  // the last occurrence
  EventDispatcher::PostEvent(EventID::PlayerChanged);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));

  calls.clear();
  EventDispatcher::RemoveEvent(EventID::PlayerChanged, a);
  EventDispatcher::RemoveEvent(EventID::PlayerChanged, a);  // not there any more
  EventDispatcher::RemoveEvent(EventID::GoldChanged, b);    // another id
  // Removal goes by the identity of the listener, not by its behaviour, so this new recorder does
  // not match b and b stays.
  EventDispatcher::RemoveEvent(EventID::PlayerChanged, Recorder("b"));  // same code, another listener
  EventDispatcher::PostEvent(EventID::PlayerChanged);
  EXPECT_EQ(calls, std::vector<std::string>{"b"});
}

TEST_F(EventDispatcherTest, ChangesDuringAPostCountFromTheNextPost) {
  const EventListener late = Recorder("late");
  const EventListener second = Recorder("second");
  // The listener changes the list that is being run. The post works with the listeners present
  // when it began: "second" still runs although it was just removed, and "late" waits.
  EventDispatcher::AddEvent(EventID::TalentChanged, [&](const std::any&) {
    calls.push_back("first");
    EventDispatcher::AddEvent(EventID::TalentChanged, late);
    EventDispatcher::RemoveEvent(EventID::TalentChanged, second);
  });
  EventDispatcher::AddEvent(EventID::TalentChanged, second);
  EventDispatcher::PostEvent(EventID::TalentChanged);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

  calls.clear();
  EventDispatcher::PostEvent(EventID::TalentChanged);
  // This post adds "late" once more, so a third one would call it twice. The repeated removal of
  // "second" finds nothing and does no harm.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST_F(EventDispatcherTest, AThrowingListenerStopsThatPostAndReachesThePoster) {
  EventDispatcher::AddEvent(EventID::GemChanged, Recorder("before"));
  EventDispatcher::AddEvent(EventID::GemChanged, [](const std::any&) { throw std::runtime_error("broken"); });
  EventDispatcher::AddEvent(EventID::GemChanged, Recorder("after"));
  // The exception passes through PostEvent to the caller, and the listeners after the throwing one
  // are skipped for that post.
  EXPECT_THROW(EventDispatcher::PostEvent(EventID::GemChanged, 1), std::runtime_error);
  EXPECT_EQ(calls, std::vector<std::string>{"before"});
  // The bus is intact: other ids and later posts still work.
  EventDispatcher::AddEvent(EventID::GoldChanged, Recorder("gold"));
  EventDispatcher::PostEvent(EventID::GoldChanged, 1);
  // The list was not cleared, so "before" is left from the failed post and only "gold" is new.
  EXPECT_EQ(calls, (std::vector<std::string>{"before", "gold"}));
}

TEST_F(EventDispatcherTest, ASceneUnloadDropsEveryListener) {
  engine::Engine::RegisterScene("BusSceneA", {});
  engine::Engine::RegisterScene("BusSceneB", {});
  ASSERT_TRUE(eng().LoadSceneNow("BusSceneA"));  // first scene: the start-up hooks run
  // Added after the first scene is up, so that the only scene change they meet is the one below.
  EventDispatcher::AddEvent(EventID::GoldChanged, Recorder("scene A"));
  EventDispatcher::AddEvent(EventID::ServiceChanged, Recorder("persistent"));
  EventDispatcher::PostEvent(EventID::GoldChanged, 1);
  ASSERT_EQ(calls.size(), 1u);

  // LoadScene only requests the change; the following Frame carries it out, and the old scene's
  // listeners go with it.
  ASSERT_TRUE(eng().LoadScene("BusSceneB"));
  Frame();
  EventDispatcher::PostEvent(EventID::GoldChanged, 2);
  EventDispatcher::PostEvent(EventID::ServiceChanged, true);
  // Both posts reached nobody. The tag "persistent" makes no difference: a listener that has to
  // outlast a scene must be added again afterwards.
  EXPECT_EQ(calls.size(), 1u);

  // The bus itself stays usable after the drop and accepts new listeners at once.
  EventDispatcher::AddEvent(EventID::GoldChanged, Recorder("scene B"));
  EventDispatcher::PostEvent(EventID::GoldChanged, 3);
  EXPECT_EQ(calls.back(), "scene B");
}

}  // namespace
