// When an animator's events fire and where its time stands, frame by frame.
// Frame times are binary fractions so that the tables are exact.
#include <gtest/gtest.h>

#include <sstream>

#include "AnimTestSupport.h"

using namespace engine;
using animtest::AnimFixture;
using animtest::EventRecorder;

namespace {

// Default stream output drops trailing zeros, so 0.5 becomes "0.5" and 1.0 becomes "1". The
// expected strings in the tables rely on that; std::to_string would give "0.500000".
std::string Label(float t) {
  std::ostringstream s;
  s << t;
  return s.str();
}

std::shared_ptr<AnimationClip> ClipWithEvents(float length, const std::vector<float>& events) {
  auto clip = std::make_shared<AnimationClip>("clip", length);
  // Event times are fractions of the clip's length, not seconds: 0.5 in a clip of 0.25 s fires at
  // 0.125 s. Keys of a channel, by contrast, are given in seconds.
  for (float e : events) clip->AddEvent(e, Label(e));
  return clip;
}

struct TimingCase {
  const char* name;
  float length;
  bool loop;
  std::vector<float> events;  // normalised times; each event is named after its time
  std::vector<double> frames;  // the first frame is the entry frame (the state starts, time does not run)
  std::vector<std::string> heard;  // per frame
};

class AnimatorTiming : public AnimFixture, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(AnimatorTiming, EventsFireOnceAtTheirTime) {
  const TimingCase& tc = GetParam();
  auto* o = GameObject::Create("animated");
  auto* rec = o->AddComponent<EventRecorder>();
  o->AddComponent<Animator>(
      animtest::OneState(ClipWithEvents(tc.length, tc.events), tc.loop ? StateEndAction::Loop : StateEndAction::Hold));
  // Both lists are indexed together below, so a row of uneven length has to stop the test here.
  ASSERT_EQ(tc.frames.size(), tc.heard.size());
  for (std::size_t i = 0; i < tc.frames.size(); ++i) {
    // The recorder stamps events with the frame count during the frame, and the check reads the
    // count after it. Both give the same number, so what is compared is what this one frame
    // raised.
    Frame(tc.frames[i]);
    EXPECT_EQ(rec->InFrame(Time::frameCount()), tc.heard[i]) << "frame " << i;
  }
}

// An event fires in the frame whose time reaches or passes it, and not again in that pass.
// LoopWrapFiresTheWrappedPart: 0.125 s of a 0.25 s clip reaches 0.5 and fires "0.25"; 0.1875 s
// more reaches 1.25, so "0.75" fires, then "0.25" of the next pass. A frame that lands exactly on
// a loop's end fires the event at 1 and then the one at 0 of the new pass. In the second row the
// events are added out of order and still fire by time. A frame of 0.3125 s holds five passes of
// 0.0625 s, hence five events.
INSTANTIATE_TEST_SUITE_P(
    Anim, AnimatorTiming,
    ::testing::Values(
        TimingCase{"ShortFrames", 1.0f, false, {0.0f, 0.5f, 1.0f},
                   {0.0625, 0.25, 0.25, 0.25, 0.25, 0.25}, {"0", "", "0.5", "", "1", ""}},
        TimingCase{"LongFramePassesSeveralInTimeOrder", 1.0f, false, {0.6f, 0.2f, 0.4f},
                   {0.0625, 0.125, 0.3125, 0.3125}, {"", "", "0.2,0.4", "0.6"}},
        TimingCase{"FrameLongerThanTheClip", 0.25f, false, {1.0f, 0.5f, 0.0f},
                   {0.0625, 0.3125, 0.3125}, {"0", "0.5,1", ""}},
        TimingCase{"HeldEndRaisesNothingMore", 0.25f, false, {1.0f},
                   {0.0625, 0.125, 0.125, 0.125, 0.125}, {"", "", "1", "", ""}},
        TimingCase{"LoopWrapFiresTheWrappedPart", 0.25f, true, {0.25f, 0.75f},
                   {0.0625, 0.125, 0.1875}, {"", "0.25", "0.75,0.25"}},
        TimingCase{"LoopFrameLongerThanSeveralPasses", 0.0625f, true, {0.5f},
                   {0.0625, 0.3125}, {"", "0.5,0.5,0.5,0.5,0.5"}},
        TimingCase{"LoopEventsAtOneAndZeroBothFireAtAWrap", 0.25f, true, {0.0f, 1.0f},
                   {0.0625, 0.25, 0.125, 0.125}, {"0", "1,0", "", "1,0"}},
        TimingCase{"LoopShortFrames", 0.25f, true, {0.5f},
                   {0.0625, 0.0625, 0.0625, 0.0625, 0.0625, 0.0625, 0.0625},
                   {"", "", "0.5", "", "", "", "0.5"}}),
    [](const ::testing::TestParamInfo<TimingCase>& p) { return std::string(p.param.name); });

// ---- time bases and speed

struct ClockCase {
  const char* name;
  AnimatorUpdateMode mode;
  float timeScale;
  float speed;
  float stateSpeed;
  // Expected value = 0.5 s of frames * time scale (left out when unscaled) * speed * state speed,
  // divided by the 1 s length.
  float expectedNormalized;  // after the entry frame and four frames of 1/8 s (clip of 1 s)
  std::string expectedHeard;  // event at normalised 0.25
};

class AnimatorClock : public AnimFixture, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(AnimatorClock, TimeAdvancesByItsTimeBaseAndSpeed) {
  const ClockCase& tc = GetParam();
  auto clip = ClipWithEvents(1.0f, {0.25f});
  auto ctrl = std::make_shared<AnimatorController>("c");
  // AddState returns the new state by reference, so its speed can be set in the same statement,
  // before the controller is finalised.
  ctrl->AddState("s", clip, StateEndAction::Hold).speed = tc.stateSpeed;
  ASSERT_EQ(ctrl->Finalize(), "");
  auto* o = GameObject::Create("animated");
  auto* rec = o->AddComponent<EventRecorder>();
  auto* anim = o->AddComponent<Animator>(ctrl, tc.mode);
  anim->speed(tc.speed);
  // Set on the global clock; the fixture's TearDown brings it back to 1.
  Time::timeScale(tc.timeScale);
  Frames(5, 0.125);
  EXPECT_FLOAT_EQ(anim->normalizedTime(), tc.expectedNormalized);
  EXPECT_EQ(rec->All(), tc.expectedHeard);
}

// StateSpeedMultiplies has 2 * 0.5 = 1, so it ends at 0.5 like the plain row. DoubleSpeed covers
// 0.5 * 2 = 1.0 and stands exactly at the held end. ScaledAtHalfTimeScale stops at 0.25, on the
// event itself, and still hears it. One factor of zero is enough to freeze the clip, in either
// mode where it applies.
INSTANTIATE_TEST_SUITE_P(
    Anim, AnimatorClock,
    ::testing::Values(ClockCase{"ScaledRuns", AnimatorUpdateMode::Scaled, 1.0f, 1.0f, 1.0f, 0.5f, "0.25"},
                      ClockCase{"ScaledFrozenAtTimeScaleZero", AnimatorUpdateMode::Scaled, 0.0f, 1.0f, 1.0f, 0.0f, ""},
                      ClockCase{"UnscaledRunsAtTimeScaleZero", AnimatorUpdateMode::Unscaled, 0.0f, 1.0f, 1.0f, 0.5f,
                                "0.25"},
                      ClockCase{"ScaledAtHalfTimeScale", AnimatorUpdateMode::Scaled, 0.5f, 1.0f, 1.0f, 0.25f, "0.25"},
                      ClockCase{"UnscaledIgnoresTimeScale", AnimatorUpdateMode::Unscaled, 0.5f, 1.0f, 1.0f, 0.5f,
                                "0.25"},
                      ClockCase{"SpeedZeroFreezes", AnimatorUpdateMode::Scaled, 1.0f, 0.0f, 1.0f, 0.0f, ""},
                      ClockCase{"SpeedZeroFreezesUnscaledToo", AnimatorUpdateMode::Unscaled, 0.0f, 0.0f, 1.0f, 0.0f,
                                ""},
                      ClockCase{"DoubleSpeed", AnimatorUpdateMode::Scaled, 1.0f, 2.0f, 1.0f, 1.0f, "0.25"},
                      ClockCase{"StateSpeedMultiplies", AnimatorUpdateMode::Scaled, 1.0f, 2.0f, 0.5f, 0.5f, "0.25"},
                      ClockCase{"StateSpeedZero", AnimatorUpdateMode::Scaled, 1.0f, 1.0f, 0.0f, 0.0f, ""}),
    [](const ::testing::TestParamInfo<ClockCase>& p) { return std::string(p.param.name); });

TEST_F(AnimFixture, AnimatorSpeedZeroHoldsThenResumesWhereItStood) {
  auto* o = GameObject::Create("animated");
  auto* rec = o->AddComponent<EventRecorder>();
  auto* anim = o->AddComponent<Animator>(animtest::OneState(ClipWithEvents(1.0f, {0.5f}), StateEndAction::Hold));
  Frames(3, 0.125);  // entry, then 0.25
  anim->speed(0.0f);
  // At normal speed these eight frames would add a full second and pass the event at 0.5. Time
  // stays at 0.25 instead, and the two frames after the restart bring it to 0.5.
  Frames(8, 0.125);
  EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.25f);
  EXPECT_EQ(rec->All(), "");
  anim->speed(1.0f);
  Frames(2, 0.125);
  EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.5f);
  EXPECT_EQ(rec->All(), "0.5");
}

