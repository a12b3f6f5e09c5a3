// Play state and position of audio sources under the null mixer: each case is
// a list of actions on one source of a 1-second clip, frames of 0.1 s of real
// time in between, and the state expected after each action.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioTestSupport.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Drives audio sources through their public calls and checks playing, paused and position after
// each step, with time moved on only by the fixture's frames. The main test is a table: a Case is
// a list of Rows, Apply turns each Row's Op into a call, and the state is compared right
// afterwards. The rows of a case build on each other, so their order matters. The remaining tests
// cover what the table does not: several sources at once, clip changes, volume limits, a missing
// or destroyed audio system, and playing on activation.
enum class Op { Play, Pause, UnPause, Stop, Wait, ListenerPause, ListenerResume, Seek, LoopOn, LoopOff, Disable, Enable, TimeScale0 };

// One action and the state expected directly after it. In the table playing and paused are never
// both true, and a stopped source has both false. Actions without an argument carry 0.
struct Row {
  Op op;
  double arg;  // Wait: seconds (in frames of 0.1 s); Seek: seconds
  bool playing;
  bool paused;
  double time;
};

// The rows run in order on one source, which starts out stopped at position 0 with looping off.
struct Case {
  const char* name;
  std::vector<Row> rows;
};

constexpr double kFrame = 0.1;

class AudioSourceStateTest : public audiotest::AudioFixture {
 public:
  // Makes the call and nothing more. Only Wait runs frames, so for every other action the expected
  // state must hold at once, without a frame in between.
  void Apply(AudioSource* s, const Row& r) {
    switch (r.op) {
      case Op::Play: s->Play(); break;
      case Op::Pause: s->Pause(); break;
      case Op::UnPause: s->UnPause(); break;
      case Op::Stop: s->Stop(); break;
      // The added 0.5 rounds to the nearest whole frame. In doubles 0.3 / 0.1 comes out just below
      // 3, and the cast alone would cut it to 2 frames.
      case Op::Wait: Frames(static_cast<int>(r.arg / kFrame + 0.5), kFrame); break;
      case Op::ListenerPause: AudioListener::pause(true); break;
      case Op::ListenerResume: AudioListener::pause(false); break;
      case Op::Seek: s->time(static_cast<float>(r.arg)); break;
      case Op::LoopOn: s->loop(true); break;
      case Op::LoopOff: s->loop(false); break;
      // Switches the object that holds the source, not the source itself, so this tests how the
      // source reacts to its owner.
      case Op::Disable: s->gameObject()->SetActive(false); break;
      case Op::Enable: s->gameObject()->SetActive(true); break;
      // Stops scaled game time only. The frames still bring 0.1 s of real time each, which is what
      // the sound position follows.
      case Op::TimeScale0: Time::timeScale(0.0f); break;
    }
  }
};

}  // namespace

