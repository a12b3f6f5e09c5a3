#pragma once
// Where batches go: an SDL renderer (window, off-screen target, software
// surface) or nothing at all (headless runs).
//
// On a GPU renderer each batch is one SDL_RenderGeometryRaw call over the
// batch's own range of the list's vertices, read in place. On SDL's software renderer the device composes the frame on
// the CPU (SoftwareRasterizer.h) and hands it over in Finish as one texture
// update and one copy.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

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
  // Hands what was drawn since the last Clear to the target (a device that
  // composes its frame itself); the render system calls it at the end of a view.
  virtual void Finish() {}
  virtual void Present() {}

  // Counters of the current frame, reset by ResetStats.
  int drawCalls = 0;       // draws handed to the target (the null device: batches it would draw)
  int sdlCalls = 0;        // every call into SDL: draws, state changes, uploads
  int trianglesDrawn = 0;  // triangles of the lists drawn
  void ResetStats() { drawCalls = sdlCalls = trianglesDrawn = 0; }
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
  // `compose` false: the device draws through SDL's geometry as it does on a GPU
  // renderer (so that path runs headless too).
  static std::unique_ptr<SdlRenderDevice> CreateSoftware(int w, int h, bool compose = true);

  int width() const override { return w_; }
  int height() const override { return h_; }
  void Clear(Color c) override;
  void Draw(const DrawList& list) override;
  void Finish() override;
  void Present() override;
  // Whether the frame is composed on the CPU (SDL's software renderer).
  bool composes() const { return software_; }
  // The render scale the caller set on the SDL renderer (SDL_RenderSetScale):
  // a composing device composes a frame that much smaller.
  void SetScale(float scale) { scale_ = scale; }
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
    BlendMode blend = BlendMode::Alpha;
  };
  void DrawGeometry(const DrawList& list);
  SDL_Renderer* renderer_;
  bool software_ = false;
  SDL_Surface* surface_ = nullptr;
  int w_, h_;
  bool owned_;
  std::vector<Slot> slots_;
  // GPU renderers: one batch's indices into its range of the list's vertices.
  std::vector<int> batchIndices_;
  int drawBlend_ = -1;  // the renderer's draw blend mode as last set (untextured geometry)
  // Software renderer: the composed frame and the streaming texture it is handed over in.
  SoftwareRasterizer frame_;
  SDL_Texture* frameTexture_ = nullptr;
  int frameTextureW_ = 0, frameTextureH_ = 0;
  bool frameDrawn_ = false;
  float scale_ = 1.0f;
  float frameScale_ = 1.0f;  // the scale the current frame is composed at
};

// Reads the pixels of an SDL renderer's current target into an ARGB buffer.
bool ReadTargetPixels(SDL_Renderer* renderer, int w, int h, std::vector<std::uint32_t>& argb);
// Writes an ARGB buffer as a PNG; false (and an error line) on failure.
bool WritePng(const std::string& path, int w, int h, const std::vector<std::uint32_t>& argb);

}  // namespace engine