// ---- Play

struct PlayCase {
  const char* name;
  bool loop;
  // A normalised time. Without looping it is clamped to 0..1; with looping the fraction is taken,
  // so 1.75 starts at 0.75.
  float playAt;
  float normalizedAfterEntry;
  std::string heardAtEntry;
  std::string heardAfterHalfSecond;
};

class AnimatorPlay : public AnimFixture, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(AnimatorPlay, StartsAtItsNormalisedTime) {
  const PlayCase& tc = GetParam();
  auto* o = GameObject::Create("animated");
  auto* rec = o->AddComponent<EventRecorder>();
  auto clip = ClipWithEvents(1.0f, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f});
  auto ctrl = std::make_shared<AnimatorController>("c");
  // The first state added is the one the animator starts in, so "idle" is running when Play moves
  // to "s". It has no clip and therefore raises no events of its own.
  ctrl->AddState("idle", nullptr, StateEndAction::Hold);
  ctrl->AddState("s", clip, tc.loop ? StateEndAction::Loop : StateEndAction::Hold);
  ASSERT_EQ(ctrl->Finalize(), "");
  auto* anim = o->AddComponent<Animator>(ctrl);
  Frames(3, 0.125);
  rec->heard.clear();
  ASSERT_TRUE(anim->Play("s", tc.playAt));
  EXPECT_EQ(anim->currentStateName(), "s");  // at once, before the next frame
  // Play behaves like a first start: the next frame is an entry frame that leaves the time where
  // Play put it and fires an event lying exactly there.
  Frame(0.125);
  EXPECT_FLOAT_EQ(anim->normalizedTime(), tc.normalizedAfterEntry);
  EXPECT_EQ(rec->All(), tc.heardAtEntry);
  rec->heard.clear();
  Frames(4, 0.125);
  EXPECT_EQ(rec->All(), tc.heardAfterHalfSecond);
}

