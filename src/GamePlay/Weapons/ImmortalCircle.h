#pragma once
// The drone's immortality circle: shown at a uniform scale of `range`, it
// lasts `time` seconds with its loader showing the time left, then goes out.
// A hero entering it becomes immortal (Hero_Immortal counts one more) and
// leaving it counts one less; the circle going out, or the hero being
// switched off inside it, counts as leaving, so overlapping circles keep the
// hero immortal until it has left them all.
#include <engine/physics/ITriggerListener.h>
#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>

class LoaderArc;

class ImmortalCircle : public engine::Component, public engine::ITriggerListener {
 public:
  LoaderArc* loader = nullptr;  // template

  void Action(float range, float time);
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
  bool HearsTriggerStay() const override { return false; }

 private:
  engine::Routine IEAction(float time);
};
