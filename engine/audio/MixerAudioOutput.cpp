// The sound device through SDL2_mixer. Each voice owns one mixer channel for as
// long as its source plays, chosen by us rather than by the mixer, so a channel
// that finished a little before the source's clock is never handed to another
// sound while its source still holds it.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

bool g_open = false;  // SDL_mixer's device is global: one output at a time

constexpr int kMaxChannels = 1024;

class MixerAudioOutput final : public AudioOutput {
 public:
  explicit MixerAudioOutput(int channels) { Grow(std::max(1, channels)); }
  ~MixerAudioOutput() override {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
  }

  bool IsDevice() const override { return true; }

  int Start(const AudioClip& clip, std::size_t startFrame, bool loop, float volume) override {
    if (startFrame >= clip.frames()) return -1;
    if (free_.empty() && !Grow(static_cast<int>(slots_.size()) * 2)) {
      if (!warnedFull_) Log::Warning("audio: all " + std::to_string(slots_.size()) + " mixer channels busy; a sound is dropped");
      warnedFull_ = true;
      return -1;
    }
    const int ch = free_.back();
    free_.pop_back();
    Slot& s = slots_[static_cast<std::size_t>(ch)];
    s.clip = &clip;
    s.tail = loop && startFrame > 0;
    s.paused = false;
    Point(s, startFrame);
    Mix_Volume(ch, ToMixVolume(volume));
    if (Mix_PlayChannel(ch, &s.chunk, loop && !s.tail ? -1 : 0) < 0) {
      Log::Warning(std::string("audio: cannot play \"") + clip.name() + "\": " + Mix_GetError());
      s.clip = nullptr;
      free_.push_back(ch);
      return -1;
    }
    return ch;
  }

  void Stop(int voice) override {
    Slot* s = Get(voice);
    if (!s) return;
    Mix_HaltChannel(voice);
    s->clip = nullptr;
    free_.push_back(voice);
  }

  void SetPaused(int voice, bool paused) override {
    Slot* s = Get(voice);
    if (!s || s->paused == paused) return;
    s->paused = paused;
    if (paused) Mix_Pause(voice);
    else Mix_Resume(voice);
  }

  void SetVolume(int voice, float volume) override {
    if (Get(voice)) Mix_Volume(voice, ToMixVolume(volume));
  }

  void Wrapped(int voice) override {
    Slot* s = Get(voice);
    if (!s || !s->tail) return;
    // The tail of a seek ended: loop the whole clip from now on.
    Mix_HaltChannel(voice);
    s->tail = false;
    Point(*s, 0);
    Mix_PlayChannel(voice, &s->chunk, -1);
    if (s->paused) Mix_Pause(voice);
  }

  bool IsSounding(int voice) const override {
    return Find(voice) && Mix_Playing(voice) && !Mix_Paused(voice);
  }

  int VoicesInUse() const override { return static_cast<int>(slots_.size() - free_.size()); }

 private:
  struct Slot {
    Mix_Chunk chunk{};  // a view into the clip's samples; never freed by the mixer
    const AudioClip* clip = nullptr;
    bool tail = false;  // playing from a seek position; loops in full once it wraps
    bool paused = false;
  };

  static int ToMixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  }

  static void Point(Slot& s, std::size_t frame) {
    constexpr std::size_t kFrameBytes = sizeof(std::int16_t) * AudioClip::kChannels;
    // The mixer only reads through abuf.
    s.chunk.allocated = 0;
    s.chunk.abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(s.clip->samples().data())) + frame * kFrameBytes;
    s.chunk.alen = static_cast<Uint32>((s.clip->frames() - frame) * kFrameBytes);
    s.chunk.volume = MIX_MAX_VOLUME;
  }

  const Slot* Find(int voice) const {
    if (voice < 0 || static_cast<std::size_t>(voice) >= slots_.size()) return nullptr;
    const Slot& s = slots_[static_cast<std::size_t>(voice)];
    return s.clip ? &s : nullptr;
  }
  Slot* Get(int voice) { return const_cast<Slot*>(Find(voice)); }

  bool Grow(int count) {
    count = std::min(count, kMaxChannels);
    const int have = static_cast<int>(slots_.size());
    if (count <= have) return false;
    if (Mix_AllocateChannels(count) != count) return false;
    slots_.resize(static_cast<std::size_t>(count));  // a deque keeps the chunks of playing slots in place
    free_.reserve(static_cast<std::size_t>(count));
    for (int ch = count - 1; ch >= have; --ch) free_.push_back(ch);
    return true;
  }

  std::deque<Slot> slots_;
  std::vector<int> free_;
  bool warnedFull_ = false;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenMixerOutput(int channels, std::string& error) {
  if (g_open) {
    error = "the sound device is already open";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("SDL audio: ") + SDL_GetError();
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);  // a missing decoder only matters for OGG files
  // No allowed changes: SDL converts to the device, so clips keep one format.
  if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, AudioClip::kChannels, 1024, nullptr, 0) != 0) {
    error = std::string("SDL_mixer: ") + Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  g_open = true;
  return std::make_unique<MixerAudioOutput>(channels);
}

}  // namespace engine
