#include "GamePlay/Boards/Spin.h"

#include <cmath>
#include <cstdlib>

#include <engine/anim/Animator.h>
#include <engine/core/Time.h>
#include <engine/scene/Transform.h>

namespace {

constexpr int kSpeedUpSteps = 50;     // s from 0 to 1 by 0.02
constexpr int kSlowDownSteps = 200;   // s from 1 to 0 by 0.005
// The sum of s over the slow-down frames: 0.995 + 0.990 + ... + 0.005 + 0.
constexpr double kSlowDownSum = 99.5;

int WholeDegrees(double value) {
  int d = static_cast<int>(std::trunc(value)) % 360;
  if (d < 0) d += 360;
  return d;
}

}  // namespace

void Spin::OnDisable() { spining_ = false; }

void Spin::PlayLogo(const char* state) {
  if (logoAnim && logoAnim->HasState(state)) logoAnim->Play(state);
}

void Spin::Action(float target) { StartRoutine(IEAction(target)); }

int Spin::PointerAngle() const {
  if (!pointer) return 0;
  return WholeDegrees(std::round(pointer->localEulerAngles().z));
}

void Spin::SetAngle(double value) {
  const int d = WholeDegrees(value);
  if (pointer) pointer->localEulerAngles({0.0f, 0.0f, static_cast<float>(d)});
  onSpin.Invoke(static_cast<float>(d));
}

engine::Routine Spin::IEAction(float target) {
  spining_ = true;
  angle = target;
  co_await engine::Wait::RealSeconds(0.5f);
  PlayLogo("run");
  const double step = static_cast<double>(speed) * 20.0;
  const double dir = direction < 0 ? -1.0 : 1.0;
  // In double with s from whole step counts: the slow-down then sums to
  // exactly its planned length and the pointer lands on the target's degree.
  double a = PointerAngle();
  for (int k = 1; k <= kSpeedUpSteps; ++k) {
    const double s = static_cast<double>(k) / kSpeedUpSteps;
    a += step * s * dir;
    SetAngle(a);
    co_await engine::Wait::NextFrame();
  }
  for (double t = 0.0; t < static_cast<double>(timeLife); t += static_cast<double>(engine::Time::unscaledDeltaTime())) {
    a += step * dir;
    SetAngle(a);
    co_await engine::Wait::NextFrame();
  }
  const double start = static_cast<double>(target) - step * dir * kSlowDownSum;
  double q = PointerAngle();
  while (std::abs(static_cast<int>(std::trunc(q - start)) % 360) > 2.0 * step) {
    q += step * dir;
    SetAngle(q);
    co_await engine::Wait::NextFrame();
  }
  // Integer numerators keep the sum exact: sum over k of (200 - k) / 200 = 99.5.
  double travelled = 0.0;
  for (int k = 1; k <= kSlowDownSteps; ++k) {
    travelled += static_cast<double>(kSlowDownSteps - k);
    SetAngle(start + step * dir * (travelled / kSlowDownSteps));
    if (k < kSlowDownSteps) co_await engine::Wait::NextFrame();
  }
  PlayLogo("idle");
  spining_ = false;
}

void Spin::Skip() {
  if (pointer) pointer->localEulerAngles({0.0f, 0.0f, angle});
  PlayLogo("idle");
  spining_ = false;
  onSpin.Invoke(angle);
  StopAllRoutines();
}
