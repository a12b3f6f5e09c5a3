#pragma once
// The render system: at the frame's render step it draws every enabled
// renderer through every enabled camera, then the screen-space pass.
//
//   windowed  an SDL window (Window.h) with its renderer; presents each frame
//   headless  a null renderer: nothing is drawn, nothing is paid; Capture and
//             Screenshot still render the current view off-screen
//
// Per camera (in depth order): clear to its background (ClearFlags::SolidColor),
// every registered renderer whose object's layer is in the camera's culling
// mask submits its geometry, the pass is sorted (sorting layer, order in layer,
// submission) and drawn in batches: one SDL_RenderGeometry call per run of
// items that share a texture and blend mode. Then the screen-space pass:
// screen-space renderers and the `overlay` listeners (the UI toolkit) add
// geometry in target pixels, sorted and batched the same way. On SDL's
// software renderer the device composes the view on the CPU instead and hands
// it over once, at the end (RenderDevice.h).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Window.h"
#include "engine/scene/System.h"

struct SDL_Texture;

namespace engine {

class Camera;

struct RenderOptions {
  bool headless = true;
  WindowOptions window;  // logical resolution and, when windowed, the window
};

struct RenderStats {
  int passes = 0;
  int items = 0;
  int drawCalls = 0;  // see RenderDevice's counters
  int sdlCalls = 0;
  int triangles = 0;
};

class RenderSystem : public EngineSystem {
 public:
  explicit RenderSystem(RenderOptions options = {});
  ~RenderSystem() override;

  // Null when headless or when the window could not open (then the system runs headless).
  Window* window() const { return window_.get(); }
  bool windowed() const { return window_ != nullptr; }

  void Render() override;

  // Draws the window's picture at a fraction (0.25..1) of the logical
  // resolution and stretches it to the window: the graphics quality levels.
  // Screen sizes, cameras and input keep the logical resolution. Screenshots
  // and headless runs always draw at full resolution.
  void SetRenderScale(float scale);
  float renderScale() const { return renderScale_; }

  // Draws the current view into `device` (any device: tests pass a NullRenderDevice to count batches).
  void DrawTo(RenderDevice& device);
  // Renders the current view off-screen at the logical resolution into ARGB pixels.
  bool Capture(std::vector<std::uint32_t>& argb, int& width, int& height);
  // Capture, written as a PNG.
  bool Screenshot(const std::string& path);

  // Screen-space listeners, called in each frame's screen pass (target pixels).
  Event<DrawList&> overlay;

  // What the last DrawTo drew.
  const RenderStats& stats() const { return stats_; }
  // The last pass's list (tests read its batches and item order).
  const DrawList& lastPass() const { return list_; }

 private:
  void Pass(RenderDevice& device, const Camera* camera);
  // Draws into the scaled target and stretches it to the window; false when the renderer cannot.
  bool RenderScaled();
  RenderOptions options_;
  float renderScale_ = 1.0f;
  SDL_Texture* scaledTarget_ = nullptr;
  int scaledW_ = 0;
  int scaledH_ = 0;
  std::unique_ptr<Window> window_;
  std::unique_ptr<SdlRenderDevice> windowDevice_;
  DrawList list_;
  std::vector<Camera*> cameras_;
  RenderStats stats_;
};

}  // namespace engine
