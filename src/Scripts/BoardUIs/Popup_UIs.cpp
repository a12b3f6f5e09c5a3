/*
 * Lists the direct children as popups at creation and initialises them at start. Find and the open
 * checks walk that same list, so a child added later is not known here.
 */
#include "Scripts/BoardUIs/Popup_UIs.h"

#include "Scripts/BoardUIs/IPopup.h"

void Popup_UIs::OnCreate() {
  SceneSingleton::OnCreate();
  for (engine::Transform* child : transform()->children()) {
    engine::GameObject* o = child->gameObject();
    bool known = false;
    // Of two children with the same name only the first is listed; the later one cannot be found
    // by name and gets no InitPopup from here.
    for (const auto& [name, obj] : dicPopups) known |= name == o->name();
    if (!known) dicPopups.emplace_back(o->name(), o);
  }
}

void Popup_UIs::OnDestroy() {
  SceneSingleton::OnDestroy();
}

namespace {
// Goes depth first, parent before children, so an IPopup nested inside a popup is initialised too.
void InitTree(engine::GameObject* o) {
  if (IPopup* p = o->GetComponent<IPopup>()) p->InitPopup();
  for (engine::Transform* child : o->transform().children()) InitTree(child->gameObject());
}
}  // namespace

void Popup_UIs::OnStart() {
  for (const auto& [name, popup] : dicPopups) InitTree(popup);
}

engine::GameObject* Popup_UIs::Find(std::string_view popupName) const {
  for (const auto& [name, obj] : dicPopups)
    if (name == popupName) return obj;
  return nullptr;
}

bool Popup_UIs::IsPopupOpening() {
  Popup_UIs* p = Instance();
  if (!p) return false;
  for (const auto& [name, obj] : p->dicPopups)
    if (obj->activeSelf()) return true;
  return false;
}

bool Popup_UIs::IsPopupOpening(std::string_view popupName) {
  Popup_UIs* p = Instance();
  engine::GameObject* o = p ? p->Find(popupName) : nullptr;
  return o && o->activeSelf();
}
