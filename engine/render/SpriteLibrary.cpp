/*
 * Turns sprite descriptions into atlas pages and hands out the sprites by name. LoadDirectory
 * passes each JSON file to LoadJson, whose Reader checks the fields and builds the shapes;
 * AddShapes then paints them, or copies their pixels from the cache, and Store puts the result in
 * the entry that Slot finds or creates. Storing only sets dirty_; the next Find that hits, or any
 * call for the placeholder, white block or atlas, runs Bake, which packs all kept pixels again and
 * rewrites each sprite's texture and coordinates in place. The placeholder and the white block
 * live outside the name map.
 */
#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {
namespace {

using json = nlohmann::json;

// Largest side in pixels that LoadJson, AddShapes and AddPixels accept.
constexpr int kMaxSpriteSide = 1024;
// Width of each page in pixels, and the height past which Bake starts a further page.
constexpr int kAtlasPageSide = 2048;
// Pixels left free around each region, so that a filtered sample at its edge does not pick up a
// neighbour.
constexpr int kPadding = 2;

// The value 0 to 15 of a hex digit in either case ('b' gives 1 + 10 = 11), or -1 for any other
// character, which ParseColorText takes as a syntax error.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Accepts a lower-case colour name or '#' with 3, 4, 6 or 8 hex digits. On false, `out` is left as
// it was.
bool ParseColorText(std::string_view s, Color& out) {
  static const std::pair<std::string_view, Color> kNamed[] = {
      {"white", Color::white()}, {"black", Color::black()}, {"clear", Color::clear()},
      {"red", Color::red()},     {"green", Color::green()}, {"blue", Color::blue()},
      {"yellow", Color::yellow()}, {"gray", Color::gray()}, {"grey", Color::gray()}};
  for (const auto& [name, c] : kNamed)
    if (s == name) {
      out = c;
      return true;
    }
  if (s.empty() || s[0] != '#') return false;
  s.remove_prefix(1);
  int v[8];
  // The length test comes first in the condition, so a ninth digit is refused before it could be
  // written past v[7].
  for (std::size_t i = 0; i < s.size(); ++i)
    if (i >= 8 || (v[i] = HexDigit(s[i])) < 0) return false;
  auto byte = [](int hi, int lo) { return static_cast<std::uint8_t>(hi * 16 + lo); };
  // Short forms double each digit: "#f80" gives 255, 136, 0. Without alpha digits the colour is
  // opaque. Lengths such as 5 or 7 fall to the default and fail.
  switch (s.size()) {
    case 3:
    case 4:
      out = Color::FromBytes(byte(v[0], v[0]), byte(v[1], v[1]), byte(v[2], v[2]), s.size() == 4 ? byte(v[3], v[3]) : 255);
      return true;
    case 6:
    case 8:
      out = Color::FromBytes(byte(v[0], v[1]), byte(v[2], v[3]), byte(v[4], v[5]), s.size() == 8 ? byte(v[6], v[7]) : 255);
      return true;
    default:
      return false;
  }
}

// Reads sprite files; every failure is one error line naming file, sprite and field.
class Reader {
 public:
  // Keeps only a reference, so the origin string must outlive the reader.
  Reader(const std::string& origin) : origin_(origin) {}

  // Names the sprite only while sprite_ is set, so file-level errors carry just the origin.
  void Error(const std::string& what) const {
    Log::Error(origin_ + (sprite_.empty() ? "" : ": sprite '" + sprite_ + "'") + ": " + what);
  }

  // A missing optional field counts as success and leaves `out` alone. Callers rely on this: they
  // put the default in `out` first and then read over it. A field that is present but wrong, null
  // included, is an error.
  bool Number(const json& j, const char* key, float& out, bool required = false) const {
    auto it = j.find(key);
    if (it == j.end()) {
      if (required) Error(std::string("missing '") + key + "'");
      return !required;
    }
    if (!it->is_number()) {
      Error(std::string("'") + key + "' is not a number");
      return false;
    }
    out = it->get<float>();
    // A JSON number can be too large for a float, such as 1e60, and would otherwise spread
    // infinity through the geometry.
    if (!std::isfinite(out)) {
      Error(std::string("'") + key + "' is not finite");
      return false;
    }
    return true;
  }

