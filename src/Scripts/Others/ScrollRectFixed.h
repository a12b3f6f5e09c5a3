#pragma once
// A scroll view that follows one finger and can glide to a position.
//
// A press takes the drag over (the drag in progress ends as if released) and
// its finger owns the drag; other fingers' moves are ignored. The glide waits to
// the end of the frame, jumps to `start`, waits `delay` real seconds, then eases
// toward `end` by min(1, 5 x real frame time) of the rest each frame; a press or
// StopMovement ends it.
#include <engine/math/Vector2.h>
#include <engine/routine/Routine.h>
#include <engine/ui/ScrollView.h>

class ScrollRectFixed : public engine::ui::ScrollView {
 public:
  bool scrollOnEnable = false;
  engine::Vector2 start{};
  engine::Vector2 end{};
  float delay = 0.0f;
  int pointerID = -1;

  void OnInitializePotentialDrag(engine::ui::PointerEventData& e) override;
  void OnDrag(engine::ui::PointerEventData& e) override;
  void StopMovement();
  bool IsMoving() const { return velocity().sqrMagnitude() >= 1e-10f; }
  void SetPosition(engine::Vector2 endPosition, float delaySeconds) {
    SetPosition(normalizedPosition(), endPosition, delaySeconds);
  }
  void SetPosition(engine::Vector2 startPosition, engine::Vector2 endPosition, float delaySeconds);
  bool gliding() const { return glide_.IsRunning(); }

 protected:
  void OnEnable() override;

 private:
  engine::RoutineHandle glide_;
};
