/*
 * Turns touch, mouse or keyboard input into a steering vector. OnUpdate decides who owns the stick
 * through pointerID, where -1 means nobody; the owner's position goes through WorldPoint to JumpTo
 * on the press and to Follow while held. Readers poll direction or directionReal, which derive the
 * vector from the knob's offset or from the stored keys. Release brings all of this back to rest.
 */
#include "GamePlay/Joystick/Joystick.h"

#include <engine/core/Time.h>
#include <engine/input/Input.h>
#include <engine/math/Mathf.h>
#include <engine/math/Quaternion.h>
#include <engine/render/Camera.h>
#include <engine/render/Screen.h>
#include <engine/scene/GameObject.h>
#include <engine/ui/Canvas.h>

#include "Scripts/Others/PhaseInput.h"

void Joystick::OnCreate() {
  SceneSingleton::OnCreate();
  if (!camView) {
    auto* canvas = GetComponentInParent<engine::ui::Canvas>(true);
    camView = engine::Camera::Find(canvas ? canvas->rootCanvas()->cameraId : "ui");
  }
  // The resting place must be taken before the first touch moves the base, as Release returns to
  // it.
  root = transform()->position();
}

void Joystick::OnDestroy() {
  SceneSingleton::OnDestroy();
}

void Joystick::OnStart() {
  if (!camView) return;
  const engine::Vector3 c = camView->transform()->position();
  const float h = camView->orthographicSize;
  // The aspect ratio, with the casts avoiding an integer division. At 1920 x 1080 and an
  // orthographic size of 5 the half extents become about 8.89 by 5.
  const float w = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  bounds = {{c.x, c.y, 0.0f}, {h * w, h, 0.0f}};
}

// The unnormalised offset, up to radius long. Keys count only while no pointer owns the stick; a
// knob offset under 0.05 reads as zero, so a resting finger does not steer.
engine::Vector2 Joystick::directionReal() const {
  if (pointerID == -1 && keys_.sqrMagnitude() > 0.0f) return keys_ * radius;
  if (!handler) return engine::Vector2::zero();
  const engine::Vector3 k = handler->position();
  const engine::Vector3 b = transform()->position();
  const engine::Vector2 d{k.x - b.x, k.y - b.y};
  return d.magnitude() < 0.05f ? engine::Vector2::zero() : d;
}

engine::Vector2 Joystick::direction() const {
  const engine::Vector2 d = directionReal();
  return d.sqrMagnitude() > 0.0f ? d.normalized() : engine::Vector2::zero();
}

void Joystick::SetActive(bool value) {
  // Released before hiding, so that a hidden stick does not keep reporting its last direction.
  Release();
  gameObject()->SetActive(value);
}

// Clamps the base's centre so that its own extents stay inside the view. With half extents 8.89 by
// 5 around the origin and extents of 3, x stays within 5.89 and y within 2 either side.
engine::Vector3 Joystick::GetPosInBound(engine::Vector3 pos) const {
  const float minX = bounds.center.x - bounds.extents.x + extents.x;
  const float maxX = bounds.center.x + bounds.extents.x - extents.x;
  const float minY = bounds.center.y - bounds.extents.y + extents.y;
  const float maxY = bounds.center.y + bounds.extents.y - extents.y;
  pos.x = pos.x < minX ? minX : (pos.x > maxX ? maxX : pos.x);
  pos.y = pos.y < minY ? minY : (pos.y > maxY ? maxY : pos.y);
  return pos;
}

void Joystick::Release() {
  // The owner and keys are cleared before PointArrow, which reads them through direction.
  pointerID = -1;
  keys_ = engine::Vector2::zero();
  if (handler) handler->localPosition(engine::Vector3::zero());
  transform()->position(root);
  PointArrow();
}

void Joystick::PointArrow() {
  if (!arrow) return;
  const engine::Vector2 d = direction();
  arrow->rotation(engine::Quaternion::FromToRotation(engine::Vector3::up(), {d.x, d.y, 0.0f}));
}

engine::Vector3 Joystick::WorldPoint(engine::Vector2 screenPoint) const {
  if (!camView) return {screenPoint.x, screenPoint.y, 0.0f};
  return camView->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
}

void Joystick::JumpTo(engine::Vector3 p) {
  const engine::Vector3 own = transform()->position();
  transform()->position({p.x, p.y, own.z});
}

void Joystick::Follow(engine::Vector3 p) {
  const engine::Vector3 base = transform()->position();
  if (handler) {
    // The goal shares the z of the start point, so radius limits the distance in the plane alone.
    // A finger 3 away leaves the knob at 1.8.
    const engine::Vector3 knobGoal{p.x, p.y, handler->position().z};
    handler->position(engine::Vector3::MoveTowards({base.x, base.y, knobGoal.z}, knobGoal, radius));
  }
  PointArrow();
  const float reach = radius + radiusExtent;
  if (engine::Vector2::Distance({base.x, base.y}, {p.x, p.y}) >= reach) {
    const float knobZ = handler ? handler->position().z : base.z;
    // The point on the line from finger to base that lies reach away from the finger. With reach
    // 1.8 + 2 = 3.8 and the finger 5 away, the base is drawn 1.2 towards it.
    engine::Vector3 target = engine::Vector3::MoveTowards({p.x, p.y, knobZ}, base, reach);
    target = GetPosInBound(target);
    // Eases by a share of the gap per frame, about a sixth at 60 frames a second; the clamp stops
    // a long frame from overshooting.
    const float t = engine::Mathf::Clamp01(engine::Time::unscaledDeltaTime() * 10.0f);
    // The knob is a child: it rides along with the base.
    transform()->position(base + (target - base) * t);
  }
}

void Joystick::OnUpdate() {
  if (engine::Input::touchSupported()) {
    bool held = false;
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
      const engine::Touch& touch = engine::Input::GetTouch(i);
      // A touch that begins on an open board or popup is theirs, not the stick's.
      if (pointerID == -1 && touch.phase == engine::TouchPhase::Began && !PhaseInput::IsOverOpenBoard(touch.position)) {
        JumpTo(WorldPoint(touch.position));
        pointerID = touch.fingerId;
      }
      // A cancelled touch ends like a lifted one: else the stick would drive
      // on and no other finger could take it.
      const bool ended = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Cancelled;
      // Release sets pointerID to -1, so the check below fails and the ended touch no longer moves
      // the stick.
      if (touch.fingerId == pointerID && ended) Release();
      if (touch.fingerId == pointerID) {
        held = true;
        Follow(WorldPoint(touch.position));
      }
    }
    // The controlling finger is gone without an end of its own (a lost window, a dropped event).
    if (pointerID != -1 && !held) Release();
  } else {
    if (engine::Input::GetMouseButtonDown(0) && !PhaseInput::IsOverOpenBoard(engine::Input::mousePosition())) {
      JumpTo(WorldPoint(engine::Input::mousePosition()));
      pointerID = 0;
    }
    // Handled before Follow, so the knob is not pulled back to the mouse in the frame of the
    // release.
    if (engine::Input::GetMouseButtonUp(0)) Release();
    if (pointerID == 0) Follow(WorldPoint(engine::Input::mousePosition()));
  }
  // The keyboard steers while no finger holds the stick.
  if (pointerID == -1) {
    const engine::Vector2 k = engine::Input::KeyboardAxis();
    // Release has zeroed the stored keys, so a key still held differs from them and takes over in
    // the same frame.
    if (!(k == keys_)) {
      keys_ = k;
      PointArrow();
    }
  }
}
