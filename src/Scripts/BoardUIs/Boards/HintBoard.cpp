#include "Scripts/BoardUIs/Boards/HintBoard.h"

#include <engine/scene/GameObject.h>

void HintBoard::OnCreate() {
  pointMovement = GetComponent<PointerMovement>();
  if (!pointMovement) return;
  // The subscription ends with the movement component, which lives on this object.
  pointMovement->progress.Add([this](float p) {
    const float s = 1.0f + 5.0f * (1.0f - p);
    transform()->localScale({s, s, s});
  });
}

void HintBoard::Hint(engine::Transform* posHint) {
  if (!pointMovement || !posHint) return;
  pointMovement->SetDestination(posHint->position(), [this] { gameObject()->SetActive(false); });
}
