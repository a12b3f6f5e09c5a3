#include "Scripts/BoardUIs/Boards/Description.h"

#include <engine/scene/GameObject.h>

#include "Scripts/Others/PhaseInput.h"

void Description::Setup(engine::Vector3 pos, std::string_view text) {
  if (describeText) describeText->text(text);
  if (pos.x > 3.0f)
    pos.x -= 3.0f;
  else if (pos.x < -3.0f)
    pos.x += 3.0f;
  if (board) board->transform().position(pos);
}

void Description::OnUpdate() {
  // The tap that opened the tooltip began in an earlier step, so it does not close it.
  if (PhaseInput::IsTouchDown()) gameObject()->SetActive(false);
}