  // Logs nothing itself, so that each caller can say which field or polygon point was bad.
  bool Point(const json& j, Vector2& out) const {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return std::isfinite(out.x) && std::isfinite(out.y);
  }

  // Treats a missing field as Number does: success, with the caller's default kept.
  bool PointField(const json& j, const char* key, Vector2& out) const {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!Point(*it, out)) {
      Error(std::string("'") + key + "' is not a pair of numbers");
      return false;
    }
    return true;
  }

  bool ColorValue(const json& j, Color& out) const {
    if (j.is_string() && ParseColorText(j.get<std::string>(), out)) return true;
    Error("bad colour " + j.dump() + " (use \"#RRGGBB\", \"#RRGGBBAA\" or a colour name)");
    return false;
  }

  // A colour text or a gradient object {"from", "to", "start", "end", "radial"}: linear from
  // `start` to `end`, or with "radial": true by the distance from `start` (reaching "to" at `end`).
  bool PaintValue(const json& j, Paint& out, Vector2 spriteSize) const {
    if (j.is_object()) {
      // The JSON keys and the Paint fields cross over here: "from" and "to" are colours and go to
      // color and color2, while the positions out.from and out.to come from "start" and "end".
      // Without those two the gradient runs down the middle of the sprite, for a 64 by 64 one from
      // (32, 0) to (32, 64).
      out.gradient = true;
      out.from = {spriteSize.x * 0.5f, 0.0f};
      out.to = {spriteSize.x * 0.5f, spriteSize.y};
      auto from = j.find("from");
      auto to = j.find("to");
      if (from == j.end() || to == j.end()) {
        Error("a gradient needs 'from' and 'to' colours");
        return false;
      }
      auto radial = j.find("radial");
      if (radial != j.end() && !radial->is_boolean()) {
        Error("a gradient's 'radial' is true or false");
        return false;
      }
      out.radial = radial != j.end() && radial->get<bool>();
      return ColorValue(*from, out.color) && ColorValue(*to, out.color2) && PointField(j, "start", out.from) &&
             PointField(j, "end", out.to);
    }
    out.gradient = false;
    return ColorValue(j, out.color);
  }

