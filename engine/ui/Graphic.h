#pragma once
// Things a canvas draws: the Graphic base (colour, pointer hits, per-instance
// material values) and Image (a sprite, plain or filled).
//
// Colour: the drawn colour is color() times the tint a Selectable sets (its
// colour block) times the alpha of the canvas groups above.
//
// Material values are per graphic (a private material each):
//   "_EffectAmount"  0..1, blends in the sprite's grey copy (0 colour, 1 grey)
//   "_OY"            added to the vertical texture offset (scrolling backdrops)
// and textureOffset, the main texture offset: the sprite repeats across the
// element, shifted by the offset (fractions of the sprite).
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimatedVisual.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace engine {
struct Sprite;
}

namespace engine::ui {

class Canvas;

// How one canvas maps world points to target pixels, and what the groups above give.
struct DrawContext {
  float screenHeight = 720.0f;
  float worldPerScreen = 1.0f;
  Vector2 worldOrigin{};
  float canvasScale = 1.0f;  // screen points per canvas unit
  float alpha = 1.0f;        // canvas groups
  const Sprite* white = nullptr;

  Vector2 ToTarget(Vector3 world) const {
    const float sx = (world.x - worldOrigin.x) / worldPerScreen;
    const float sy = (world.y - worldOrigin.y) / worldPerScreen;
    return {sx, screenHeight - sy};
  }
};

// Clips animate a graphic's colour and alpha (and an image's sprite) like a sprite renderer's.
class Graphic : public Component, public IAnimatedVisual {
 public:
  Color GetAnimatedColor() const override { return color_; }
  void SetAnimatedColor(Color c) override { color(c); }
  void SetAnimatedSprite(std::string_view) override {}

  Color color() const { return color_; }
  void color(Color c);
  bool raycastTarget = true;

  // The colour a Selectable multiplies in (its colour block).
  void tint(Color c) { tint_ = c; }
  Color tint() const { return tint_; }

  void SetMaterialFloat(std::string_view name, float value);
  float GetMaterialFloat(std::string_view name, float fallback = 0.0f) const;
  Vector2 textureOffset() const { return textureOffset_; }
  void textureOffset(Vector2 v) { textureOffset_ = v; }
  float effectAmount() const { return effect_; }

  RectTransform* rectTransform() { return EnsureRect(gameObject()); }

  // Appends this graphic's geometry.
  virtual void Populate(UiMesh& mesh, const DrawContext& ctx) = 0;
  // Whether a point in the element's local space hits it (default: inside its rect).
  virtual bool HitLocal(Vector2 local);

  // The final colour of the geometry.
  Color DrawColor(const DrawContext& ctx) const;

  void OnCreate() override { EnsureRect(gameObject()); }

 protected:
  virtual void OnColorChanged() {}
  Color color_ = Color::white();
  Color tint_ = Color::white();
  float effect_ = 0.0f;
  float offsetY_ = 0.0f;  // "_OY"
  Vector2 textureOffset_{};
  std::vector<std::pair<std::string, float>> floats_;
};

class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
  // Radial360 0 bottom, 1 right, 2 top, 3 left.

  // A sprite of the sprite library by name (a missing one shows the library's placeholder).
  void sprite(std::string_view name);
  void sprite(const Sprite* s) { sprite_ = s; }
  const Sprite* sprite() const { return sprite_; }

  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;
  float fillAmount() const { return fill_; }
  void fillAmount(float v);

  // Sizes the element to the sprite's pixels at the canvas's reference pixels per unit.
  void SetNativeSize();

  void Populate(UiMesh& mesh, const DrawContext& ctx) override;
  void SetAnimatedSprite(std::string_view name) override { sprite(name); }

 private:
  // Adds a convex polygon given in local points with their fractions of the drawn rect.
  void Emit(UiMesh& mesh, const DrawContext& ctx, const Vector2* local, const Vector2* frac, int n, UiColor32 col,
            UiColor32 grey, Vector2 uvMin, Vector2 uvMax, Vector2 guvMin, Vector2 guvMax);
  const Sprite* sprite_ = nullptr;
  float fill_ = 1.0f;
};

}  // namespace engine::ui
