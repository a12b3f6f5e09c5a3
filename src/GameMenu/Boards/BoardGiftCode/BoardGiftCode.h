#pragma once
// "BoardGiftCode": the player types a gift code and receives its gold and gems
// once. The same box takes two hidden entries of the developers: the test
// code, which switches the test mode on for the rest of the run, and the
// support prefix followed by a player's id, which loads that player's cloud
// backup over this device's save.
#include <string>

#include <engine/scene/Component.h>
#include <engine/scene/Transform.h>
#include <engine/ui/InputField.h>

#include "Scripts/BoardUIs/IBoard.h"
#include "Scripts/Others/Cloud/GiftCode.h"

class BoardGiftCode : public engine::Component, public IBoard {
 public:
  engine::ui::InputField* inputField = nullptr;
  // Compared as typed. Both hold '#', which no gift code (a key of the
  // tree) can, so no code is ever taken for them.
  std::string testCode = "#testmode#";
  std::string supportPrefix = "#support#";

  // The signed-in user's id; empty while nobody is signed in.
  static std::string id();

  void OnClose() override {}
  void OnBegin() override;
  // The confirm button.
  void GetCode();

 private:
  void Support(const std::string& player);
  void Redeem(const std::string& typed, const GiftCode& code);
  // The rewards are granted even when the board is gone by the time the
  // receipt is written (the bursts then start from nowhere and are skipped).
  static void ApplyActions(const GiftCode& code, engine::Transform* from);
};
