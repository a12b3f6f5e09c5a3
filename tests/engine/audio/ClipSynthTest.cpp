// Synthesis of clips from authored parameters: lengths, waveforms, sweeps,
// envelopes, seeded noise, and the errors a bad description gets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/ClipSynth.h"

using namespace engine;

namespace {

// Builds a clip from JSON that is meant to be valid. A failure is recorded with the synthesizer's
// error and the JSON, but the null clip is still returned, so callers assert on the result before
// they dereference it.
AudioClipPtr Synth(const std::string& text) {
  std::string error;
  AudioClipPtr clip = ClipSynth::Synthesize("test", text, error);
  EXPECT_TRUE(clip) << error << "\n" << text;
  return clip;
}

// Left-channel samples of frames [from, to).
std::vector<int> Left(const AudioClip& c, std::size_t from, std::size_t to) {
  // Samples are interleaved, so index i * kChannels is the first channel of frame i. The end is
  // clamped to the clip's length, and a range that starts past the end gives an empty list.
  std::vector<int> out;
  for (std::size_t i = from; i < std::min(to, c.frames()); ++i) out.push_back(c.samples()[i * AudioClip::kChannels]);
  return out;
}

// Root mean square in sample units, so a square wave of amplitude 32767 gives 32767. The sum is
// kept in double because a few full-scale squares would already overflow an int. An empty list
// gives 0 instead of dividing by zero.
double Rms(const std::vector<int>& s) {
  double sum = 0.0;
  for (int v : s) sum += static_cast<double>(v) * v;
  return s.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(s.size()));
}

// Counts sign changes between neighbouring samples, two for each cycle of a plain tone. Zero
// counts as positive, so 5, 0, -5 is one crossing and not two.
int ZeroCrossings(const std::vector<int>& s) {
  int n = 0;
  for (std::size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0) ? 1 : 0;
  return n;
}

// Rounds to the nearest frame. A product such as 0.3 times the rate can land just below a whole
// number, and truncating it would lose a frame.
std::size_t Frames(double seconds) { return static_cast<std::size_t>(std::llround(seconds * AudioClip::kSampleRate)); }

}  // namespace

// The expected length is the latest end among the voices, release included, unless a length is
// authored. The late voice ends at 0.5 + 0.1 + 0.05 = 0.65 s. At 120 bpm a beat is 0.5 s, so C4
// and D4:2 take 1.5 s and the release makes 1.51 s. The music loop plays 16 beats, exactly 8 s,
// and its last release must not lengthen it.
TEST(AudioSynthesis, LengthTable) {
  const struct {
    const char* name;
    const char* json;
    double seconds;
  } cases[] = {
      {"one voice: duration plus release",
       R"({"voices":[{"wave":"sine","freq":440,"duration":0.2,"envelope":{"release":0.1}}]})", 0.3},
      {"a late voice sets the end",
       R"({"voices":[{"wave":"sine","freq":440,"duration":0.1},
                     {"wave":"square","freq":220,"start":0.5,"duration":0.1,"envelope":{"release":0.05}}]})", 0.65},
      {"an explicit length cuts a longer voice",
       R"({"length":1.0,"voices":[{"wave":"saw","freq":110,"duration":2.0}]})", 1.0},
      {"an explicit length pads a shorter voice",
       R"({"length":0.75,"voices":[{"wave":"triangle","freq":110,"duration":0.1}]})", 0.75},
      {"a sequence ends with its last sounding note (a trailing rest adds nothing)",
       R"({"sequences":[{"wave":"sine","bpm":120,"gate":1,"notes":"C4 D4:2 R","envelope":{"release":0.01}}]})", 1.51},
      {"repeat lays the notes out again",
       R"({"sequences":[{"wave":"sine","bpm":60,"gate":1,"repeat":3,"notes":"C4:0.5","envelope":{"release":0}}]})", 1.5},
      {"a music loop has exactly its authored length",
       R"({"length":8.0,"wrapTail":true,"sequences":[{"wave":"square","bpm":120,"repeat":16,"notes":"C4","envelope":{"release":0.3}}]})",
       8.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AudioClipPtr clip = Synth(c.json);
    ASSERT_TRUE(clip);
    // The frame count must match exactly. Only the length in seconds below gets a tolerance, of
    // one frame.
    EXPECT_EQ(clip->frames(), Frames(c.seconds));
    EXPECT_NEAR(clip->length(), c.seconds, 1.0 / AudioClip::kSampleRate);
    EXPECT_EQ(clip->samples().size(), clip->frames() * AudioClip::kChannels);
  }
}

