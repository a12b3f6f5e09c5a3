/*
 * Adds a single-finger rule and a routine-driven glide to the base scroll view. A press,
 * StopMovement or a new SetPosition stops the running glide first, so two glides never pull at the
 * position together.
 */
#include "Scripts/Others/ScrollRectFixed.h"

#include <algorithm>

#include <engine/core/Time.h>

void ScrollRectFixed::OnEnable() {
  if (scrollOnEnable) SetPosition(start, end, delay);
}

void ScrollRectFixed::StopMovement() {
  ScrollView::StopMovement();
  StopRoutine(glide_);
}

void ScrollRectFixed::OnInitializePotentialDrag(engine::ui::PointerEventData& e) {
  StopMovement();
  ScrollView::OnInitializePotentialDrag(e);
  // The base sees the press first; a drag still in progress is then closed before the new finger
  // is recorded as owner.
  if (dragging()) ScrollView::OnEndDrag(e);
  pointerID = e.pointerId;
}

void ScrollRectFixed::OnDrag(engine::ui::PointerEventData& e) {
  if (e.pointerId == pointerID) ScrollView::OnDrag(e);
}

void ScrollRectFixed::SetPosition(engine::Vector2 startPosition, engine::Vector2 endPosition, float delaySeconds) {
  StopMovement();
  // The lambda captures nothing: parameters are copied into the coroutine frame, whereas captures
  // would die with the temporary closure at the first wait.
  glide_ = StartRoutine([](ScrollRectFixed* self, engine::Vector2 from, engine::Vector2 to, float wait) -> engine::Routine {
    co_await engine::Wait::EndOfFrame();
    self->normalizedPosition(from);
    co_await engine::Wait::RealSeconds(wait);
    for (;;) {
      const engine::Vector2 pos = self->normalizedPosition();
      if ((pos - to).sqrMagnitude() < 1e-10f) break;
      // At 60 frames per second k is about 0.083; a frame of 0.2 seconds or longer gives 1 and
      // lands on the target without overshooting.
      const float k = std::min(1.0f, 5.0f * engine::Time::unscaledDeltaTime());
      self->normalizedPosition(pos + (to - pos) * k);
      co_await engine::Wait::NextFrame();
    }
  }(this, startPosition, endPosition, delaySeconds));
}
