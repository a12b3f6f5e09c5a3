/*
 * Draws the state given to a difficulty button and hands taps to its board. The nearest board
 * above is looked up once, on creation; with none there, Select does nothing.
 */
#include "GameMenu/Boards/BoardSelectLevel/StageLevel.h"

#include "GameMenu/Boards/BoardSelectLevel/BoardSelectLevel.h"

void StageLevel::OnCreate() {
  for (engine::Transform* t = transform()->parent(); t; t = t->parent())
    if (auto* board = t->gameObject()->GetComponent<BoardSelectLevel>()) {
      boardSelectLevel_ = board;
      break;
    }
}

void StageLevel::Setup(int state) {
  // Cleared (-1) and open (0) both count as activated.
  activate = state <= 0;
  if (engine::GameObject* o = starObj.get()) o->SetActive(state == -1);
  if (imageUI) imageUI->SetIndex(state == 1 ? 1 : 0);
  if (icon) icon->SetFloat("_EffectAmount", activate ? 0.0f : 1.0f);
}

void StageLevel::Select() {
  if (BoardSelectLevel* board = boardSelectLevel_.get()) board->SelectLevel(this);
}

void StageLevel::Selected(bool value) {
  if (engine::GameObject* o = selectedObj.get()) o->SetActive(value);
}
