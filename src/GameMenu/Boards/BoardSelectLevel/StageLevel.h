#pragma once
// One difficulty button of the stage choice board: cleared, open or locked.
#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>

#include "Scripts/Datas/GameLevel.h"
#include "Scripts/Others/ImageMaterial.h"
#include "Scripts/Others/ImageUI.h"

class BoardSelectLevel;

class StageLevel : public engine::Component {
 public:
  GameLevel gameLevel = GameLevel::normal;
  engine::Ref<engine::GameObject> selectedObj;  // the chosen mark
  engine::Ref<engine::GameObject> starObj;      // the cleared mark
  ImageUI* imageUI = nullptr;                   // sprite 0 the open look, 1 the locked look
  ImageMaterial* icon = nullptr;                // "_EffectAmount" 1 greys it
  bool activate = false;

  // -1 cleared, 0 open, 1 locked.
  void Setup(int state);
  // The button: chooses this difficulty on the board.
  void Select();
  void Selected(bool value);
  bool IsActivate() const { return activate; }

 protected:
  void OnCreate() override;

 private:
  engine::Ref<BoardSelectLevel> boardSelectLevel_;
};
