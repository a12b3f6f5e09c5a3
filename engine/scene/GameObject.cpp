/*
 * Keeps three things in step for an object: the scene that owns it, the list that links it into
 * the tree, and its active flags. Ownership moves between scenes through Release and Adopt, while
 * parent and root lists hold plain Transform pointers whose order is the sibling order. Running
 * hooks and deferred destruction are left to the Engine, which is told once the object's own links
 * or flags are set.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {

void GameObject::layer(int l) {
  const int value = (l >= 0 && l < Layers::kCount) ? l : 0;
  if (value == layer_) return;
  layer_ = value;
  transform_.NotifyWatchers();
}

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  Engine& e = Engine::Current();
  // Taking the parent's scene here means AttachToParentList finds both scenes equal and has
  // nothing to move.
  Scene* scene = parent ? parent->gameObject()->scene() : e.SceneForNewObjects();
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
  GameObject* o = owned.get();
  scene->Adopt(std::move(owned));
  o->transform_.parent_ = parent;
  o->AttachToParentList();
  o->activeInHierarchy_ = o->ParentActive();
  e.NoteCreated(o);
  return o;
}

void GameObject::Destroy(GameObject* object) {
  if (object && Engine::HasCurrent()) Engine::Current().QueueDestroy(object);
}

void GameObject::Destroy(Component* component) {
  if (component && Engine::HasCurrent()) Engine::Current().QueueDestroy(component);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  Engine& e = Engine::Current();
  // A child passed in takes its whole tree along, from the topmost ancestor down.
  Transform* rootT = object->transform_.root();
  GameObject* root = rootT->gameObject();
  Scene& target = e.PersistentScene();
  if (root->scene_ == &target) return;
  root->DetachFromParentList();
  // Move the whole tree's ownership.
  std::vector<GameObject*> stack{root};
  Scene* from = root->scene_;
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    target.Adopt(from->Release(o));
    for (Transform* c : o->transform_.children_) stack.push_back(c->owner_);
  }
  root->AttachToParentList();
}

GameObject* GameObject::Find(std::string_view name) {
  Engine& e = Engine::Current();
  for (Scene* s : {e.ActiveScene(), &e.PersistentScene()}) {
    if (!s) continue;
    // Pushing in reverse makes the stack pop in sibling order: roots A, B go in as B, A, so A and
    // its subtree are searched before B.
    std::vector<Transform*> stack(s->RootTransforms().rbegin(), s->RootTransforms().rend());
    while (!stack.empty()) {
      Transform* t = stack.back();
      stack.pop_back();
      GameObject* o = t->owner_;
      if (!o->activeInHierarchy_) continue;
      if (o->name_ == name && !o->destroyQueued_) return o;
      for (auto it = t->children_.rbegin(); it != t->children_.rend(); ++it) stack.push_back(*it);
    }
  }
  return nullptr;
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  // Under an inactive parent, SetActive(true) only records the own flag: now is false, equals
  // activeInHierarchy_, and no hooks run.
  const bool now = value && ParentActive();
  if (now == activeInHierarchy_) return;
  Engine& e = Engine::Current();
  if (now)
    e.ActivateTree(this);
  else
    e.DeactivateTree(this);
}

void GameObject::AttachComponent(std::unique_ptr<Component> c, std::uint8_t hooks) {
  Component* raw = c.get();
  raw->owner_ = this;
  raw->hooks_ = hooks;
  components_.push_back(std::move(c));
  // Bumps the version before the engine hears of the component, so a null GetComponent answer
  // cached earlier is not returned to code run from there.
  ComponentsChanged();
  Engine::Current().ComponentAdded(raw);
}

void GameObject::DetachFromParentList() {
  // The list is picked by the current parent_ and scene_, so call this before changing either;
  // erase keeps the other siblings in order.
  auto& list = transform_.parent_ ? transform_.parent_->children_ : scene_->RootTransformsMutable();
  if (auto it = std::find(list.begin(), list.end(), &transform_); it != list.end()) list.erase(it);
}

void GameObject::AttachToParentList() {
  if (transform_.parent_) {
    GameObject* p = transform_.parent_->owner_;
    if (p->scene_ != scene_) {
      // Joining a tree of another scene: the subtree moves to that scene.
      std::vector<GameObject*> stack{this};
      Scene* from = scene_;
      while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        p->scene_->Adopt(from->Release(o));
        for (Transform* ch : o->transform_.children_) stack.push_back(ch->owner_);
      }
    }
    transform_.parent_->children_.push_back(&transform_);
  } else {
    scene_->RootTransformsMutable().push_back(&transform_);
  }
}

void GameObject::OnParentChanged() {
  // Moving between two active parents, or while activeSelf_ is false, leaves the flag unchanged
  // and runs no hooks.
  const bool now = activeSelf_ && ParentActive();
  if (now == activeInHierarchy_) return;
  Engine& e = Engine::Current();
  if (now)
    e.ActivateTree(this);
  else
    e.DeactivateTree(this);
}

}  // namespace engine
