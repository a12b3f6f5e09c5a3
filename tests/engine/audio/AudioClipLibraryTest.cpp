// The clip library: loading a folder of clip files, reporting bad ones by file
// name, missing names, WAV files, and the game's own starter set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioTestSupport.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Paths.h"
#include "engine/services/AtomicFile.h"

using namespace engine;
using audiotest::LogCapture;
using audiotest::WriteText;

namespace {

// Writes small folders of clip files under the fixture's data directory, loads them with
// LoadDirectory, and checks the returned report against what Find and Names then give. Where bad
// files or missing names are involved, a LogCapture checks that the message is logged once. Two
// tests load the game's own audio folder instead of files they wrote. The cache tests depend on
// order: each load can reuse what an earlier load in the same test left on disk. The 0.1 s length
// of the clip below is what later length checks compare against.
constexpr const char* kGood = R"({"voices":[{"wave":"sine","freq":440,"duration":0.1,"envelope":{"release":0}}]})";

class AudioClipLibraryTest : public audiotest::AudioFixture {
 public:
  // Only builds the path and creates nothing, which the missing-folder test relies on. The
  // trailing slash lets callers append a file name directly.
  std::string Dir(const std::string& sub) { return dataDir_ + "/" + sub + "/"; }
};

// Both texts must be in the same line, so a file name from one error and a reason from another do
// not count as a match.
bool AnyContains(const std::vector<std::string>& lines, const std::string& a, const std::string& b) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
    return l.find(a) != std::string::npos && l.find(b) != std::string::npos;
  });
}

}  // namespace

TEST_F(AudioClipLibraryTest, MalformedFilesAreReportedByNameAndSkipped) {
  const std::string dir = Dir("clips");
  WriteText(dir + "good.json", kGood);
  // A clip in a subfolder is loaded too, and its name is the bare file name: "nested", not
  // "sub/nested".
  WriteText(dir + "sub/nested.json", kGood);
  WriteText(dir + "broken.json", R"({"voices":[{"wave":"sine",)");
  // Valid JSON with a misspelled field. It must be rejected with the full path of the field, not
  // loaded with the field ignored.
  WriteText(dir + "typo.json", R"({"voices":[{"wave":"sine","freq":440,"envelope":{"atack":0.1}}]})");
  WriteText(dir + "empty.json", "");
  WriteText(dir + "noise.wav", "RIFF but not really a wave file");
  WriteText(dir + "readme.txt", "not a clip; ignored");

  // Must exist before the load, since it has to collect the messages that LoadDirectory writes.
  LogCapture log;
  AudioClipLibrary lib;
  const auto report = lib.LoadDirectory(dir);
  EXPECT_EQ(report.loaded, 2);
  EXPECT_EQ(lib.Names(), (std::vector<std::string>{"good", "nested"}));
  ASSERT_EQ(report.errors.size(), 4u);
  const struct {
    const char* file;
    const char* reason;
  } expected[] = {{"broken.json", "not valid JSON"},
                  {"typo.json", "voices[0].envelope.atack: unknown field"},
                  {"empty.json", "not valid JSON"},
                  {"noise.wav", "not a readable WAV file"}};
  // Each bad file shows up twice: in the report with its reason, and exactly once in the log.
  for (const auto& e : expected) {
    EXPECT_TRUE(AnyContains(report.errors, e.file, e.reason)) << e.file;
    EXPECT_EQ(log.CountContaining(e.file), 1) << e.file;
  }
  EXPECT_EQ(log.CountContaining("readme.txt"), 0);
}

TEST_F(AudioClipLibraryTest, DuplicateNamesKeepTheFirstFile) {
  const std::string dir = Dir("dup");
  WriteText(dir + "a/shot.json", kGood);
  // Differs from the first file in length, 0.5 s against 0.1 s, so the length alone tells which of
  // the two was kept.
  WriteText(dir + "b/shot.json", R"({"voices":[{"wave":"square","freq":220,"duration":0.5}]})");
  AudioClipLibrary lib;
  const auto report = lib.LoadDirectory(dir);
  EXPECT_EQ(report.loaded, 1);
  ASSERT_EQ(report.errors.size(), 1u);
  // The one error names both files, the refused one and the one that already holds the name.
  EXPECT_TRUE(AnyContains(report.errors, "b/shot.json", "a/shot.json"));
  ASSERT_TRUE(lib.Find("shot"));
  EXPECT_NEAR(lib.Find("shot")->length(), 0.1, 1e-3);  // the first one
  // Adding from code follows the same rule as loading: a taken name returns false and leaves the
  // 0.1 s clip in place.
  EXPECT_FALSE(lib.Add(audiotest::FlatClip("shot", 2.0)));
  EXPECT_NEAR(lib.Find("shot")->length(), 0.1, 1e-3);
}

