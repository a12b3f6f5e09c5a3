#pragma once
// The menu's collection: the heroes page with its sub-pages (heroes,
// equipment, drones), the vehicles page, and the boards they open.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace scenes {

void BuildHeroesPage(engine::GameObject* page);
void BuildVehiclesPage(engine::GameObject* page);
void BuildCollectionBoards(engine::Transform* boards);

}  // namespace scenes
