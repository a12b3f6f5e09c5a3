/*
 * Eases the sprite to a fifth of its opacity on a trigger entry and back to full on an exit,
 * through one routine at a time.
 */
#include "GamePlay/Maps/BigObject.h"

#include <engine/core/Time.h>
#include <engine/math/Mathf.h>
#include <engine/render/SpriteRenderer.h>
#include <engine/scene/GameObject.h>

void BigObject::OnCreate() { ren = GetComponent<engine::SpriteRenderer>(); }

void BigObject::OnTriggerEnter2D(engine::Collider2D&) { Fade({1, 1, 1, 0.2f}); }
void BigObject::OnTriggerExit2D(engine::Collider2D&) { Fade({1, 1, 1, 1}); }

void BigObject::Fade(engine::Color target) {
  if (!ren) return;
  if (!gameObject()->activeInHierarchy()) {
    ren->color = target;
    return;
  }
  // Two fades left running would pull the colour toward different targets.
  StopRoutine(fade_);
  fade_ = StartRoutine(IEFade(target));
}

engine::Routine BigObject::IEFade(engine::Color target) {
  for (;;) {
    engine::Color& c = ren->color;
    const float dr = target.r - c.r, dg = target.g - c.g, db = target.b - c.b, da = target.a - c.a;
    if (dr * dr + dg * dg + db * db + da * da < 1e-10f) co_return;
    // A 0.02 s frame covers a tenth of the remaining difference, so the fade slows as it nears the
    // target and needs the tolerance above to end.
    const float f = engine::Mathf::Clamp01(5.0f * engine::Time::deltaTime());
    c = {c.r + dr * f, c.g + dg * f, c.b + db * f, c.a + da * f};
    co_await engine::Wait::NextFrame();
  }
}