TEST_F(AudioClipLibraryTest, MissingFolderIsReported) {
  AudioClipLibrary lib;
  const auto report = lib.LoadDirectory(Dir("nowhere"));
  EXPECT_EQ(report.loaded, 0);
  // ASSERT rather than EXPECT, because the next line indexes the first error.
  ASSERT_EQ(report.errors.size(), 1u);
  EXPECT_NE(report.errors[0].find("nowhere"), std::string::npos);
}

TEST_F(AudioClipLibraryTest, MissingNameLogsOnceAndPlaysNothing) {
  LogCapture log;
  audio_->clips().Add(audiotest::FlatClip("gold", 0.5));
  EXPECT_TRUE(AudioSystem::FindClip("gold"));
  EXPECT_EQ(log.lines.size(), 0u);

  EXPECT_FALSE(AudioSystem::FindClip("no_such_sound"));
  // The static lookup and the library's Get share one record of names already reported, so the
  // second miss adds no line.
  EXPECT_FALSE(audio_->clips().Get("no_such_sound"));
  EXPECT_EQ(log.CountContaining("\"no_such_sound\""), 1);  // once per name, not per call

  AudioSource* s = MakeSource("speaker", nullptr);
  EXPECT_TRUE(s->SetClip("gold"));
  // A failed SetClip does not leave "gold" in place: the source ends up with no clip, and the Play
  // below has nothing to start.
  EXPECT_FALSE(s->SetClip("missing_music"));
  EXPECT_EQ(s->clip(), nullptr);
  s->Play();
  Frames(3);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(log.CountContaining("\"missing_music\""), 1);
}