TEST(AudioSynthesis, EveryWaveIsAudibleAndStereoChannelsMatch) {
  for (const char* wave : {"sine", "square", "saw", "triangle", "noise"}) {
    SCOPED_TRACE(wave);
    // The wave name is spliced between two raw string pieces, so the five descriptions differ in
    // nothing else.
    AudioClipPtr clip = Synth(std::string(R"({"voices":[{"wave":")") + wave +
                              R"(","freq":440,"duration":0.2,"volume":0.5}]})");
    ASSERT_TRUE(clip);
    const auto s = Left(*clip, 0, clip->frames());
    EXPECT_GT(Rms(s), 3000.0);  // about 0.1 of full scale or more
    // Compares the two samples of each frame, which relies on clips having two channels. The
    // assertion stops at the first difference, so a mismatch does not print a failure for every
    // frame.
    for (std::size_t i = 0; i < clip->frames(); ++i)
      ASSERT_EQ(clip->samples()[2 * i], clip->samples()[2 * i + 1]) << "frame " << i;
  }
}

TEST(AudioSynthesis, ToneHasItsFrequencyAndSweepsMoveIt) {
  // 441 Hz for one second: 882 zero crossings.
  AudioClipPtr tone = Synth(R"({"voices":[{"wave":"sine","freq":441,"duration":1.0,"envelope":{"attack":0,"release":0}}]})");
  ASSERT_TRUE(tone);
  EXPECT_NEAR(ZeroCrossings(Left(*tone, 0, tone->frames())), 882, 3);

  // Both sweep kinds share the same end points and differ only in how they travel between them, so
  // the checks look at the two ends of the clip.
  for (const char* sweep : {"exp", "linear"}) {
    SCOPED_TRACE(sweep);
    AudioClipPtr up = Synth(std::string(R"({"voices":[{"wave":"sine","freq":200,"freqEnd":2000,"sweep":")") + sweep +
                            R"(","duration":1.0,"envelope":{"attack":0,"release":0}}]})");
    ASSERT_TRUE(up);
    const std::size_t tenth = AudioClip::kSampleRate / 10;
    const int early = ZeroCrossings(Left(*up, 0, tenth));
    const int late = ZeroCrossings(Left(*up, up->frames() - tenth, up->frames()));
    // Near 200 Hz at the start (about 40 crossings in 0.1 s), near 2000 Hz at the end (about 400).
    EXPECT_LT(early, 120);
    // The bound has to sit below both curves. In the last tenth a linear sweep runs from 1820 to
    // 2000 Hz, about 382 crossings, while a geometric one starts near 1590 Hz and gives only about
    // 357.
    EXPECT_GT(late, 340);
  }
}

TEST(AudioSynthesis, EnvelopeShapesTheLevel) {
  // Held 0.2 s at sustain 0.25 after a 0.05 s decay, released over 0.1 s, silent to the 0.5 s end.
  AudioClipPtr c = Synth(R"({"length":0.5,"voices":[{"wave":"square","freq":100,"duration":0.2,"volume":1,
      "envelope":{"attack":0.0,"decay":0.05,"sustain":0.25,"release":0.1}}]})");
  ASSERT_TRUE(c);
  // Level between two times in seconds. The wave is square, so its RMS equals its amplitude and
  // can be compared directly with the envelope.
  auto at = [&](double t0, double t1) {
    return Rms(Left(*c, static_cast<std::size_t>(t0 * AudioClip::kSampleRate), static_cast<std::size_t>(t1 * AudioClip::kSampleRate)));
  };
  // The window starts after the decay ends at 0.05 s and stops where the release begins at 0.2 s,
  // so only the sustain is measured: 0.25 * 32767 is about 8192.
  EXPECT_NEAR(at(0.1, 0.2), 0.25 * 32767, 400);  // sustain level of a full-scale square
  // The decay is already running in this window, hence 0.8 and not 1. A straight fall from 1 to
  // 0.25 over 0.05 s would be at 0.85 after 0.01 s.
  EXPECT_GT(at(0.0, 0.01), 0.8 * 32767);          // attack reaches full level
  EXPECT_LT(at(0.25, 0.3), at(0.2, 0.25));        // fading in the release
  // The release ends at 0.3 s. Starting at 0.31 s keeps rounding at that edge out of a check for
  // exact zero.
  EXPECT_EQ(at(0.31, 0.5), 0.0);                  // silent after the release
}