  // Fills one shape from JSON, in sprite pixels. Returns false after one logged error, and
  // LoadJson then drops the whole sprite. `size` is the sprite's size, used for defaults and
  // gradients.
  bool ReadShape(const json& j, int index, Vector2 size, Shape& s) const {
    const std::string at = "shape " + std::to_string(index) + ": ";
    if (!j.is_object()) {
      Error(at + "not an object");
      return false;
    }
    auto type = j.find("type");
    const std::string t = (type != j.end() && type->is_string()) ? type->get<std::string>() : "";
    if (t == "circle") s.type = Shape::Type::Circle;
    else if (t == "ring") s.type = Shape::Type::Ring;
    else if (t == "rect" || t == "rectangle") s.type = Shape::Type::Rectangle;
    else if (t == "roundrect" || t == "rounded_rectangle") s.type = Shape::Type::RoundedRectangle;
    else if (t == "polygon") s.type = Shape::Type::Polygon;
    else if (t == "star") s.type = Shape::Type::Star;
    else {
      Error(at + "unknown type '" + t + "' (circle, ring, rect, roundrect, polygon, star)");
      return false;
    }
    // By default a shape is centred and fills the sprite: in a 64 by 32 sprite the radius is 16
    // and the half size (32, 16).
    s.center = size * 0.5f;
    s.radius = std::min(size.x, size.y) * 0.5f;
    s.halfSize = size * 0.5f;
    if (!PointField(j, "center", s.center) || !Number(j, "radius", s.radius) || !Number(j, "rotation", s.rotation))
      return false;
    // The file gives the full size while Shape keeps half of it, so the default is doubled before
    // the read and the result halved.
    Vector2 full = s.halfSize * 2.0f;
    if (!PointField(j, "size", full)) return false;
    s.halfSize = full * 0.5f;
    // The defaults below derive from the radius and half size just read, so this must follow those
    // reads.
    switch (s.type) {
      case Shape::Type::Ring: {
        // The default thickness is a quarter of the radius: radius 32 gives 8, so an inner radius
        // of 24. "thickness" only sets the default for "inner", which wins when both are present.
        float thickness = s.radius * 0.25f;
        if (!Number(j, "thickness", thickness)) return false;
        s.innerRadius = s.radius - thickness;
        if (!Number(j, "inner", s.innerRadius)) return false;
        break;
      }
      case Shape::Type::RoundedRectangle:
        // A quarter of the shorter half side: a 64 by 32 rectangle gets corners of radius 4.
        s.cornerRadius = std::min(s.halfSize.x, s.halfSize.y) * 0.25f;
        if (!Number(j, "corner", s.cornerRadius)) return false;
        break;
      case Shape::Type::Star: {
        s.innerRadius = s.radius * 0.5f;
        float count = 5;
        if (!Number(j, "inner", s.innerRadius) || !Number(j, "count", count)) return false;
        // The same range that Shape::Prepare clamps to. It is tested as a float, before the cast
        // that cuts off a fraction, so 5.9 means five points.
        if (count < 2 || count > 64) {
          Error(at + "'count' must be 2 to 64");
          return false;
        }
        s.starPoints = static_cast<int>(count);
        break;
      }
      case Shape::Type::Polygon: {
        auto pts = j.find("points");
        // PolygonDistance treats fewer than three points as a shape that covers nothing, so such a
        // list is refused here.
        if (pts == j.end() || !pts->is_array() || pts->size() < 3) {
          Error(at + "a polygon needs 'points': at least three [x, y] pairs");
          return false;
        }
        for (const auto& p : *pts) {
          Vector2 v;
          if (!Point(p, v)) {
            Error(at + "bad polygon point " + p.dump());
            return false;
          }
          s.points.push_back(v);
        }
        break;
      }
      default:
        break;
    }
    if (auto fill = j.find("fill"); fill != j.end()) {
      // Null or false switches the fill off, leaving just an outline if there is one. True is not
      // a paint and ends as a bad colour. Without the key the fill keeps Shape's own default.
      if (fill->is_null() || (fill->is_boolean() && !fill->get<bool>())) s.hasFill = false;
      else if (!PaintValue(*fill, s.fill, size)) return false;
    }
    if (auto outline = j.find("outline"); outline != j.end()) {
      if (!outline->is_object() || !outline->contains("color")) {
        Error(at + "'outline' needs {\"color\": ..., \"width\": pixels}");
        return false;
      }
      // One pixel unless "width" says otherwise. The colour may be a gradient too, since it goes
      // through PaintValue.
      s.outlineWidth = 1.0f;
      if (!PaintValue((*outline)["color"], s.outline, size) || !Number(*outline, "width", s.outlineWidth)) return false;
      // A negative width becomes 0, which RasterizeShapes paints as no outline.
      s.outlineWidth = std::max(0.0f, s.outlineWidth);
    }
    // Comes last because a star's corner points are computed from the centre, radii, rotation and
    // count read above.
    s.Prepare();
    return true;
  }

  // Set by LoadJson for each list entry and put into the error lines.
  std::string sprite_;

 private:
  const std::string& origin_;
};

