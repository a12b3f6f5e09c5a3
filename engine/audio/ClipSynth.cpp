/*
 * Turns a JSON clip description into 16-bit stereo samples. Parse checks every field through
 * Reader and flattens voices and note sequences into one list of SynthVoice entries; Render then
 * adds each voice into a float buffer and converts the sum to integers at the end. Synthesize
 * joins the two and wraps the result in an AudioClip. The first problem found ends the parse, with
 * its path in the error text. Equal descriptions give equal noise, because the generators are
 * seeded from the description and the voice's place in the list.
 */
#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using json = nlohmann::json;

constexpr double kTwoPi = 6.283185307179586;
constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);
constexpr float kNyquist = kRate * 0.5f;

// Strict field reader: absent fields keep their default, present ones must have
// the right type and range. Every message starts with the entry's path.
class Reader {
 public:
  // The object and the error string are held by reference and must outlive the reader.
  Reader(const json& obj, std::string where, std::string& error) : obj_(obj), where_(std::move(where)), error_(error) {}

  bool ok() const { return ok_; }
  const json& obj() const { return obj_; }
  const std::string& where() const { return where_; }

  // Only the first failure is recorded, and the field readers do nothing after it, so callers can
  // read a run of fields and check ok() once. It returns false so that a caller can fail and
  // return in one statement.
  bool Fail(const std::string& key, const std::string& what) {
    if (ok_) error_ = Path(key) + ": " + what;
    ok_ = false;
    return false;
  }
  void MarkFailed() { ok_ = false; }
  std::string Path(const std::string& key) const { return where_.empty() ? key : where_ + "." + key; }

  // Rejects misspelt names, which would otherwise leave a field at its default without a word.
  void OnlyKeys(std::initializer_list<const char*> allowed) {
    if (!ok_) return;
    for (auto it = obj_.begin(); it != obj_.end(); ++it) {
      bool known = false;
      for (const char* a : allowed) known = known || it.key() == a;
      if (!known) {
        Fail(it.key(), "unknown field");
        return;
      }
    }
  }
  void Number(const char* key, float& out, float lo, float hi) {
    if (!ok_ || !obj_.contains(key)) return;
    const json& v = obj_[key];
    // The type is tested before get, which throws on a non-number. The range is compared as
    // double, before the value is narrowed to float.
    const double d = v.is_number() ? v.get<double>() : 0.0;
    if (!v.is_number() || !std::isfinite(d) || d < lo || d > hi) {
      Fail(key, "expected a number in [" + Num(lo) + ", " + Num(hi) + "]");
      return;
    }
    out = static_cast<float>(d);
  }
  void Integer(const char* key, int& out, int lo, int hi) {
    if (!ok_ || !obj_.contains(key)) return;
    const json& v = obj_[key];
    // A value written as 2.0 is refused too, since the JSON parser holds it as a floating-point
    // number.
    if (!v.is_number_integer() || v.get<long long>() < lo || v.get<long long>() > hi) {
      Fail(key, "expected an integer in [" + std::to_string(lo) + ", " + std::to_string(hi) + "]");
      return;
    }
    out = static_cast<int>(v.get<long long>());
  }
  void Seed(const char* key, std::uint64_t& out) {
    if (!ok_ || !obj_.contains(key)) return;
    const json& v = obj_[key];
    if (v.is_number_unsigned()) out = v.get<std::uint64_t>();
    else if (v.is_number_integer() && v.get<long long>() >= 0) out = static_cast<std::uint64_t>(v.get<long long>());
    else Fail(key, "expected a non-negative integer");
  }
  void Bool(const char* key, bool& out) {
    if (!ok_ || !obj_.contains(key)) return;
    if (!obj_[key].is_boolean()) {
      Fail(key, "expected true or false");
      return;
    }
    out = obj_[key].get<bool>();
  }
  // A text field; returns false when absent or on error.
  bool Text(const char* key, std::string& out) {
    if (!ok_ || !obj_.contains(key)) return false;
    if (!obj_[key].is_string()) return Fail(key, "expected text");
    out = obj_[key].get<std::string>();
    return true;
  }

