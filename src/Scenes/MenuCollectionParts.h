#pragma once
// The parts of the menu's collection that its pages and boards build from
// separate files.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace scenes {

// Sub-pages 1 and 2 of the heroes page.
void BuildEquipmentPage(engine::GameObject* page);
void BuildDronesPage(engine::GameObject* page);

// The boards, one builder each.
void BuildHeroBoard(engine::Transform* boards);
void BuildDroneBoard(engine::Transform* boards);
void BuildEquipmentBoard(engine::Transform* boards);
void BuildMergeBoard(engine::Transform* boards);
void BuildTeamBoard(engine::Transform* boards);

}  // namespace scenes