// Hashes all fields, also those a flat colour does not use. Two paints that look alike may so get
// different keys, which costs only a repeated rasterising.
void HashPaint(Hasher& h, const Paint& p) {
  h.Add(p.gradient).Add(p.radial);
  for (const Color& c : {p.color, p.color2}) h.Add(c.r).Add(c.g).Add(c.b).Add(c.a);
  h.Add(p.from.x).Add(p.from.y).Add(p.to.x).Add(p.to.y);
}

// The cache key of a shape sprite's pixels: everything they are painted from.
std::uint64_t ShapesKey(int width, int height, const std::vector<Shape>& shapes) {
  // Seeding with the version makes all old keys miss once it is raised, as a change to the
  // painting code needs.
  Hasher h(kShapeRasterVersion);
  h.Add(width).Add(height).Add(static_cast<std::uint64_t>(shapes.size()));
  for (const Shape& s : shapes) {
    h.Add(s.type).Add(s.center.x).Add(s.center.y).Add(s.radius).Add(s.innerRadius).Add(s.halfSize.x).Add(s.halfSize.y);
    // The point count goes in ahead of the points, so that the end of one shape's list cannot be
    // mistaken for the start of the next shape.
    h.Add(s.cornerRadius).Add(s.rotation).Add(s.starPoints).Add(static_cast<std::uint64_t>(s.points.size()));
    for (const Vector2& p : s.points) h.Add(p.x).Add(p.y);
    h.Add(s.hasFill).Add(s.outlineWidth);
    HashPaint(h, s.fill);
    HashPaint(h, s.outline);
  }
  return h.value();
}

// Writes a luminance copy with the alpha unchanged. `dst` is resized to fit, so Bake can reuse one
// buffer for all sprites.
void ToGrey(const std::vector<std::uint32_t>& src, std::vector<std::uint32_t>& dst) {
  dst.resize(src.size());
  for (std::size_t i = 0; i < src.size(); ++i) {
    const std::uint32_t p = src[i];
    const float r = static_cast<float>((p >> 16) & 0xFF), g = static_cast<float>((p >> 8) & 0xFF),
                b = static_cast<float>(p & 0xFF);
    // The added 0.5 rounds to nearest, and the cap is for white, which would reach 255.5. Pure red
    // gives 76.245 + 0.5, so 76 in all three channels.
    const auto y = static_cast<std::uint8_t>(std::min(255.0f, 0.299f * r + 0.587f * g + 0.114f * b + 0.5f));
    dst[i] = (p & 0xFF000000u) | (static_cast<std::uint32_t>(y) << 16) | (static_cast<std::uint32_t>(y) << 8) | y;
  }
}

}  // namespace

SpriteLibrary& SpriteLibrary::Instance() {
  // Never deleted, so sprite references stay usable during program shutdown. Loading goes through
  // `lib`, because a nested Instance() call would re-enter this static's own initialisation.
  static SpriteLibrary* library = [] {
    auto* lib = new SpriteLibrary();
    lib->LoadDirectory(Paths::AssetFile("sprites"));
    return lib;
  }();
  return *library;
}

