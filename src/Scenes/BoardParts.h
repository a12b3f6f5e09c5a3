#pragma once
// Pieces the online boards share: a vertical scroll list, a row of gift icons.
#include <string>

#include <engine/math/Vector2.h>
#include <engine/scene/Transform.h>

class RewardsList;

namespace scenes {

// A vertical scroll list in `parent`: its content, laid out top down.
engine::Transform* MakeList(const std::string& name, engine::Transform* parent, engine::Vector2 pos,
                            engine::Vector2 size, float spacing);
RewardsList* MakeRewards(const std::string& name, engine::Transform* parent, engine::Vector2 pos, engine::Vector2 size);

}  // namespace scenes
