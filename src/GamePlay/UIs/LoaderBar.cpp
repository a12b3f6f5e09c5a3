#include "GamePlay/UIs/LoaderBar.h"

#include <algorithm>

#include <engine/render/SpriteRenderer.h>
#include <engine/scene/GameObject.h>

void LoaderBar::OnCreate() { fillAmount(amount_); }

void LoaderBar::fillAmount(float value) {
  amount_ = std::clamp(value, 0.0f, 1.0f);
  if (!fill) return;
  const float w = width * amount_;
  fill->drawMode = engine::SpriteRenderer::DrawMode::Sized;
  fill->size = {w, height};
  fill->enabled(w > 0.0f);
  // The sprite's pivot is its centre: keep its left edge at the bar's left end.
  fill->transform()->localPosition({(w - width) / 2.0f, 0.0f, 0.0f});
}

engine::Color LoaderBar::color() const { return fill ? fill->color : engine::Color::white(); }

void LoaderBar::color(engine::Color value) {
  if (fill) fill->color = value;
}
