/*
 * Updates the badges at once, then slides the strip after the frame's end, when the layout has
 * placed them.
 */
#include "GameMenu/Boards/BoardArena/ArenaRankSort.h"

#include <engine/scene/GameObject.h>
#include <engine/scene/Transform.h>

#include "Scripts/Arena/ArenaAPI.h"

void ArenaRankSort::OnCreate() { arenaRankUIs = gameObject()->GetComponentsInChildren<ArenaRankUI>(true); }

void ArenaRankSort::SetRank(int rank) {
  // A slide still waiting for an earlier rank is dropped.
  StopRoutine(routine_);
  routine_ = StartRoutine(IESetRank(rank));
}

engine::Routine ArenaRankSort::IESetRank(int rank) {
  ArenaRankUI* mine = nullptr;
  for (std::size_t i = 0; i < arenaRankUIs.size(); ++i) {
    ArenaRankUI* badge = arenaRankUIs[i];
    const int shown = static_cast<int>(i) + 1;
    badge->Active(shown <= rank);
    badge->Highlight(shown == rank);
    badge->SetRank(shown);
    if (shown == rank) {
      mine = badge;
      if (rankText) rankText->text(ArenaAPI::GetRankTex(rank));
    }
  }
  co_await engine::Wait::EndOfFrame();
  if (mine && body) {
    engine::Vector3 p = body->localPosition();
    // Moving the body by the opposite of the badge's offset centres it: a badge at x 300 puts the
    // body at -300.
    p.x = -mine->transform()->localPosition().x;
    body->localPosition(p);
  }
}
