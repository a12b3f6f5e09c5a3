/*
 * Shows the saved gem count, once at the start and again after each GemChanged, and polls a test
 * key on every update.
 */
#include "GameMenu/UIs/Gem.h"

#include <string>

#include <engine/input/Input.h>
#include <engine/math/Saturate.h>

#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/GameSettings.h"

void Gem::OnStart() {
  Setup();
  // The first Setup is needed because the subscription only reports later changes.
  events_.Listen({EventID::GemChanged}, [this] { Setup(); });
}

void Gem::Setup() {
  if (text) text->text(std::to_string(GameDatas::Gem()));
}

void Gem::OnUpdate() {
  // A tester's shortcut only: a player's key adds nothing.
  if (GameSettings::TestButton() && engine::Input::GetKeyDown(engine::Key::UpArrow))
    GameDatas::Gold(engine::SatAdd(GameDatas::Gold(), 1000));
}
