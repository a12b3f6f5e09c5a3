#pragma once
// Large scenery that fades out while something stands behind it (its trigger
// area). There is no count of what is inside: the first exit restores it.
#include <engine/math/Color.h>
#include <engine/physics/ITriggerListener.h>
#include <engine/scene/Component.h>

namespace engine {
class SpriteRenderer;
}

class BigObject : public engine::Component, public engine::ITriggerListener {
 public:
  engine::SpriteRenderer* ren = nullptr;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 public:  // hooks
  void OnCreate() override;

 private:
  void Fade(engine::Color target);
  engine::Routine IEFade(engine::Color target);
  engine::RoutineHandle fade_;
};
