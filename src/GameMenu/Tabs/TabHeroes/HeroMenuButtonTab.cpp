/*
 * Switches a tab button's look; an unset sprite holder or caption is skipped.
 */
#include "GameMenu/Tabs/TabHeroes/HeroMenuButtonTab.h"

#include "Scripts/Others/ImageUI.h"

void HeroMenuButtonTab::Activate(bool value) {
  if (imageUI) imageUI->SetIndex(value ? 1 : 0);
  if (text) text->color(value ? engine::Color{1, 1, 1, 1} : engine::Color{0.5f, 0.5f, 0.5f, 1});
}
