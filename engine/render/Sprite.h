#pragma once
// A sprite: a region of a texture with a size in world units and a pivot.
#include <string>

#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

struct Sprite {
  std::string name;
  TextureId texture = kNoTexture;
  int width = 0;   // pixels
  int height = 0;
  float pixelsPerUnit = 100.0f;
  Vector2 pivot{0.5f, 0.5f};  // fraction of the size, from the bottom-left corner
  // Normalised texture coordinates of the colour region (u0,v0 top-left) and of its grey copy.
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  float gu0 = 0, gv0 = 0, gu1 = 0, gv1 = 0;
  bool placeholder = false;  // stands in for a missing name

  // Size in world units.
  Vector2 worldSize() const { return {static_cast<float>(width) / pixelsPerUnit, static_cast<float>(height) / pixelsPerUnit}; }
};

}  // namespace engine
