#pragma once
// One row of the merge board's list. A rank-6 item is locked for good; once a
// main item is chosen, rows that cannot merge with it are locked too.
#include <string>

#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Label.h>

#include "GameMenu/UIs/EventRefresh.h"

class BoardEquipmentMerge;
class EquipmentDatabase;
class ImageUI;

class EquipmentMergeItem : public engine::Component {
 public:
  engine::ui::Image* icon = nullptr;
  engine::ui::Label* levelText = nullptr;
  ImageUI* rankUI = nullptr;
  engine::Ref<engine::GameObject> selectObj, lockObj;

  const EquipmentDatabase* database() const { return database_; }
  const std::string& id() const { return id_; }
  bool activate() const;
  bool isMaxRank() const;

  void Setup(const EquipmentDatabase* database, const std::string& id);
  void Select();
  void SetSelectState(bool value);
  // Redraws the markers for the board's current main and material.
  void OnMergeChanged();

 protected:
  void OnStart() override;

 private:
  const EquipmentDatabase* database_ = nullptr;
  std::string id_;
  engine::Ref<BoardEquipmentMerge> board_;
  EventRefresh changed_, merge_;
};
