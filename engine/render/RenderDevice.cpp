#include "engine/render/RenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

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
    : renderer_(renderer), w_(w), h_(h), owned_(owned) {
  SDL_RendererInfo info{};
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0)
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0 || std::string_view(info.name ? info.name : "") == "software";
}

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

// SDL's software renderer rasterises textured triangles with reads outside
// the texture for large magnified quads (it has crashed on a full-screen
// backdrop and drawn a neighbouring atlas region into a panel). Upright
// quads of one colour, nearly everything the game draws, go through its
// rectangle copy or fill instead, which sample exactly; the rest stays
// triangles.
bool SdlRenderDevice::RectOf(const SDL_Vertex* v, const int* idx, RectCopy& out) {
  // Two triangles over four distinct corners.
  int corner[4];
  int n = 0;
  for (int i = 0; i < 6; ++i) {
    bool seen = false;
    for (int k = 0; k < n; ++k) seen = seen || corner[k] == idx[i];
    if (seen) continue;
    if (n == 4) return false;
    corner[n++] = idx[i];
  }
  if (n != 4) return false;
  const SDL_Vertex& a = v[corner[0]];
  float x0 = a.position.x, x1 = a.position.x, y0 = a.position.y, y1 = a.position.y;
  for (int k = 1; k < 4; ++k) {
    const SDL_Vertex& c = v[corner[k]];
    if (c.color.r != a.color.r || c.color.g != a.color.g || c.color.b != a.color.b || c.color.a != a.color.a) return false;
    x0 = std::min(x0, c.position.x), x1 = std::max(x1, c.position.x);
    y0 = std::min(y0, c.position.y), y1 = std::max(y1, c.position.y);
  }
  if (x1 <= x0 || y1 <= y0) return false;
  // Each corner on its own corner of the rectangle, u following x only and v following y only.
  float uAt[2] = {0, 0}, vAt[2] = {0, 0};
  bool setU[2] = {false, false}, setV[2] = {false, false}, seenCorner[4] = {false, false, false, false};
  for (int k = 0; k < 4; ++k) {
    const SDL_Vertex& c = v[corner[k]];
    const bool left = c.position.x == x0, right = c.position.x == x1, top = c.position.y == y0, bottom = c.position.y == y1;
    if (!(left || right) || !(top || bottom)) return false;
    const int cx = right ? 1 : 0, cy = bottom ? 1 : 0;
    if (seenCorner[cy * 2 + cx]) return false;
    seenCorner[cy * 2 + cx] = true;
    if (!setU[cx]) uAt[cx] = c.tex_coord.x, setU[cx] = true;
    else if (uAt[cx] != c.tex_coord.x) return false;
    if (!setV[cy]) vAt[cy] = c.tex_coord.y, setV[cy] = true;
    else if (vAt[cy] != c.tex_coord.y) return false;
  }
  out.x = x0, out.y = y0, out.w = x1 - x0, out.h = y1 - y0;
  out.u0 = uAt[0], out.u1 = uAt[1], out.v0 = vAt[0], out.v1 = vAt[1];
  out.r = a.color.r, out.g = a.color.g, out.b = a.color.b, out.a = a.color.a;
  return true;
}

void SdlRenderDevice::DrawRect(SDL_Texture* tex, const TextureData* data, BlendMode blend, const RectCopy& r) {
  const SDL_BlendMode mode = blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  const SDL_FRect dst{r.x, r.y, r.w, r.h};
  const int tw = data ? data->width : 0, th = data ? data->height : 0;
  const float su0 = std::min(r.u0, r.u1) * static_cast<float>(tw), su1 = std::max(r.u0, r.u1) * static_cast<float>(tw);
  const float sv0 = std::min(r.v0, r.v1) * static_cast<float>(th), sv1 = std::max(r.v0, r.v1) * static_cast<float>(th);
  const SDL_Rect src{static_cast<int>(std::lround(su0)), static_cast<int>(std::lround(sv0)),
                     static_cast<int>(std::lround(su1 - su0)), static_cast<int>(std::lround(sv1 - sv0))};
  if (!tex || src.w <= 0 || src.h <= 0) {
    // No texture, or one texel stretched over the rectangle (the white block
    // under untextured shapes): a fill of the colour times that texel.
    std::uint32_t texel = 0xFFFFFFFFu;
    if (tex && data && tw > 0 && th > 0) {
      const int x = std::clamp(static_cast<int>(su0), 0, tw - 1), y = std::clamp(static_cast<int>(sv0), 0, th - 1);
      texel = data->pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(tw) + static_cast<std::size_t>(x)];
    }
    auto mul = [](Uint8 c, std::uint32_t t) { return static_cast<Uint8>((c * (t & 0xFFu) + 127u) / 255u); };
    SDL_SetRenderDrawBlendMode(renderer_, mode);
    SDL_SetRenderDrawColor(renderer_, mul(r.r, texel >> 16), mul(r.g, texel >> 8), mul(r.b, texel), mul(r.a, texel >> 24));
    SDL_RenderFillRectF(renderer_, &dst);
    return;
  }
  const int flip = (r.u0 > r.u1 ? SDL_FLIP_HORIZONTAL : 0) | (r.v0 > r.v1 ? SDL_FLIP_VERTICAL : 0);
  SDL_SetTextureColorMod(tex, r.r, r.g, r.b);
  SDL_SetTextureAlphaMod(tex, r.a);
  SDL_RenderCopyExF(renderer_, tex, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
}

void SdlRenderDevice::FlushTriangles(SDL_Texture* tex, const SDL_Vertex* v, int vertexCount) {
  if (triangles_.empty()) return;
  if (SDL_RenderGeometry(renderer_, tex, v, vertexCount, triangles_.data(), static_cast<int>(triangles_.size())) != 0) {
    static bool reported = false;
    if (!reported) Log::Error(std::string("SDL_RenderGeometry failed: ") + SDL_GetError());
    reported = true;
  }
  triangles_.clear();
}

void SdlRenderDevice::Draw(const DrawList& list) {
  const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.vertices().data());
  const int vertexCount = static_cast<int>(list.vertices().size());
  const int* indices = list.indices().data();
  for (const DrawBatch& b : list.batches()) {
    SDL_Texture* tex = Bind(b.texture);
    if (tex) SDL_SetTextureBlendMode(tex, b.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    const int* first = indices + b.firstIndex;
    const int count = static_cast<int>(b.indexCount);
    int i = 0;
    if (software_) {
      const TextureData* data = Textures::Get(b.texture);
      RectCopy rect;
      for (; i + 6 <= count; i += 6) {
        if (!RectOf(vertices, first + i, rect)) {
          triangles_.insert(triangles_.end(), first + i, first + i + 6);
          continue;
        }
        FlushTriangles(tex, vertices, vertexCount);  // what came before stays under it
        DrawRect(tex, data, b.blend, rect);
      }
    }
    triangles_.insert(triangles_.end(), first + i, first + count);
    FlushTriangles(tex, vertices, vertexCount);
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
