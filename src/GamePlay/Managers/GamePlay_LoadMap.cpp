/*
 * Looks up the selected stage's record and instantiates the template it names; if either the
 * record or the template is missing, it logs an error and creates no map.
 */
#include "GamePlay/Managers/GamePlay_LoadMap.h"

#include <engine/core/Log.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>

#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Datas/ResourcesData.h"

void GamePlay_LoadMap::OnCreate() {
  const MapDatabase* record = ResourcesData::GetMapDatabase(GameSetup::stageSelected);
  const engine::Template* source = record ? engine::Templates::Find(record->source) : nullptr;
  if (!source) {
    engine::Log::Error("GamePlay_LoadMap: no map for stage " + std::to_string(GameSetup::stageSelected));
    return;
  }
  engine::Instantiate(source);
}