TEST_F(AudioSourceStateTest, StateAndPositionTable) {
  using O = Op;
  // Positions are worked out for the 1-second clip. A looping source at 0.9 that waits 0.3 reaches
  // 1.2 and wraps to 0.2, and a further full second brings it back to 0.2. Without looping,
  // reaching 1.0 stops the source and sets it back to 0.0. Under global pause the position stays
  // put while playing remains true, whereas a pause on the source itself turns playing off and
  // paused on.
  const std::vector<Case> cases = {
      {"play advances by real frame time",
       {{O::Play, 0, true, false, 0.0}, {O::Wait, 0.3, true, false, 0.3}}},
      {"a clip that reaches its end stops and rewinds",
       {{O::Play, 0, true, false, 0.0}, {O::Wait, 0.9, true, false, 0.9}, {O::Wait, 0.1, false, false, 0.0},
        {O::Wait, 0.2, false, false, 0.0}}},
      {"a looping clip wraps at its end",
       {{O::LoopOn, 0, false, false, 0.0}, {O::Play, 0, true, false, 0.0}, {O::Wait, 0.9, true, false, 0.9},
        {O::Wait, 0.3, true, false, 0.2}, {O::Wait, 1.0, true, false, 0.2}}},
      {"pause holds the position, un-pause resumes from it",
       {{O::Play, 0, true, false, 0.0}, {O::Wait, 0.3, true, false, 0.3}, {O::Pause, 0, false, true, 0.3},
        {O::Wait, 0.5, false, true, 0.3}, {O::UnPause, 0, true, false, 0.3}, {O::Wait, 0.2, true, false, 0.5}}},
      {"stop rewinds and stays stopped",
       {{O::Play, 0, true, false, 0.0}, {O::Wait, 0.4, true, false, 0.4}, {O::Stop, 0, false, false, 0.0},
        {O::Wait, 0.2, false, false, 0.0}}},
      {"stop on a paused source frees it (position 0)",
       {{O::Play, 0, true, false, 0.0}, {O::Wait, 0.4, true, false, 0.4}, {O::Pause, 0, false, true, 0.4},
        {O::Stop, 0, false, false, 0.0}, {O::UnPause, 0, false, false, 0.0}}},
      {"global pause halts the position; the source still counts as playing",
       {{O::Play, 0, true, false, 0.0}, {O::Wait, 0.2, true, false, 0.2}, {O::ListenerPause, 0, true, false, 0.2},
        {O::Wait, 0.5, true, false, 0.2}, {O::ListenerResume, 0, true, false, 0.2}, {O::Wait, 0.1, true, false, 0.3}}},
      {"a clip under global pause does not reach its end",
       {{O::Play, 0, true, false, 0.0}, {O::Wait, 0.8, true, false, 0.8}, {O::ListenerPause, 0, true, false, 0.8},
        {O::Wait, 2.0, true, false, 0.8}, {O::ListenerResume, 0, true, false, 0.8}, {O::Wait, 0.2, false, false, 0.0}}},
      {"lifting the global pause keeps an individually paused source paused",
       {{O::Play, 0, true, false, 0.0}, {O::Wait, 0.2, true, false, 0.2}, {O::Pause, 0, false, true, 0.2},
        {O::ListenerPause, 0, false, true, 0.2}, {O::ListenerResume, 0, false, true, 0.2},
        {O::Wait, 0.3, false, true, 0.2}, {O::UnPause, 0, true, false, 0.2}, {O::Wait, 0.1, true, false, 0.3}}},
      {"un-pause under global pause waits for the global pause to lift",
       {{O::Play, 0, true, false, 0.0}, {O::Wait, 0.2, true, false, 0.2}, {O::Pause, 0, false, true, 0.2},
        {O::ListenerPause, 0, false, true, 0.2}, {O::UnPause, 0, true, false, 0.2}, {O::Wait, 0.3, true, false, 0.2},
        {O::ListenerResume, 0, true, false, 0.2}, {O::Wait, 0.1, true, false, 0.3}}},
      {"play under global pause starts when it lifts",
       {{O::ListenerPause, 0, false, false, 0.0}, {O::Play, 0, true, false, 0.0}, {O::Wait, 0.5, true, false, 0.0},
        {O::ListenerResume, 0, true, false, 0.0}, {O::Wait, 0.2, true, false, 0.2}}},
      {"play on a playing source restarts it",
       {{O::Play, 0, true, false, 0.0}, {O::Wait, 0.5, true, false, 0.5}, {O::Play, 0, true, false, 0.0},
        {O::Wait, 0.1, true, false, 0.1}}},
      {"play on a paused source restarts it",
       {{O::Play, 0, true, false, 0.0}, {O::Wait, 0.5, true, false, 0.5}, {O::Pause, 0, false, true, 0.5},
        {O::Play, 0, true, false, 0.0}}},
      {"a position set on a stopped source is where play begins",
       {{O::Seek, 0.6, false, false, 0.6}, {O::Play, 0, true, false, 0.6}, {O::Wait, 0.3, true, false, 0.9},
        {O::Wait, 0.1, false, false, 0.0}}},
      {"seek while playing moves the position",
       {{O::Play, 0, true, false, 0.0}, {O::Wait, 0.2, true, false, 0.2}, {O::Seek, 0.7, true, false, 0.7},
        {O::Wait, 0.2, true, false, 0.9}}},
      {"seek is clamped into the clip",
       {{O::Seek, 5.0, false, false, 1.0}, {O::Seek, -3.0, false, false, 0.0}}},
      {"pause and un-pause on a stopped source do nothing",
       {{O::Pause, 0, false, false, 0.0}, {O::UnPause, 0, false, false, 0.0}, {O::Wait, 0.2, false, false, 0.0}}},
      {"loop switched off while playing ends at the next end",
       {{O::LoopOn, 0, false, false, 0.0}, {O::Play, 0, true, false, 0.0}, {O::Wait, 1.1, true, false, 0.1},
        {O::LoopOff, 0, true, false, 0.1}, {O::Wait, 0.8, true, false, 0.9}, {O::Wait, 0.1, false, false, 0.0}}},
      {"loop switched on while playing wraps instead of ending",
       {{O::Play, 0, true, false, 0.0}, {O::Wait, 0.5, true, false, 0.5}, {O::LoopOn, 0, true, false, 0.5},
        {O::Wait, 0.7, true, false, 0.2}}},
      {"deactivating the object stops the source; play on it does nothing",
       {{O::Play, 0, true, false, 0.0}, {O::Wait, 0.2, true, false, 0.2}, {O::Disable, 0, false, false, 0.0},
        {O::Play, 0, false, false, 0.0}, {O::Enable, 0, false, false, 0.0}, {O::Play, 0, true, false, 0.0}}},
      {"a time scale of 0 does not hold sounds",
       {{O::TimeScale0, 0, false, false, 0.0}, {O::Play, 0, true, false, 0.0}, {O::Wait, 0.3, true, false, 0.3}}},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework has already called SetUp once for this test, so the fixture is taken down
    // before it is built again. Every case thus gets a new audio system, and the SetUp of the last
    // case is matched by the framework's own TearDown.
    TearDown();
    SetUp();
    // Without a device the frames alone decide the position, which makes the table exact enough to
    // check.
    ASSERT_FALSE(audio_->HasDevice());
    AudioSource* s = MakeSource("speaker", audiotest::FlatClip("one_second", 1.0));
    Frame(kFrame);  // the source exists and has started; nothing plays yet
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      const Row& r = c.rows[i];
      SCOPED_TRACE("row " + std::to_string(i));
      Apply(s, r);
      EXPECT_EQ(s->isPlaying(), r.playing);
      EXPECT_EQ(s->isPaused(), r.paused);
      // The tolerance covers rounding from adding up frames and from seeks, which pass through
      // float.
      EXPECT_NEAR(s->timeAsDouble(), r.time, 1e-3);
    }
  }
}

