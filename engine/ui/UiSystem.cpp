/*
 * Runs the UI's frame by tying layout, the frame view, pointer events and the mesh together.
 * Layout has to come before collecting, and collecting before events or drawing, because both of
 * those work from the same frame_. That view is rebuilt for input and again for drawing, while the
 * sample and mesh buffers are cleared and refilled.
 */
#include "engine/ui/UiSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"

namespace engine::ui {

UiSystem::UiSystem() {
  // The event system keeps a pointer to this object's own frame_, so it sees each rebuild without
  // being told, and the UiSystem must not be moved or copied.
  events_.frame_ = &frame_;
  samples_.reserve(16);
  injected_.reserve(16);
}

UiSystem::~UiSystem() = default;

namespace {

// A camera canvas's camera by id among the scene's cameras.
bool FindCamera(const std::string& id, Vector2& center, float& orthoSize) {
  const Camera* cam = Camera::Find(id);
  if (!cam) return false;
  const Vector3 p = cam->transform()->position();
  center = {p.x, p.y};
  orthoSize = cam->orthographicSize;
  return true;
}

}  // namespace

void UiSystem::UpdateLayout() {
  if (followScreen) screenSize = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  for (Canvas* c : Canvas::All()) {
    if (!c || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
    Vector2 center;
    float ortho = 5.0f;
    // True only when the canvas is in camera mode and the lookup succeeded; UpdateRoot is told
    // false for a missing camera. A set cameraLookup replaces the scene search entirely, even when
    // it finds nothing.
    const bool cam = c->renderMode == Canvas::RenderMode::ScreenSpaceCamera &&
                     (cameraLookup ? cameraLookup(c->cameraId, center, ortho) : FindCamera(c->cameraId, center, ortho));
    c->UpdateRoot(screenSize, cam, center, ortho);
    RunLayout(c->rectTransform());
  }
}

void UiSystem::BeginFrame() {
  UpdateLayout();
  frame_.Collect(screenSize);
  samples_.clear();
  if (pointerSource) pointerSource(samples_);
  for (const PointerSample& s : injected_) samples_.push_back(s);
  // Cleared before processing, so each injected sample is delivered once, and one injected by an
  // event handler waits for the next frame.
  injected_.clear();
  events_.Process(samples_);
}

void UiSystem::Animate(float, float) { UpdateLayout(); }

void UiSystem::TextInput(std::string_view utf8) {
  if (InputField* f = InputField::Focused()) f->Insert(utf8);
}
void UiSystem::Backspace() {
  if (InputField* f = InputField::Focused()) f->Backspace();
}
void UiSystem::Submit() {
  if (InputField* f = InputField::Focused()) f->Submit();
}

void UiSystem::BuildMesh() {
  // Scripts may have changed the hierarchy since BeginFrame, and entries hold raw pointers to
  // graphics and canvases, so the input-time view is not reused.
  frame_.Collect(screenSize);
  mesh_.Clear();
  DrawContext ctx;
  ctx.screenHeight = screenSize.y;
  ctx.white = &SpriteLibrary::Instance().White();
  const auto& entries = frame_.entries();
  for (const UiGroup& g : frame_.groups()) {
    mesh_.SetSort(g.sortingLayer, g.sortingOrder);
    for (std::size_t i = g.begin; i < g.end; ++i) {
      const UiEntry& e = entries[i];
      // Scale and origin come from the entry's root canvas, set anew per entry because
      // neighbouring entries can belong to different roots.
      Canvas* root = e.canvas->rootCanvas();
      ctx.worldPerScreen = root->worldPerScreen();
      const Vector3 o = root->ScreenToWorld({0, 0});
      ctx.worldOrigin = {o.x, o.y};
      ctx.canvasScale = root->effectiveScale();
      ctx.alpha = e.group.alpha;
      mesh_.SetClip(e.clipped ? &e.clip : nullptr);
      e.graphic->Populate(mesh_, ctx);
    }
  }
  mesh_.SetClip(nullptr);
}

}  // namespace engine::ui
