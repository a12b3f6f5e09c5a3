#include "engine/render/RenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>

#include "engine/core/Log.h"

namespace engine {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

void NullRenderDevice::Draw(const DrawList& list) {
  for (const DrawBatch& b : list.batches()) {
    ++drawCalls;
    trianglesDrawn += static_cast<int>(b.indexCount / 3);
  }
}

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, int w, int h, bool owned)
    : renderer_(renderer), w_(w), h_(h), owned_(owned) {}

SdlRenderDevice::~SdlRenderDevice() {
  for (Slot& s : slots_)
    if (s.texture) SDL_DestroyTexture(s.texture);
  if (owned_ && renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateSoftware(int w, int h) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    Log::Error(std::string("cannot make an off-screen surface: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  if (!r) {
    Log::Error(std::string("cannot make a software renderer: ") + SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  auto device = std::make_unique<SdlRenderDevice>(r, w, h, true);
  device->surface_ = surface;
  return device;
}

SDL_Texture* SdlRenderDevice::Bind(TextureId id) {
  TextureData* data = Textures::Get(id);
  if (!data || data->pixels.empty()) return nullptr;
  if (slots_.size() <= id) slots_.resize(static_cast<std::size_t>(id) + 1);
  Slot& s = slots_[id];
  if (s.texture && s.version == data->version) return s.texture;
  if (s.texture && (s.w != data->width || s.h != data->height)) {
    SDL_DestroyTexture(s.texture);
    s.texture = nullptr;
  }
  if (!s.texture) {
    s.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, data->width, data->height);
    if (!s.texture) {
      Log::Error("cannot make texture '" + data->name + "': " + SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(s.texture, data->smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    s.w = data->width;
    s.h = data->height;
  }
  SDL_UpdateTexture(s.texture, nullptr, data->pixels.data(), data->width * 4);
  s.version = data->version;
  return s.texture;
}

void SdlRenderDevice::Clear(Color c) {
  SDL_SetRenderDrawColor(renderer_, Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), 255);
  SDL_RenderClear(renderer_);
}

void SdlRenderDevice::Draw(const DrawList& list) {
  const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.vertices().data());
  const int vertexCount = static_cast<int>(list.vertices().size());
  const int* indices = list.indices().data();
  for (const DrawBatch& b : list.batches()) {
    SDL_Texture* tex = Bind(b.texture);
    if (tex) SDL_SetTextureBlendMode(tex, b.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    if (SDL_RenderGeometry(renderer_, tex, vertices, vertexCount, indices + b.firstIndex, static_cast<int>(b.indexCount)) != 0) {
      static bool reported = false;
      if (!reported) Log::Error(std::string("SDL_RenderGeometry failed: ") + SDL_GetError());
      reported = true;
    }
    ++drawCalls;
    trianglesDrawn += static_cast<int>(b.indexCount / 3);
  }
}

void SdlRenderDevice::Present() {
  if (!surface_) SDL_RenderPresent(renderer_);
}

bool ReadTargetPixels(SDL_Renderer* renderer, int w, int h, std::vector<std::uint32_t>& argb) {
  argb.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0u);
  SDL_Rect all{0, 0, w, h};
  if (SDL_RenderReadPixels(renderer, &all, SDL_PIXELFORMAT_ARGB8888, argb.data(), w * 4) != 0) {
    Log::Error(std::string("cannot read the rendered picture: ") + SDL_GetError());
    return false;
  }
  return true;
}

bool WritePng(const std::string& path, int w, int h, const std::vector<std::uint32_t>& argb) {
  if (argb.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) return false;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(argb.data()), w, h, 32, w * 4,
                                                      SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    Log::Error(std::string("cannot wrap the picture: ") + SDL_GetError());
    return false;
  }
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) Log::Error("cannot write " + path + ": " + IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace engine
