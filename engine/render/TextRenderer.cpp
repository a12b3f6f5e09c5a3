/*
 * Places a string in render-target coordinates and hands it to a font of the matching pixel size,
 * skipping camera text whose measured box lies wholly off the screen.
 */
#include "engine/render/TextRenderer.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"

namespace engine {

void TextRenderer::Submit(DrawList& list, const Camera* camera) {
  if (text.empty()) return;
  const Vector3 pos = transform()->position();
  Vector2 target;
  float pixels;
  if (camera) {
    target = camera->WorldToTarget(pos);
    pixels = fontSize * camera->pixelsPerUnit();
  } else {
    target = Screen::ScreenToTarget(pos);
    pixels = fontSize;
  }
  Font* font = Font::Get(face, static_cast<int>(std::lround(pixels)));
  if (!font) return;
  const Vector2 size = font->Measure(text);
  // The anchor's y counts upwards but target y runs down, hence 1 - anchor.y: for text 40 high at
  // y 100, anchor.y 1 puts the top at 100 and 0 puts it at 60.
  const Vector2 topLeft{target.x - size.x * anchor.x, target.y - size.y * (1.0f - anchor.y)};
  if (camera && (topLeft.x > static_cast<float>(Screen::width()) || topLeft.y > static_cast<float>(Screen::height()) ||
                 topLeft.x + size.x < 0.0f || topLeft.y + size.y < 0.0f))
    return;
  font->Draw(list, text, topLeft, color, sortingLayer, sortingOrder, this);
}

}  // namespace engine