 private:
  // std::to_string gives six decimals, so trailing zeros go first and then a bare point: 0.010000
  // becomes 0.01 and 22050.000000 becomes 22050. The point keeps the zeros of the whole part from
  // being stripped.
  static std::string Num(float v) {
    std::string s = std::to_string(v);
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
  }
  const json& obj_;
  std::string where_;
  std::string& error_;
  bool ok_ = true;
};

bool ReadWave(Reader& r, Waveform& wave, bool required) {
  std::string name;
  if (!r.Text("wave", name)) {
    // Text returns false for an absent field and for one of the wrong type; ok() tells them apart,
    // so the type error is not taken for a missing field.
    if (r.ok() && required) return r.Fail("wave", "missing (sine, square, saw, triangle or noise)");
    return r.ok();
  }
  if (name == "sine") wave = Waveform::Sine;
  else if (name == "square") wave = Waveform::Square;
  else if (name == "saw") wave = Waveform::Saw;
  else if (name == "triangle") wave = Waveform::Triangle;
  else if (name == "noise") wave = Waveform::Noise;
  else return r.Fail("wave", "unknown wave \"" + name + "\" (sine, square, saw, triangle or noise)");
  return true;
}

bool ReadEnvelope(Reader& r, SynthEnvelope& env, std::string& error) {
  if (!r.ok() || !r.obj().contains("envelope")) return r.ok();
  const json& e = r.obj()["envelope"];
  if (!e.is_object()) return r.Fail("envelope", "expected an object");
  // The inner reader writes to the same error string with a longer path, such as
  // voices[0].envelope.attack.
  Reader er(e, r.Path("envelope"), error);
  er.OnlyKeys({"attack", "decay", "sustain", "release"});
  er.Number("attack", env.attack, 0.0f, ClipSynth::kMaxSeconds);
  er.Number("decay", env.decay, 0.0f, ClipSynth::kMaxSeconds);
  er.Number("sustain", env.sustain, 0.0f, 1.0f);
  er.Number("release", env.release, 0.0f, ClipSynth::kMaxSeconds);
  if (!er.ok()) r.MarkFailed();  // the message is the inner one
  return r.ok();
}

// The fields a voice and a sequence share.
bool ReadInstrument(Reader& r, SynthVoice& v, std::string& error) {
  // The result can be ignored: a failure stays in the reader, the later reads are skipped and the
  // final ok() reports it.
  ReadWave(r, v.wave, true);
  r.Number("volume", v.volume, 0.0f, 4.0f);
  r.Number("duty", v.duty, 0.01f, 0.99f);
  r.Number("lowpass", v.lowpass, 0.0f, kNyquist);
  ReadEnvelope(r, v.envelope, error);
  return r.ok();
}

bool ReadVoice(const json& j, const std::string& where, SynthDesc& desc, std::string& error) {
  if (!j.is_object()) {
    error = where + ": expected an object";
    return false;
  }
  Reader r(j, where, error);
  r.OnlyKeys({"wave", "freq", "freqEnd", "sweep", "start", "duration", "volume", "duty", "lowpass", "envelope"});
  SynthVoice v;
  if (!ReadInstrument(r, v, error)) return false;
  // For noise the frequency is how often a new random value is drawn, so it may go up to one per
  // sample. Tones stop at half the sample rate, above which they would alias.
  const float maxFreq = v.wave == Waveform::Noise ? kRate : kNyquist;
  // Noise without a freq field draws a new value on every sample.
  if (v.wave == Waveform::Noise) v.freq = kRate;
  else if (!j.contains("freq")) return r.Fail("freq", "missing (Hz)");
  r.Number("freq", v.freq, 1.0f, maxFreq);
  r.Number("freqEnd", v.freqEnd, 1.0f, maxFreq);
  std::string sweep;
  if (r.Text("sweep", sweep)) {
    if (sweep == "exp") v.expSweep = true;
    else if (sweep == "linear") v.expSweep = false;
    else return r.Fail("sweep", "expected \"exp\" or \"linear\"");
  }
  r.Number("start", v.start, 0.0f, ClipSynth::kMaxSeconds);
  r.Number("duration", v.duration, 0.0f, ClipSynth::kMaxSeconds);
  if (!r.ok()) return false;
  // Added only after every field has passed, so a failed voice leaves nothing in the list.
  desc.voices.push_back(v);
  return true;
}

