#pragma once
// Where batches go: an SDL renderer (window, off-screen target, software
// surface) or nothing at all (headless runs).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Vertex;

namespace engine {

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;
  virtual bool IsNull() const { return false; }
  // Size of what is drawn on, in target pixels.
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual void Clear(Color c) = 0;
  // Draws every batch of the list.
  virtual void Draw(const DrawList& list) = 0;
  virtual void Present() {}

  // Counters of the current frame, reset by ResetStats.
  int drawCalls = 0;
  int trianglesDrawn = 0;
  void ResetStats() { drawCalls = trianglesDrawn = 0; }
};

// Draws nothing; counts what it would have drawn.
class NullRenderDevice final : public RenderDevice {
 public:
  NullRenderDevice(int w, int h) : w_(w), h_(h) {}
  bool IsNull() const override { return true; }
  int width() const override { return w_; }
  int height() const override { return h_; }
  void Clear(Color) override {}
  void Draw(const DrawList& list) override;

 private:
  int w_, h_;
};

// Draws through an SDL_Renderer, uploading engine textures when their version changes.
class SdlRenderDevice : public RenderDevice {
 public:
  // `owned`: the device destroys the renderer at the end.
  SdlRenderDevice(SDL_Renderer* renderer, int w, int h, bool owned);
  ~SdlRenderDevice() override;
  SdlRenderDevice(const SdlRenderDevice&) = delete;
  SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

  // A software renderer on a fresh w x h surface (works with no display); null on failure.
  static std::unique_ptr<SdlRenderDevice> CreateSoftware(int w, int h);

  int width() const override { return w_; }
  int height() const override { return h_; }
  void Clear(Color c) override;
  void Draw(const DrawList& list) override;
  void Present() override;
  SDL_Renderer* renderer() const { return renderer_; }
  // The surface of a software device, else null.
  SDL_Surface* surface() const { return surface_; }
  // The SDL texture for an engine texture (uploaded when needed), or null.
  SDL_Texture* Bind(TextureId id);

 private:
  struct Slot {
    SDL_Texture* texture = nullptr;
    std::uint32_t version = 0;
    int w = 0, h = 0;
  };
  // An upright rectangle of one colour, as the software renderer copies it.
  struct RectCopy {
    float x = 0, y = 0, w = 0, h = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // at the left/top and right/bottom edges
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
  };
  // Whether the two triangles at indices[0..5] form such a rectangle.
  static bool RectOf(const SDL_Vertex* v, const int* indices, RectCopy& out);
  void DrawRect(SDL_Texture* tex, const TextureData* data, BlendMode blend, const RectCopy& r);
  void FlushTriangles(SDL_Texture* tex, const SDL_Vertex* v, int vertexCount);
  SDL_Renderer* renderer_;
  bool software_ = false;
  std::vector<int> triangles_;
  SDL_Surface* surface_ = nullptr;
  int w_, h_;
  bool owned_;
  std::vector<Slot> slots_;
};

// Reads the pixels of an SDL renderer's current target into an ARGB buffer.
bool ReadTargetPixels(SDL_Renderer* renderer, int w, int h, std::vector<std::uint32_t>& argb);
// Writes an ARGB buffer as a PNG; false (and an error line) on failure.
bool WritePng(const std::string& path, int w, int h, const std::vector<std::uint32_t>& argb);

}  // namespace engine
