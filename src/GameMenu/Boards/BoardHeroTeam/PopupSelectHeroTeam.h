#pragma once
// The team board's choice of a companion for one slot: every owned hero but
// the main one, in registry order, members marked; a notice when none is left.
#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>

#include "Scripts/Datas/HeroID.h"
#include "Scripts/Others/ElementStruct.h"

class PopupSelectHeroTeam : public engine::Component {
 public:
  ElementStruct heroStruct;
  engine::Ref<engine::GameObject> notice;

  void Setup(HeroID mainHero, int slotIndex);
  void Close() { gameObject()->SetActive(false); }
};
