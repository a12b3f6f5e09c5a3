#pragma once
// One slot of the talent wheel: its talent's icon, the highlight shown while
// the pointer is within 20 degrees of it (a plain difference, no wrap at 0)
// and the won marker.
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/ui/Graphic.h>

#include "Scripts/Datas/TalentID.h"

class Spin;
class TalentDatabase;

class SpineTalentItem : public engine::Component {
 public:
  engine::Ref<engine::GameObject> activeObj;
  engine::Ref<engine::GameObject> selectObj;
  engine::ui::Image* preview = nullptr;
  Spin* spin = nullptr;
  float angle = 0.0f;  // degrees in [0, 360) from straight up, counter-clockwise
  TalentID talentID = TalentID::magnetic;

  void Setup(const TalentDatabase& database);
  void OnSpin(float pointerAngle);
  // The slot's direction from its local position.
  void GetAngle();
  void Select(bool value);
  void Activate(bool value);

 public:  // hooks
  void OnCreate() override;
};
