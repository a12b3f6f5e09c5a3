#pragma once
// Templates and parts of the profiles: the flag widget every ranked row and
// profile shows, a hero or drone cell of a profile ("CharacterProfileItem")
// and a row of the country list ("NationalItem").
#include <engine/math/Vector2.h>

namespace engine {
class GameObject;
}  // namespace engine
class NationalFlag;

namespace templates {

void RegisterProfileTemplates();
// A flag of `size` on `root`: the flag's image and its loading mark.
NationalFlag* BuildNationalFlag(engine::GameObject& root, engine::Vector2 size);

}  // namespace templates
