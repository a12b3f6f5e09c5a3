/*
 * Lights the node unless its state is locked, and draws the line to the next node once this one is
 * watched and a next one exists.
 */
#include "GameMenu/Boards/BoardAdsReward/AdsRewardNode.h"

#include "GameMenu/UIs/ShowObject.h"
#include "Scripts/Others/Line.h"

void AdsRewardNode::Setup(int state) {
  ShowObject(normalObj, state == -1 || state == 0);
  if (!line) return;
  const bool joined = state == -1 && next;
  line->gameObject()->SetActive(joined);
  if (!joined) return;
  engine::Transform* from = transform();
  engine::Transform* to = next;
  line->Connect([from] { return from->position(); }, [to] { return to->position(); }, nullptr, nullptr);
}