// AtHalf hears "0.5" on entry and then passes 0.75 and 1 in the next 0.5 s. PastTheEnd starts
// clamped at 1, fires the event there once and then holds in silence. LoopTakesTheFraction goes
// from 0.75 to 1.25, which crosses the wrap and gives "1,0,0.25".
INSTANTIATE_TEST_SUITE_P(
    Anim, AnimatorPlay,
    ::testing::Values(PlayCase{"FromStart", false, 0.0f, 0.0f, "0", "0.25,0.5"},
                      PlayCase{"AtHalf", false, 0.5f, 0.5f, "0.5", "0.75,1"},
                      PlayCase{"NegativeClampsToStart", false, -3.0f, 0.0f, "0", "0.25,0.5"},
                      PlayCase{"PastTheEndClampsToTheLastFrame", false, 2.0f, 1.0f, "1", ""},
                      PlayCase{"LoopTakesTheFraction", true, 1.75f, 0.75f, "0.75", "1,0,0.25"},
                      PlayCase{"LoopAtStart", true, 0.0f, 0.0f, "0", "0.25,0.5"}),
    [](const ::testing::TestParamInfo<PlayCase>& p) { return std::string(p.param.name); });

TEST_F(AnimFixture, AnimatorPlayOfTheRunningStateRestartsItAndReplaysItsEvents) {
  auto* o = GameObject::Create("animated");
  auto* rec = o->AddComponent<EventRecorder>();
  auto* anim = o->AddComponent<Animator>(animtest::OneState(ClipWithEvents(0.5f, {0.5f}), StateEndAction::Hold));
  // 0.375 s of a 0.5 s clip is 0.75, past the event at 0.5.
  Frames(4, 0.125);  // entry + 0.375
  EXPECT_EQ(rec->All(), "0.5");
  // Playing the state that is already running is not ignored: it goes back to 0. After entry and
  // 0.25 s it reaches 0.5 again, and the event fires a second time.
  anim->Play("s");
  Frames(3, 0.125);  // entry + 0.25
  EXPECT_EQ(rec->All(), "0.5,0.5");
  EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.5f);
}

