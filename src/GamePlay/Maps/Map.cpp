/*
 * Finds the stage's area box, unless the template already set it, and reports it as a centre and
 * half-sizes.
 */
#include "GamePlay/Maps/Map.h"

#include <engine/core/Log.h>
#include <engine/physics/BoxCollider2D.h>
#include <engine/scene/GameObject.h>

void Map::OnCreate() {
  SceneSingleton::OnCreate();
  if (!mapArea) mapArea = GetComponentInChildren<engine::BoxCollider2D>(true);
  if (!mapArea) engine::Log::Error("Map " + gameObject()->name() + " has no area box");
}

void Map::OnDestroy() {
  SceneSingleton::OnDestroy();
}

Bounds Map::bounds() const {
  if (!mapArea) return {};
  const engine::Vector2 mn = mapArea->boundsMin();
  const engine::Vector2 mx = mapArea->boundsMax();
  // Edges at -10 and 30 give centre 10 and half-size 20.
  return {{(mn.x + mx.x) * 0.5f, (mn.y + mx.y) * 0.5f, 0.0f}, {(mx.x - mn.x) * 0.5f, (mx.y - mn.y) * 0.5f, 0.0f}};
}
