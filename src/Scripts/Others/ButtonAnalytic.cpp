/*
 * Subscribes to the button on creation and unsubscribes on destruction, because the listener
 * captures this and must not outlive the component.
 */
#include "Scripts/Others/ButtonAnalytic.h"

#include <engine/scene/GameObject.h>

#include "Scripts/Others/GameAnalytics.h"

void ButtonAnalytic::OnCreate() {
  if (buttonName.empty()) buttonName = gameObject()->name();
  button_ = GetComponent<engine::ui::Button>();
  if (button_) clickId_ = button_->onClick.Add([this] { LogEvent(); });
}

void ButtonAnalytic::OnDestroy() {
  // The id is 0 when no button was found.
  if (button_ && clickId_) button_->onClick.Remove(clickId_);
}

void ButtonAnalytic::LogEvent() { GameAnalytics::LogEventClickButton(buttonName); }