TEST_F(AnimFixture, AnimatorPlayOfAnUnknownStateIsRefusedAndKeepsTheState) {
  animtest::LogLines log;
  auto* o = GameObject::Create("animated");
  auto* anim = o->AddComponent<Animator>(animtest::OneState(ClipWithEvents(1.0f, {}), StateEndAction::Hold));
  Frames(2, 0.125);
  EXPECT_FALSE(anim->Play("nope"));
  // In this form the middle argument is the layer and the last the start time. Layer 0 exists
  // here, so the same call with 0 is accepted.
  EXPECT_FALSE(anim->Play("s", 1, 0.0f));  // no layer 1
  EXPECT_TRUE(anim->Play("s", 0, 0.0f));
  EXPECT_EQ(anim->currentStateName(), "s");
  EXPECT_TRUE(log.Contains("no state \"nope\""));
  EXPECT_FALSE(anim->HasState("nope"));
  EXPECT_TRUE(anim->HasState("s"));
  EXPECT_FLOAT_EQ(anim->GetStateLength("s"), 1.0f);
  // -1 stands for an unknown state, since 0 could be taken for a real length.
  EXPECT_FLOAT_EQ(anim->GetStateLength("nope"), -1.0f);
}

// ---- next states and end actions

TEST_F(AnimFixture, AnimatorNextStateStartsAtTheEndWithTheRestOfTheFrame) {
  auto a = std::make_shared<AnimationClip>("a", 0.25f);
  a->AddEvent(1.0f, "a-end");
  auto b = std::make_shared<AnimationClip>("b", 1.0f);
  b->AddEvent(0.0f, "b-start");
  b->AddEvent(0.125f, "b-eighth");
  auto ctrl = std::make_shared<AnimatorController>("c");
  ctrl->AddState("a", a, StateEndAction::Next, "b");
  ctrl->AddState("b", b, StateEndAction::Loop);
  ASSERT_EQ(ctrl->Finalize(), "");
  auto* o = GameObject::Create("animated");
  auto* rec = o->AddComponent<EventRecorder>();
  auto* anim = o->AddComponent<Animator>(ctrl);
  Frame(0.0625);  // entry of a
  // Time left over when a state ends is spent in its successor: 0.3125 - 0.25 = 0.0625 s. The
  // successor gets no entry frame of its own, and its event at 0 follows the end event of "a"
  // within the same frame.
  Frame(0.3125);  // a ends at 0.25; b runs 0.0625
  EXPECT_EQ(anim->currentStateName(), "b");
  EXPECT_EQ(rec->InFrame(Time::frameCount()), "a-end,b-start");
  // passTime is in seconds, unlike normalizedTime. Another 0.0625 s brings "b" to 0.125, where its
  // second event lies.
  EXPECT_FLOAT_EQ(anim->passTime(), 0.0625f);
  Frame(0.0625);
  EXPECT_EQ(rec->InFrame(Time::frameCount()), "b-eighth");
}

