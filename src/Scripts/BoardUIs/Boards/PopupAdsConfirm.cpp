/*
 * Ends a countdown either at 0 or by being disabled early, and runs the callback that belongs to
 * that ending.
 */
#include "Scripts/BoardUIs/Boards/PopupAdsConfirm.h"

#include <string>

#include <engine/scene/GameObject.h>

void PopupAdsConfirm::SetCount(int count) {
  if (countText) countText->text(std::to_string(count));
  if (count != 0) return;
  // Both members are emptied before the popup hides, so the OnDisable that follows finds no
  // callback and does not report the countdown as abandoned.
  auto fn = std::move(callback);
  callback = nullptr;
  abandoned = nullptr;
  if (fn) fn();
  gameObject()->SetActive(false);
}

void PopupAdsConfirm::OnDisable() {
  if (!callback) return;
  callback = nullptr;
  auto fn = std::move(abandoned);
  abandoned = nullptr;
  if (fn) fn();
}

bool PopupAdsConfirm::OnAnimationEvent(std::string_view name, const engine::AnimationEventArg& arg) {
  if (name != "SetCount") return false;
  SetCount(arg.intValue);
  return true;
}