// Many sources keep separate clocks; starting, stopping or removing one leaves the others as they were.
TEST_F(AudioSourceStateTest, SourcesKeepSeparateClocks) {
  std::vector<AudioSource*> sources;
  for (int i = 0; i < 5; ++i) sources.push_back(MakeSource("s" + std::to_string(i), audiotest::FlatClip("c", 2.0)));
  // One source starts before each frame, so source i has run 5 - i frames when the loop ends: 0.5
  // s for the first and 0.1 s for the last.
  for (int i = 0; i < 5; ++i) {
    sources[static_cast<std::size_t>(i)]->Play();
    Frame(kFrame);
  }
  // Started one frame apart: the first has run 5 frames, the last 1.
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(sources[static_cast<std::size_t>(i)]->time(), 0.1 * (5 - i), 1e-4) << i;
  EXPECT_EQ(audio_->SourceCount(), 5u);
  // Destruction is deferred, so the source is still alive until the next frame ends.
  GameObject::Destroy(sources[1]->gameObject());
  Frame(kFrame);  // destroyed at the end of this frame, after the others advanced
  EXPECT_EQ(audio_->SourceCount(), 4u);
  Frame(kFrame);
  // Two more frames have passed since the first check, hence 7 - i: source 0 is at 0.7 s and
  // source 4 at 0.3 s. Index 1 is left out because its source no longer exists. The 2-second clips
  // keep any of them from reaching the end.
  for (int i : {0, 2, 3, 4}) EXPECT_NEAR(sources[static_cast<std::size_t>(i)]->time(), 0.1 * (7 - i), 1e-4) << i;
}