TEST_F(AnimFixture, AnimatorDeactivateAtTheEndWritesTheLastFrameAndRestartsOnActivation) {
  auto clip = std::make_shared<AnimationClip>("hide", 0.25f);
  // The last key, at 0.25 s, coincides with the end of the clip, so the final scale can be seen
  // only if the end pose is written before the object goes inactive.
  clip->AddChannel(ChannelProperty::Scale).Key(0.0f, Vector3{1, 1, 1}).Key(0.25f, Vector3{0, 0, 1});
  clip->AddEvent(1.0f, "hidden");
  auto* o = GameObject::Create("popup");
  auto* rec = o->AddComponent<EventRecorder>();
  auto* anim = o->AddComponent<Animator>(animtest::OneState(clip, StateEndAction::Deactivate));
  Frames(2, 0.125);
  EXPECT_TRUE(o->activeSelf());
  // The time reaches 0.25 s. Pose, event and deactivation happen in this one frame, and the
  // animator also leaves the system's list.
  Frame(0.125);
  EXPECT_FALSE(o->activeSelf());
  EXPECT_EQ(rec->All(), "hidden");
  EXPECT_EQ(o->transform().localScale(), (Vector3{0, 0, 1}));
  EXPECT_EQ(system->animatorCount(), 0u);
  o->SetActive(true);
  EXPECT_EQ(system->animatorCount(), 1u);
  // Activation started the state afresh, so this is an entry frame again: time 0, with the first
  // scale key written over the shrunken one.
  Frame(0.125);
  EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.0f);
  EXPECT_EQ(o->transform().localScale(), (Vector3{1, 1, 1}));
}

TEST_F(AnimFixture, AnimatorKeepStateOnDisableResumesWhereItStood) {
  auto* o = GameObject::Create("animated");
  auto* anim = o->AddComponent<Animator>(animtest::OneState(ClipWithEvents(1.0f, {}), StateEndAction::Hold));
  // Without this flag, activation would start the state again from 0, as in the test above.
  anim->keepStateOnDisable = true;
  Frames(3, 0.125);
  o->SetActive(false);
  Frames(4, 0.125);
  o->SetActive(true);
  // Time stood at 0.25 before the pause. The flag also spares the entry frame, so this frame
  // counts in full and gives 0.375.
  Frame(0.125);
  EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.375f);
}

// ---- handlers that act

TEST_F(AnimFixture, AnimatorHandlerThatDeactivatesStopsTheRestOfThePass) {
  auto* o = GameObject::Create("animated");
  auto* rec = o->AddComponent<EventRecorder>();
  rec->handler = [o](std::string_view name, const AnimationEventArg&) {
    if (name == "0.25") o->SetActive(false);
  };
  o->AddComponent<Animator>(animtest::OneState(ClipWithEvents(0.5f, {0.25f, 0.5f}), StateEndAction::Loop));
  Frame(0.0625);
  // 0.3125 s of a 0.5 s clip reaches 0.625, beyond both events. Deactivation in the first handler
  // must cut off the second event, which was already due in this frame.
  Frame(0.3125);  // passes both events
  EXPECT_EQ(rec->All(), "0.25");
  EXPECT_FALSE(o->activeSelf());
  Frames(3, 0.125);
  EXPECT_EQ(rec->All(), "0.25");
}

