#include "GamePlay/Others/LoaderArc.h"

#include <algorithm>
#include <cmath>

#include <engine/render/LineRenderer.h>
#include <engine/scene/GameObject.h>

void LoaderArc::OnCreate() {
  line_ = GetComponent<engine::LineRenderer>();
  if (line_) line_->useWorldSpace = false;
  fillAmount(fill_);
}

void LoaderArc::fillAmount(float value) {
  fill_ = std::clamp(value, 0.0f, 1.0f);
  if (!line_) return;
  const int n = static_cast<int>(std::ceil(fill_ * kSegments));
  // The point list keeps its memory when it shrinks: no allocation after the first full ring.
  line_->positionCount(n > 0 ? n + 1 : 0);
  const float sweep = fill_ * 6.2831853f;
  for (int i = 0; i <= n && n > 0; ++i) {
    const float a = 1.5707963f - sweep * static_cast<float>(i) / static_cast<float>(n);
    line_->SetPosition(i, {radius * std::cos(a), radius * std::sin(a), 0.0f});
  }
}
