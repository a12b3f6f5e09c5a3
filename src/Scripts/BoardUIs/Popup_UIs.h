#pragma once
// The scene's popups: the direct children, by object name. Popups open over
// everything, independently of the board stack, and close themselves.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/Singleton.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>

class Popup_UIs : public engine::SceneSingleton<Popup_UIs> {
 public:

  // Activates the popup and returns its component of type T; null for an unknown name.
  template <typename T>
  static T* OpenPopup(std::string_view popupName) {
    Popup_UIs* p = Instance();
    engine::GameObject* o = p ? p->Find(popupName) : nullptr;
    if (!o) return nullptr;
    o->SetActive(true);
    return o->GetComponent<T>();
  }
  static bool IsPopupOpening();
  static bool IsPopupOpening(std::string_view popupName);
  engine::GameObject* Find(std::string_view popupName) const;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  std::vector<std::pair<std::string, engine::GameObject*>> dicPopups;  // in child order
};