TEST_F(AudioClipLibraryTest, WavFilesDecodeWithoutADevice) {
  const std::string dir = Dir("wav");
  const struct {
    const char* name;
    int rate, channels;
    double seconds;
  } cases[] = {{"mono22k", 22050, 1, 0.5}, {"stereo44k", 44100, 2, 0.25}, {"mono48k", 48000, 1, 1.0}};
  for (const auto& c : cases) audiotest::WriteWav(dir + c.name + ".wav", c.rate, c.channels, c.seconds);
  // The contrast to the WAV files: a compressed file is reported with a message about the missing
  // sound device, while the three WAV files still load.
  WriteText(dir + "tune.ogg", "OggS but nothing after");

  AudioClipLibrary lib;
  const auto report = lib.LoadDirectory(dir);
  EXPECT_EQ(report.loaded, 3);
  ASSERT_EQ(report.errors.size(), 1u);
  EXPECT_TRUE(AnyContains(report.errors, "tune.ogg", "without a sound device"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AudioClipPtr clip = lib.Find(c.name);
    ASSERT_TRUE(clip);
    // The length in seconds must come out the same whatever the sample rate and channel count of
    // the file.
    EXPECT_NEAR(clip->length(), c.seconds, 0.01);
    const auto& s = clip->samples();
    // A correct length could still hold silence, so the peak shows that real samples were decoded.
    EXPECT_GT(*std::max_element(s.begin(), s.end()), 4000);
  }
}

// The game's starter sounds and music loops: every file loads, and the loops have their authored lengths.
TEST_F(AudioClipLibraryTest, StarterSetLoads) {
  AudioClipLibrary lib;
  const auto report = lib.LoadDirectory(Paths::AssetFile("audio"));
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(report.errors.empty()) << report.errors.front();
  for (const char* name : {"button", "gold", "door_close", "shoot", "explosion", "pickup", "heal", "click_fail", "win",
                           "lose"}) {
    AudioClipPtr clip = lib.Find(name);
    ASSERT_TRUE(clip) << name;
    EXPECT_GT(clip->length(), 0.01f) << name;
    EXPECT_LT(clip->length(), 3.0f) << name;
  }
  const struct {
    const char* name;
    float seconds;
  } loops[] = {{"loadStart_soundTrack", 10.0f}, {"menu_soundTrack", 8.0f}, {"gameplay_soundTrack", 12.8f}};
  for (const auto& l : loops) {
    AudioClipPtr clip = lib.Find(l.name);
    ASSERT_TRUE(clip) << l.name;
    EXPECT_NEAR(clip->length(), l.seconds, 1e-4) << l.name;
    // Sound all through: every second of the loop has some level.
    for (std::size_t sec = 0; sec + 1 < static_cast<std::size_t>(l.seconds); ++sec) {
      int peak = 0;
      // i counts frames, and each frame takes two samples, so i * 2 reads the first channel.
      // Second 3 covers frames 3 * kSampleRate up to, but not including, 4 * kSampleRate.
      for (std::size_t i = sec * AudioClip::kSampleRate; i < (sec + 1) * AudioClip::kSampleRate; ++i)
        peak = std::max(peak, std::abs(static_cast<int>(clip->samples()[i * 2])));
      EXPECT_GT(peak, 2000) << l.name << " second " << sec;
    }
  }
}

TEST_F(AudioClipLibraryTest, SynthesisedClipsComeTheSameFromTheCacheAndAreMadeAgainWhenChangedOrDamaged) {
  const std::string dir = Dir("clips");
  std::filesystem::create_directories(dir);
  // The seed is fixed because samples are compared for exact equality, and the noise voice has to
  // repeat. FREQ is a placeholder that noiseWith fills in.
  const std::string noise = R"({"seed": 5, "voices": [{"wave": "noise", "duration": 0.2, "volume": 0.5, "lowpass": 3000},
                                                       {"wave": "saw", "freq": FREQ, "freqEnd": 110, "duration": 0.2}]})";
  auto noiseWith = [&](const char* freq) {
    std::string t = noise;
    t.replace(t.find("FREQ"), 4, freq);
    return t;
  };
  WriteText(dir + "a.json", kGood);
  WriteText(dir + "b.json", noiseWith("880"));
  std::map<std::string, std::vector<std::int16_t>> before;
  auto samples = [](const AudioClipLibrary& lib) {
    std::map<std::string, std::vector<std::int16_t>> out;
    for (const std::string& n : lib.Names()) out[n] = lib.Find(n)->samples();
    return out;
  };
  // The steps run in order, each starting from the cache file the previous one left. cached is the
  // number of clips expected from it: after b changes only a is reused, giving 1, and a damaged
  // file gives 0, so even the unchanged a is made again.
  struct Step {
    const char* what;
    std::function<void()> before;
    int cached;
    bool sameAsBefore;
  } steps[] = {
      {"no cache yet", [] {}, 0, false},
      {"all from the cache", [] {}, 2, true},
      {"one clip changed", [&] { WriteText(dir + "b.json", noiseWith("660")); }, 1, false},
      {"a damaged cache", [&] {
         const std::string path = dataDir_ + "/cache/clips.cache";
         // Dereferenced without a check, so the steps before this one must already have written
         // the cache file.
         auto bytes = *AtomicFile::ReadAll(path);
         bytes.erase(bytes.end() - 3, bytes.end());
         ASSERT_TRUE(AtomicFile::WriteAll(path, bytes));
       }, 0, true},
      {"the cache made again", [] {}, 2, true},
  };
  for (const Step& s : steps) {
    s.before();
    // A new library for every step, so nothing can be carried over in memory and any reuse comes
    // from the disk.
    AudioClipLibrary lib;
    const auto report = lib.LoadDirectory(dir);
    EXPECT_EQ(report.loaded, 2) << s.what;
    EXPECT_EQ(report.cached, s.cached) << s.what;
    const auto now = samples(lib);
    if (s.sameAsBefore) {
      EXPECT_TRUE(now == before) << s.what << ": the samples differ";
    }
    if (std::string(s.what) == "one clip changed") {
      EXPECT_TRUE(now.at("a") == before.at("a"));
      EXPECT_FALSE(now.at("b") == before.at("b"));
      std::string error;
      // Synthesises b directly, without the library, to show that the loaded samples belong to the
      // new description and not to a stale cache entry.
      const auto fresh = ClipSynth::Synthesize("b", noiseWith("660"), error);
      ASSERT_TRUE(fresh) << error;
      EXPECT_TRUE(fresh->samples() == now.at("b")) << "what the description makes";
    }
    // Each step is compared with the one just before it, not with the first. The damaged-cache
    // step therefore has to match the 660 version of b.
    before = now;
  }
}

TEST_F(AudioClipLibraryTest, EveryStarterClipIsTheSameFromTheCache) {
  AudioClipLibrary made, cached;
  const auto first = made.LoadDirectory(Paths::AssetFile("audio"));
  const auto second = cached.LoadDirectory(Paths::AssetFile("audio"));
  // Guards against an empty or nearly empty folder, with which the comparisons below would pass
  // without testing much.
  ASSERT_GT(first.loaded, 20);
  EXPECT_EQ(first.cached, 0);
  EXPECT_EQ(second.cached, second.loaded);
  // Stops the test on a mismatch, because the loop looks up each name in both libraries and
  // dereferences the results.
  ASSERT_EQ(made.Names(), cached.Names());
  for (const std::string& n : made.Names()) EXPECT_TRUE(made.Find(n)->samples() == cached.Find(n)->samples()) << n;
}
