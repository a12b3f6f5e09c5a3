/*
 * Fills one reward row when it is created: it finds the panel above it and its section's heading,
 * writes the place title, and lists the gifts the panel's table holds for that rank and place.
 */
#include "GameMenu/Boards/BoardArena/RewardInfomationItem.h"

#include <string>

#include <engine/scene/GameObject.h>
#include <engine/scene/Transform.h>

#include "Scripts/Others/StringFormat.h"

std::string RewardInfomationItem::Title(int x, int y) {
  const std::string band =
      x == y ? std::to_string(x) : StringFormat::Format("{0}-{1}", {std::to_string(x), std::to_string(y)});
  return StringFormat::Format("Top {0}", {band});
}

void RewardInfomationItem::OnCreate() {
  boardInformationArena = GetComponentInParent<BoardInformationArena>(true);
  const engine::Transform* parent = transform()->parent();
  const engine::Transform* grand = parent ? parent->parent() : nullptr;
  if (grand) {
    auto titles = grand->gameObject()->GetComponentsInChildren<ArenaRankTitle>(true);
    // The first heading found under the grandparent wins, so each section needs a grandparent of
    // its own.
    if (!titles.empty()) rankTitle = titles.front();
  }
  if (titleText) titleText->text(Title(topX, topY));
  // A band shows the gifts of its first place: topX 4 and topY 10 read "Top 4-10" with the gifts
  // of place 4.
  if (rewardsList && boardInformationArena && boardInformationArena->reward && rankTitle)
    rewardsList->Setup(boardInformationArena->reward->GetGift(rankTitle->rank(), topX));
}
