#include "Scenes/MenuCollectionParts.h"

namespace scenes {

// The drone list arrives with the drone board.
void BuildDronesPage(engine::GameObject*) {}

}  // namespace scenes