SpriteLibrary::SpriteLibrary() {
  // The placeholder: an 8-pixel magenta and black checker, 32 pixels wide.
  placeholder_.sprite = std::make_unique<Sprite>();
  placeholder_.sprite->name = "<missing>";
  placeholder_.sprite->placeholder = true;
  placeholder_.sprite->width = placeholder_.sprite->height = 32;
  // 32 pixels at 32 per unit make the placeholder one world unit wide.
  placeholder_.sprite->pixelsPerUnit = 32.0f;
  placeholder_.pixels.resize(32 * 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      placeholder_.pixels[static_cast<std::size_t>(y * 32 + x)] =
          ((x / 8 + y / 8) % 2 == 0) ? Textures::Pack(255, 0, 255, 255) : Textures::Pack(0, 0, 0, 255);
  white_.sprite = std::make_unique<Sprite>();
  white_.sprite->name = "<white>";
  white_.sprite->width = white_.sprite->height = 4;
  white_.pixels.assign(16, Textures::Pack(255, 255, 255, 255));
}

// The entry for a name, created if new. An existing one keeps its Sprite object, so pointers
// handed out earlier see the replacement. Calling this marks the atlas stale, so it is for writers
// only.
SpriteLibrary::Entry& SpriteLibrary::Slot(const std::string& name) {
  auto it = byName_.find(name);
  if (it == byName_.end()) {
    it = byName_.emplace(name, Entry{}).first;
    it->second.sprite = std::make_unique<Sprite>();
    it->second.sprite->name = name;
  }
  dirty_ = true;
  // The name is no longer missing, so its earlier report is forgotten.
  reported_.erase(name);
  return it->second;
}

int SpriteLibrary::LoadDirectory(const std::string& dir) {
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) {
    Log::Warning("sprite folder " + dir + " not found; no sprites loaded");
    return 0;
  }
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec))
    if (e.is_regular_file(ec) && e.path().extension() == ".json") files.push_back(e.path());
  // Directory order is unspecified, and a later sprite replaces an earlier one of the same name.
  // Sorting fixes the winner: if a.json and b.json both define "coin", b.json's stays.
  std::sort(files.begin(), files.end());
  CacheFile cache("sprites.cache");
  cache.Load();
  // Points at a local, so it must be reset before this function returns. Outside a folder load it
  // is null, and AddShapes then neither uses the cache nor counts.
  cache_ = &cache;
  lastLoad_ = {};
  int added = 0;
  for (const auto& f : files) {
    std::ifstream in(f, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Catches a file that failed to open. An empty file passes and is reported by LoadJson as
    // invalid JSON.
    if (!in && !in.eof()) {
      Log::Error(f.string() + ": cannot read");
      continue;
    }
    added += LoadJson(text.str(), f.string());
  }
  cache_ = nullptr;
  cache.Save();
  return added;
}

// Returns how many sprites were stored, replacements included. A bad entry is skipped and the rest
// still load, but text that does not parse or a bad file-wide "pixelsPerUnit" drops the whole
// file.
int SpriteLibrary::LoadJson(std::string_view text, const std::string& origin) {
  // The last argument turns exceptions off; a syntax error gives a discarded value instead.
  const json doc = json::parse(text.begin(), text.end(), nullptr, false);
  Reader r(origin);
  if (doc.is_discarded()) {
    r.Error("not valid JSON");
    return 0;
  }
  float defaultPpu = 100.0f;
  const json* list = nullptr;
  // Declared outside the branches because `list` may point into it until the loop ends.
  json single;
  if (doc.is_object() && doc.contains("sprites")) {
    if (!r.Number(doc, "pixelsPerUnit", defaultPpu)) return 0;
    list = &doc["sprites"];
  } else if (doc.is_object() && doc.contains("name")) {
    single = json::array({doc});
    list = &single;
  }
  if (!list || !list->is_array()) {
    r.Error("expected {\"sprites\": [...]} or one sprite object");
    return 0;
  }
  int added = 0;
  for (const json& s : *list) {
    // Cleared first, so that an entry without a name is not reported under the previous sprite's.
    r.sprite_.clear();
    if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || s["name"].get<std::string>().empty()) {
      r.Error("a sprite without a 'name'");
      continue;
    }
    r.sprite_ = s["name"].get<std::string>();
    Vector2 size{64, 64};
    Vector2 pivot{0.5f, 0.5f};
    float ppu = defaultPpu;
    if (!r.PointField(s, "size", size) || !r.PointField(s, "pivot", pivot) || !r.Number(s, "pixelsPerUnit", ppu)) continue;
    if (size.x < 1 || size.y < 1 || size.x > kMaxSpriteSide || size.y > kMaxSpriteSide) {
      r.Error("'size' must be 1 to " + std::to_string(kMaxSpriteSide) + " pixels a side");
      continue;
    }
    if (ppu <= 0.0f) {
      r.Error("'pixelsPerUnit' must be positive");
      continue;
    }
    auto shapesIt = s.find("shapes");
    if (shapesIt == s.end() || !shapesIt->is_array() || shapesIt->empty()) {
      r.Error("needs a non-empty 'shapes' list");
      continue;
    }
    std::vector<Shape> shapes;
    bool ok = true;
    int index = 0;
    // One bad shape rejects the sprite, rather than leaving it with a part missing.
    for (const json& sj : *shapesIt) {
      Shape shape;
      if (!r.ReadShape(sj, index++, size, shape)) {
        ok = false;
        break;
      }
      shapes.push_back(std::move(shape));
    }
    if (!ok) continue;
    // Must be asked before AddShapes, after which the name is always present.
    if (Has(r.sprite_)) Log::Warning(origin + ": sprite '" + r.sprite_ + "' replaces an earlier one of that name");
    if (AddShapes(r.sprite_, static_cast<int>(size.x), static_cast<int>(size.y), shapes, ppu, pivot)) ++added;
  }
  return added;
}

