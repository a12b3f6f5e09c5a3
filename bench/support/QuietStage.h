#pragma once
// What the stage benchmarks take away from the first stage so that it runs on
// by itself: its lessons (the hero's speech and the hand stop the stage until
// a player answers), the level-up catcher (diamonds picked up raise the
// hero's level, and the talent board would pause the stage) and the map's
// crates and talent boxes (a shot breaks a box, whose wheel pauses the stage;
// the crates' drops would add pickups the rows do not ask for). Call it right
// after the stage is loaded.
//
// A benchmark that times a stopped stage, or a stage that was never built
// (run from another folder than the sources', it finds no data), measures
// nothing: SkipIfStopped, called after the timed frames, reports it as an
// error instead of figures.
#include <benchmark/benchmark.h>

#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

#include "GamePlay/Items/ItemBox.h"
#include "GamePlay/Items/TalentSpinBox.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "GamePlay/UIs/ExpCatcher.h"
#include "GamePlay/UIs/GamePlayTutorial_Stage.h"

namespace benchstage {

inline void Quiet(engine::Engine& engine) {
  if (auto* lessons = engine.FindObjectOfType<GamePlayTutorial_Stage>(true)) lessons->gameObject()->SetActive(false);
  if (auto* exp = engine.FindObjectOfType<ExpCatcher>()) engine::GameObject::Destroy(exp);
  for (ItemBox* crate : engine.FindObjectsOfType<ItemBox>()) crate->gameObject()->SetActive(false);
  for (TalentSpinBox* box : engine.FindObjectsOfType<TalentSpinBox>()) box->gameObject()->SetActive(false);
}

inline bool SkipIfStopped(benchmark::State& state) {
  if (!GamePlay_LoadCharacter::Instance() || !GamePlay_LoadCharacter::Instance()->hero()) {
    state.SkipWithError("no stage with a hero: the stage was not built (run from the source folder, beside assets/)");
    return true;
  }
  if (engine::Time::timeScale() != 0.0f) return false;
  state.SkipWithError("the stage stopped (a board or a lesson paused it): the frames timed a still stage");
  return true;
}

}  // namespace benchstage