TEST_F(AnimFixture, AnimatorHandlerThatPlaysAnotherStateStartsItInTheSameFrame) {
  auto a = ClipWithEvents(1.0f, {0.25f, 0.5f});
  auto b = std::make_shared<AnimationClip>("b", 1.0f);
  b->AddEvent(0.0f, "b0");
  b->AddEvent(0.25f, "b0.25");
  auto ctrl = std::make_shared<AnimatorController>("c");
  ctrl->AddState("a", a, StateEndAction::Hold);
  ctrl->AddState("b", b, StateEndAction::Hold);
  ASSERT_EQ(ctrl->Finalize(), "");
  auto* o = GameObject::Create("animated");
  auto* rec = o->AddComponent<EventRecorder>();
  auto* anim = o->AddComponent<Animator>(ctrl);
  // The handler is installed after the animator exists, because it captures the pointer by value.
  rec->handler = [anim](std::string_view name, const AnimationEventArg&) {
    if (name == "0.25") anim->Play("b");
  };
  Frame(0.0625);
  // The frame reaches 0.3125, past the event at 0.25 but short of the one at 0.5. The handler's
  // Play enters "b" within the same frame and fires its event at 0. The 0.0625 s left over is
  // dropped, unlike at a natural end, so "b" stands at 0.
  Frame(0.3125);
  EXPECT_EQ(rec->InFrame(Time::frameCount()), "0.25,b0");
  EXPECT_EQ(anim->currentStateName(), "b");
  EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.0f);
  Frame(0.25);
  EXPECT_EQ(rec->InFrame(Time::frameCount()), "b0.25");
}

TEST_F(AnimFixture, AnimatorHandlerReplayingItsOwnStateAtTheStartDoesNotHang) {
  auto* o = GameObject::Create("animated");
  auto* rec = o->AddComponent<EventRecorder>();
  auto* anim = o->AddComponent<Animator>(animtest::OneState(ClipWithEvents(1.0f, {0.0f}), StateEndAction::Hold));
  // Each entry fires the event at 0, whose handler enters the state again. Without a limit per
  // frame this would never end.
  rec->handler = [anim](std::string_view, const AnimationEventArg&) { anim->Play("s"); };
  Frame(0.125);
  const std::size_t first = rec->heard.size();
  EXPECT_GT(first, 1u);
  // The bound is checked loosely, so the exact limit can change as long as it stays above one and
  // within 20.
  EXPECT_LE(first, 20u);  // bounded per frame
  Frame(0.125);
  EXPECT_GT(rec->heard.size(), first);  // it goes on next frame, one bounded batch at a time
}

TEST_F(AnimFixture, AnimatorEventReachesEveryReceiverWithItsArgument) {
  auto clip = std::make_shared<AnimationClip>("c", 1.0f);
  // The four events share time 0 and are heard in the order they were added, which the indexes
  // below rely on.
  clip->AddEvent(0.0f, "SetCount", AnimationEventArg::Int(3));
  clip->AddEvent(0.0f, "FireEvent", AnimationEventArg::String("attack"));
  clip->AddEvent(0.0f, "Scale", AnimationEventArg::Float(1.5f));
  clip->AddEvent(0.0f, "Off");
  auto* o = GameObject::Create("animated");
  auto* first = o->AddComponent<EventRecorder>();
  // Two receivers on the same object: each must get the events, so the first one returning true
  // must not end the delivery.
  auto* second = o->AddComponent<EventRecorder>();
  o->AddComponent<Animator>(animtest::OneState(clip, StateEndAction::Hold));
  Frame(0.125);
  ASSERT_EQ(first->heard.size(), 4u);
  EXPECT_EQ(second->All(), first->All());
  EXPECT_EQ(first->heard[0].arg, AnimationEventArg::Int(3));
  EXPECT_EQ(first->heard[1].arg.kind, AnimationEventArg::Kind::String);
  EXPECT_EQ(first->heard[1].arg.stringValue, "attack");
  EXPECT_FLOAT_EQ(first->heard[2].arg.floatValue, 1.5f);
  EXPECT_EQ(first->heard[3].arg.kind, AnimationEventArg::Kind::None);
}

