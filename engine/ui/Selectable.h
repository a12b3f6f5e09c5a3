#pragma once
// Controls: Button, Toggle (with ToggleGroup) and Slider, on a shared
// Selectable base that tints its target graphic from a colour block.
//
// A control is interactable when its own flag is set and every canvas group
// above lets interaction through. A non-interactable control takes no clicks
// and shows the disabled colour (a tutorial can make that colour opaque white
// so that blocked buttons do not turn grey).
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.784f, 0.784f, 0.784f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
  float colorMultiplier = 1.0f;
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  ColorBlock colors;
  Ref<Graphic> targetGraphic;  // the object's own graphic when left empty

  bool interactable() const { return interactable_; }
  void interactable(bool v);
  // The own flag and the canvas groups above.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override { ApplyColor(); }
  // Sets the target graphic's tint for the current state.
  void ApplyColor();

 protected:
  bool interactable_ = true;
  bool pressed_ = false;
};

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;
  void OnPointerClick(PointerEventData& e) override;
  // A click from code (keyboard shortcuts): raised only when interactable.
  void Press();
};

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;
  void RegisterToggle(Toggle* t);
  void UnregisterToggle(Toggle* t);
  // Turns the others off (with or without their callbacks).
  void NotifyToggleOn(Toggle* on, bool sendCallback = true);
  bool AnyTogglesOn() const;
  void SetAllTogglesOff(bool sendCallback = true);
  const std::vector<Toggle*>& toggles() const { return toggles_; }
  ~ToggleGroup() override;

 private:
  std::vector<Toggle*> toggles_;
};

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Event<bool> onValueChanged;
  Ref<Graphic> graphic;  // the check mark: drawn while on

  bool isOn() const { return isOn_; }
  void isOn(bool v) { Set(v, true); }
  void SetIsOnWithoutNotify(bool v) { Set(v, false); }
  ToggleGroup* group() const { return group_.get(); }
  void group(ToggleGroup* g);

  void OnPointerClick(PointerEventData& e) override;
  void OnLateUpdate() override;
  ~Toggle() override;

 private:
  void Set(bool v, bool notify);
  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

class Slider : public Selectable, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  Direction direction = Direction::LeftToRight;
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  Ref<RectTransform> fillRect;    // stretched from the start to the value
  Ref<RectTransform> handleRect;  // placed at the value
  Event<float> onValueChanged;

  float value() const { return value_; }
  void value(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void normalizedValue(float n);

  void OnPointerDown(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
  void OnBeginDrag(PointerEventData&) override {}
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData&) override {}
  void UpdateVisuals();

 private:
  void Set(float v, bool notify);
  void FromPointer(const PointerEventData& e);
  float value_ = 0.0f;
};

}  // namespace engine::ui