TEST_F(AudioSourceStateTest, PlayWithoutClipLogsAndStaysStopped) {
  audiotest::LogCapture log;
  AudioSource* s = MakeSource("mute", nullptr);
  s->Play();
  Frame(kFrame);
  EXPECT_FALSE(s->isPlaying());
  // One message for the one Play call; the frame after it adds no second one.
  EXPECT_EQ(log.CountContaining("without a clip"), 1);
}

TEST_F(AudioSourceStateTest, ChangingTheClipStopsTheSource) {
  AudioSource* s = MakeSource("s", audiotest::FlatClip("a", 1.0));
  s->Play();
  Frames(3, kFrame);
  // The source is 0.3 s into clip a here, so the zero position below shows a real rewind and not
  // just a source that never moved.
  s->clip(audiotest::FlatClip("b", 1.0));
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0f);
  EXPECT_EQ(s->clip()->name(), "b");
}

TEST_F(AudioSourceStateTest, VolumesAreClamped) {
  AudioSource* s = MakeSource("s", audiotest::FlatClip("a", 1.0));
  const struct {
    // NaN needs its own row: every ordered comparison with it is false, so a plain clamp between 0
    // and 1 can let it through. Here it must become 0.
    float in, out;
  } cases[] = {{0.5f, 0.5f}, {-1.0f, 0.0f}, {3.0f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
  for (const auto& c : cases) {
    s->volume(c.in);
    EXPECT_EQ(s->volume(), c.out) << c.in;
    // The master volume has to follow the same limits as the volume of a single source.
    AudioListener::volume(c.in);
    EXPECT_EQ(AudioListener::volume(), c.out) << c.in;
  }
}

// With no audio system a source keeps its state but has no clock.
class AudioSourceNoSystemTest : public testsupport::EngineFixture {};

TEST_F(AudioSourceNoSystemTest, KeepsStateWithoutAdvancing) {
  auto* s = GameObject::Create("s")->AddComponent<AudioSource>();
  s->clip(audiotest::FlatClip("a", 1.0));
  s->Play();
  Frames(3, kFrame);
  // Play still records the state, but with no system to advance it the position stays at 0 through
  // all three frames. Stop must work in this condition too.
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0f);
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
}

// A source that outlives its system (not the engine's order, which ends scenes
// first) forgets it and no longer advances.
TEST_F(AudioSourceStateTest, SourceOutlivingItsSystemIsDetached) {
  AudioOptions options;
  options.output = AudioOptions::Output::Null;
  options.loadClips = false;
  // A second system beside the fixture's own. It becomes the current one, so it has to be created
  // before the source that should belong to it.
  auto system = std::make_unique<AudioSystem>(options);
  AudioSource* s = MakeSource("s", audiotest::FlatClip("a", 1.0));
  EXPECT_EQ(system->SourceCount(), 1u);  // the newest system serves new sources
  s->Play();
  // Destroys the system while its source is still playing, so the source must not keep using it in
  // the frames that follow.
  system.reset();
  EXPECT_EQ(AudioSystem::Current(), audio_);  // the fixture's system is current again
  Frames(2, kFrame);  // but it did not adopt the source: no clock
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0f);
  // The source is removed after its system, and the frame carries the removal out. This shows that
  // the source's own cleanup works without the system it was registered with.
  GameObject::Destroy(s->gameObject());
  Frame(kFrame);
}

TEST_F(AudioSourceStateTest, PlayOnEnablePlaysAtEveryActivation) {
  auto* o = GameObject::Create("ambience");
  // Inactive before the component is added, so neither adding it nor setting playOnEnable starts
  // the sound. The first activation is then the only possible cause.
  o->SetActive(false);
  auto* s = o->AddComponent<AudioSource>();
  s->clip(audiotest::FlatClip("a", 1.0));
  s->playOnEnable(true);
  EXPECT_FALSE(s->isPlaying());
  o->SetActive(true);
  EXPECT_TRUE(s->isPlaying());
  Frames(3, kFrame);
  // Moves the position off 0, so that the last check can tell a restart from a sound that resumed
  // at 0.3 s.
  EXPECT_NEAR(s->time(), 0.3f, 1e-4f);
  o->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  o->SetActive(true);  // from the start again
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0f);
}
