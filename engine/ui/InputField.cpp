/*
 * Holds the text of entry fields and one shared focus pointer that says which field is being typed
 * into. Insert and Backspace build the new text and pass it to Set, which cuts it to the limit,
 * stores it, refreshes both labels and then raises onValueChanged. DeactivateInputField ends focus
 * and raises onEndEdit, while disabling or destroying a focused field drops focus silently.
 */
#include "engine/ui/InputField.h"

#include "engine/scene/GameObject.h"

namespace engine::ui {
namespace {
InputField* g_focused = nullptr;

std::size_t CodePoints(std::string_view s) {
  std::size_t n = 0;
  for (char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}
}  // namespace

InputField* InputField::Focused() { return g_focused; }

InputField::~InputField() {
  if (g_focused == this) g_focused = nullptr;
}

void InputField::ActivateInputField() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  if (g_focused && g_focused != this) g_focused->DeactivateInputField();
  g_focused = this;
}

void InputField::DeactivateInputField() {
  if (g_focused != this) return;
  // Focus is cleared before the event, so a listener that focuses a field isn't undone afterwards.
  g_focused = nullptr;
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDisable() {
  Selectable::OnDisable();
  if (g_focused == this) g_focused = nullptr;
}

void InputField::Set(std::string_view v, bool notify) {
  std::string_view keep = v;
  if (characterLimit > 0 && CodePoints(v) > static_cast<std::size_t>(characterLimit)) {
    std::size_t n = 0, i = 0;
    for (; i < v.size(); ++i) {
      if ((static_cast<unsigned char>(v[i]) & 0xC0) != 0x80) {
        // Stops at the first byte of the character past the limit, so a multi-byte character is
        // never cut in half.
        if (n == static_cast<std::size_t>(characterLimit)) break;
        ++n;
      }
    }
    keep = v.substr(0, i);
  }
  // Unchanged text still refreshes the labels but raises no event.
  if (keep == text_) {
    Show();
    return;
  }
  text_.assign(keep);
  Show();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::Show() {
  if (Label* l = textComponent.get()) l->SetPlainText(text_);
  if (Label* p = placeholder.get()) p->enabled(text_.empty());
}

void InputField::Insert(std::string_view utf8) {
  std::string next = text_;
  for (char c : utf8)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) next.push_back(c);  // no control characters
  Set(next, true);
}

void InputField::Backspace() {
  if (text_.empty()) return;
  std::size_t i = text_.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
  Set(std::string_view(text_).substr(0, i), true);
}

void InputField::Submit() { DeactivateInputField(); }

}  // namespace engine::ui
