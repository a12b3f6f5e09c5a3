// The bone-track player: completion events, queued animations with delays,
// time bases, bone poses relative to the setup pose, events.
#include <gtest/gtest.h>

#include <sstream>

#include "AnimTestSupport.h"
#include "engine/anim/SkeletonPlayer.h"

using namespace engine;
using animtest::AnimFixture;
using animtest::EventRecorder;

namespace {

// "open" 1 s, "idle" 0.5 s, "pop" 0.25 s with an event at 0.125 s; the lid bone moves in "open".
std::shared_ptr<SkeletonData> Chest() {
  // Key times are in seconds and give the lengths the tables below count on. In frames of 1/8 s
  // after entry, "open" ends at frame 8, "idle" ends a pass at every fourth frame, and "pop"
  // raises its event at frame 1 and ends at frame 2.
  auto s = std::make_shared<SkeletonData>("chest");
  s->AddBone("Body");
  s->AddBone("Body/Lid");
  SkeletonAnimation& open = s->AddAnimation("open", 1.0f);
  open.AddChannel("Body/Lid", ChannelProperty::Position).Key(0.0f, Vector3{0, 0, 0}).Key(1.0f, Vector3{0, 2, 0});
  open.AddChannel("Body/Lid", ChannelProperty::RotationZ).Key(0.0f, 0.0f).Key(1.0f, 40.0f);
  SkeletonAnimation& idle = s->AddAnimation("idle", 0.5f);
  idle.AddChannel("Body", ChannelProperty::Scale).Key(0.0f, Vector3{1, 1, 1}).Key(0.5f, Vector3{2, 2, 1});
  SkeletonAnimation& pop = s->AddAnimation("pop");  // duration from its last key
  pop.AddChannel("Body", ChannelProperty::Position).Key(0.0f, Vector3{0, 0, 0}).Key(0.25f, Vector3{0, 1, 0});
  pop.AddEvent(0.125f, "burst");
  // Finalize returns an empty string on success and a message otherwise. ADD_FAILURE is used
  // because the ASSERT macros return void and do not compile in a function that returns a value.
  const std::string e = s->Finalize();
  if (!e.empty()) ADD_FAILURE() << e;
  return s;
}

struct ChestRig {
  GameObject* root;
  GameObject* body;
  GameObject* lid;
  SkeletonPlayer* player;
  EventRecorder* recorder;
  std::vector<std::string> log;  // "frame:name"
};

ChestRig MakeChest(AnimatorUpdateMode mode = AnimatorUpdateMode::Scaled) {
  ChestRig r{};
  r.root = GameObject::Create("chest");
  r.body = GameObject::Create("Body", &r.root->transform());
  r.lid = GameObject::Create("Lid", &r.body->transform());
  // The lid is moved before the player is added, so 0.5 belongs to the pose that the position keys
  // are added to. A key of y = 1 then puts the lid at 1.5.
  r.lid->transform().localPosition({0, 0.5f, 0});  // setup pose
  r.recorder = r.root->AddComponent<EventRecorder>();
  r.player = r.root->AddComponent<SkeletonPlayer>(Chest(), mode);
  return r;
}

std::string Completions(const std::vector<std::string>& log) {
  std::string out;
  // The separator goes in front of an entry unless the result is still empty, so an empty log
  // gives an empty string and two entries give "8:open 12:idle" with no space at either end.
  for (const auto& l : log) out += (out.empty() ? "" : " ") + l;
  return out;
}

struct QueueCase {
  const char* name;
  const char* first;
  bool firstLoop;
  const char* queued;  // null: none
  bool queuedLoop;
  // Above zero, the delay counts from the start of the first animation: 0.25 lets the queued one
  // begin two frames in. At zero or below it counts from the end of the first, or of its pass when
  // it loops: -0.5 on the 1 s "open" begins the queued one at 0.5 s.
  float delay;
  int frames;              // of 1/8 s after the entry frame
  std::string completions;  // "frame:animation" with frames counted after the entry frame
  const char* currentAtEnd;
};

class AnimSkeletonQueue : public AnimFixture, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(AnimSkeletonQueue, CompletesAndFollowsTheQueue) {
  const QueueCase& tc = GetParam();
  ChestRig r = MakeChest();
  // The handler below captures this counter by reference, so it is declared outside the loop. A
  // completion is logged with the number of the frame being run, and the entry frame counts as 0.
  int frame = 0;
  std::vector<std::string> log;
  r.player->complete.Add([&](const std::string& name, int track) {
    EXPECT_EQ(track, 0);
    log.push_back(std::to_string(frame) + ":" + name);
  });
  ASSERT_TRUE(r.player->SetAnimation(0, tc.first, tc.firstLoop));
  if (tc.queued) {
    // A delay of -100 is a marker that is replaced by the length of the first animation. It has to
    // stay equal to kDurationOfFirst, which the table uses.
    const float delay = tc.delay == -100.0f ? r.player->GetDuration(tc.first) : tc.delay;
    ASSERT_TRUE(r.player->AddAnimation(0, tc.queued, tc.queuedLoop, delay));
  }
  // The entry frame starts the animation without advancing its time, so frame n of the loop below
  // ends at n/8 s.
  Frame(0.125);  // entry
  for (frame = 1; frame <= tc.frames; ++frame) Frame(0.125);
  EXPECT_EQ(Completions(log), tc.completions);
  EXPECT_EQ(r.player->CurrentAnimation(0), tc.currentAtEnd);
}

constexpr float kDurationOfFirst = -100.0f;

// Two rows traced. With delay -0.5, "pop" starts at 1 - 0.5 = 0.5 s, which is frame 4, and
// completes two frames later, so the log is "6:pop" and "open" never reports completion. With
// "idle" looping and delay 0, the first pass still completes at frame 4, "pop" takes over there
// and completes at frame 6. A finished animation that has nothing queued stays current, as "open"
// does for four frames after its end in the first row.
INSTANTIATE_TEST_SUITE_P(
    Anim, AnimSkeletonQueue,
    ::testing::Values(
        QueueCase{"OnceCompletesOnce", "open", false, nullptr, false, 0, 12, "8:open", "open"},
        QueueCase{"LoopCompletesEveryPass", "idle", true, nullptr, false, 0, 12, "4:idle 8:idle 12:idle", "idle"},
        QueueCase{"QueuedAfterTheDurationFollowsAtTheEnd", "open", false, "idle", true, kDurationOfFirst, 16,
                  "8:open 12:idle 16:idle", "idle"},
        QueueCase{"QueuedWithDelayZeroFollowsAtTheEnd", "open", false, "idle", true, 0.0f, 12, "8:open 12:idle",
                  "idle"},
        QueueCase{"QueuedWithNegativeDelayOverlapsTheEnd", "open", false, "pop", false, -0.5f, 8, "6:pop", "pop"},
        QueueCase{"ShortDelayInterruptsBeforeCompletion", "open", false, "pop", false, 0.25f, 6, "4:pop", "pop"},
        QueueCase{"QueuedAfterALoopWaitsForItsPassEnd", "idle", true, "pop", false, 0.0f, 8, "4:idle 6:pop",
                  "pop"}),
    [](const ::testing::TestParamInfo<QueueCase>& p) { return std::string(p.param.name); });

TEST_F(AnimFixture, AnimSkeletonLongFrameRunsThroughTheQueueInOrder) {
  ChestRig r = MakeChest();
  std::vector<std::string> log;
  r.player->complete.Add([&](const std::string& name, int) { log.push_back(name); });
  r.player->SetAnimation(0, "pop", false);
  r.player->AddAnimation(0, "idle", true, 0.0f);
  Frame(0.125);
  // Step hands the player its seconds directly, without an engine frame. Pop uses 0.25 s and
  // leaves 1.125 s to idle. The track time checked below is that full 1.125, since it runs on
  // across passes and does not wrap to 0.125.
  r.player->Step(1.375f);  // pop ends at 0.25, then idle ends its passes at 0.75 and 1.25
  EXPECT_EQ(Completions(log), "pop idle idle");
  EXPECT_EQ(r.recorder->All(), "burst");
  EXPECT_NEAR(r.player->TrackTime(0), 1.125f, 1e-5f);
}

TEST_F(AnimFixture, AnimSkeletonAddOnAnEmptyTrackWaitsItsDelay) {
  ChestRig r = MakeChest();
  std::vector<std::string> log;
  r.player->complete.Add([&](const std::string& name, int) { log.push_back(name); });
  r.player->AddAnimation(0, "pop", false, 0.5f);
  // On an empty track the added animation becomes current at once, even though it is still
  // waiting. The delay holds back its time and its events, not its name.
  EXPECT_EQ(r.player->CurrentAnimation(0), "pop");
  Frames(5, 0.125);  // entry + 0.5 s of waiting
  EXPECT_EQ(r.recorder->All(), "");
  // The four frames after entry use up the 0.5 s of waiting exactly, so the time still stands at
  // 0. Two more frames take pop past its event at 0.125 s and to its end at 0.25 s.
  EXPECT_FLOAT_EQ(r.player->TrackTime(0), 0.0f);
  Frames(2, 0.125);
  EXPECT_EQ(r.recorder->All(), "burst");
  EXPECT_EQ(Completions(log), "pop");
}

struct ClockCase {
  const char* name;
  AnimatorUpdateMode mode;
  float timeScale;
  float playerScale;
  bool completed;  // "open" (1 s) after 8 frames of 1/8 s
};

class AnimSkeletonClock : public AnimFixture, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(AnimSkeletonClock, RunsOnItsTimeBase) {
  const ClockCase& tc = GetParam();
  ChestRig r = MakeChest(tc.mode);
  r.player->timeScale = tc.playerScale;
  bool completed = false;
  r.player->complete.Add([&](const std::string&, int) { completed = true; });
  r.player->SetAnimation(0, "open", false);
  // The time scale is static state shared by the whole process. AnimFixture sets it back to 1 in
  // TearDown, so a row with scale 0 does not freeze the next test.
  Time::timeScale(tc.timeScale);
  // Entry plus eight frames is exactly 1 s at full speed, so "open" completes on the last frame,
  // and a slower clock leaves it unfinished.
  Frames(9, 0.125);
  EXPECT_EQ(completed, tc.completed);
}

// The scaled mode multiplies frame time by the time scale and the unscaled mode leaves it out,
// while the player's own scale counts in both. PlayerScaleHalf therefore gets 8 * 0.125 * 0.5 =
// 0.5 s of the 1 s it needs.
INSTANTIATE_TEST_SUITE_P(
    Anim, AnimSkeletonClock,
    ::testing::Values(ClockCase{"Scaled", AnimatorUpdateMode::Scaled, 1.0f, 1.0f, true},
                      ClockCase{"ScaledFrozen", AnimatorUpdateMode::Scaled, 0.0f, 1.0f, false},
                      ClockCase{"UnscaledAtTimeScaleZero", AnimatorUpdateMode::Unscaled, 0.0f, 1.0f, true},
                      ClockCase{"PlayerScaleHalf", AnimatorUpdateMode::Unscaled, 1.0f, 0.5f, false},
                      ClockCase{"PlayerScaleZero", AnimatorUpdateMode::Scaled, 1.0f, 0.0f, false}),
    [](const ::testing::TestParamInfo<ClockCase>& p) { return std::string(p.param.name); });

TEST_F(AnimFixture, AnimSkeletonBonesMoveFromTheirSetupPose) {
  ChestRig r = MakeChest();
  r.player->SetAnimation(0, "open", false);
  Frames(5, 0.125);  // entry + 0.5 s
  const Vector3 p = r.lid->transform().localPosition();
  EXPECT_NEAR(p.y, 0.5f + 1.0f, 1e-5f);  // setup 0.5 + half of 2
  // Half of the 40 degree turn about Z is 20. The angle between the two rotations is compared, not
  // their components, because a quaternion and its negative stand for the same rotation.
  EXPECT_LT(Quaternion::Angle(r.lid->transform().localRotation(), Quaternion::AngleAxis(20.0f, Vector3::forward())),
            0.05f);
  r.player->SetAnimation(0, "idle", true);
  Frame(0.125);  // entry of idle: the lid, not keyed by it, is back at its setup pose
  EXPECT_NEAR(r.lid->transform().localPosition().y, 0.5f, 1e-5f);
  // The parentheses around the vector are needed: the preprocessor would otherwise split the macro
  // arguments at the commas inside the braces.
  EXPECT_EQ(r.body->transform().localScale(), (Vector3{1, 1, 1}));
  // A quarter of a second is half of idle's pass, so the scale is halfway between its keys 1 and
  // 2.
  Frame(0.25);
  EXPECT_NEAR(r.body->transform().localScale().x, 1.5f, 1e-5f);
}

TEST_F(AnimFixture, AnimSkeletonCompletionHandlerMaySetTheNextAnimation) {
  // The chest's idle loop: pop once, then idle; each completion of pop starts idle.
  ChestRig r = MakeChest();
  std::vector<std::string> log;
  r.player->complete.Add([&](const std::string& name, int) {
    log.push_back(name);
    // The switch is made from inside the completion callback, so the player has to cope with its
    // track being replaced while it is reporting on it. The name check keeps idle's own
    // completions from restarting idle.
    if (name == "pop") r.player->SetAnimation(0, "idle", true);
  });
  r.player->SetAnimation(0, "pop", false);
  // Idle starts within the frame that ended pop. If it needed an entry frame of its own, it would
  // reach just 0.375 s here and its completion would be missing from the log.
  Frames(7, 0.125);  // entry, pop ends at frame 2, idle entry there, then 0.5 s of idle
  EXPECT_EQ(Completions(log), "pop idle");
  EXPECT_EQ(r.player->CurrentAnimation(0), "idle");
}

TEST_F(AnimFixture, AnimSkeletonClearAndUnknownNames) {
  animtest::LogLines log;
  ChestRig r = MakeChest();
  EXPECT_FALSE(r.player->SetAnimation(0, "dance", false));
  EXPECT_FALSE(r.player->AddAnimation(0, "dance", false, 0.0f));
  // Tracks are numbered from 0, so kMaxTracks is the first index out of range.
  EXPECT_FALSE(r.player->SetAnimation(SkeletonPlayer::kMaxTracks, "pop", false));
  EXPECT_TRUE(log.Contains("no animation \"dance\""));
  EXPECT_FLOAT_EQ(r.player->GetDuration("open"), 1.0f);
  EXPECT_FLOAT_EQ(r.player->GetDuration("pop"), 0.25f);
  EXPECT_FLOAT_EQ(r.player->GetDuration("dance"), -1.0f);
  r.player->SetAnimation(0, "open", false);
  r.player->AddAnimation(0, "idle", true, 0.0f);
  r.player->SetAnimation(1, "pop", false);
  // The count covers animations still waiting: "idle" is counted, the current "open" is not.
  EXPECT_EQ(r.player->QueuedCount(0), 1u);
  r.player->ClearTracks();
  EXPECT_EQ(r.player->CurrentAnimation(0), "");
  EXPECT_EQ(r.player->CurrentAnimation(1), "");
  EXPECT_EQ(r.player->QueuedCount(0), 0u);
  // Had pop survived on track 1, these frames would have carried it past its event at 0.125 s.
  Frames(4, 0.125);
  EXPECT_EQ(r.recorder->All(), "");
}

TEST_F(AnimFixture, AnimSkeletonKeepsItsTracksAcrossDeactivation) {
  ChestRig r = MakeChest();
  r.player->SetAnimation(0, "open", false);
  Frames(3, 0.125);
  r.root->SetActive(false);
  EXPECT_EQ(system->playerCount(), 0u);
  Frames(4, 0.125);
  r.root->SetActive(true);
  // Before deactivation the track stood at 0.25 s. The four inactive frames add nothing, and
  // activation brings no new entry frame, so this frame moves it straight to 0.375 s.
  Frame(0.125);
  EXPECT_FLOAT_EQ(r.player->TrackTime(0), 0.375f);
}

TEST(AnimSkeletonData, FinalizeReportsWhatIsWrong) {
  struct Case {
    const char* name;
    std::function<void(SkeletonData&)> build;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"unknown bone",
       [](SkeletonData& s) { s.AddAnimation("a").AddChannel("Wing", ChannelProperty::Position).Key(0.0f, Vector3{}); },
       "unknown bone \"Wing\""},
      {"colour on a bone",
       [](SkeletonData& s) {
         // The bone is declared so that the property is the one thing wrong with this channel.
         s.AddBone("Body");
         s.AddAnimation("a").AddChannel("Body", ChannelProperty::Color).Key(0.0f, Color::red());
       },
       "bones take position, rotation or scale"},
      {"event after the end",
       [](SkeletonData& s) { s.AddAnimation("a", 1.0f).AddEvent(2.0f, "late"); }, "after the end"},
      {"duplicate animation",
       [](SkeletonData& s) {
         // Adding a name twice is accepted here; the error comes later, from Finalize.
         s.AddAnimation("a");
         s.AddAnimation("a");
       },
       "declared twice"},
  };
  for (const Case& tc : cases) {
    SkeletonData s("sk");
    tc.build(s);
    // The message is searched for a fragment, so its other wording may change without breaking the
    // table.
    const std::string e = s.Finalize();
    EXPECT_NE(e.find(tc.message), std::string::npos) << tc.name << ": " << e;
  }
}

}  // namespace

namespace {

TEST_F(AnimFixture, AnimSkeletonQueuedLaterAfterALoopWaitsForTheNextPassEnd) {
  ChestRig r = MakeChest();
  r.player->SetAnimation(0, "idle", true);  // passes of 0.5 s
  Frames(7, 0.125);                         // entry + 0.75 s: inside the second pass
  // A delay of 0 refers to the next pass end from now, at 1.0 s. The pass end at 0.5 s has gone by
  // and must not make pop start at once.
  r.player->AddAnimation(0, "pop", false, 0.0f);
  Frame(0.125);  // 0.875
  EXPECT_EQ(r.player->CurrentAnimation(0), "idle");
  Frame(0.125);  // 1.0: the second pass ends
  EXPECT_EQ(r.player->CurrentAnimation(0), "pop");
}

}  // namespace
