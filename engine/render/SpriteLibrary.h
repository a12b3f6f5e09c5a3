#pragma once
// The sprites of the game, by name, baked into atlas textures (pages of
// 2048 x 2048 pixels at most; the first page holds the white block).
//
// Sprites are authored as JSON under assets/sprites/ (see assets/sprites/README.md
// for the format): vector shapes rasterised here with anti-aliased edges. Every
// sprite also gets a grey copy in the atlas, which renderers blend in for the
// "_EffectAmount" material value.
//
// The pixels of sprites made of shapes are kept in the data folder's cache
// (cache/sprites.cache, see CacheFile.h) under a hash of their shapes and size,
// so a later start with the same sprite files skips their rasterising; the
// pixels are the same either way.
//
// Lookups by a missing name log one line per name and return a magenta-checker
// placeholder, so a typo shows on screen instead of crashing. Sprite pointers
// stay valid for the life of the program; a re-bake (after adding sprites) only
// moves their regions.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRaster.h"
#include "engine/services/CacheFile.h"

namespace engine {

class SpriteLibrary {
 public:
  // The library; loads every file of assets/sprites/ on first use.
  static SpriteLibrary& Instance();

  // Reads every *.json file of a folder (in name order). Bad files and entries
  // are logged with their file and skipped. Returns the number of sprites added.
  // Sprites whose pixels the cache holds are taken from it, and the cache is
  // written again when it lacked some.
  int LoadDirectory(const std::string& dir);
  // Of the shape sprites of the last LoadDirectory: how many came from the cache, how many were rasterised.
  struct LoadCounts {
    int cached = 0;
    int rasterised = 0;
  };
  const LoadCounts& lastLoad() const { return lastLoad_; }
  // Reads one sprite file's text; `origin` names it in error lines.
  int LoadJson(std::string_view text, const std::string& origin);
  // Adds (or replaces) a sprite made of shapes.
  bool AddShapes(const std::string& name, int width, int height, const std::vector<Shape>& shapes,
                 float pixelsPerUnit = 100.0f, Vector2 pivot = {0.5f, 0.5f});
  // Adds (or replaces) a sprite from straight-alpha ARGB pixels (decoded images).
  bool AddPixels(const std::string& name, int width, int height, const std::vector<std::uint32_t>& argb,
                 float pixelsPerUnit = 100.0f, Vector2 pivot = {0.5f, 0.5f});

  // The sprite, or null (no log line).
  const Sprite* Find(std::string_view name);
  // The sprite, or the placeholder after one log line for that name.
  const Sprite& Get(std::string_view name);
  bool Has(std::string_view name) const { return byName_.find(name) != byName_.end(); }
  const Sprite& Placeholder();
  // A small opaque white region of the atlas for untextured geometry (lines, trails).
  const Sprite& White();
  // The first atlas page; a sprite's own page is its `texture`.
  TextureId atlas();
  std::size_t pageCount() {
    EnsureBaked();
    return pages_.size();
  }
  std::size_t size() const { return byName_.size(); }
  // Every sprite with its name, in name order (baked first).
  std::vector<std::pair<std::string_view, const Sprite*>> sprites() {
    EnsureBaked();
    std::vector<std::pair<std::string_view, const Sprite*>> all;
    all.reserve(byName_.size());
    for (const auto& [name, e] : byName_) all.emplace_back(name, e.sprite.get());
    return all;
  }

  // Packs every sprite into the atlas. Runs by itself at the first lookup after a change.
  void Bake();
  // Forgets every sprite (tests); the next Instance() call does not reload the assets.
  void Clear();

 private:
  struct Entry {
    std::unique_ptr<Sprite> sprite;
    std::vector<std::uint32_t> pixels;  // colour version; the grey copy is made at bake time
  };
  SpriteLibrary();
  // Sets a sprite's pixels (edges already bled).
  void Store(const std::string& name, int width, int height, std::vector<std::uint32_t> pixels, float pixelsPerUnit,
             Vector2 pivot);
  void EnsureBaked() {
    if (dirty_) Bake();
  }
  Entry& Slot(const std::string& name);

  std::map<std::string, Entry, std::less<>> byName_;
  Entry placeholder_;
  Entry white_;
  std::set<std::string, std::less<>> reported_;
  std::vector<TextureId> pages_;
  bool dirty_ = true;
  CacheFile* cache_ = nullptr;  // during LoadDirectory
  LoadCounts lastLoad_;
};

}  // namespace engine
