#pragma once
// Templates of the menu: the stage map's zone barrier ("ZoneBarrier") and
// the equipment row of the chest popup ("EquipmentPreviewRow"); and the
// chest the barriers and the chest popups show, on its bone-track player.
namespace engine {
class GameObject;
class SkeletonPlayer;
}  // namespace engine

namespace templates {

void RegisterMenuTemplates();
// The rows of the menu's collection (heroes, drones, equipment, team, vehicles).
void RegisterCollectionTemplates();
// The rows of the reward boards (the quest row).
void RegisterRewardTemplates();
// The rows of the menu's offers (the equipment bundle).
void RegisterCommerceTemplates();

// The chest's bones ("Glow", "Body", "Body/Lid") under `parent`, `width`
// canvas units wide, on a player of the "chest" skeleton in real or game time.
engine::SkeletonPlayer* BuildChest(engine::GameObject& parent, float width, bool realTime);

}  // namespace templates
