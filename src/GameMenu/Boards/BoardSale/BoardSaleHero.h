#pragma once
// What the four hero offers share: a hero with gems and gold as one store
// product. The grant unlocks the hero, pays the bonus and takes the offer off
// sale for good (its active flag); the board then closes. The Autobot and
// Throne offers also lead to the hero on the heroes page.
#include <cstdint>
#include <string>

#include <engine/scene/Component.h>

#include "Scripts/BoardUIs/IBoard.h"
#include "Scripts/Datas/BoardID.h"
#include "Scripts/Datas/TalentID.h"

namespace engine::ui {
class Label;
}

class HeroDatabase;

class BoardSaleHero : public engine::Component, public IBoard {
 public:
  std::string productID;
  std::int32_t gemBonus = 0;
  std::int32_t goldBonus = 0;

  void OnBegin() override {}
  void OnClose() override {}
  void Buy();

 protected:
  virtual BoardID boardID() const = 0;
  virtual const HeroDatabase* hero() const = 0;
  // Whether the grant shows the hero on the heroes page.
  virtual bool showsHero() const { return false; }
  // The bonus as short numbers and "* " the hero's main skill, a blank line,
  // "* " the first level of the talent the hero comes with.
  void ShowSkillOffer(engine::ui::Label* gemText, engine::ui::Label* goldText, engine::ui::Label* describeText,
                      TalentID talent) const;
};
