#pragma once
// A skill button: charges that refill one at a time after a reload in game
// time. A tap runs the skill when a charge is left and the condition holds.
#include <functional>
#include <string>

#include <engine/scene/Component.h>
#include <engine/scene/Object.h>

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

class SkillLoader : public engine::Component {
 public:
  engine::ui::Image* loader = nullptr;  // the reload still to run (1 just after a charge starts)
  engine::ui::Label* quantityText = nullptr;
  engine::Ref<engine::GameObject> quantityObj;
  engine::ui::Image* icon = nullptr;
  engine::ui::Image* iconGray = nullptr;
  engine::Ref<engine::GameObject> loadedObj;
  std::function<void()> onAction;
  std::function<bool()> condition;
  int quantity = 0;
  int max = 0;
  float timeLoad = 0.0f;

  void Setup(const std::string& skillIcon, int maxCharges, float reloadTime);
  void Select();
  int Quantity() const { return quantity; }
  void Quantity(int value);

 private:
  engine::Routine IEReload();
};
