/*
 * ActiveOnly and SetLayer narrow the interface to one element; ActiveAll and RemoveLayer open it
 * again. Nothing is remembered between the calls: buttons and components are looked up anew, so
 * ActiveAll also enables buttons that were off before ActiveOnly.
 */
#include "Scripts/Others/UIActivateTutorial.h"

#include <engine/scene/Engine.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/ScrollView.h>

void UIActivateTutorial::ActiveOnly(engine::ui::Button* button) {
  for (engine::ui::Button* b : engine::Engine::Current().FindObjectsOfType<engine::ui::Button>(true)) {
    // Full white as the disabled tint keeps the button's normal look; ActiveAll does not put the
    // former colour back.
    b->colors.disabledColor = engine::Color(1, 1, 1, 1);
    // A null button matches nothing, so it disables them all.
    b->interactable(button && b->gameObject() == button->gameObject());
  }
}

void UIActivateTutorial::ActiveAll() {
  for (engine::ui::Button* b : engine::Engine::Current().FindObjectsOfType<engine::ui::Button>(true))
    b->interactable(true);
}

void UIActivateTutorial::SetLayer(engine::GameObject* ui, int layer) {
  // A world object drawn by a camera (the stage's stick) draws under every
  // canvas and above the tutorial's dim by its own sorting: nothing to lift.
  if (!ui || !ui->GetComponent<engine::ui::RectTransform>()) return;
  // An element that already has a canvas keeps it with its own order, and only its scroll view is
  // stopped.
  if (!ui->GetComponent<engine::ui::Canvas>()) {
    auto* canvas = ui->AddComponent<engine::ui::Canvas>();
    canvas->pixelPerfect = false;
    canvas->overrideSorting = true;
    canvas->sortingOrder = layer;
    ui->AddComponent<engine::ui::GraphicRaycaster>();
  }
  if (auto* scroll = ui->GetComponentInParent<engine::ui::ScrollView>()) scroll->enabled(false);
}

void UIActivateTutorial::RemoveLayer(engine::GameObject* ui) {
  if (!ui) return;
  // Removes whatever raycaster and canvas the element has, including ones that SetLayer did not
  // add.
  if (auto* raycaster = ui->GetComponent<engine::ui::GraphicRaycaster>()) engine::GameObject::Destroy(raycaster);
  if (auto* canvas = ui->GetComponent<engine::ui::Canvas>()) engine::GameObject::Destroy(canvas);
  if (auto* scroll = ui->GetComponentInParent<engine::ui::ScrollView>(true)) scroll->enabled(true);
}
