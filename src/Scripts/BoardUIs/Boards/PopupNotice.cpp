/*
 * Shows a text by activating the popup's own object, and closes by deactivating it.
 */
#include "Scripts/BoardUIs/Boards/PopupNotice.h"

#include <engine/scene/GameObject.h>

void PopupNotice::Show(std::string_view text) {
  gameObject()->SetActive(true);
  if (describeText) describeText->text(text);
}

void PopupNotice::Close() { gameObject()->SetActive(false); }
