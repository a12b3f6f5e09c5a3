#pragma once
// Draws one sprite at its object's transform.
//
// The sprite's size in world units is its pixel size over its pixels per unit
// (drawMode Simple), or `size` (drawMode Sized: the sprite is stretched to it).
// The pivot sits at the object's position; flips mirror about the pivot.
// The colour tints the sprite (with alpha) and is multiplied by the material's
// "_Color"; the material's "_EffectAmount" fades towards the sprite's grey copy.
#include <string_view>

#include "engine/anim/AnimatedVisual.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Rect.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer, public IAnimatedVisual {
 public:
  enum class DrawMode { Simple, Sized };

  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string_view spriteName) { SetSprite(spriteName); }

  const Sprite* sprite() const { return sprite_; }
  void sprite(const Sprite* s) { sprite_ = s; }
  // Looks the sprite up in the library (the placeholder, with a log line, when missing).
  void SetSprite(std::string_view name);

  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  DrawMode drawMode = DrawMode::Simple;
  Vector2 size{1.0f, 1.0f};  // world units, for DrawMode::Sized

  // The world-space box of the drawn sprite (rotation included).
  Rect WorldBounds() const;

  void Submit(DrawList& list, const Camera* camera) override;

  // Animation clips drive the colour and the sprite frame.
  Color GetAnimatedColor() const override { return color; }
  void SetAnimatedColor(Color c) override { color = c; }
  void SetAnimatedSprite(std::string_view spriteName) override { SetSprite(spriteName); }

 private:
  // Corners in world space, counter-clockwise from the bottom-left of the unflipped sprite.
  void WorldCorners(Vector2 (&out)[4]) const;
  const Sprite* sprite_ = nullptr;
};

}  // namespace engine
