/*
 * Turns sorted draw lists into SDL calls, or into bare counts on the null device. Clear starts a
 * frame, Draw may follow several times, and Finish ends it. With software_ set, Clear and Draw
 * only touch the CPU frame and Finish uploads it; otherwise each batch goes straight to SDL and
 * Finish does nothing. Textures and blend modes are cached between frames, so SDL state changes
 * only when a batch needs it. The free functions at the end read a target back and save it.
 */
#include "engine/render/RenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

// Handed to SDL in place: two floats of position, an SDL_Color, two floats of texture coordinates.
static_assert(offsetof(Vertex, y) == offsetof(Vertex, x) + sizeof(float) &&
              offsetof(Vertex, v) == offsetof(Vertex, u) + sizeof(float));
// DrawGeometry passes the address of a vertex's r as an SDL_Color, so a reordered or widened
// channel in Vertex must stop the build here.
static_assert(sizeof(SDL_Color) == 4 && offsetof(Vertex, g) == offsetof(Vertex, r) + 1 &&
              offsetof(Vertex, b) == offsetof(Vertex, r) + 2 && offsetof(Vertex, a) == offsetof(Vertex, r) + 3);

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

// Textures go before the renderer, because SDL_DestroyRenderer frees the textures it still holds
// and their pointers would dangle. The surface goes last, since the software renderer draws into
// it.
SdlRenderDevice::~SdlRenderDevice() {
  for (Slot& s : slots_)
    if (s.texture) SDL_DestroyTexture(s.texture);
  if (frameTexture_) SDL_DestroyTexture(frameTexture_);
  if (owned_ && renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateSoftware(int w, int h, bool compose) {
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
  // Overrides what the constructor detected: with compose false the renderer is still SDL's
  // software one, but Draw takes the DrawGeometry path.
  device->software_ = compose;
  return device;
}

// The texture id indexes slots_ directly, and the slot's version tells whether the upload is still
// current. Missing or empty pixel data gives null, which DrawGeometry draws as untextured
// geometry.
SDL_Texture* SdlRenderDevice::Bind(TextureId id) {
  TextureData* data = Textures::Get(id);
  if (!data || data->pixels.empty()) return nullptr;
  if (slots_.size() <= id) slots_.resize(static_cast<std::size_t>(id) + 1);
  Slot& s = slots_[id];
  if (s.texture && s.version == data->version) return s.texture;
  // An SDL texture cannot change size, so new dimensions need a new one; with equal dimensions
  // only the pixels are uploaded again.
  if (s.texture && (s.w != data->width || s.h != data->height)) {
    SDL_DestroyTexture(s.texture);
    ++sdlCalls;
    s.texture = nullptr;
  }
  if (!s.texture) {
    s.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, data->width, data->height);
    ++sdlCalls;
    if (!s.texture) {
      Log::Error("cannot make texture '" + data->name + "': " + SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(s.texture, data->smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    sdlCalls += 2;
    // Must match the mode just set on the new texture, because DrawGeometry skips the SDL call
    // when the slot already holds the batch's mode.
    s.blend = BlendMode::Alpha;
    s.w = data->width;
    s.h = data->height;
  }
  SDL_UpdateTexture(s.texture, nullptr, data->pixels.data(), data->width * 4);
  ++sdlCalls;
  s.version = data->version;
  return s.texture;
}

void SdlRenderDevice::Clear(Color c) {
  if (software_) {
    // The scale is fixed here for the whole frame, so a later SetScale cannot separate the frame's
    // size from the scale Draw uses. A 1280 x 720 device at 0.5 composes 640 x 360, and tiny sizes
    // stop at one pixel.
    frameScale_ = std::clamp(scale_, 0.01f, 1.0f);
    const int fw = std::max(1, static_cast<int>(static_cast<float>(w_) * frameScale_));
    const int fh = std::max(1, static_cast<int>(static_cast<float>(h_) * frameScale_));
    if (frame_.width() != fw || frame_.height() != fh) frame_.Resize(fw, fh);
    frame_.Clear(c);
    frameDrawn_ = true;
    return;
  }
  SDL_SetRenderDrawColor(renderer_, Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), 255);
  SDL_RenderClear(renderer_);
  sdlCalls += 2;
  ++drawCalls;
}

void SdlRenderDevice::Draw(const DrawList& list) {
  for (const DrawBatch& b : list.batches()) trianglesDrawn += static_cast<int>(b.indexCount / 3);
  if (!software_) {
    DrawGeometry(list);
    return;
  }
  // A list drawn without a Clear would otherwise land on the previous frame's pixels, at a stale
  // size and scale.
  if (!frameDrawn_) Clear(Color::black());
  frame_.Draw(list, frameScale_);
}

void SdlRenderDevice::DrawGeometry(const DrawList& list) {
  for (const DrawBatch& b : list.batches()) {
    SDL_Texture* tex = Bind(b.texture);
    if (tex) {
      Slot& s = slots_[b.texture];
      // SDL keeps the blend mode on each texture, so it is tracked per slot; untextured batches
      // use the renderer's own mode, tracked in drawBlend_.
      if (s.blend != b.blend) {
        SDL_SetTextureBlendMode(tex, b.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        ++sdlCalls;
        s.blend = b.blend;
      }
    } else if (drawBlend_ != static_cast<int>(b.blend)) {
      // Untextured geometry blends with the renderer's draw blend mode.
      SDL_SetRenderDrawBlendMode(renderer_, b.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
      ++sdlCalls;
      drawBlend_ = static_cast<int>(b.blend);
    }
    // SDL reads the list's own vertices in place, through strides: no copy of them.
    std::uint32_t first = 0, count = 0;
    // The indices count from the batch's first vertex, not from the start of the list: a quad on
    // vertices 100 to 103 gets first = 100 and indices 0 to 3, which is why v is offset by first.
    if (!list.BatchIndices(b, first, count, batchIndices_)) continue;
    const Vertex* v = list.vertices().data() + first;
    const int ok = SDL_RenderGeometryRaw(renderer_, tex, &v->x, sizeof(Vertex), reinterpret_cast<const SDL_Color*>(&v->r),
                                         sizeof(Vertex), &v->u, sizeof(Vertex), static_cast<int>(count),
                                         batchIndices_.data(), static_cast<int>(batchIndices_.size()), sizeof(int));
    ++sdlCalls;
    ++drawCalls;
    if (ok != 0) {
      // Static, so a failure that repeats with every batch is logged once per run.
      static bool reported = false;
      if (!reported) Log::Error(std::string("SDL_RenderGeometryRaw failed: ") + SDL_GetError());
      reported = true;
    }
  }
}

void SdlRenderDevice::Finish() {
  // Clearing the flag makes a second Finish without new drawing do nothing.
  if (!software_ || !frameDrawn_) return;
  frameDrawn_ = false;
  const int fw = frame_.width(), fh = frame_.height();
  // The streaming texture is kept between frames and rebuilt only when the composed size changes,
  // for example after a new render scale.
  if (!frameTexture_ || frameTextureW_ != fw || frameTextureH_ != fh) {
    if (frameTexture_) SDL_DestroyTexture(frameTexture_);
    frameTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, fw, fh);
    sdlCalls += 2;
    if (!frameTexture_) {
      Log::Error(std::string("cannot make the frame texture: ") + SDL_GetError());
      return;
    }
    // The frame replaces what is under it.
    SDL_SetTextureBlendMode(frameTexture_, SDL_BLENDMODE_NONE);
    ++sdlCalls;
    frameTextureW_ = fw;
    frameTextureH_ = fh;
  }
  SDL_UpdateTexture(frameTexture_, nullptr, frame_.pixels().data(), fw * 4);
  // In the target's logical size: with a render scale set, SDL maps it 1:1 onto the smaller target.
  const SDL_FRect dst{0.0f, 0.0f, static_cast<float>(w_), static_cast<float>(h_)};
  SDL_RenderCopyF(renderer_, frameTexture_, nullptr, &dst);
  sdlCalls += 2;
  ++drawCalls;
}

void SdlRenderDevice::Present() {
  // Only CreateSoftware sets surface_, and such a device has no window to show a frame in.
  if (surface_) return;
  SDL_RenderPresent(renderer_);
  ++sdlCalls;
}

// The buffer is resized to w * h and zeroed first, so after a failed read it holds zeros rather
// than old pixels.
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
  // SDL gets only a pointer and the dimensions, so a shorter buffer would be read past its end.
  if (argb.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) return false;
  // The surface borrows the buffer's memory instead of copying it: argb must outlive it, and
  // SDL_FreeSurface leaves the pixels alone.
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
