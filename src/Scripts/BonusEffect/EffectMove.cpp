#include "Scripts/BonusEffect/EffectMove.h"

#include <algorithm>

#include <engine/core/Time.h>

#include "Scripts/Others/Bezier.h"

namespace BE {

namespace {
float FrameTime() { return std::max(engine::Time::unscaledDeltaTime(), EffectMove::kMinFrameTime); }
}  // namespace

void EffectMove::OnCreate() {
  sprite_ = GetComponent<engine::SpriteRenderer>();
  controls_.reserve(3);
}

void EffectMove::Move(engine::Vector3 positionMediate, engine::Transform* end, float speed) {
  if (!end) {
    gameObject()->SetActive(false);
    return;
  }
  StartRoutine(Fly(positionMediate, engine::Ref<engine::GameObject>(end->gameObject()), speed));
}

engine::Routine EffectMove::Fly(engine::Vector3 mediate, engine::Ref<engine::GameObject> target, float speed) {
  controls_.clear();
  controls_.push_back(transform()->position());
  controls_.push_back(mediate);
  controls_.push_back(target->transform().position());
  // The step follows the frame time at launch, so the curve takes about 1 / speed seconds.
  points_ = Bezier::GetBezier(controls_, speed * FrameTime());

  float alpha = 0.5f;
  const float alphaStep = points_.empty() ? 0.0f : 1.0f / static_cast<float>(points_.size());
  for (const engine::Vector3& point : points_) {
    if (sprite_) sprite_->color = engine::Color{1.0f, 1.0f, 1.0f, alpha};
    alpha += alphaStep;
    transform()->position(point);
    co_await engine::Wait::NextFrame();
  }
  // The arrival test follows the step, so a seed that reaches a counter that
  // keeps moving (a scrolling list) lands there instead of trailing it forever.
  for (;;) {
    if (!target) break;  // the counter is gone: the seed ends without its arrival action
    const engine::Vector3 goal = target->transform().position();
    const engine::Vector3 here =
        engine::Vector3::MoveTowards(transform()->position(), goal, speed * 5.0f * FrameTime());
    transform()->position(here);
    if ((goal - here).sqrMagnitude() < kArrivedSqr) {
      if (onEnd) onEnd();
      break;
    }
    co_await engine::Wait::NextFrame();
  }
  gameObject()->SetActive(false);
}

}  // namespace BE
