/*
 * Keeps the list of enabled diamonds and reports each one to GamePlay_Data by type. Enabling
 * registers a diamond and starts its timer; disabling undoes the registration. Hide fills the
 * shared experience bank, and Use pays it out and empties it.
 */
#include "GamePlay/Items/ItemDiamond.h"

#include <algorithm>
#include <map>

#include <engine/core/Random.h>
#include <engine/math/Quaternion.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Managers/GamePlay_Data.h"
#include "Scripts/Others/AudioManager.h"

namespace {
std::map<const engine::Template*, std::string>& Types() {
  static std::map<const engine::Template*, std::string> types;
  return types;
}
}  // namespace

const std::string& ItemDiamond::TypeOf(const engine::Template* source) {
  static const std::string none;
  auto it = Types().find(source);
  return it == Types().end() ? none : it->second;
}

void ItemDiamond::SetType(const engine::Template* source, std::string value) { Types()[source] = std::move(value); }

void ItemDiamond::OnEnable() {
  Item::OnEnable();
  actives_.push_back(this);
  for (engine::Transform* t : rotateObjs)
    t->localRotation(engine::Quaternion::Euler(0.0f, 0.0f, static_cast<float>(engine::Random::Range(0, 360))));
  if (GamePlay_Data::Instance()) GamePlay_Data::AddDiamond(type);
  Invoke("Hide", 100.0f, [this] { Hide(); });
}

void ItemDiamond::OnDisable() {
  Item::OnDisable();
  if (auto it = std::find(actives_.begin(), actives_.end(), this); it != actives_.end()) actives_.erase(it);
  // The type must not change while the diamond is enabled, or the removal would name another type
  // than the one added.
  if (GamePlay_Data::Instance()) GamePlay_Data::RemoveDiamond(type);
}

void ItemDiamond::Hide() {
  CancelInvoke();
  gameObject()->SetActive(false);
  GamePlay_Data::ExpSave(GamePlay_Data::ExpSave() + exp);
}

void ItemDiamond::Use() {
  // A timer left running could still bank the experience that is paid out here.
  CancelInvoke("Hide");
  // With 40 banked by two hidden diamonds of 20, the next one pays 20 + 40 = 60.
  GamePlay_Data::Exp(GamePlay_Data::Exp() + exp + GamePlay_Data::ExpSave());
  GamePlay_Data::ExpSave(0);
  AudioManager::PlaySoundStatic("gold");
}
