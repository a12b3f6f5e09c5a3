#pragma once
// Templates of the Arena board: a row of its list ("ArenaPlayerItem") and the
// separator where the projected rank change switches ("ArenaBarrierItem").
namespace engine {
class GameObject;
}  // namespace engine
class ArenaPlayerItem;

namespace templates {

void RegisterArenaTemplates();
// A row's parts under `root` (also the board's fixed own row).
ArenaPlayerItem* BuildArenaPlayerItem(engine::GameObject& root);

}  // namespace templates
