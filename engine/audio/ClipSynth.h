#pragma once
// Sound synthesis from authored parameters: the game has no recorded sounds, so
// its clicks, shots, explosions and music loops are described as data
// (assets/audio/<name>.json) and rendered once at load.
//
// A clip description (JSON object; every field but "voices"/"sequences" optional):
//   "gain"      overall factor, default 1
//   "length"    seconds; default: the end of the last voice's release
//   "wrapTail"  with "length": sound past the end folds into the start (seamless loops)
//   "seed"      seeds the noise voices (default 1); the same seed gives the same samples
//   "voices"    [voice]      one tone or noise burst each
//   "sequences" [sequence]   a line of notes played by one instrument
// voice:
//   "wave"      "sine" | "square" | "saw" | "triangle" | "noise"
//   "freq"      Hz at the start (tones: required; noise: how often a new random
//               value is drawn, default every sample)
//   "freqEnd"   Hz at the end of "duration" (a sweep); "sweep": "exp" (default) | "linear"
//   "start"     seconds into the clip, default 0
//   "duration"  seconds the voice is held before its release, default 0.1
//   "volume"    default 1; "duty" square pulse width in (0, 1), default 0.5
//   "lowpass"   one-pole low-pass cut-off in Hz, 0 (default) = off
//   "envelope"  {"attack", "decay", "sustain" (level 0..1), "release"} seconds
// sequence: "wave", "volume", "duty", "lowpass", "envelope" as for a voice, and
//   "bpm"       beats per minute (required)
//   "notes"     text of notes: "C4 E4:0.5 G#4:2 R:1 -" — name, sharp/flat, octave,
//               optional ":beats" (default 1); "R" or "-" is a rest
//   "start"     seconds, "gate" fraction of each note held (default 0.9),
//   "transpose" semitones, "bend" semitones each note slides by over its
//   held time (kicks, zaps), "repeat" times the notes are played (default 1)
// Limits keep hostile files harmless: clips up to 30 s, 4096 voices after expanding sequences.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

struct SynthEnvelope {
  float attack = 0.002f;
  float decay = 0.0f;
  float sustain = 1.0f;
  float release = 0.01f;
};

struct SynthVoice {
  Waveform wave = Waveform::Sine;
  float freq = 440.0f;
  float freqEnd = -1.0f;  // < 0: no sweep
  bool expSweep = true;
  float start = 0.0f;
  float duration = 0.1f;
  float volume = 1.0f;
  float duty = 0.5f;
  float lowpass = 0.0f;
  SynthEnvelope envelope;
};

struct SynthDesc {
  float gain = 1.0f;
  float length = -1.0f;  // < 0: to the end of the last voice
  bool wrapTail = false;
  std::uint64_t seed = 1;
  std::vector<SynthVoice> voices;  // sequences are expanded into voices

  // Length of the rendered clip in seconds.
  double RenderedSeconds() const;
};

class ClipSynth {
 public:
  // Bump when Render makes other samples from the same description: cached
  // clips made by an older version are then made again.
  static constexpr std::uint32_t kVersion = 1;
  static constexpr float kMaxSeconds = 30.0f;
  static constexpr std::size_t kMaxVoices = 4096;

  // Reads a description; on failure returns nothing and sets `error` to a
  // message naming the entry at fault (e.g. "voices[1].envelope.attack: ...").
  static std::optional<SynthDesc> Parse(std::string_view jsonText, std::string& error);
  // Renders interleaved stereo samples at AudioClip::kSampleRate.
  static std::vector<std::int16_t> Render(const SynthDesc& desc);
  // Parse and render in one step; null on failure.
  static AudioClipPtr Synthesize(const std::string& name, std::string_view jsonText, std::string& error);

  // Frequency of a note name such as "A4" or "C#3"; nothing for a bad name.
  static std::optional<float> NoteFrequency(std::string_view note);
};

}  // namespace engine
