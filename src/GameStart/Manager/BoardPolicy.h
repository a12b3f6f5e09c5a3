#pragma once
// The privacy board of the start scene: a link to the privacy page and an
// accept button that records the consent ("KeyPrivacyPolicy").
#include <engine/scene/Component.h>

#include "Scripts/BoardUIs/IBoard.h"

class BoardPolicy : public engine::Component, public IBoard {
 public:
  void OnBegin() override {}
  void OnClose() override {}

  void OnClickLinkPolicy();
  void OnClickAcept();
};
