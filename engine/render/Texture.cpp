/*
 * Keeps the textures in one process-wide list that only grows; an id is the list index plus one,
 * which leaves 0 free to mean none. Filling a texture goes through Resize, whose version bump
 * tells devices to upload it again.
 */
#include "engine/render/Texture.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Held by unique_ptr so that pointers from Get stay valid when the vector reallocates.
std::vector<std::unique_ptr<TextureData>>& All() {
  static std::vector<std::unique_ptr<TextureData>> all;
  return all;
}
}  // namespace

void TextureData::Resize(int w, int h) {
  width = w > 0 ? w : 1;
  height = h > 0 ? h : 1;
  pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
  Touch();
}

TextureId Textures::Create(std::string name, int width, int height) {
  auto& all = All();
  // Ids are 16 bits wide: the last one given out is 0xFFFE, so the cast below cannot wrap to
  // kNoTexture.
  if (all.size() >= 0xFFFEu) {
    Log::Error("too many textures; '" + name + "' not made");
    return kNoTexture;
  }
  auto t = std::make_unique<TextureData>();
  t->name = std::move(name);
  t->Resize(width, height);
  all.push_back(std::move(t));
  return static_cast<TextureId>(all.size());
}

TextureData* Textures::Get(TextureId id) {
  auto& all = All();
  if (id == kNoTexture || id > all.size()) return nullptr;
  return all[id - 1u].get();
}

std::size_t Textures::Count() { return All().size(); }

TextureId Textures::WriteRgba(TextureId id, std::string name, int width, int height, const std::uint8_t* rgba) {
  TextureData* t = Get(id);
  if (!t) {
    id = Create(std::move(name), width, height);
    t = Get(id);
    if (!t) return kNoTexture;
  }
  t->Resize(width, height);
  const std::size_t count = static_cast<std::size_t>(t->width) * static_cast<std::size_t>(t->height);
  // Resize raises sizes below 1 to 1, so count is at least 1 even for an empty picture; the size
  // test stops the loop reading a pixel the source lacks.
  if (rgba && width > 0 && height > 0)
    for (std::size_t i = 0; i < count; ++i, rgba += 4) t->pixels[i] = Pack(rgba[0], rgba[1], rgba[2], rgba[3]);
  return id;
}

}  // namespace engine
