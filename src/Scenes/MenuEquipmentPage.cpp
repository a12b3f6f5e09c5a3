#include "Scenes/MenuCollectionParts.h"

namespace scenes {

// The equipment list arrives with the equipment board.
void BuildEquipmentPage(engine::GameObject*) {}

}  // namespace scenes
