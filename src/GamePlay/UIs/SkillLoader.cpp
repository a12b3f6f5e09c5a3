/*
 * Select spends charges and IEReload, an endless routine, refills them while quantity is below
 * max. Both go through Quantity(int), which keeps the text and the grey icon in step with the
 * count.
 */
#include "GamePlay/UIs/SkillLoader.h"

#include <engine/core/Time.h>
#include <engine/scene/GameObject.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Label.h>

void SkillLoader::Setup(const std::string& skillIcon, int maxCharges, float reloadTime) {
  timeLoad = reloadTime;
  max = maxCharges;
  Quantity(max);
  if (icon) icon->sprite(skillIcon);
  if (iconGray) iconGray->sprite(skillIcon);
  if (loader) loader->fillAmount(0.0f);
  if (engine::GameObject* q = quantityObj.get()) q->SetActive(max > 1);
  // Ends the reload loop of an earlier Setup; two loops side by side would each add charges.
  StopAllRoutines();
  StartRoutine(IEReload());
}

void SkillLoader::Quantity(int value) {
  quantity = value;
  if (quantityText) quantityText->text(std::to_string(value));
  if (iconGray) iconGray->gameObject()->SetActive(value == 0);
}

void SkillLoader::Select() {
  // An unset condition counts as not met.
  if (quantity <= 0 || !condition || !condition()) return;
  if (onAction) onAction();
  Quantity(quantity - 1);
}

engine::Routine SkillLoader::IEReload() {
  for (;;) {
    co_await engine::Wait::Until([this] { return quantity < max; });
    float t = 0.0f;
    for (;;) {
      if (t >= timeLoad) break;
      t += engine::Time::deltaTime();
      // Counts down: with timeLoad 4 and t 1 the fill is 0.75.
      if (loader) loader->fillAmount(timeLoad > 0.0f ? 1.0f - t / timeLoad : 0.0f);
      co_await engine::Wait::NextFrame();
    }
    if (engine::GameObject* l = loadedObj.get()) l->SetActive(true);
    Quantity(quantity + 1);
  }
}
