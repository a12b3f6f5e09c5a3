#include "Scenes/MenuCollection.h"
#include "Scenes/MenuCollectionParts.h"

namespace scenes {

void BuildCollectionBoards(engine::Transform* boards) { BuildHeroBoard(boards); }

}  // namespace scenes
