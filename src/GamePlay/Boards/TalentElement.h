#pragma once
// One offer card of the talent board: the talent's name, description of the
// level the pick would give, icon and stars, and the controls of its state
// (0 selectable, 1 picked, 2 another pick for a video, 3 closed).
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Label.h>

#include "Scripts/Datas/TalentID.h"

class BoardSelectTalent;
class ImageMaterial;
class TalentStar;
namespace engine {
class Animator;
}

class TalentElement : public engine::Component {
 public:
  engine::ui::Label* nameText = nullptr;
  engine::ui::Label* describeText = nullptr;
  engine::ui::Image* icon = nullptr;
  TalentStar* star = nullptr;
  engine::Ref<engine::GameObject> buttonSelect;
  engine::Ref<engine::GameObject> selectedObj;
  engine::Ref<engine::GameObject> buttonWatchVideo;
  std::vector<ImageMaterial*> bgs;
  BoardSelectTalent* boardSelectTalent = nullptr;
  engine::Animator* anim = nullptr;
  TalentID talentID = TalentID::magnetic;

  void Setup(TalentID id);
  void Select();
  void WatchVideo();
  void SetState(int state);
  int state() const { return state_; }

 public:  // hooks
  void OnCreate() override;

 private:
  int state_ = 0;
};
