#pragma once
// The merge result popup: the main and material items as they were, the
// result, and the result's bonuses. Its close button hides it.
#include <engine/scene/Component.h>
#include <engine/ui/Label.h>

class EquipmentMergePreview;
class EquipmentPreview;

class PopupMerge : public engine::Component {
 public:
  EquipmentPreview *main = nullptr, *material = nullptr, *result = nullptr;
  engine::ui::Label* describeText = nullptr;

  void Setup(const EquipmentMergePreview& mainSlot, const EquipmentMergePreview& materialSlot,
             const EquipmentMergePreview& resultSlot);
  void Close() { gameObject()->SetActive(false); }
};
