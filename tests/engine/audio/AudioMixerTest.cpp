// The SDL2_mixer output, on SDL's dummy audio driver (set by the test main):
// sources drive mixer channels, busy moments get more channels, and recorded
// files decode through the mixer.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "engine/audio/AudioTestSupport.h"

using namespace engine;

namespace {

class AudioMixerTest : public audiotest::AudioFixture {
 public:
  AudioOptions::Output Output() const override { return AudioOptions::Output::Auto; }
  void SetUp() override {
    AudioFixture::SetUp();
    if (!audio_->HasDevice()) GTEST_SKIP() << "no sound device, not even SDL's dummy driver";
  }
  bool Sounding(const AudioSource* s) { return s->outputVoice() >= 0 && audio_->output().IsSounding(s->outputVoice()); }
};

enum class Op { Play, Pause, UnPause, Stop, ListenerPause, ListenerResume, Seek, Frame };

}  // namespace

TEST_F(AudioMixerTest, SourcesDriveTheirChannels) {
  const struct {
    Op op;
    bool hasVoice;
    bool sounding;
  } rows[] = {
      {Op::Play, true, true},           {Op::Frame, true, true},          {Op::Pause, true, false},
      {Op::UnPause, true, true},        {Op::ListenerPause, true, false}, {Op::Frame, true, false},
      {Op::ListenerResume, true, true}, {Op::Seek, true, true},           {Op::Stop, false, false},
      {Op::ListenerPause, false, false}, {Op::Play, false, false},        {Op::ListenerResume, true, true},
  };
  // Long enough that the dummy device, which consumes in real time, does not finish it during the test.
  AudioSource* s = MakeSource("speaker", audiotest::FlatClip("long", 20.0));
  s->loop(true);
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    switch (rows[i].op) {
      case Op::Play: s->Play(); break;
      case Op::Pause: s->Pause(); break;
      case Op::UnPause: s->UnPause(); break;
      case Op::Stop: s->Stop(); break;
      case Op::ListenerPause: AudioListener::pause(true); break;
      case Op::ListenerResume: AudioListener::pause(false); break;
      case Op::Seek: s->time(5.0f); break;
      case Op::Frame: Frame(); break;
    }
    EXPECT_EQ(s->outputVoice() >= 0, rows[i].hasVoice);
    EXPECT_EQ(Sounding(s), rows[i].sounding);
    EXPECT_EQ(audio_->output().VoicesInUse(), rows[i].hasVoice ? 1 : 0);
  }
}

TEST_F(AudioMixerTest, EndOfClipFreesTheChannel) {
  AudioSource* s = MakeSource("blip", audiotest::FlatClip("blip", 0.25));
  s->Play();
  EXPECT_EQ(audio_->output().VoicesInUse(), 1);
  Frames(3, 0.1);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->outputVoice(), -1);
  EXPECT_EQ(audio_->output().VoicesInUse(), 0);
}

TEST_F(AudioMixerTest, BusyMomentsDropNoSound) {
  // More sounds at once than the 64 channels opened at start.
  std::vector<AudioSource*> sources;
  const auto clip = audiotest::FlatClip("shot", 20.0);
  for (int i = 0; i < 150; ++i) {
    sources.push_back(MakeSource("s" + std::to_string(i), clip));
    sources.back()->Play();
  }
  EXPECT_EQ(audio_->output().VoicesInUse(), 150);
  std::vector<int> voices;
  for (AudioSource* s : sources) {
    EXPECT_TRUE(Sounding(s));
    voices.push_back(s->outputVoice());
  }
  std::sort(voices.begin(), voices.end());
  EXPECT_EQ(std::adjacent_find(voices.begin(), voices.end()), voices.end());  // one channel each
  for (AudioSource* s : sources) s->Stop();
  EXPECT_EQ(audio_->output().VoicesInUse(), 0);
}

TEST_F(AudioMixerTest, VolumeChangesReachPlayingChannels) {
  // Channel volume = source volume x master volume, on the mixer's 0..128 scale.
  const struct {
    float source, master;
    int channel;
  } rows[] = {{0.5f, 1.0f, 64}, {1.0f, 1.0f, 128}, {1.0f, 0.25f, 32}, {0.5f, 0.5f, 32}, {0.0f, 1.0f, 0}};
  AudioSource* s = MakeSource("speaker", audiotest::FlatClip("long", 20.0));
  s->Play();
  const int voice = s->outputVoice();
  ASSERT_GE(voice, 0);
  for (const auto& r : rows) {
    s->volume(r.source);
    AudioListener::volume(r.master);
    EXPECT_EQ(Mix_Volume(voice, -1), r.channel) << r.source << " x " << r.master;
    EXPECT_EQ(s->outputVoice(), voice);  // a volume change never restarts the channel
  }
  // A source started under a lowered master volume starts at the product.
  AudioSource* t = MakeSource("second", audiotest::FlatClip("long", 20.0));
  AudioListener::volume(0.5f);
  t->volume(0.5f);
  t->Play();
  ASSERT_GE(t->outputVoice(), 0);
  EXPECT_EQ(Mix_Volume(t->outputVoice(), -1), 32);
}

TEST_F(AudioMixerTest, RecordedFilesDecodeThroughTheMixer) {
  const std::string dir = dataDir_ + "/wav/";
  audiotest::WriteWav(dir + "mono22k.wav", 22050, 1, 0.5);
  audiotest::WriteText(dir + "bad.ogg", "OggS and garbage");
  AudioClipLibrary lib;
  const auto report = lib.LoadDirectory(dir);
  EXPECT_EQ(report.loaded, 1);
  ASSERT_EQ(report.errors.size(), 1u);
  EXPECT_NE(report.errors[0].find("bad.ogg"), std::string::npos);
  ASSERT_TRUE(lib.Find("mono22k"));
  EXPECT_NEAR(lib.Find("mono22k")->length(), 0.5, 0.01);
}

// A looping source started mid-clip plays the tail first; when its clock wraps
// the channel must go on looping the whole clip, not stop after the tail.
TEST_F(AudioMixerTest, LoopStartedMidClipKeepsLoopingAfterTheTail) {
  AudioSource* looped = MakeSource("looped", audiotest::FlatClip("half", 0.5));
  looped->loop(true);
  looped->time(0.45f);
  looped->Play();
  Frame(0.1);  // the clock wraps: 0.05 s into the next round
  EXPECT_NEAR(looped->time(), 0.05f, 1e-3f);
  const int loopVoice = looped->outputVoice();
  ASSERT_GE(loopVoice, 0);

  // Control: a 0.15 s tail without a loop, started just after, ends by itself
  // on the device; once it has, a looped tail of 0.05 s would have ended too.
  AudioSource* control = MakeSource("control", audiotest::FlatClip("ten", 10.0));
  control->time(9.85f);
  control->Play();
  const int controlVoice = control->outputVoice();
  ASSERT_GE(controlVoice, 0);
  for (int i = 0; i < 300 && Mix_Playing(controlVoice); ++i) SDL_Delay(10);
  ASSERT_FALSE(Mix_Playing(controlVoice)) << "the dummy device did not consume audio";
  EXPECT_TRUE(Mix_Playing(loopVoice));
}
