#include "GamePlay/Boards/BoardHint.h"

#include "Scripts/BoardUIs/Boards/HintBoard.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

void BoardHint::OnDisable() {
  engine::GameObject* target = posHint.get();
  if (!hintSource || !target) return;
  // No pool while the scene itself is being torn down.
  if (!PoolingManager::Instance()) return;
  engine::GameObject* marker = PoolingManager::GetObjectPooled(hintSource, transform()->position());
  if (auto* hint = marker ? marker->GetComponent<HintBoard>() : nullptr) hint->Hint(&target->transform());
}
