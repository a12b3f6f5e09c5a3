#pragma once
// The menu's Arena board "BoardArena", with its reward panel and its
// information panel, under the scene's board stack.
namespace engine {
class Transform;
}

namespace scenes {

void BuildArenaBoard(engine::Transform* boards);

}  // namespace scenes
