#pragma once
// The country list: none first, then every country in number order. The rows
// are made the first time the list shows, one per frame, so that opening it
// never stalls a frame; closing it is a control of the scene.
#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>

#include "Scripts/Others/ElementStruct.h"

class NationalPopup : public engine::Component {
 public:
  ElementStruct itemStruct;

 protected:
  void OnStart() override;

 private:
  engine::Routine IEGenerate();
};
