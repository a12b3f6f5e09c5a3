/*
 * Keeps a record of each row the pool supplies, so that Clear hands back exactly those.
 */
#include "Scripts/Others/ElementStruct.h"

#include "Scripts/ObjectPooling/ObjectPooled.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

engine::GameObject* ElementStruct::GenerateObject() {
  engine::GameObject* row = PoolingManager::GetObjectPooled(source, parent);
  if (row) objs.push_back(row);
  return row;
}

void ElementStruct::Clear() {
  for (engine::GameObject* row : objs) {
    row->SetActive(false);
    // A row without an ObjectPooled component is only deactivated and forgotten.
    if (auto* pooled = row->GetComponent<ObjectPooled>()) pooled->PoolObject();
  }
  objs.clear();
}
