#pragma once
// One row of the talent detail board: icon with stars, name and the
// description of the level reached.
#include <engine/scene/Component.h>
#include <engine/ui/Label.h>

class TalentDatabase;
class TalentSummaryElement;

class TalentDetailItem : public engine::Component {
 public:
  TalentSummaryElement* preview = nullptr;
  engine::ui::Label* nameText = nullptr;
  engine::ui::Label* describeText = nullptr;

  void Setup(const TalentDatabase& database, int level);
};
