#pragma once
// The level stars of a talent card or summary row: star i stands for level
// i + 1; from level 5 on the red frame replaces the ordinary ones.
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/scene/Template.h>

class TalentStar : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> stars;
  std::vector<engine::Ref<engine::GameObject>> starsNormalObj;
  engine::Ref<engine::GameObject> starRedObj;
  const engine::Template* starPoc = nullptr;  // effect on a star gained

  void Setup(int level);
  // Shows the star the pick would add, highlighted.
  void SetupHighlight(int level);
  void LevelUp(int level);

 private:
  engine::GameObject* Star(int level) const;
  static void PlayState(engine::GameObject* star, const char* state);
};
