#pragma once
// A loaded scene: owns its objects. The engine holds the active scene and the
// persistent scene (objects marked to survive scene changes).
//
// Scene extensions are per-scene services that engine modules keep with the
// scene (the physics world, for one); they are made on first use and end with
// the scene.
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class GameObject;
class Transform;

class SceneExtension {
 public:
  virtual ~SceneExtension() = default;
};

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  // Root objects in order.
  std::vector<GameObject*> GetRootGameObjects() const;
  const std::vector<Transform*>& RootTransforms() const { return roots_; }
  std::size_t ObjectCount() const { return objects_.size(); }

  template <typename T>
  T& Extension() {
    for (auto& [type, ext] : extensions_)
      if (type == std::type_index(typeid(T))) return static_cast<T&>(*ext);
    extensions_.emplace_back(std::type_index(typeid(T)), std::make_unique<T>());
    return static_cast<T&>(*extensions_.back().second);
  }
  template <typename T>
  T* FindExtension() const {
    for (auto& [type, ext] : extensions_)
      if (type == std::type_index(typeid(T))) return static_cast<T*>(ext.get());
    return nullptr;
  }

 private:
  friend class GameObject;
  friend class Transform;
  friend class Engine;

  std::vector<Transform*>& RootTransformsMutable() { return roots_; }
  void Adopt(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> Release(GameObject* object);

  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;
  std::vector<std::pair<std::type_index, std::unique_ptr<SceneExtension>>> extensions_;
};

}  // namespace engine
