/*
 * Plays a chest's opening, and shows the continue button and reveals once that animation
 * completes.
 */
#include "GameMenu/Boards/PopupChest/PopupChest.h"

#include <algorithm>

void PopupChest::Listen(engine::SkeletonPlayer* chest) {
  // One handler per chest: opening the same chest again would otherwise reveal twice.
  if (!chest || std::find(heard_.begin(), heard_.end(), chest) != heard_.end()) return;
  heard_.push_back(chest);
  engine::Ref<PopupChest> self = this;
  chest->complete.Add([self](const std::string& name, int) {
    PopupChest* popup = self.get();
    // The idle loop completes at every pass: only the opening reveals.
    if (!popup || name != popup->stateOpen) return;
    if (engine::GameObject* button = popup->buttonContinue.get()) button->SetActive(true);
    popup->Reveal();
  });
}

void PopupChest::Open(engine::SkeletonPlayer* chest) {
  if (engine::GameObject* button = buttonContinue.get()) button->SetActive(false);
  if (!chest) return;
  // Attached before the animation starts, so its completion is heard.
  Listen(chest);
  chest->ClearTracks();
  chest->SetAnimation(0, stateOpen, false);
  // The looping idle is delayed by the opening's duration, so it follows it.
  chest->AddAnimation(0, stateIdleOpen, true, chest->GetDuration(stateOpen));
}
