#pragma once
// A run of text at its object's position: in the world (through the cameras,
// fontSize in world units) or on the screen (screenSpace: the object's x-y is
// a screen point, fontSize in logical pixels). `anchor` picks the point of the
// text's box that sits at the position (0,0 bottom-left .. 1,1 top-right).
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

namespace engine {

class TextRenderer : public Renderer {
 public:
  TextRenderer() = default;
  explicit TextRenderer(std::string value, bool inScreenSpace = false) : text(std::move(value)) {
    screenSpace_ = inScreenSpace;
  }

  std::string text;
  FontFace face = FontFace::Regular;
  float fontSize = 0.5f;
  Color color = Color::white();
  Vector2 anchor{0.5f, 0.5f};
  void screenSpace(bool on) { screenSpace_ = on; }
  bool screenSpace() const { return Renderer::screenSpace(); }

  void Submit(DrawList& list, const Camera* camera) override;
};

}  // namespace engine
