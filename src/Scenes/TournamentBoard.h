#pragma once
// The menu's tournament board "BoardTournament", with its reward list panel
// and its claimed-place panel, under the scene's board stack.
namespace engine {
class Transform;
}

namespace scenes {

void BuildTournamentBoard(engine::Transform* boards);

}  // namespace scenes