// Paints the shapes and stores them. The limits are checked here as well because callers can come
// without passing LoadJson. Stars must have been through Prepare.
bool SpriteLibrary::AddShapes(const std::string& name, int width, int height, const std::vector<Shape>& shapes,
                              float pixelsPerUnit, Vector2 pivot) {
  if (name.empty() || width < 1 || height < 1 || width > kMaxSpriteSide || height > kMaxSpriteSide) {
    Log::Error("sprite '" + name + "': bad name or size");
    return false;
  }
  // Written as a negated comparison so that NaN is refused too.
  if (!(pixelsPerUnit > 0.0f)) {
    Log::Error("sprite '" + name + "': bad pixels per unit");
    return false;
  }
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  std::vector<std::uint32_t> pixels;
  const std::uint64_t key = ShapesKey(width, height, shapes);
  std::span<const std::uint8_t> cached;
  // The length test guards the memcpy: a record that does not hold exactly width times height
  // pixels is ignored and painted anew.
  if (cache_ && cache_->Find(key, cached) && cached.size() == count * sizeof(std::uint32_t)) {
    pixels.resize(count);
    std::memcpy(pixels.data(), cached.data(), cached.size());
    ++lastLoad_.cached;
  } else {
    RasterizeShapes(shapes, width, height, pixels);
    BleedEdges(pixels, width, height);
    if (cache_) {
      // Stored after BleedEdges, so a cache hit can skip both steps.
      cache_->Put(key, pixels);
      ++lastLoad_.rasterised;
    }
  }
  Store(name, width, height, std::move(pixels), pixelsPerUnit, pivot);
  return true;
}

bool SpriteLibrary::AddPixels(const std::string& name, int width, int height, const std::vector<std::uint32_t>& argb,
                              float pixelsPerUnit, Vector2 pivot) {
  if (name.empty() || width < 1 || height < 1 || width > kMaxSpriteSide || height > kMaxSpriteSide ||
      argb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) || !(pixelsPerUnit > 0.0f)) {
    Log::Error("sprite '" + name + "': bad name, size, pixel count or pixels per unit");
    return false;
  }
  // Bleeding changes pixels, so it works on a copy of the caller's data.
  std::vector<std::uint32_t> pixels = argb;
  BleedEdges(pixels, width, height);
  Store(name, width, height, std::move(pixels), pixelsPerUnit, pivot);
  return true;
}

// Leaves the texture and coordinates to Bake, so they are out of date until the next lookup.
void SpriteLibrary::Store(const std::string& name, int width, int height, std::vector<std::uint32_t> pixels,
                          float pixelsPerUnit, Vector2 pivot) {
  Entry& e = Slot(name);
  e.pixels = std::move(pixels);
  e.sprite->width = width;
  e.sprite->height = height;
  e.sprite->pixelsPerUnit = pixelsPerUnit;
  e.sprite->pivot = pivot;
}

