#pragma once
// Clips by name. Filled at start from a folder (assets/audio/): each
// "<name>.json" is a synthesised clip (see ClipSynth.h), each "<name>.wav" or
// "<name>.ogg" a recorded one. A file that cannot be read is reported with its
// file name and skipped; the others still load. Looking up a name that is not
// there logs it once and gives null, so the caller plays nothing.
//
// The samples of synthesised clips are kept in the data folder's cache
// (cache/clips.cache, see CacheFile.h) under a hash of their description, so a
// later start skips synthesising them; the samples are the same either way.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/services/CacheFile.h"

namespace engine {

class AudioClipLibrary {
 public:
  struct LoadReport {
    int loaded = 0;
    int cached = 0;                   // synthesised clips taken from the cache
    std::vector<std::string> errors;  // one line per skipped file: "<file>: <reason>"
  };

  // Loads every clip file in `dir` and its sub-folders, in name order, and
  // writes the cache again when it lacked some of the synthesised clips.
  LoadReport LoadDirectory(const std::string& dir);
  // Loads one file; false (logged, and added to `report` when given) on failure.
  bool LoadFile(const std::string& path, LoadReport* report = nullptr);
  // Adds a clip under its name; false when the name is taken (the first stays).
  bool Add(AudioClipPtr clip);

  // The clip of that name, or null with a log line (once per name).
  AudioClipPtr Get(std::string_view name) const;
  // The clip of that name, or null, without a log line.
  AudioClipPtr Find(std::string_view name) const;
  bool Has(std::string_view name) const { return clips_.find(name) != clips_.end(); }
  std::size_t size() const { return clips_.size(); }
  std::vector<std::string> Names() const;
  void Clear();

  // Decodes a WAV or OGG file. With the sound device open SDL_mixer decodes
  // every format it knows; without it only WAV can be read (SDL's own reader).
  static AudioClipPtr DecodeFile(const std::string& path, const std::string& name, std::string& error);

 private:
  CacheFile* cache_ = nullptr;  // during LoadDirectory
  std::map<std::string, AudioClipPtr, std::less<>> clips_;
  std::map<std::string, std::string, std::less<>> sources_;  // name -> file it came from
  mutable std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace engine