bool ReadSequence(const json& j, const std::string& where, SynthDesc& desc, std::string& error) {
  if (!j.is_object()) {
    error = where + ": expected an object";
    return false;
  }
  Reader r(j, where, error);
  r.OnlyKeys({"wave", "bpm", "notes", "start", "gate", "transpose", "bend", "repeat", "volume", "duty", "lowpass",
              "envelope"});
  // Serves as the template for the notes: each one copies it and sets its own frequency, start and
  // duration.
  SynthVoice base;
  if (!ReadInstrument(r, base, error)) return false;
  float bpm = 0.0f, start = 0.0f, gate = 0.9f;
  int transpose = 0, repeat = 1;
  float bend = 0.0f;
  if (!j.contains("bpm")) return r.Fail("bpm", "missing (beats per minute)");
  r.Number("bpm", bpm, 1.0f, 1000.0f);
  r.Number("start", start, 0.0f, ClipSynth::kMaxSeconds);
  r.Number("gate", gate, 0.01f, 1.0f);
  r.Integer("transpose", transpose, -48, 48);
  r.Integer("repeat", repeat, 1, 256);
  r.Number("bend", bend, -48.0f, 48.0f);
  std::string notes;
  if (!r.Text("notes", notes)) return r.ok() ? r.Fail("notes", "missing (e.g. \"C4 E4:0.5 R:1\")") : false;
  if (!r.ok()) return false;

  // Seconds per beat: 120 bpm gives 0.5 s.
  const float beat = 60.0f / bpm;
  const float maxFreq = base.wave == Waveform::Noise ? kRate : kNyquist;
  // Twelve semitones make an octave, so a transpose of 12 doubles each frequency and -12 halves
  // it.
  const float noteScale = std::pow(2.0f, static_cast<float>(transpose) / 12.0f);
  // Parse the tokens once, then lay them out `repeat` times.
  struct Note {
    float freq;  // 0: rest
    float beats;
  };
  std::vector<Note> line;
  std::size_t pos = 0;
  // Tokens are split at blanks and at bar lines, so a bar sign may stand anywhere between notes
  // and has no effect on timing.
  while (pos < notes.size()) {
    while (pos < notes.size() && (notes[pos] == ' ' || notes[pos] == '\t' || notes[pos] == '\n' || notes[pos] == '|')) ++pos;
    if (pos >= notes.size()) break;
    std::size_t end = pos;
    while (end < notes.size() && notes[end] != ' ' && notes[end] != '\t' && notes[end] != '\n' && notes[end] != '|') ++end;
    const std::string token = notes.substr(pos, end - pos);
    pos = end;
    std::string name = token;
    float beats = 1.0f;
    // The part after the colon is the length in beats, so E4:0.5 is half a beat; without a colon a
    // note lasts one.
    if (const auto colon = token.find(':'); colon != std::string::npos) {
      name = token.substr(0, colon);
      const std::string b = token.substr(colon + 1);
      char* stop = nullptr;
      const double d = std::strtod(b.c_str(), &stop);
      // strtod stops at the first character it cannot use, so the end pointer is compared with the
      // end of the text; a length such as 1x is refused.
      if (b.empty() || stop != b.c_str() + b.size() || !std::isfinite(d) || d <= 0.0 || d > 64.0)
        return r.Fail("notes", "bad length in \"" + token + "\" (beats in (0, 64])");
      beats = static_cast<float>(d);
    }
    if (name == "R" || name == "-" || name == "r") {
      line.push_back({0.0f, beats});
      continue;
    }
    const auto f = ClipSynth::NoteFrequency(name);
    if (!f) return r.Fail("notes", "bad note \"" + token + "\" (e.g. C4, F#3, Bb2, R)");
    // A high note transposed upwards can pass the limit and is held at it.
    line.push_back({std::min(*f * noteScale, maxFreq), beats});
  }
  if (line.empty()) return r.Fail("notes", "no notes");

  float t = start;
  for (int rep = 0; rep < repeat; ++rep) {
    for (const Note& n : line) {
      // Only the start of a note is tested here. One that begins in time but rings on is left to
      // Parse's check of the rendered length.
      if (t > ClipSynth::kMaxSeconds) return r.Fail("notes", "the sequence runs past 30 s");
      // A rest adds no voice and only moves the time on.
      if (n.freq > 0.0f) {
        if (desc.voices.size() >= ClipSynth::kMaxVoices) return r.Fail("notes", "more than 4096 voices");
        SynthVoice v = base;
        v.freq = n.freq;
        v.start = t;
        // The gate shortens the sound but not the step to the next note: at 120 bpm with gate 0.9,
        // a one-beat note is held for 0.45 s and the next starts after 0.5 s.
        v.duration = n.beats * beat * gate;
        // The bend is in semitones over the length of the note, so 12 ends an octave higher. The
        // clamp keeps the target within the range allowed for a voice's freqEnd.
        if (bend != 0.0f) v.freqEnd = std::clamp(n.freq * std::pow(2.0f, bend / 12.0f), 1.0f, maxFreq);
        desc.voices.push_back(v);
      }
      t += n.beats * beat;
    }
  }
  return true;
}

