/*
 * Drives the star objects from a talent level: Setup shows the stars owned and picks the frame,
 * then SetupHighlight or LevelUp acts on a single star. Both find it through Star, which returns
 * null when no star stands for that level.
 */
#include "GamePlay/Boards/TalentStar.h"

#include <engine/anim/Animator.h>
#include <engine/scene/GameObject.h>

#include "Scripts/ObjectPooling/PoolingManager.h"

engine::GameObject* TalentStar::Star(int level) const {
  // Level 1 is index 0. Level 0, or a level past the last star, gives null and the callers do
  // nothing.
  const int index = level - 1;
  if (index < 0 || index >= static_cast<int>(stars.size())) return nullptr;
  return stars[static_cast<std::size_t>(index)].get();
}

void TalentStar::PlayState(engine::GameObject* star, const char* state) {
  if (auto* anim = star->GetComponent<engine::Animator>(); anim && anim->HasState(state)) anim->Play(state);
}

void TalentStar::Setup(int level) {
  for (auto& frame : starsNormalObj)
    if (engine::GameObject* o = frame.get()) o->SetActive(level < 5);
  if (engine::GameObject* red = starRedObj.get()) red->SetActive(level >= 5);
  for (std::size_t i = 0; i < stars.size(); ++i) {
    engine::GameObject* star = stars[i].get();
    if (!star) continue;
    // At level 3, indices 0 to 2 are shown and the rest hidden, which also clears an earlier
    // highlight.
    const bool shown = static_cast<int>(i) < level;
    star->SetActive(shown);
    if (shown) PlayState(star, "idle");
  }
}

void TalentStar::SetupHighlight(int level) {
  if (engine::GameObject* star = Star(level)) {
    star->SetActive(true);
    PlayState(star, "highlight");
  }
}

void TalentStar::LevelUp(int level) {
  engine::GameObject* star = Star(level);
  if (!star) return;
  star->SetActive(true);
  PlayState(star, "idle");
  // The effect is optional; it is taken from the pool with the star's transform passed along.
  if (starPoc) PoolingManager::GetObjectPooled(starPoc, &star->transform());
}
