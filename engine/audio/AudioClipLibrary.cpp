/*
 * Turns clip files into named AudioClips and serves them by name. A .json description is hashed
 * and looked up in the cache, and synthesised on a miss; .wav and .ogg files go through
 * DecodeFile, which uses SDL_mixer when a device is open and SDL's WAV reader otherwise.
 * LoadDirectory gathers and sorts the paths, then lends LoadFile a cache for the length of the
 * run. The clip and source maps gain a name together, and that name leaves the missing list at the
 * same time.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/ClipSynth.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kMaxDescriptionBytes = 1u << 20;  // a clip description is a few kB
constexpr std::uintmax_t kMaxSoundFileBytes = 64u << 20;

// The lambda takes unsigned char because std::tolower is undefined for the negative values a plain
// char can give for non-ASCII bytes.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The size is checked before anything is read, so an oversized file is refused without loading it.
// out is written only on success.
bool ReadText(const std::string& path, std::string& out, std::string& error) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (ec) {
    error = "cannot read (" + ec.message() + ")";
    return false;
  }
  if (size > kMaxDescriptionBytes) {
    error = "too large for a clip description (" + std::to_string(size) + " bytes)";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open";
    return false;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

// Takes over the chunk and frees it once its bytes are copied. alen counts bytes, so 4000 bytes
// give 2000 samples, which is 1000 stereo frames.
AudioClipPtr FromMixerChunk(Mix_Chunk* chunk, const std::string& name) {
  std::vector<std::int16_t> pcm(chunk->alen / sizeof(std::int16_t));
  std::memcpy(pcm.data(), chunk->abuf, pcm.size() * sizeof(std::int16_t));
  Mix_FreeChunk(chunk);
  return std::make_shared<const AudioClip>(name, std::move(pcm));
}

// SDL's WAV reader and converter work without an audio device.
AudioClipPtr DecodeWavWithoutDevice(const std::string& path, const std::string& name, std::string& error) {
  SDL_AudioSpec spec{};
  Uint8* buf = nullptr;
  Uint32 len = 0;
  if (!SDL_LoadWAV(path.c_str(), &spec, &buf, &len)) {
    error = std::string("not a readable WAV file: ") + SDL_GetError();
    return nullptr;
  }
  // One-shot conversion of the whole file (SDL's streaming converter drops a
  // few hundred frames of the tail when it resamples).
  SDL_AudioCVT cvt;
  // The result is negative on failure, 0 when the file already has the clip format and 1 when a
  // conversion must run; the later steps depend on telling 0 from 1.
  const int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                                      AudioClip::kChannels, AudioClip::kSampleRate);
  if (built < 0) {
    SDL_FreeWAV(buf);
    error = std::string("cannot convert: ") + SDL_GetError();
    return nullptr;
  }
  cvt.len = static_cast<int>(len);
  // SDL converts in place, so the buffer must hold the largest intermediate size, len times
  // len_mult, and not just the input.
  std::vector<Uint8> work(static_cast<std::size_t>(cvt.len) * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
  std::memcpy(work.data(), buf, len);
  SDL_FreeWAV(buf);
  cvt.buf = work.data();
  if (built > 0 && SDL_ConvertAudio(&cvt) != 0) {
    error = std::string("cannot convert: ") + SDL_GetError();
    return nullptr;
  }
  // len_cvt is the size after a conversion; when none ran, the bytes copied in are already the
  // result.
  const std::size_t outBytes = built > 0 ? static_cast<std::size_t>(cvt.len_cvt) : len;
  std::vector<std::int16_t> pcm(outBytes / sizeof(std::int16_t));
  std::memcpy(pcm.data(), work.data(), pcm.size() * sizeof(std::int16_t));
  return std::make_shared<const AudioClip>(name, std::move(pcm));
}

}  // namespace

AudioClipPtr AudioClipLibrary::DecodeFile(const std::string& path, const std::string& name, std::string& error) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (ec) {
    error = "cannot read (" + ec.message() + ")";
    return nullptr;
  }
  if (size > kMaxSoundFileBytes) {
    error = "too large (" + std::to_string(size) + " bytes)";
    return nullptr;
  }
  int freq = 0, channels = 0;
  Uint16 format = 0;
  // Mix_QuerySpec returns how many times the device was opened, so 0 leads on to the WAV-only path
  // below.
  if (Mix_QuerySpec(&freq, &format, &channels) != 0) {
    // The device was opened without allowed changes, so chunks come in the clips' format.
    if (freq != AudioClip::kSampleRate || format != AUDIO_S16SYS || channels != AudioClip::kChannels) {
      error = "the sound device was opened in another format by someone else";
      return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
      error = std::string("cannot decode: ") + Mix_GetError();
      return nullptr;
    }
    return FromMixerChunk(chunk, name);
  }
  if (Lower(fs::path(path).extension().string()) != ".wav") {
    error = "only WAV files can be decoded without a sound device";
    return nullptr;
  }
  return DecodeWavWithoutDevice(path, name, error);
}

// Every branch that fails leaves clip null and the reason in error, so one block near the end
// logs, reports and returns false for all of them.
bool AudioClipLibrary::LoadFile(const std::string& path, LoadReport* report) {
  const fs::path p(path);
  const std::string name = p.stem().string();
  const std::string ext = Lower(p.extension().string());
  std::string error;
  AudioClipPtr clip;
  if (ext == ".json") {
    std::string text;
    if (ReadText(path, text, error)) {
      // The key covers the synthesiser version and the text but not the name. An edited
      // description or a new kVersion therefore misses the old entry, while two files with the
      // same text share one.
      const std::uint64_t key = Hasher(ClipSynth::kVersion).Text(text).value();
      std::span<const std::uint8_t> cached;
      // An entry must be a whole number of 4-byte stereo frames to be used; with any other size
      // the clip is synthesised again.
      if (cache_ && cache_->Find(key, cached) && cached.size() % (sizeof(std::int16_t) * AudioClip::kChannels) == 0) {
        std::vector<std::int16_t> pcm(cached.size() / sizeof(std::int16_t));
        std::memcpy(pcm.data(), cached.data(), cached.size());
        clip = std::make_shared<const AudioClip>(name, std::move(pcm));
        if (report) ++report->cached;
      } else {
        clip = ClipSynth::Synthesize(name, text, error);
        // cache_ is null outside LoadDirectory, so a direct call to LoadFile synthesises the clip
        // and stores nothing.
        if (clip && cache_) cache_->Put(key, clip->samples());
      }
    }
  } else if (ext == ".wav" || ext == ".ogg") {
    clip = DecodeFile(path, name, error);
  } else {
    error = "not a clip file (.json, .wav or .ogg)";
  }
  if (clip && clip->frames() == 0) {
    clip = nullptr;
    error = "holds no samples";
  }
  if (clip) {
    // The name is the file stem alone, so a/hit.wav and b/hit.json collide. The one loaded first
    // stays, which in LoadDirectory's sorted order is a/hit.wav.
    if (const auto it = sources_.find(name); it != sources_.end()) {
      error = "clip name \"" + name + "\" already comes from " + it->second + "; this file is skipped";
      clip = nullptr;
    }
  }
  if (!clip) {
    const std::string line = path + ": " + error;
    Log::Error("audio clip skipped: " + line);
    if (report) report->errors.push_back(line);
    return false;
  }
  clips_[name] = std::move(clip);
  sources_[name] = path;
  reportedMissing_.erase(name);
  if (report) ++report->loaded;
  return true;
}

AudioClipLibrary::LoadReport AudioClipLibrary::LoadDirectory(const std::string& dir) {
  LoadReport report;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    const std::string line = dir + ": no such folder";
    Log::Error("audio clips: " + line);
    report.errors.push_back(line);
    return report;
  }
  std::vector<std::string> files;
  // increment(ec) reports trouble through ec where ++ would throw. A walk that breaks off is
  // reported, and the files found until then still load.
  for (fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string ext = Lower(it->path().extension().string());
    if (ext == ".json" || ext == ".wav" || ext == ".ogg") files.push_back(it->path().string());
  }
  if (ec) {
    const std::string line = dir + ": " + ec.message();
    Log::Error("audio clips: " + line);
    report.errors.push_back(line);
  }
  // Directory iteration has no defined order; sorting makes the winner among files with the same
  // name the same on every run.
  std::sort(files.begin(), files.end());
  CacheFile cache("clips.cache");
  cache.Load();
  // This points at a local object, so it has to go back to null before the function returns.
  cache_ = &cache;
  for (const std::string& f : files) LoadFile(f, &report);
  cache_ = nullptr;
  cache.Save();
  Log::Info("audio: " + std::to_string(report.loaded) + " clips from " + dir +
            (report.errors.empty() ? "" : ", " + std::to_string(report.errors.size()) + " skipped"));
  return report;
}

bool AudioClipLibrary::Add(AudioClipPtr clip) {
  if (!clip) return false;
  // The reference points into the clip itself. It outlasts the move below because the shared
  // object only changes owner.
  const std::string& name = clip->name();
  if (clips_.find(name) != clips_.end()) {
    Log::Error("audio clip \"" + name + "\" is already in the library; the first stays");
    return false;
  }
  // LoadFile looks for taken names in sources_, so a clip added by code needs an entry here or a
  // file could replace it.
  sources_[name] = "(added by code)";
  reportedMissing_.erase(name);
  clips_.emplace(name, std::move(clip));
  return true;
}

// The map's std::less<> comparator accepts a string_view directly, so a lookup builds no temporary
// string.
AudioClipPtr AudioClipLibrary::Find(std::string_view name) const {
  const auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

AudioClipPtr AudioClipLibrary::Get(std::string_view name) const {
  if (auto clip = Find(name)) return clip;
  if (reportedMissing_.find(name) == reportedMissing_.end()) {
    reportedMissing_.emplace(name);
    Log::Warning("audio clip \"" + std::string(name) + "\" does not exist; nothing plays");
  }
  return nullptr;
}

// The names come out sorted, as the map iterates in key order.
std::vector<std::string> AudioClipLibrary::Names() const {
  std::vector<std::string> out;
  out.reserve(clips_.size());
  for (const auto& [name, clip] : clips_) out.push_back(name);
  return out;
}

// Clips still held by a source live on through their shared pointer. With the missing list
// emptied, an absent name is logged once more.
void AudioClipLibrary::Clear() {
  clips_.clear();
  sources_.clear();
  reportedMissing_.clear();
}

}  // namespace engine
