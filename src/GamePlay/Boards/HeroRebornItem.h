#pragma once
// One hero row of the revive board: the icon, a lock over a hero the player
// does not own, and the selection marker.
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/ui/Graphic.h>

class HeroDatabase;

class HeroRebornItem : public engine::Component {
 public:
  engine::ui::Image* icon = nullptr;
  engine::Ref<engine::GameObject> lockObj;
  engine::Ref<engine::GameObject> selectedObj;
  const HeroDatabase* database = nullptr;

  void Setup(const HeroDatabase* record);
  bool locked() const;
  // Bound to the row: asks the board to select it.
  void Select();
  // The marker on or off.
  void Select(bool value);
};
