#pragma once
// A scene object: name, layer, own active flag, transform with ordered
// children, and an ordered list of components.
//
// Objects belong to a scene, which owns them. GameObject::Create makes one in
// the scene now being built, else in the active scene. Destroy is deferred to
// the end of the frame; until then the object still answers lookups (see
// Object.h for references that tell when it is gone).
//
// Activation: activeInHierarchy is the own flag of the object and of every
// ancestor. SetActive runs the enable or disable hooks of the whole subtree at
// once, depth first, the object's own components first (see Component.h).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
 public:
  // Makes an object under `parent` (local pose identity), or at the root of
  // the scene being built / the active scene.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  // Destroys the object and its subtree at the end of this frame.
  static void Destroy(GameObject* object);
  // Destroys the component at the end of this frame.
  static void Destroy(Component* component);
  // Moves a root object (its whole tree) to the persistent scene, which survives scene changes.
  static void DontDestroyOnLoad(GameObject* object);
  // First active object of that name in the loaded scenes, or null.
  static GameObject* Find(std::string_view name);

  ~GameObject() override;

  const std::string& name() const { return name_; }
  void name(std::string n) { name_ = std::move(n); }
  int layer() const { return layer_; }
  // A change tells the watchers of its transform (the physics world files its colliders by layer).
  void layer(int l);
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const { return scene_; }
  // The template this object's tree was built from (on the tree's root), or null.
  const Template* sourceTemplate() const { return template_; }
  bool IsDestroying() const { return destroyQueued_; }

  // ---- components
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args);
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  void GetComponents(std::vector<T*>& out) const;
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    GetComponents(out);
    return out;
  }
  // Depth first, this object first; inactive objects are skipped unless includeInactive.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    GetComponentsInChildren(out, includeInactive);
    return out;
  }
  // This object, then its parents.
  template <typename T>
  T* GetComponentInParent(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Changes whenever a component is added or removed (for caches of lookups).
  std::uint32_t componentsVersion() const { return componentsVersion_; }
  // Changes whenever a component of any object is added or removed: a cache
  // that saw this value still holds needs no look at its object.
  static std::uint64_t anyComponentsVersion() { return anyComponentsVersion_; }

 private:
  friend class Transform;
  friend class Scene;
  friend class Engine;
  friend class Component;
  friend GameObject* Instantiate(const Template*, Transform*);
  friend GameObject* Instantiate(const Template*, Vector3, Quaternion, Transform*);

  GameObject(std::string name, Scene* scene);
  void AttachComponent(std::unique_ptr<Component> c, std::uint8_t hooks);
  void DetachFromParentList();
  void AttachToParentList();
  void OnParentChanged();
  bool ParentActive() const {
    return !transform_.parent_ || transform_.parent_->owner_->activeInHierarchy_;
  }

  std::string name_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyQueued_ = false;
  bool building_ = false;  // made by a builder that has not finished yet
  Scene* scene_;
  const Template* template_ = nullptr;
  std::size_t sceneIndex_ = 0;
  Transform transform_{this};
  std::vector<std::unique_ptr<Component>> components_;
  std::uint32_t componentsVersion_ = 0;
  static inline std::uint64_t anyComponentsVersion_ = 0;
  void ComponentsChanged() {
    ++componentsVersion_;
    ++anyComponentsVersion_;
  }
  // The last few GetComponent answers by type, valid while componentsVersion_
  // is unchanged: a lookup through an interface is a cross-cast that compares
  // type names, and a shot in a crowd asks its targets for one thousands of
  // times a frame.
  struct Lookup {
    const void* type = nullptr;
    void* found = nullptr;
    std::uint32_t version = 0;
  };
  mutable std::array<Lookup, 4> lookups_{};
  mutable std::uint8_t nextLookup_ = 0;
};

namespace detail {
// One address per type: the key of GameObject's lookup cache.
template <typename T>
inline constexpr char kLookupKey = 0;

// Derives from T only to name its hooks with protected access; never made.
template <typename T>
struct HookProbe : T {
  static constexpr std::uint8_t Bits() {
    std::uint8_t b = 0;
    if constexpr (!std::is_same_v<decltype(&HookProbe::OnFixedUpdate), void (Component::*)()>) b |= 1;
    if constexpr (!std::is_same_v<decltype(&HookProbe::OnUpdate), void (Component::*)()>) b |= 2;
    if constexpr (!std::is_same_v<decltype(&HookProbe::OnLateUpdate), void (Component::*)()>) b |= 4;
    return b;
  }
};
}  // namespace detail

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  static_assert(!std::is_final_v<T>, "component classes must not be final (hook detection derives from them)");
  auto owned = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
  T* raw = owned.get();
  AttachComponent(std::move(owned), detail::HookProbe<T>::Bits());
  return raw;
}

template <typename T>
T* GameObject::GetComponent() const {
  const void* key = &detail::kLookupKey<T>;
  for (const Lookup& l : lookups_)
    if (l.type == key && l.version == componentsVersion_) return static_cast<T*>(l.found);
  T* found = nullptr;
  for (const auto& c : components_)
    if (!c->destroyQueued_)
      if (auto* t = dynamic_cast<T*>(c.get())) {
        found = t;
        break;
      }
  Lookup& l = lookups_[nextLookup_];
  nextLookup_ = static_cast<std::uint8_t>((nextLookup_ + 1) % lookups_.size());
  l = {key, const_cast<void*>(static_cast<const void*>(found)), componentsVersion_};
  return found;
}

template <typename T>
void GameObject::GetComponents(std::vector<T*>& out) const {
  for (const auto& c : components_)
    if (!c->destroyQueued_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (const Transform* c : transform_.children_)
    if (T* t = c->owner_->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <typename T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  GetComponents(out);
  for (const Transform* c : transform_.children_) c->owner_->GetComponentsInChildren(out, includeInactive);
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const GameObject* o = this; o; o = o->transform_.parent_ ? o->transform_.parent_->owner_ : nullptr) {
    if (!includeInactive && !o->activeInHierarchy_) continue;
    if (T* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

// Component's lookups forward to its object.
template <typename T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return owner_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
