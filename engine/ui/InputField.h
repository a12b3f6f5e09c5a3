#pragma once
// A one-line text entry. A click focuses it; typed text arrives through the
// UiSystem (SDL text input while a field has focus). The text is shown as
// plain text, never as markup.
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class InputField : public Selectable, public IPointerClickHandler {
 public:
  Ref<Label> textComponent;
  Ref<Label> placeholder;  // shown while the text is empty
  int characterLimit = 0;  // code points; 0: no limit
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  void text(std::string_view v) { Set(v, true); }
  void SetTextWithoutNotify(std::string_view v) { Set(v, false); }

  bool isFocused() const { return Focused() == this; }
  void ActivateInputField();
  void DeactivateInputField();
  static InputField* Focused();

  // Typing (the UiSystem forwards SDL's text and key events to the focused field).
  void Insert(std::string_view utf8);
  void Backspace();
  void Submit();

  void OnPointerClick(PointerEventData& e) override;
  void OnDisable() override;
  ~InputField() override;

 private:
  void Set(std::string_view v, bool notify);
  void Show();
  std::string text_;
};

}  // namespace engine::ui
