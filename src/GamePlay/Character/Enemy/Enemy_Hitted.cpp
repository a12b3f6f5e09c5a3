/*
 * Subscribes to the damage receiver on the same object and tints the listed sprites red on each
 * hit. A hit moves lightUntil_ forward, and LightOut compares that end with the clock to either
 * wait again or turn the sprites white.
 */
#include "GamePlay/Character/Enemy/Enemy_Hitted.h"

#include <engine/core/Time.h>
#include <engine/render/SpriteRenderer.h>

#include "GamePlay/Character/Base_TakeDamage.h"

namespace {
const std::string kResetLight = "ResetLight";
}  // namespace

void Enemy_Hitted::OnCreate() {
  if (auto* receiver = GetComponent<Base_TakeDamage>()) receiver->onHitted.Add([this] { OnHitted(); });
}

void Enemy_Hitted::OnHitted() {
  for (auto* e : elements) e->color = engine::Color{1, 0, 0, 1};
  lightUntil_ = engine::Time::timeAsDouble() + 0.1;
  if (!IsInvoking(kResetLight)) Invoke(kResetLight, 0.1f, [this] { LightOut(); });
}

void Enemy_Hitted::LightOut() {
  // Within the delayed calls' own tolerance of the end, as a call due then would run now.
  const double left = lightUntil_ - engine::Time::timeAsDouble();
  // With hits at 0 and 0.06 s, the call at 0.1 s finds 0.06 s left and waits that long again.
  if (left > 1e-7) {
    Invoke(kResetLight, static_cast<float>(left), [this] { LightOut(); });
    return;
  }
  ResetLight();
}

void Enemy_Hitted::ResetLight() {
  for (auto* e : elements) e->color = engine::Color{1, 1, 1, 1};
}
