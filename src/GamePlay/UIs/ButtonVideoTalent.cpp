/*
 * Offers talent picks and shows how many are left. A tap runs WatchVideo, whose ad callback runs
 * Claim; Claim counts the pick, refreshes the text and opens the talent board.
 */
#include "GamePlay/UIs/ButtonVideoTalent.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Boards/BoardSelectTalent.h"
#include "GamePlay/Character/Enemy/StageRules.h"
#include "GamePlay/Managers/GamePlay_Controller.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Others/StringFormat.h"
#include "Shares/Advertisment/WatchAds.h"

void ButtonVideoTalent::OnStart() {
  gameObject()->SetActive(StageRules::ShowsTalentVideo());
  Setup();
}

void ButtonVideoTalent::Setup() {
  // With max 10 and count 3 the text is "7/10".
  if (countText) countText->text(StringFormat::Format("{0}/{1}", {std::to_string(max - count), std::to_string(max)}));
}

void ButtonVideoTalent::WatchVideo() {
  if (count >= max) return;
  // The button may be gone when the callback comes; the Ref then gives null and nothing is
  // claimed.
  engine::Ref<ButtonVideoTalent> self = this;
  WatchAds::WatchRewardedVideo([self] {
    if (ButtonVideoTalent* b = self.get()) b->Claim();
  });
}

void ButtonVideoTalent::Claim() {
  ++count;
  Setup();
  GamePlay_Controller* controller = GamePlay_Controller::Instance();
  if (!controller) return;
  if (engine::GameObject* board = controller->OpenAndReturnBoard("BoardSelectTalent"))
    if (auto* talents = board->GetComponent<BoardSelectTalent>()) talents->Init();
}