const Sprite* SpriteLibrary::Find(std::string_view name) {
  auto it = byName_.find(name);
  // A miss returns before baking. On a hit the iterator outlives Bake, which does not add or
  // remove map entries.
  if (it == byName_.end()) return nullptr;
  EnsureBaked();
  return it->second.sprite.get();
}

const Sprite& SpriteLibrary::Get(std::string_view name) {
  if (const Sprite* s = Find(name)) return *s;
  // Remembers the name, so a sprite missing in each frame logs once instead of flooding the log.
  if (reported_.find(name) == reported_.end()) {
    reported_.emplace(name);
    Log::Error("sprite '" + std::string(name) + "' is not in the sprite library (assets/sprites/); drawing a placeholder");
  }
  return Placeholder();
}

const Sprite& SpriteLibrary::Placeholder() {
  EnsureBaked();
  return *placeholder_.sprite;
}

const Sprite& SpriteLibrary::White() {
  EnsureBaked();
  return *white_.sprite;
}

TextureId SpriteLibrary::atlas() {
  EnsureBaked();
  return pages_.empty() ? kNoTexture : pages_.front();
}

// Repacks everything from the kept pixels: lay out boxes, size the pages, then copy the pixels and
// set the coordinates. The page sizes must be final before any coordinate is computed, as these
// are fractions of them.
void SpriteLibrary::Bake() {
  dirty_ = false;
  // Each sprite is placed as a pair, its colour copy and beside it (or, for a
  // very wide sprite, under it) its grey copy, so that one quad can blend the
  // two from the same texture. The white block and the placeholder come first.
  struct Item {
    Entry* entry;
    bool pair;     // colour and grey
    bool stacked;  // grey under the colour instead of beside it
    int w, h;      // the sprite's size
    int boxW, boxH;
    int page = 0, x = 0, y = 0;
  };
  auto make = [](Entry* e, bool pair, int w, int h) {
    Item it{e, pair, false, w, h, w, h};
    if (pair) {
      // Side by side, the pair needs two widths and three paddings. At width 1021 that is 2048 and
      // still fits; from 1022 on the grey copy goes underneath.
      it.stacked = 2 * w + 3 * kPadding > kAtlasPageSide;
      it.boxW = it.stacked ? w : 2 * w + kPadding;
      it.boxH = it.stacked ? 2 * h + kPadding : h;
    }
    return it;
  };
  std::vector<Item> items;
  items.push_back(make(&white_, false, white_.sprite->width, white_.sprite->height));
  items.push_back(make(&placeholder_, true, 32, 32));
  for (auto& [name, e] : byName_) items.push_back(make(&e, true, e.sprite->width, e.sprite->height));
  // The white block and the placeholder keep the front of the first page:
  // every untextured UI quad samples the white block.
  std::stable_sort(items.begin() + 2, items.end(), [](const Item& a, const Item& b) { return a.boxH > b.boxH; });

  // Shelf packing into pages of a fixed side: SDL's software renderer
  // samples textures wider or taller than 2048 pixels from the wrong place
  // (and has crashed on them), so the sprites spread over several textures.
  std::vector<int> pageHeights{0};
  // Boxes fill a shelf from left to right, and the tallest sets its height. The white block lands
  // at (2, 2), the placeholder's 66-wide box at (8, 2), and a following 64 by 64 sprite at (76,
  // 2), which raises the shelf to 64. Taking the sprites tallest first keeps little space wasted
  // above the shorter ones.
  int x = kPadding, y = kPadding, shelf = 0;
  for (Item& it : items) {
    if (x + it.boxW + kPadding > kAtlasPageSide) {
      x = kPadding;
      y += shelf + kPadding;
      shelf = 0;
    }
    // Tested after the move to a new shelf, because that move may have pushed y too far down.
    if (y + it.boxH + kPadding > kAtlasPageSide) {
      pageHeights.push_back(0);
      x = y = kPadding;
      shelf = 0;
    }
    it.page = static_cast<int>(pageHeights.size()) - 1;
    it.x = x;
    it.y = y;
    x += it.boxW + kPadding;
    shelf = std::max(shelf, it.boxH);
    pageHeights.back() = std::max(pageHeights.back(), y + shelf + kPadding);
  }
  for (std::size_t i = 0; i < pageHeights.size(); ++i) {
    // The height is the first power of two from 64 up that holds the page: 68 used rows give 128.
    int h = 64;
    while (h < pageHeights[i]) h *= 2;
    // Pages from an earlier bake keep their TextureId and are only resized.
    if (i >= pages_.size()) pages_.push_back(Textures::Create("sprite atlas " + std::to_string(i), kAtlasPageSide, h));
    if (TextureData* tex = Textures::Get(pages_[i])) tex->Resize(kAtlasPageSide, h);
  }

  std::vector<std::uint32_t> grey;
  auto region = [](Sprite& s, const TextureData& tex, int px, int py, int w, int h, bool greyCopy) {
    const float fw = static_cast<float>(tex.width), fh = static_cast<float>(tex.height);
    // Fractions of the page: the 64-wide sprite at x = 76 runs from 76/2048 to 140/2048.
    const float u0 = static_cast<float>(px) / fw, v0 = static_cast<float>(py) / fh;
    const float u1 = static_cast<float>(px + w) / fw, v1 = static_cast<float>(py + h) / fh;
    if (greyCopy) {
      s.gu0 = u0, s.gv0 = v0, s.gu1 = u1, s.gv1 = v1;
    } else {
      s.u0 = u0, s.v0 = v0, s.u1 = u1, s.v1 = v1;
    }
  };
  auto blit = [](TextureData& tex, const std::vector<std::uint32_t>& src, int px, int py, int w, int h) {
    for (int row = 0; row < h; ++row)
      std::copy_n(src.begin() + static_cast<std::ptrdiff_t>(row) * w, w,
                  tex.pixels.begin() + static_cast<std::ptrdiff_t>(py + row) * tex.width + px);
  };
  for (Item& it : items) {
    TextureData* tex = Textures::Get(pages_[static_cast<std::size_t>(it.page)]);
    if (!tex) continue;
    Sprite& s = *it.entry->sprite;
    s.texture = pages_[static_cast<std::size_t>(it.page)];
    region(s, *tex, it.x, it.y, it.w, it.h, false);
    blit(*tex, it.entry->pixels, it.x, it.y, it.w, it.h);
    if (!it.pair) continue;
    // Must match the box make() reserved: the copy starts one padding beyond the colour region, to
    // its right or below it.
    const int gx = it.stacked ? it.x : it.x + it.w + kPadding;
    const int gy = it.stacked ? it.y + it.h + kPadding : it.y;
    region(s, *tex, gx, gy, it.w, it.h, true);
    ToGrey(it.entry->pixels, grey);
    blit(*tex, grey, gx, gy, it.w, it.h);
  }
  // Sample the white block at its centre so filtering never reaches its edge.
  Sprite& w = *white_.sprite;
  // Both regions shrink to this one point. The white block has no grey copy, so its grey
  // coordinates point at white as well.
  const float cu = (w.u0 + w.u1) * 0.5f, cv = (w.v0 + w.v1) * 0.5f;
  w.u0 = w.u1 = w.gu0 = w.gu1 = cu;
  w.v0 = w.v1 = w.gv0 = w.gv1 = cv;
  for (TextureId page : pages_)
    if (TextureData* tex = Textures::Get(page)) tex->Touch();
}

// Destroys the named Sprite objects, so pointers to them must not be kept across this call. The
// pages stay and are reused by the next bake, and so do the placeholder and the white block.
void SpriteLibrary::Clear() {
  byName_.clear();
  reported_.clear();
  dirty_ = true;
}

}  // namespace engine