TEST(AudioSynthesis, NoiseIsDeterministicForASeed) {
  auto noise = [](int seed) {
    // One noise voice has no freq and the other has one, so both forms must repeat for a given
    // seed. For a sine voice a missing freq is an error.
    return Synth(R"({"seed":)" + std::to_string(seed) + R"(,"voices":[{"wave":"noise","duration":0.1},{"wave":"noise","freq":2000,"duration":0.1}]})");
  };
  const AudioClipPtr a = noise(5), b = noise(5), c = noise(6);
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(a->samples(), b->samples());
  EXPECT_NE(a->samples(), c->samples());
  EXPECT_GT(Rms(Left(*a, 0, a->frames())), 3000.0);
}

// The voice runs 0.1 s past the end of the clip. With wrapTail that last 0.1 s is expected at 0 to
// 0.1 s, where nothing else plays.
TEST(AudioSynthesis, WrapTailFoldsTheEndIntoTheStart) {
  // A voice from 0.3 s to 0.6 s in a 0.5 s clip: cut, the start is silent; wrapped, it sounds.
  const std::string voice = R"("voices":[{"wave":"sine","freq":300,"start":0.3,"duration":0.3,"envelope":{"release":0}}])";
  AudioClipPtr cut = Synth(R"({"length":0.5,)" + voice + "}");
  AudioClipPtr wrapped = Synth(R"({"length":0.5,"wrapTail":true,)" + voice + "}");
  ASSERT_TRUE(cut && wrapped);
  const std::size_t tenth = AudioClip::kSampleRate / 10;
  EXPECT_EQ(Rms(Left(*cut, 0, tenth)), 0.0);
  EXPECT_GT(Rms(Left(*wrapped, 0, tenth)), 10000.0);
  // From 0.4 to 0.5 s the voice plays in both clips and no folded sound lands there, so wrapping
  // must leave these samples identical.
  EXPECT_EQ(Left(*cut, 4 * tenth, 5 * tenth), Left(*wrapped, 4 * tenth, 5 * tenth));
}

TEST(AudioSynthesis, NoteFrequencyTable) {
  const struct {
    const char* note;
    float hz;  // 0: not a note
  } cases[] = {{"A4", 440.0f}, {"A3", 220.0f}, {"C4", 261.63f}, {"C#4", 277.18f}, {"Bb3", 233.08f},
               {"E2", 82.41f}, {"C-1", 8.18f},  {"H4", 0},       {"C", 0},          {"C10", 0},
               {"A#x", 0},     {"c4", 0},       {"", 0}};
  for (const auto& c : cases) {
    const auto f = ClipSynth::NoteFrequency(c.note);
    // Zero marks text that must be refused: an unknown or lowercase letter, a missing or malformed
    // octave, or one that is too high, as in C10. A negative octave is valid, as in C-1.
    if (c.hz == 0) {
      EXPECT_FALSE(f) << c.note;
    } else {
      ASSERT_TRUE(f) << c.note;
      EXPECT_NEAR(*f, c.hz, 0.01f) << c.note;
    }
  }
}

