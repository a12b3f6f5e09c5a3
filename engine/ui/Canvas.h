#pragma once
// Canvases: the roots of UI trees, how they sit on the screen, and how they sort.
//
// A root canvas (no enabled canvas above it) covers the screen. Its rect is the
// screen size divided by the scale factor, in canvas units:
//   ConstantPixelSize     scaleFactor screen points per canvas unit
//   ScaleWithScreenSize   the reference resolution scaled to the screen: by screenMatchMode,
//                         blending width and height matching by matchWidthOrHeight (0 width,
//                         1 height), or Expand (the whole reference area always shows: the
//                         smaller of the two ratios) or Shrink (the larger)
// ScreenSpaceOverlay puts canvas units on screen points; ScreenSpaceCamera puts
// the canvas in the plane of a camera (by id), so that world positions of UI
// elements are world units of that camera (drag distances in world units).
//
// Sorting: canvases draw in order of (sortingLayer, sortingOrder), later ones on
// top; within a canvas the hierarchy order (depth first, sibling index) is the
// draw order. A nested canvas with overrideSorting draws its subtree in its own
// place in that order (an element lifted above an overlay); one without it draws
// with its parent.
//
// Pointer hits: a graphic can be hit only when its nearest canvas has an enabled
// GraphicRaycaster (so a lifted element needs its own raycaster).
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class Canvas : public Component {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  std::string cameraId = "ui";
  int sortingLayer = 0;
  int sortingOrder = 0;
  bool overrideSorting = false;
  bool pixelPerfect = false;  // kept for the scene data; positions are not snapped

  ScaleMode scaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1.0f;
  Vector2 referenceResolution{1280.0f, 720.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.0f;
  float referencePixelsPerUnit = 100.0f;

  ~Canvas() override;

  bool isRootCanvas() const;
  Canvas* rootCanvas();
  // The canvas whose sorting this one draws with: itself when root or overriding, else its parent's.
  Canvas* sortingCanvas();
  // Screen points per canvas unit (the root's).
  float effectiveScale();
  RectTransform* rectTransform() { return EnsureRect(gameObject()); }

  // Root canvases only: sizes and places the root for a screen of that size (screen points).
  // `camCenter` and `camOrthoSize` describe the camera of a ScreenSpaceCamera canvas.
  void UpdateRoot(Vector2 screenSize, bool haveCamera, Vector2 camCenter, float camOrthoSize);

  // World <-> screen points through this canvas's root (as placed by the last UpdateRoot).
  Vector2 WorldToScreen(Vector3 world);
  Vector3 ScreenToWorld(Vector2 screen);
  // World units per screen point.
  float worldPerScreen();

  // Enabled canvases, in the order they were enabled (null slots while a pass runs).
  static const std::vector<Canvas*>& All();

  void OnEnable() override;
  void OnDisable() override;

 private:
  float scale_ = 1.0f;
  float worldPerScreen_ = 1.0f;
  Vector2 worldOrigin_{};  // world point of screen (0, 0)
  bool registered_ = false;
};

// Alpha and interaction of a whole subtree.
class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

// Makes the graphics of its canvas hittable by the pointer.
class GraphicRaycaster : public Component {};

// Clips the drawing of its subtree to its rect, and pointer hits with it.
class RectMask2D : public Component {};

// The combined state of the canvas groups above an object (the object's own included).
struct GroupState {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};
GroupState GroupStateOf(GameObject* object);

}  // namespace engine::ui
