/*
 * Loops a hand between two points, playing one clip at the start and another at the end. The
 * one-point Hint picks the facing, then calls the two-point form, which replaces the running loop.
 * Waits and movement use real time, so the game's time scale does not affect them.
 */
#include "Scripts/Others/Hand.h"

#include <engine/anim/Animator.h>
#include <engine/core/Time.h>
#include <engine/math/Vector2.h>
#include <engine/scene/GameObject.h>
#include <engine/ui/Canvas.h>

void Hand::OnCreate() {
  if (!anim) anim = GetComponent<engine::Animator>();
}

float Hand::ViewX(engine::Vector3 point) const {
  auto* canvas = GetComponentInParent<engine::ui::Canvas>(true);
  const float centre = canvas ? canvas->rootCanvas()->transform()->position().x : 0.0f;
  return point.x - centre;
}

void Hand::Show() {
  if (engine::GameObject* p = panel.get()) p->SetActive(true);
  gameObject()->SetActive(true);
}

void Hand::Hint(engine::Vector3 p1, engine::Vector3 p2) {
  Show();
  // Two loops at once would both set the position.
  StopRoutine(loop_);
  loop_ = StartRoutine(IELoop(p1, p2));
}

void Hand::Hint(engine::Vector3 point) {
  // Mirrors only when the point lies more than 3 units right of the canvas centre.
  mirrored_ = ViewX(point) > 3.0f;
  // Turned half a turn about the vertical axis: the hand points from the right.
  transform()->localEulerAngles({0.0f, mirrored_ ? 180.0f : 0.0f, 0.0f});
  Hint(point, point);
}

void Hand::Off() {
  if (engine::GameObject* p = panel.get()) p->SetActive(false);
  gameObject()->SetActive(false);
}

float Hand::Play(const std::string& state) {
  // Without the animator or state the length is 0, so IELoop moves on without a clip.
  if (!anim || !anim->HasState(state)) return 0.0f;
  anim->Play(state);
  const float length = anim->GetStateLength(state);
  return length > 0.0f ? length : 0.0f;
}

engine::Routine Hand::IELoop(engine::Vector3 p1, engine::Vector3 p2) {
  for (;;) {
    transform()->position(p1);
    co_await engine::Wait::RealSeconds(Play(clipDown));
    for (;;) {
      const engine::Vector3 at = transform()->position();
      // MoveTowards lands exactly on its target, so this test can end the walk; z stays at p1's.
      if (engine::Vector2::Distance({at.x, at.y}, {p2.x, p2.y}) <= 0.0f) break;
      const engine::Vector3 next = engine::Vector3::MoveTowards(at, {p2.x, p2.y, at.z}, 2.0f * engine::Time::unscaledDeltaTime());
      transform()->position(next);
      co_await engine::Wait::NextFrame();
    }
    co_await engine::Wait::RealSeconds(Play(clipUp));
    // A loop of no length at all still yields the frame.
    if (p1 == p2) co_await engine::Wait::NextFrame();
  }
}
