/*
 * Builds the collection's five boards under the one parent it is given, in turn.
 */
#include "Scenes/MenuCollection.h"
#include "Scenes/MenuCollectionParts.h"

namespace scenes {

void BuildCollectionBoards(engine::Transform* boards) {
  BuildHeroBoard(boards);
  BuildDroneBoard(boards);
  BuildEquipmentBoard(boards);
  BuildMergeBoard(boards);
  BuildTeamBoard(boards);
}

}  // namespace scenes