// Deterministic noise per voice: splitmix64 over the clip seed and the voice index.
struct NoiseGen {
  std::uint64_t state;
  float Next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The shift keeps 53 bits, as many as a double holds exactly, and the scaling maps them onto
    // -1 up to 1.
    return static_cast<float>(static_cast<double>(z >> 11) * (2.0 / 9007199254740992.0) - 1.0);
  }
};

// Gives the level at t seconds into a voice whose held part lasts gate seconds. A zero attack or
// decay fails its comparison and is stepped over, so neither is ever a divisor.
float EnvelopeLevel(const SynthEnvelope& e, float gate, float t) {
  auto held = [&](float u) {
    if (u < e.attack) return u / e.attack;
    u -= e.attack;
    if (u < e.decay) return 1.0f - (1.0f - e.sustain) * (u / e.decay);
    return e.sustain;
  };
  if (t < gate) return held(t);
  // The release falls from the level reached at the gate, not from sustain, so a short note does
  // not jump. With attack 0.1, gate 0.05 and release 0.2 it starts at 0.5, and at t = 0.15 the
  // level is 0.25.
  const float from = held(gate);
  if (e.release <= 0.0f) return 0.0f;
  const float r = 1.0f - (t - gate) / e.release;
  return r > 0.0f ? from * r : 0.0f;
}

float Oscillate(Waveform w, double phase, float duty) {
  switch (w) {
    case Waveform::Sine: return static_cast<float>(std::sin(kTwoPi * phase));
    case Waveform::Square: return phase < duty ? 1.0f : -1.0f;
    case Waveform::Saw: return static_cast<float>(2.0 * phase - 1.0);
    case Waveform::Triangle: return static_cast<float>(4.0 * std::fabs(phase - 0.5) - 1.0);
    case Waveform::Noise: return 0.0f;
  }
  return 0.0f;
}

}  // namespace

double SynthDesc::RenderedSeconds() const {
  // A negative length means none was given. The clip then ends with its last release: start 1,
  // duration 0.5 and release 0.2 give 1.7 s.
  if (length >= 0.0f) return length;
  double end = 0.0;
  for (const SynthVoice& v : voices)
    end = std::max(end, static_cast<double>(v.start) + v.duration + v.envelope.release);
  return end;
}

