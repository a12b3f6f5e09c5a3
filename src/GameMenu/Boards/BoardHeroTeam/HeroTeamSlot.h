#pragma once
// One numbered slot of the team board: slot number = its place among its
// siblings + 1. It shows its member's figure; tapping it opens the choice.
#include <engine/scene/Component.h>

class HeroDatabase;
class ObjectRenderer;
class PopupSelectHeroTeam;

class HeroTeamSlot : public engine::Component {
 public:
  ObjectRenderer* ren = nullptr;
  PopupSelectHeroTeam* popupSelectHeroTeam = nullptr;

  int slotIndex() const { return transform()->GetSiblingIndex() + 1; }
  // Null shows nothing.
  void Setup(const HeroDatabase* hero);
  void Select();
};
