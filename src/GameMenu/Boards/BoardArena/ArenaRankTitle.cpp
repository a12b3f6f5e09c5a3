/*
 * Derives the rank from the scene order: a parent that is the third sibling gives rank 3, and no
 * parent gives rank 1.
 */
#include "GameMenu/Boards/BoardArena/ArenaRankTitle.h"

#include <engine/scene/Transform.h>

#include "Scripts/Arena/ArenaAPI.h"

int ArenaRankTitle::rank() const {
  const engine::Transform* parent = transform()->parent();
  return (parent ? parent->GetSiblingIndex() : 0) + 1;
}

void ArenaRankTitle::Setup() {
  if (ui) {
    ui->Active(true);
    ui->Highlight(true);
    ui->SetRank(rank());
  }
  if (nameText) nameText->text(ArenaAPI::GetRankTex(rank()));
}
