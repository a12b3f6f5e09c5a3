#pragma once
// The scene's object pool: one free list per template (by identity), taken
// from first-returned-first-reused. Every spawned object comes from here and
// goes back by being deactivated. While a scene has no pool manager, every
// take returns nothing.
// Lifetime: pooled objects are switched off, never freed, so a raw pointer
// from one stage object to another (a bullet's shooter, an enemy's target)
// stays valid as long as the stage scene; it dies with the scene, never
// sooner. Such a pointer must still check that its target is active.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <engine/math/Vector3.h>
#include <engine/scene/Component.h>
#include <engine/scene/Singleton.h>
#include <engine/scene/Template.h>

#include "Scripts/ObjectPooling/FreeList.h"

class PoolingManager : public engine::SceneSingleton<PoolingManager> {
 public:

  // Templates callers may ask for by name; set by the scene before the manager is created.
  std::vector<const engine::Template*> sources;

  static engine::GameObject* GetObjectPooled(const engine::Template* source);
  static engine::GameObject* GetObjectPooled(const engine::Template* source, engine::Vector3 position);
  static engine::GameObject* GetObjectPooled(const engine::Template* source, engine::Transform* parent);
  static engine::GameObject* GetObjectPooled(const std::string& name);
  static engine::GameObject* GetObjectPooled(const std::string& name, engine::Vector3 position);
  static engine::GameObject* GetObjectPooled(const std::string& name, engine::Transform* parent);

  // The free list of the template (made on its first request) and a take from it.
  engine::GameObject* GetObject(const engine::Template* source);
  // The registered template of that name, or null (logged).
  const engine::Template* FindSource(const std::string& name) const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::map<std::string, const engine::Template*, std::less<>> dicSource;
  std::map<const engine::Template*, std::shared_ptr<FreeList>> dic;
};
