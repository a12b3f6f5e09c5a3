/*
 * One endless routine moves a material value by unscaled frame time, then rests before the next
 * pass.
 */
#include "GameMenu/Others/VantexNet.h"

#include <engine/core/Random.h>
#include <engine/core/Time.h>
#include <engine/math/Mathf.h>

engine::Routine VantexNet::IESweep() {
  for (;;) {
    float p = range.x;
    while (p < range.y) {
      // MoveTowards never overshoots, so range.y itself is drawn before the loop ends.
      p = engine::Mathf::MoveTowards(p, range.y, speed * engine::Time::unscaledDeltaTime());
      if (imageMaterial) imageMaterial->SetFloat("_OY", p);
      co_await engine::Wait::NextFrame();
    }
    co_await engine::Wait::RealSeconds(engine::Random::Range(timeLoop.x, timeLoop.y));
  }
}
