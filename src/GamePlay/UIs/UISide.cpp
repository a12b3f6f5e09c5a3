/*
 * Pins an element to a bottom corner at start and again at each UIGamePlayAnchorChanged event.
 */
#include "GamePlay/UIs/UISide.h"

#include <engine/scene/GameObject.h>
#include <engine/ui/RectTransform.h>

#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Others/EventDispatcher.h"

// With rightAwake true this equals the option; with it false, the option's opposite.
bool UISide::left() const { return GameDatas::uiGamePlayAnchorLeft() != !rightAwake; }

void UISide::OnStart() {
  Setup();
  listener_ = EventListener([this](const std::any&) { Setup(); });
  EventDispatcher::AddEvent(EventID::UIGamePlayAnchorChanged, listener_);
}

void UISide::OnDestroy() {
  if (listener_) EventDispatcher::RemoveEvent(EventID::UIGamePlayAnchorChanged, listener_);
}

void UISide::Setup() {
  auto* rect = GetComponent<engine::ui::RectTransform>();
  if (!rect) return;
  if (left()) {
    rect->anchorMin({0, 0});
    rect->anchorMax({0, 0});
    rect->pivot({0, 0});
    rect->anchoredPosition({35, kHeight});
  } else {
    rect->anchorMin({1, 0});
    rect->anchorMax({1, 0});
    // The pivot moves with the anchors, so the 35-unit inset is measured from the element's own
    // outer edge.
    rect->pivot({1, 0});
    rect->anchoredPosition({-35, kHeight});
  }
}
