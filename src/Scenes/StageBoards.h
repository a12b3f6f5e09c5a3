#pragma once
// The stage's boards under its board stack: the talent pick, the revive
// board and the two result boards.
namespace engine {
class Transform;
}

namespace scenes {

void BuildStageBoards(engine::Transform* boards);

}  // namespace scenes