TEST_F(AnimFixture, AnimatorEventWithoutReceiverIsLogged) {
  animtest::LogLines log;
  auto* o = GameObject::Create("lonely");
  o->AddComponent<Animator>(animtest::OneState(ClipWithEvents(1.0f, {0.0f}), StateEndAction::Hold));
  Frame(0.125);
  // Clip name and event name come from ClipWithEvents and Label, so a change to either helper
  // shows up here.
  EXPECT_TRUE(log.Contains("event \"0\" of clip \"clip\" has no receiver"));
}

// ---- the system

TEST_F(AnimFixture, AnimatorRegistersWhileEnabledOnly) {
  auto* parent = GameObject::Create("parent");
  auto* o = GameObject::Create("child", &parent->transform());
  auto* anim = o->AddComponent<Animator>(animtest::OneState(ClipWithEvents(1.0f, {}), StateEndAction::Hold));
  EXPECT_EQ(system->animatorCount(), 1u);
  anim->enabled(false);
  EXPECT_EQ(system->animatorCount(), 0u);
  // Disabled, the animator is not in the system's list, and its time does not move.
  Frames(2, 0.125);
  EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.0f);
  anim->enabled(true);
  // Being inactive through a parent counts the same as being inactive itself.
  parent->SetActive(false);
  EXPECT_EQ(system->animatorCount(), 0u);
  parent->SetActive(true);
  EXPECT_EQ(system->animatorCount(), 1u);
  GameObject::Destroy(parent);
  // The count is read after a frame, so the test does not depend on Destroy taking effect at once.
  // The child goes with its parent.
  Frame(0.125);
  EXPECT_EQ(system->animatorCount(), 0u);
}

TEST_F(AnimFixture, AnimatorActivatedByAHandlerDuringThePassRunsFromTheNextFrame) {
  auto* other = GameObject::Create("other");
  auto* otherRec = other->AddComponent<EventRecorder>();
  other->AddComponent<Animator>(animtest::OneState(ClipWithEvents(1.0f, {0.0f}), StateEndAction::Hold));
  // Deactivated before its first frame, so its event at 0 is still to come.
  other->SetActive(false);
  auto* o = GameObject::Create("animated");
  auto* rec = o->AddComponent<EventRecorder>();
  rec->handler = [other, o](std::string_view, const AnimationEventArg&) {
    other->SetActive(true);
    // The animator removes itself from the list while the system is working through it, in the
    // same handler that adds another. The pass must survive both changes, and the newcomer waits
    // for the next frame. One animator is left at the end.
    o->SetActive(false);
  };
  o->AddComponent<Animator>(animtest::OneState(ClipWithEvents(1.0f, {0.0f}), StateEndAction::Hold));
  Frame(0.125);
  EXPECT_EQ(rec->All(), "0");
  EXPECT_EQ(otherRec->All(), "");
  Frame(0.125);
  EXPECT_EQ(otherRec->All(), "0");
  EXPECT_EQ(system->animatorCount(), 1u);
}

TEST(AnimatorWithoutSystem, WarnsAndDoesNotRun) {
  // Declared before the engine, so it is destroyed after it and is listening when the animator is
  // added.
  animtest::LogLines log;
  // A bare engine without the fixture, so no AnimationSystem is added. The animator then has
  // nothing to advance it, stays at 0 and says so in the log.
  Engine engine;
  auto* o = GameObject::Create("animated");
  auto* anim = o->AddComponent<Animator>(animtest::OneState(ClipWithEvents(1.0f, {}), StateEndAction::Hold));
  engine.StepFrames(3, 0.125);
  EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.0f);
  EXPECT_TRUE(log.Contains("no AnimationSystem"));
}

}  // namespace
