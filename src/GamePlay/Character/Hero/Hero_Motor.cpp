/*
 * Moves the hero frame by frame. OnUpdate takes a direction from the opening drive to the origin,
 * the random automatic drive or the joystick, and hands it to MoveDirection. That method steps
 * along the body's present facing, clamps the point to the map bounds read in OnStart, and then
 * turns the body toward the wanted direction. Speed() folds equipment, speed-up and slow into one
 * figure for each step.
 */
#include "GamePlay/Character/Hero/Hero_Motor.h"

#include <algorithm>
#include <cmath>

#include <engine/core/Random.h>
#include <engine/core/Time.h>
#include <engine/input/Input.h>
#include <engine/math/Mathf.h>
#include <engine/math/Quaternion.h>
#include <engine/physics/Rigidbody2D.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Hero/Hero_Data.h"
#include "GamePlay/Character/Hero/Hero_Slowdown.h"
#include "GamePlay/Character/Hero/Hero_Speedup.h"
#include "GamePlay/Joystick/Joystick.h"
#include "GamePlay/Managers/GamePlay_Controller.h"
#include "GamePlay/Maps/Map.h"
#include "Scripts/Datas/Characters/HeroDatabase.h"
#include "Scripts/Datas/Equipments/EquipmentValues.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Others/AudioManager.h"
#include "Scripts/Others/PhaseInput.h"

namespace {
// A touch, or on the desktop the first press of a steering key.
bool PlayerBegan() {
  if (PhaseInput::IsTouchDown()) return true;
  for (engine::Key k : {engine::Key::UpArrow, engine::Key::DownArrow, engine::Key::LeftArrow, engine::Key::RightArrow, engine::Key::W,
                        engine::Key::A, engine::Key::S, engine::Key::D})
    if (engine::Input::GetKeyDown(k)) return true;
  return false;
}
}  // namespace

void Hero_Motor::OnCreate() {
  rig = GetComponent<engine::Rigidbody2D>();
  speedup = GetComponent<Hero_Speedup>();
  slowdown = GetComponent<Hero_Slowdown>();
  // Without a separate body the hero's own transform is steered, so the code below can use tankObj
  // unchecked.
  if (!tankObj) tankObj = transform();
}

void Hero_Motor::OnStart() {
  if (Map* map = Map::Instance()) bounds = map->bounds();
  if (auto* data = GetComponent<Hero_Data>(); data && data->database) voices = data->database->voices;
}

float Hero_Motor::Speed() const {
  const float movement = EquipmentValues::current.percentageMovement;
  const float up = speedup && speedup->count > 0 ? 2.0f : 1.0f;
  const float slow = slowdown ? slowdown->intensity() : 0.0f;
  // A slow above 100 stops the hero; it never drives it backwards.
  return speed * (1.0f + movement / 100.0f) * up * std::max(0.0f, 1.0f - slow / 100.0f);
}

engine::Vector2 Hero_Motor::direction() const {
  Joystick* j = Joystick::Instance();
  return j ? j->direction() : engine::Vector2::zero();
}

engine::Vector2 Hero_Motor::activateDirection() const {
  const engine::Vector3 u = tankObj->up();
  return {u.x, u.y};
}

void Hero_Motor::OnUpdate() {
  const bool began = PlayerBegan();
  if (moveToCenter) {
    if (began) {
      // No return here: the press that ends the opening drive already steers the hero in the same
      // frame.
      moveToCenter = false;
    } else {
      const engine::Vector3 p = transform()->position();
      const engine::Vector2 toOrigin{-p.x, -p.y};
      const float d = toOrigin.magnitude();
      // Within 0.5 of the origin counts as arrived, because a hero that moves in whole steps and
      // turns gradually would seldom hit the exact point.
      if (d > 0.5f) MoveDirection(d <= 0.00001f ? engine::Vector2::zero() : toOrigin / d);
      else moveToCenter = false;
      return;
    }
  }
  // The integer Range leaves out its upper end, so the roll passes 40 times in 100 and the voice
  // index stays below the list size.
  if (began && !PhaseInput::IsPointerOverObject() && engine::Random::Range(0, 100) < 40 && GameDatas::IsVoice() &&
      !voices.empty())
    AudioManager::PlaySoundStatic(voices[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(voices.size())))]);
  GamePlay_Controller* controller = GamePlay_Controller::Instance();
  if (controller && controller->autoControl) AutoMove();
  else MoveDirection(direction());
}

void Hero_Motor::MoveDirection(engine::Vector2 dir) {
  // Stored before the early return, so isMoving() turns false once the stick is released.
  directionCurrent = dir;
  if (dir.sqrMagnitude() < 1e-10f) return;
  const float dt = engine::Time::deltaTime();
  // Steps add up until the body has made them (a frame may pass without a physics step).
  const engine::Vector3 from = rig && rig->HasPendingMove() ? lastTarget_ : transform()->position();
  const engine::Vector3 forward = tankObj->up();
  // The step follows the facing from before this frame's turn; dir only steers, and its length
  // does not change the speed.
  const engine::Vector3 next = GetPosInBound(from + engine::Vector3{forward.x, forward.y, 0.0f} * (Speed() * dt));
  lastTarget_ = next;
  if (rig) rig->MovePosition({next.x, next.y});
  else transform()->position(next);

  // atan2 measures from the x axis while the body faces along its up axis, hence the 90: a stick
  // held right gives 0 - 90 = -90, a quarter turn clockwise.
  const float angle = std::atan2(dir.y, dir.x) * engine::Mathf::Rad2Deg - 90.0f;
  const engine::Quaternion goal = engine::Quaternion::AngleAxis(angle, engine::Vector3::forward());
  // The share turned depends on the gap that is left: with speedRotate 1 and a frame of 0.02 s it
  // is about 2 percent, so a turn starts fast and eases out.
  tankObj->localRotation(engine::Quaternion::Lerp(tankObj->localRotation(), goal, speedRotate * dt));
  if (directionObj) directionObj->rotation(tankObj->localRotation());
}

void Hero_Motor::AutoMove() {
  // The timer starts at 0, so the first automatic frame picks a direction at once; each pick then
  // holds for 2 to 4 seconds.
  if (tAutoMove <= 0.0f) CaculateDirection();
  tAutoMove -= engine::Time::deltaTime();
  MoveDirection(directionAuto);
}

void Hero_Motor::CaculateDirection() {
  const engine::Vector2 p = engine::Random::insideUnitCircle();
  // A point at the exact centre has no direction to normalize, so up stands in for it.
  directionAuto = p.sqrMagnitude() > 0.0f ? p.normalized() : engine::Vector2::up();
  tAutoMove = engine::Random::Range(2.0f, 4.0f);
}

// The hero's half size comes off each side: a map centred on 0 with extents 20 and hero extents of
// 1 keeps x within -19 to 19.
engine::Vector3 Hero_Motor::GetPosInBound(engine::Vector3 position) const {
  const float minX = bounds.center.x - bounds.extents.x + extents.x;
  const float maxX = bounds.center.x + bounds.extents.x - extents.x;
  const float minY = bounds.center.y - bounds.extents.y + extents.y;
  const float maxY = bounds.center.y + bounds.extents.y - extents.y;
  // Upper limit first, lower second: on a map narrower than the hero the lower limit wins.
  position.x = std::max(std::min(position.x, maxX), minX);
  position.y = std::max(std::min(position.y, maxY), minY);
  return position;
}
