/*
 * Grants immortality to heroes inside a trigger for a limited time. Action sizes the circle and
 * starts a routine that drains the loader each frame and then deactivates the object.
 */
#include "GamePlay/Weapons/ImmortalCircle.h"

#include <engine/core/Time.h>
#include <engine/physics/Collider2D.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/Hero_Immortal.h"
#include "GamePlay/Others/LoaderArc.h"

void ImmortalCircle::Action(float range, float time) {
  transform()->localScale({range, range, range});
  if (loader) loader->fillAmount(0.0f);
  StartRoutine(IEAction(time));
}

engine::Routine ImmortalCircle::IEAction(float time) {
  float t = time;
  // A time of zero or less skips the loop, which also keeps t / time from dividing by zero. With
  // time 5 and t at 3, the loader shows 0.6.
  while (t > 0.0f) {
    if (loader) loader->fillAmount(t / time);
    t -= engine::Time::deltaTime();
    co_await engine::Wait::NextFrame();
  }
  gameObject()->SetActive(false);
}

// No layer test is made; carrying a Hero_Immortal is what singles out a hero.
void ImmortalCircle::OnTriggerEnter2D(engine::Collider2D& other) {
  if (auto* immortal = other.gameObject()->GetComponent<Hero_Immortal>()) immortal->Immortal(true);
}

void ImmortalCircle::OnTriggerExit2D(engine::Collider2D& other) {
  if (auto* immortal = other.gameObject()->GetComponent<Hero_Immortal>()) immortal->Immortal(false);
}
