#pragma once
// The menu's Arena board "BoardArena", with its reward panel and its
// information panel, under the scene's board stack.
#include <string>

#include <engine/math/Vector2.h>

namespace engine {
class Transform;
}
class ArenaRankUI;

namespace scenes {

void BuildArenaBoard(engine::Transform* boards);
// A rank badge of `size` showing rank 1 until told otherwise, with its lock mark.
ArenaRankUI* MakeRankBadge(const std::string& name, engine::Transform* parent, engine::Vector2 pos, float size);

}  // namespace scenes