// Each expected text is matched as a part of the error, so an entry may pin only the path or only
// the reason. The index in the path matters: the bell wave sits in the second voice and must be
// reported as voices[1].
TEST(AudioSynthesis, BadDescriptionsNameTheEntryAtFault) {
  const struct {
    const char* json;
    const char* error;
  } cases[] = {
      {"not json", "not valid JSON"},
      {"[1, 2]", "expected a JSON object"},
      {"{}", "no voices or sequences"},
      {R"({"voices":{}})", "voices: expected an array"},
      {R"({"voices":[3]})", "voices[0]: expected an object"},
      {R"({"voices":[{"wave":"sine"}]})", "voices[0].freq: missing"},
      {R"({"voices":[{"freq":440}]})", "voices[0].wave: missing"},
      {R"({"voices":[{"wave":"sine","freq":440},{"wave":"bell","freq":440}]})", "voices[1].wave: unknown wave \"bell\""},
      {R"({"voices":[{"wave":"sine","freq":440,"duration":-1}]})", "voices[0].duration: expected a number in [0, 30]"},
      {R"({"voices":[{"wave":"sine","freq":30000}]})", "voices[0].freq: expected a number in [1, 22050]"},
      {R"({"voices":[{"wave":"sine","freq":"high"}]})", "voices[0].freq: expected a number"},
      {R"({"voices":[{"wave":"sine","freq":440,"sweep":"log"}]})", "voices[0].sweep"},
      {R"({"voices":[{"wave":"sine","freq":440,"envelope":{"attack":"slow"}}]})", "voices[0].envelope.attack: expected a number"},
      {R"({"voices":[{"wave":"sine","freq":440,"envelope":{"atack":0.1}}]})", "voices[0].envelope.atack: unknown field"},
      {R"({"voices":[{"wave":"sine","freq":440,"envelope":{"sustain":2}}]})", "voices[0].envelope.sustain"},
      {R"({"voices":[{"wave":"sine","freq":440,"volum":1}]})", "voices[0].volum: unknown field"},
      {R"({"voices":[{"wave":"sine","freq":440,"start":29,"duration":5}]})", "runs past 30 s"},
      {R"({"length":100,"voices":[{"wave":"sine","freq":440}]})", "length: expected a number in [0.001, 30]"},
      {R"({"wrapTail":true,"voices":[{"wave":"sine","freq":440}]})", "wrapTail: needs a length"},
      {R"({"seed":-1,"voices":[{"wave":"sine","freq":440}]})", "seed: expected a non-negative integer"},
      {R"({"gian":1,"voices":[{"wave":"sine","freq":440}]})", "gian: unknown field"},
      {R"({"sequences":[{"wave":"sine","notes":"C4"}]})", "sequences[0].bpm: missing"},
      {R"({"sequences":[{"wave":"sine","bpm":120}]})", "sequences[0].notes: missing"},
      {R"({"sequences":[{"wave":"sine","bpm":120,"notes":"C4 H4"}]})", "sequences[0].notes: bad note \"H4\""},
      {R"({"sequences":[{"wave":"sine","bpm":120,"notes":"C4:x"}]})", "sequences[0].notes: bad length in \"C4:x\""},
      {R"({"sequences":[{"wave":"sine","bpm":120,"notes":"C4:0"}]})", "bad length"},
      {R"({"sequences":[{"wave":"sine","bpm":120,"notes":"   "}]})", "sequences[0].notes: no notes"},
      {R"({"sequences":[{"wave":"sine","bpm":120,"repeat":256,"notes":"C4:8"}]})", "runs past 30 s"},
  };
  // 20 notes times 256 repeats make 5120 voices, over the limit of 4096. At 1000 bpm a beat is
  // 0.06 s, so each note takes 0.0006 s and the whole about 3 s. The 30 s limit therefore cannot
  // be what refuses it.
  std::string manyNotes;  // 20 notes played 256 times
  for (int i = 0; i < 20; ++i) manyNotes += "C4:0.01 ";
  const std::string tooMany = R"({"sequences":[{"wave":"sine","bpm":1000,"repeat":256,"notes":")" + manyNotes + R"("}]})";
  std::string manyError;
  EXPECT_FALSE(ClipSynth::Synthesize("x", tooMany, manyError));
  EXPECT_NE(manyError.find("sequences[0].notes: more than 4096 voices"), std::string::npos) << manyError;
  for (const auto& c : cases) {
    std::string error;
    // A refused description must give a null clip as well as a message. The error string is fresh
    // for each case, so text from an earlier one cannot satisfy the search.
    EXPECT_FALSE(ClipSynth::Synthesize("x", c.json, error)) << c.json;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.json << "\n got: " << error << "\n want: " << c.error;
  }
}
