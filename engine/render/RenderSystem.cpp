/*
 * Runs the frame's drawing: Render picks full or reduced resolution, DrawTo orders the cameras and
 * clears, and Pass fills the shared list_ and hands it to the device. Capture sends the same
 * DrawTo into an off-screen target, so screenshots follow the same path as the window. list_,
 * cameras_ and stats_ are reused by each DrawTo, so a capture also replaces the last frame's
 * statistics.
 */
#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"

namespace engine {

RenderSystem::RenderSystem(RenderOptions options) : options_(std::move(options)) {
  Screen::SetResolution(options_.window.logicalWidth, options_.window.logicalHeight);
  if (options_.headless) {
    Screen::SetWindowSize(options_.window.logicalWidth, options_.window.logicalHeight);
    return;
  }
  window_ = Window::Open(options_.window);
  if (!window_) {
    Log::Warning("no window: running headless");
    Screen::SetWindowSize(options_.window.logicalWidth, options_.window.logicalHeight);
    return;
  }
  windowDevice_ = std::make_unique<SdlRenderDevice>(window_->sdlRenderer(), options_.window.logicalWidth,
                                                    options_.window.logicalHeight, false);
}

RenderSystem::~RenderSystem() {
  if (scaledTarget_) SDL_DestroyTexture(scaledTarget_);
  windowDevice_.reset();  // its textures belong to the window's renderer
  window_.reset();
}

void RenderSystem::Render() {
  if (!windowDevice_) return;
  windowDevice_->SetScale(1.0f);
  // RenderScaled returns false only before it has drawn anything, so the full-resolution fallback
  // never draws the view twice.
  if (renderScale_ >= 1.0f || !RenderScaled()) DrawTo(*windowDevice_);
  windowDevice_->Present();
}

void RenderSystem::SetRenderScale(float scale) { renderScale_ = std::clamp(scale, 0.25f, 1.0f); }

// The target's size follows Screen and renderScale_: 1920 x 1080 at 0.5 gives 960 x 540. It is
// kept until that size changes; if creating it fails, the null pointer makes the next frame try
// again.
bool RenderSystem::RenderScaled() {
  SDL_Renderer* r = window_->sdlRenderer();
  if (!SDL_RenderTargetSupported(r)) return false;
  const int w = std::max(1, static_cast<int>(static_cast<float>(Screen::width()) * renderScale_));
  const int h = std::max(1, static_cast<int>(static_cast<float>(Screen::height()) * renderScale_));
  if (!scaledTarget_ || w != scaledW_ || h != scaledH_) {
    if (scaledTarget_) SDL_DestroyTexture(scaledTarget_);
    scaledTarget_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    scaledW_ = w;
    scaledH_ = h;
    if (!scaledTarget_) return false;
    SDL_SetTextureScaleMode(scaledTarget_, SDL_ScaleModeLinear);
  }
  // The switch comes before SDL_RenderSetScale, because SDL keeps the window's scale apart from
  // the texture's and brings it back with the null target below.
  if (SDL_SetRenderTarget(r, scaledTarget_) != 0) return false;
  // The draw lists are in logical pixels; the scale maps them into the smaller target.
  SDL_RenderSetScale(r, renderScale_, renderScale_);
  // A composing device sizes its own frame in Clear, so it must know the scale before DrawTo. It
  // goes back to 1 afterwards, which Capture relies on for full resolution.
  windowDevice_->SetScale(renderScale_);
  DrawTo(*windowDevice_);
  windowDevice_->SetScale(1.0f);
  SDL_SetRenderTarget(r, nullptr);
  SDL_RenderCopy(r, scaledTarget_, nullptr, nullptr);
  return true;
}

void RenderSystem::Pass(RenderDevice& device, const Camera* camera) {
  list_.Begin();
  for (Renderer* r : Renderer::Registered()) {
    // Skips slots emptied during the frame and renderers of the other kind: a camera pass takes
    // those with screenSpace() false, the null-camera pass those with it true.
    if (!r || r->screenSpace() != (camera == nullptr)) continue;
    if (camera && !camera->cullingMask.Contains(r->gameObject()->layer())) continue;
    r->Submit(list_, camera);
  }
  // Listeners add their geometry before End, so it is sorted together with the screen-space
  // renderers' items.
  if (!camera) overlay.Invoke(list_);
  list_.End();
  device.Draw(list_);
  ++stats_.passes;
  stats_.items += static_cast<int>(list_.itemCount());
}

void RenderSystem::DrawTo(RenderDevice& device) {
  stats_ = {};
  device.ResetStats();
  Renderer::CompactRegistry();
  // By depth, keeping the registry's order for equal depths (insertion sort:
  // a few cameras, and std::stable_sort would allocate every frame).
  cameras_.assign(Camera::AllCameras().begin(), Camera::AllCameras().end());
  // The strict comparison stops at an equal depth: depths 2, 1, 1 become 1, 1, 2 with the two
  // equal cameras still in registry order.
  for (std::size_t i = 1; i < cameras_.size(); ++i)
    for (std::size_t j = i; j > 0 && cameras_[j - 1]->depth > cameras_[j]->depth; --j) std::swap(cameras_[j - 1], cameras_[j]);
  bool cleared = false;
  for (Camera* cam : cameras_) {
    // SDL_RenderClear covers the whole target, so a SolidColor camera also wipes what cameras of
    // lower depth drew.
    if (cam->clearFlags == Camera::ClearFlags::SolidColor) {
      device.Clear(cam->backgroundColor);
      cleared = true;
    }
    // If the first camera does not clear, black is laid down once, so no pixels of the previous
    // frame show through.
    if (!cleared) {
      device.Clear(Color::black());
      cleared = true;
    }
    cam->BeginPass();
    Pass(device, cam);
  }
  if (!cleared) device.Clear(Color::black());
  Pass(device, nullptr);
  // Must precede the copies below, since a composing device adds its upload and copy to the
  // counters here.
  device.Finish();
  stats_.drawCalls = device.drawCalls;
  stats_.sdlCalls = device.sdlCalls;
  stats_.triangles = device.trianglesDrawn;
}

// Width and height are set even when the capture fails. If the window's renderer cannot supply the
// pixels, the view is drawn again on a temporary software device.
bool RenderSystem::Capture(std::vector<std::uint32_t>& argb, int& width, int& height) {
  width = Screen::width();
  height = Screen::height();
  // Windowed: into a target texture of the window's renderer, so the picture
  // comes from the same renderer the player sees.
  if (windowDevice_) {
    SDL_Renderer* r = window_->sdlRenderer();
    if (SDL_RenderTargetSupported(r)) {
      SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
      if (target && SDL_SetRenderTarget(r, target) == 0) {
        DrawTo(*windowDevice_);
        const bool ok = ReadTargetPixels(r, width, height, argb);
        SDL_SetRenderTarget(r, nullptr);
        SDL_DestroyTexture(target);
        if (ok) return true;
      } else if (target) {
        SDL_DestroyTexture(target);
      }
    }
  }
  // Otherwise (headless, or no target textures): the software renderer on a surface.
  auto device = SdlRenderDevice::CreateSoftware(width, height);
  if (!device) return false;
  DrawTo(*device);
  return ReadTargetPixels(device->renderer(), width, height, argb);
}

bool RenderSystem::Screenshot(const std::string& path) {
  std::vector<std::uint32_t> pixels;
  int w = 0, h = 0;
  if (!Capture(pixels, w, h)) return false;
  if (!WritePng(path, w, h, pixels)) return false;
  Log::Info("screenshot " + path + " (" + std::to_string(w) + "x" + std::to_string(h) + ")");
  return true;
}

}  // namespace engine
