/*
 * Keeps a global list of enabled cameras and converts points between world, screen, viewport and
 * window space. Enabling a camera gives it a fresh serial and inserts it in draw order; disabling
 * or destroying it takes it out. The conversions read the transform and screen size on each call,
 * while BeginPass stores part of that view for drawing.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <utility>

#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
std::vector<Camera*>& Registry() {
  // A function-local static is built on first use, so it is ready even for a camera created during
  // static initialisation.
  static std::vector<Camera*> all;
  return all;
}
long long g_serial = 0;
}  // namespace

Camera::Camera(std::string id) : id_(std::move(id)) {}

Camera::~Camera() { Unregister(); }

Camera* Camera::Find(std::string_view id) {
  Camera* best = nullptr;
  // Among equal ids the highest serial wins: with serials 3 and 7 the second is returned, and once
  // it is disabled, the first is found again.
  for (Camera* c : Registry())
    if (c->id_ == id && (!best || c->enableSerial_ > best->enableSerial_)) best = c;
  return best;
}

const std::vector<Camera*>& Camera::AllCameras() { return Registry(); }

void Camera::id(std::string value) { id_ = std::move(value); }

void Camera::Register() {
  // The flag keeps a camera from being listed twice.
  if (registered_) return;
  registered_ = true;
  enableSerial_ = ++g_serial;
  auto& all = Registry();
  all.push_back(this);
  // Serials are unique, so cameras of equal depth still have a definite order.
  std::stable_sort(all.begin(), all.end(), [](const Camera* a, const Camera* b) {
    return a->depth != b->depth ? a->depth < b->depth : a->enableSerial_ < b->enableSerial_;
  });
}

void Camera::Unregister() {
  if (!registered_) return;
  registered_ = false;
  auto& all = Registry();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void Camera::OnEnable() { Register(); }
void Camera::OnDisable() { Unregister(); }

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }
float Camera::pixelsPerUnit() const {
  // The floor keeps the division below finite when the size is zero or negative.
  const float size = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
  return static_cast<float>(Screen::height()) / (2.0f * size);
}

// Offsets from the camera are scaled to pixels, then moved so that the camera sits at the screen's
// centre. At height 720 and size 5 the scale is 72, so a point one unit to the right lands 72
// pixels right of centre.
Vector3 Camera::WorldToScreenPoint(Vector3 w) const {
  const Vector3 cam = transform()->position();
  const float ppu = pixelsPerUnit();
  return {(w.x - cam.x) * ppu + static_cast<float>(Screen::width()) * 0.5f,
          (w.y - cam.y) * ppu + static_cast<float>(Screen::height()) * 0.5f, w.z - cam.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
  const Vector3 cam = transform()->position();
  const float ppu = pixelsPerUnit();
  return {(s.x - static_cast<float>(Screen::width()) * 0.5f) / ppu + cam.x,
          (s.y - static_cast<float>(Screen::height()) * 0.5f) / ppu + cam.y, cam.z + s.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  return {s.x / static_cast<float>(Screen::width()), s.y / static_cast<float>(Screen::height()), s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()), v.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 w) const { return ScreenToViewportPoint(WorldToScreenPoint(w)); }
Vector3 Camera::ViewportToWorldPoint(Vector3 v) const { return ScreenToWorldPoint(ViewportToScreenPoint(v)); }

Vector2 Camera::WindowToWorldPoint(Vector2 windowPixel) const {
  return ScreenToWorldPoint(Vector3(Screen::WindowToScreen(windowPixel)));
}

Vector2 Camera::WorldToWindowPoint(Vector3 world) const {
  return Screen::ScreenToWindow(WorldToScreenPoint(world));
}

Rect Camera::ViewRect() const {
  const Vector3 cam = transform()->position();
  const float h = orthographicSize * 2.0f;
  const float w = h * aspect();
  // The rectangle starts at its lower left corner, half the width and height away from the camera.
  return {cam.x - w * 0.5f, cam.y - h * 0.5f, w, h};
}

// Call this before WorldToTarget in each pass: that method uses the centre and half sizes stored
// here, so a later camera move doesn't shift points within the pass.
void Camera::BeginPass() {
  const Vector3 cam = transform()->position();
  viewCenter_ = {cam.x, cam.y};
  halfW_ = static_cast<float>(Screen::width()) * 0.5f;
  halfH_ = static_cast<float>(Screen::height()) * 0.5f;
  passView_ = ViewRect();
}

}  // namespace engine