std::optional<float> ClipSynth::NoteFrequency(std::string_view note) {
  if (note.size() < 2 || note.size() > 4) return std::nullopt;
  // Semitones above C, indexed from the letter A. Octaves change at C, so A and B are the highest
  // entries.
  static constexpr int kSemis[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  const char letter = note[0];
  if (letter < 'A' || letter > 'G') return std::nullopt;
  int semi = kSemis[letter - 'A'];
  std::size_t i = 1;
  // The accidental may step out of the octave: Cb4 has semitone -1 and comes out as B3. The length
  // check above guarantees a character at index 1.
  if (note[i] == '#') ++semi, ++i;
  else if (note[i] == 'b') --semi, ++i;
  bool negative = false;
  if (i < note.size() && note[i] == '-') negative = true, ++i;
  // Exactly one digit must be left. The length is tested first, so a name like C# is refused
  // before reading past its end.
  if (i + 1 != note.size() || note[i] < '0' || note[i] > '9') return std::nullopt;
  const int octave = (note[i] - '0') * (negative ? -1 : 1);
  // MIDI numbering, with C4 at 12 * 5 + 0 = 60 and A4 at 69, the 440 Hz reference used below.
  const int midi = 12 * (octave + 1) + semi;
  return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

std::optional<SynthDesc> ClipSynth::Parse(std::string_view jsonText, std::string& error) {
  // The last argument turns exceptions off, so bad text comes back as a discarded value.
  const json root = json::parse(jsonText.begin(), jsonText.end(), nullptr, false);
  if (root.is_discarded()) {
    error = "not valid JSON";
    return std::nullopt;
  }
  if (!root.is_object()) {
    error = "expected a JSON object";
    return std::nullopt;
  }
  SynthDesc desc;
  Reader r(root, "", error);
  r.OnlyKeys({"gain", "length", "wrapTail", "seed", "voices", "sequences"});
  r.Number("gain", desc.gain, 0.0f, 16.0f);
  r.Number("length", desc.length, 0.001f, kMaxSeconds);
  r.Bool("wrapTail", desc.wrapTail);
  r.Seed("seed", desc.seed);
  if (!r.ok()) return std::nullopt;
  // Without a length the clip already runs to the end of its last tail, and nothing would be left
  // to wrap.
  if (desc.wrapTail && desc.length < 0.0f) {
    error = "wrapTail: needs a length";
    return std::nullopt;
  }
  // Voices come before sequences whatever their order in the JSON. The position in the list seeds
  // a voice's noise, so this order affects the sound.
  for (const char* list : {"voices", "sequences"}) {
    if (!root.contains(list)) continue;
    const json& arr = root[list];
    if (!arr.is_array()) {
      error = std::string(list) + ": expected an array";
      return std::nullopt;
    }
    for (std::size_t i = 0; i < arr.size(); ++i) {
      const std::string where = std::string(list) + "[" + std::to_string(i) + "]";
      const bool isVoice = list[0] == 'v';
      // ReadVoice has no limit of its own, unlike ReadSequence, which counts as it adds each note.
      if (isVoice && desc.voices.size() >= kMaxVoices) {
        error = where + ": more than 4096 voices";
        return std::nullopt;
      }
      if (!(isVoice ? ReadVoice(arr[i], where, desc, error) : ReadSequence(arr[i], where, desc, error)))
        return std::nullopt;
    }
  }
  if (desc.voices.empty()) {
    error = "no voices or sequences";
    return std::nullopt;
  }
  // The extra second leaves room for a tail that ends just past the limit. A given length has
  // already been held to kMaxSeconds.
  if (desc.RenderedSeconds() > kMaxSeconds + 1.0) {
    error = "the clip runs past 30 s";
    return std::nullopt;
  }
  if (desc.RenderedSeconds() * AudioClip::kSampleRate < 1.0) {
    error = "the clip is shorter than one sample";
    return std::nullopt;
  }
  return desc;
}

// Voices are rendered one after another into a mono float buffer, so their sum may pass full scale
// until the final clamp.
std::vector<std::int16_t> ClipSynth::Render(const SynthDesc& desc) {
  // Whole samples; the tolerance keeps float sums such as 0.2 + 0.1 from gaining a sample.
  const auto frames = static_cast<std::size_t>(std::ceil(desc.RenderedSeconds() * AudioClip::kSampleRate - 1e-3));
  std::vector<float> mix(frames, 0.0f);
  if (frames == 0) return {};

  for (std::size_t vi = 0; vi < desc.voices.size(); ++vi) {
    const SynthVoice& v = desc.voices[vi];
    const auto first = static_cast<std::size_t>(std::lround(static_cast<double>(v.start) * kRate));
    // A voice sounds through its release as well, so the count covers both parts.
    const auto count = static_cast<std::size_t>(
        std::ceil((static_cast<double>(v.duration) + v.envelope.release) * kRate));
    // At least one sample, so that a very short voice does not step past freqEnd.
    const auto sweepSamples = std::max<double>(1.0, static_cast<double>(v.duration) * kRate);
    // Per-sample frequency step: a ratio for an exponential sweep, a difference for a linear one.
    const bool sweeps = v.freqEnd > 0.0f && v.duration > 0.0f;
    // From 100 to 400 Hz in 2 samples, the exponential ratio is 2 (100, 200, 400) and the linear
    // step below is 150 (100, 250, 400).
    const double expStep = sweeps ? std::pow(static_cast<double>(v.freqEnd) / v.freq, 1.0 / sweepSamples) : 1.0;
    const double linStep = sweeps ? (static_cast<double>(v.freqEnd) - v.freq) / sweepSamples : 0.0;
    // Coefficient of a one-pole low-pass: a cutoff of 1000 Hz gives about 0.133. With no cutoff it
    // is 1, and the filter passes the input unchanged.
    const double lpAlpha = v.lowpass > 0.0f ? 1.0 - std::exp(-kTwoPi * v.lowpass / kRate) : 1.0;
    // Each voice has its own generator, so its noise does not depend on how many values the other
    // voices drew.
    NoiseGen noise{desc.seed * 0x2545F4914F6CDD1Dull + vi * 0x9E3779B97F4A7C15ull + 1};
    float held = v.wave == Waveform::Noise ? noise.Next() : 0.0f;
    double freq = v.freq, phase = 0.0, lp = 0.0;

    for (std::size_t i = 0; i < count; ++i) {
      std::size_t idx = first + i;
      if (idx >= frames) {
        // Sound past the end is cut, or with wrapTail added at the beginning so that a loop
        // carries its tail over: in a 100-frame clip, index 130 lands on 30.
        if (!desc.wrapTail) break;
        idx %= frames;
      }
      const float t = static_cast<float>(static_cast<double>(i) / kRate);
      float s;
      if (v.wave == Waveform::Noise) {
        s = held;
      } else {
        s = Oscillate(v.wave, phase, v.duty);
      }
      // A 441 Hz tone moves 0.01 per sample and so repeats every 100 samples.
      phase += freq / kRate;
      if (phase >= 1.0) {
        phase -= std::floor(phase);
        // Noise keeps one value until the phase wraps, so at 4410 Hz each lasts about 10 samples
        // and sounds lower than noise at the full rate.
        if (v.wave == Waveform::Noise) held = noise.Next();
      }
      // The sweep ends with the held part, and the release stays at the last frequency reached.
      if (sweeps && static_cast<double>(i) < sweepSamples) freq = v.expSweep ? freq * expStep : freq + linStep;
      lp += lpAlpha * (static_cast<double>(s) - lp);
      // The envelope comes after the filter, so the fade shapes the filtered signal and still ends
      // at zero.
      mix[idx] += static_cast<float>(lp) * v.volume * EnvelopeLevel(v.envelope, v.duration, t);
    }
  }

  std::vector<std::int16_t> out(frames * AudioClip::kChannels);
  for (std::size_t i = 0; i < frames; ++i) {
    // The gain acts on the sum of the voices; whatever exceeds full scale is clipped here, as it
    // would not fit the 16-bit type.
    const float x = std::clamp(mix[i] * desc.gain, -1.0f, 1.0f);
    const auto s = static_cast<std::int16_t>(std::lround(x * 32767.0f));
    // Both channels get the same value, so a synthesised clip sits in the centre.
    for (int c = 0; c < AudioClip::kChannels; ++c) out[i * AudioClip::kChannels + static_cast<std::size_t>(c)] = s;
  }
  return out;
}

AudioClipPtr ClipSynth::Synthesize(const std::string& name, std::string_view jsonText, std::string& error) {
  const auto desc = Parse(jsonText, error);
  if (!desc) return nullptr;
  return std::make_shared<const AudioClip>(name, Render(*desc));
}

}  // namespace engine
