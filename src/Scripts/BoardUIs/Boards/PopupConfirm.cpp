#include "Scripts/BoardUIs/Boards/PopupConfirm.h"

#include <engine/scene/GameObject.h>

void PopupConfirm::Show(std::string_view text, std::function<void()> onOk, std::function<void()> onCancel) {
  gameObject()->SetActive(true);
  if (describeText) describeText->text(text);
  callback = std::move(onOk);
  cancel = std::move(onCancel);
}

void PopupConfirm::OnOk() {
  // A copy: the operation may show this popup again and replace it.
  if (auto fn = callback) fn();
  gameObject()->SetActive(false);
}

void PopupConfirm::OnCancel() {
  if (auto fn = cancel) fn();
  gameObject()->SetActive(false);
}
