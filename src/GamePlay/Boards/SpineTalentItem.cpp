/*
 * Listens to the wheel's onSpin event and lights the slot while the pointer is near `angle`, which
 * GetAngle must have computed beforehand.
 */
#include "GamePlay/Boards/SpineTalentItem.h"

#include <cmath>

#include <engine/math/Vector2.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Boards/Spin.h"
#include "Scripts/Datas/Talents/TalentDatabase.h"

void SpineTalentItem::OnCreate() {
  // The wheel and its slots live and end together on the board.
  if (spin) spin->onSpin.Add([this](float a) { OnSpin(a); });
}

void SpineTalentItem::Setup(const TalentDatabase& database) {
  talentID = database.talentID;
  if (preview) preview->sprite(database.icon);
}

// The limit is strict: a slot at 90 lights for whole degrees 71 to 109, not at 70 or 110.
void SpineTalentItem::OnSpin(float pointerAngle) { Activate(std::abs(pointerAngle - angle) < 20.0f); }

void SpineTalentItem::GetAngle() {
  const engine::Vector3 p = transform()->localPosition();
  engine::Vector2 v{p.x, p.y};
  v = v.magnitude() < 0.00001f ? engine::Vector2::zero() : v.normalized();
  float a = engine::Vector2::SignedAngle({0.0f, 1.0f}, v);
  // The signed angle runs from -180 to 180; a slot directly right of the centre gives -90, stored
  // as 270.
  if (a < 0.0f) a += 360.0f;
  angle = a;
}

void SpineTalentItem::Select(bool value) {
  if (engine::GameObject* o = selectObj.get()) o->SetActive(value);
}

void SpineTalentItem::Activate(bool value) {
  if (engine::GameObject* o = activeObj.get()) o->SetActive(value);
}
