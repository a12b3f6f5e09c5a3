#pragma once
// The component on every gift's icon template: shows the gift's count.
#include <cstdint>

#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/ui/Label.h>

class GiftIcon : public engine::Component {
 public:
  engine::Ref<engine::ui::Label> countText;  // may be absent

  // The short form of the count (1500 shows 1.5k); nothing for 0 or less.
  void SetCount(std::int32_t count);
};
