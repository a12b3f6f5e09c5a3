#pragma once
// The UI's place in the frame.
//
//   BeginFrame  root canvases follow the screen, layout, then this frame's
//               pointer samples are routed (press, release, click, drag)
//   Animate     layout again, so that what scripts changed this frame is laid
//               out by the end of the frame
//   drawing     the render system's screen-space pass calls DrawInto (see
//               UiRender.cpp), after the world: every canvas in sort order
//
// Pointer samples come from `pointerSource` (the app wires engine/input to it;
// tests push samples with Inject). Text typed while an InputField has focus
// comes through TextInput / Backspace / Submit.
// Once warm, a frame allocates nothing: buffers are reused and labels lay out
// only when they change.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/System.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiMesh.h"

namespace engine {
class DrawList;
class RenderSystem;
}  // namespace engine

namespace engine::ui {

class UiSystem : public EngineSystem {
 public:
  UiSystem();
  ~UiSystem() override;

  // The logical screen in screen points; follows engine Screen when `followScreen`.
  Vector2 screenSize{1280.0f, 720.0f};
  bool followScreen = true;

  // Fills this frame's pointer samples (cleared before the call).
  std::function<void(std::vector<PointerSample>&)> pointerSource;
  // Resolves a camera id for ScreenSpaceCamera canvases: its centre and orthographic size.
  // Unset, the scene's camera of that id (Camera::Find) answers.
  std::function<bool(const std::string& id, Vector2& center, float& orthoSize)> cameraLookup;

  // Queues a sample for the next BeginFrame (tests).
  void Inject(PointerSample s) { injected_.push_back(s); }
  void TextInput(std::string_view utf8);
  void Backspace();
  void Submit();

  EventSystem& events() { return events_; }
  const UiFrame& frame() const { return frame_; }
  const UiMesh& mesh() const { return mesh_; }

  // Root canvases follow the screen, and every tree is laid out.
  void UpdateLayout();
  // Rebuilds the frame view and this frame's geometry.
  void BuildMesh();
  // BuildMesh, then the geometry into the render system's screen-space list.
  void DrawInto(DrawList& list);
  // Subscribes DrawInto to the render system's screen-space pass.
  void AttachTo(RenderSystem& render);
  // Wires pointerSource to engine/input (touches, and the mouse as pointer -1).
  void UseEngineInput();

  void BeginFrame() override;
  void Animate(float deltaTime, float unscaledDeltaTime) override;
  void OnSceneUnloaded(const std::string&) override { events_.CancelAll(); }

 private:
  EventSystem events_;
  UiFrame frame_;
  UiMesh mesh_;
  std::vector<PointerSample> samples_;
  std::vector<PointerSample> injected_;
  RenderSystem* render_ = nullptr;
  std::uint64_t overlayId_ = 0;
  bool textInputOn_ = false;
};

}  // namespace engine::ui
