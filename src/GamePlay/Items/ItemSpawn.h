#pragma once
// One entry of a crate's drop table.
#include <cstdint>

#include <engine/scene/Template.h>

struct ItemSpawn {
  const engine::Template* source = nullptr;  // a pickup
  std::int32_t percentage = 100;
};
