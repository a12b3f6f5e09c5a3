#pragma once
// The stage map: the list of stage nodes, the selection marker and the
// scroll view they sit in. When the map starts the marker goes to the reached
// stage (the last node once every built stage is won) and the map scrolls to
// centre it; a tapped node opens the stage choice board.
#include <vector>

#include <engine/routine/Routine.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>
#include <engine/scene/Singleton.h>

class StageItem;
class ScrollRectFixed;

class SelectStage : public engine::SceneSingleton<SelectStage> {
 public:
  // The marker; its animator's state "appear" plays when it moves.
  engine::Ref<engine::GameObject> selectingStage;
  std::vector<engine::Ref<StageItem>> stageItems;

  int GetCountStage() const { return static_cast<int>(stageItems.size()); }
  // The first node of `stage`, or null.
  StageItem* GetStageItem(int stage) const;
  // Moves the marker to the node and opens "BoardSelectLevel" for its stage.
  void SelectStageItem(StageItem* item);
  // The map's scroll view (found below this object when it is created).
  ScrollRectFixed* scrollRect() const { return scrollRect_.get(); }

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void MoveMarker(StageItem* item);
  engine::Routine IECentre(engine::Ref<StageItem> item);
  engine::Ref<ScrollRectFixed> scrollRect_;
};
