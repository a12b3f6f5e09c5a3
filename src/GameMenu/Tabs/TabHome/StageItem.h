#pragma once
// One node of the stage map. Its stage is its sibling index + 1; all nodes
// are siblings under one parent, in stage order. From the saved progress it
// works out whether its stage is passed, current, locked (beyond the reached
// stage, or in a zone not yet claimed) or coming soon (beyond the built
// stages), and lays its paths towards the next node. It recomputes when it
// starts and whenever a zone is claimed.
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>
#include <engine/ui/Label.h>

#include "GameMenu/Tabs/TabHome/StageStar.h"
#include "Scripts/Others/EventListener.h"

class SelectStage;

class StageItem : public engine::Component {
 public:
  StageStar* star = nullptr;
  engine::ui::Label* stageText = nullptr;
  engine::Ref<engine::GameObject> passObj, currentObj, lockedObj;
  // Paths towards the next node: 0 the passed look, 1 the open look.
  std::vector<engine::Ref<engine::GameObject>> connections;
  bool locked = false;
  bool commingSoon = false;

  int stage() const;
  void Setup();
  // The node's button.
  void Select();
  SelectStage* selectStage() const { return selectStage_.get(); }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void LayConnections(bool passed);
  engine::Ref<SelectStage> selectStage_;
  EventListener onZoneClaimed_;
};
