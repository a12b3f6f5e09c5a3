#pragma once
// A test button: it stays only when the test switch "testButton" is on.
#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>

#include "Scripts/Datas/GameSettings.h"

class ButtonTest : public engine::Component {
 protected:
  void OnStart() override { gameObject()->SetActive(GameSettings::TestButton()); }
};
