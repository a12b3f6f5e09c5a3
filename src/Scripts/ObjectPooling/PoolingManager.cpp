/*
 * Hands out pooled instances by template or by name. The name overloads resolve the name with
 * FindSource and pass the template on; the template overloads take an instance through GetObject
 * and then place it. Free lists are keyed by template pointer, so a template that is not
 * registered by name can be pooled too. Names are known only after OnCreate has read the sources.
 */
#include "Scripts/ObjectPooling/PoolingManager.h"

#include <engine/core/Log.h>
#include <engine/scene/GameObject.h>

#include "Scripts/ObjectPooling/PoolingObject.h"

void PoolingManager::OnCreate() {
  SceneSingleton::OnCreate();
  for (const engine::Template* t : sources) {
    if (!t) continue;
    // A second template under one name would make the name ambiguous: the
    // first keeps it, the rest of the list is still registered.
    if (!dicSource.emplace(t->name, t).second)
      engine::Log::Error("PoolingManager: template name '" + t->name + "' is registered twice; the first one is kept");
  }
}

void PoolingManager::OnDestroy() {
  SceneSingleton::OnDestroy();
}

engine::GameObject* PoolingManager::GetObject(const engine::Template* source) {
  if (!source) return nullptr;
  auto& list = dic[source];
  // The lookup above makes a null entry on a template's first request. This map owns the list; the
  // instances hold it weakly.
  if (!list) list = std::make_shared<FreeList>();
  return PoolingObject::GetFromPool(list, source);
}

const engine::Template* PoolingManager::FindSource(const std::string& name) const {
  auto it = dicSource.find(name);
  if (it == dicSource.end()) {
    engine::Log::Error("PoolingManager: no template registered as '" + name + "'");
    return nullptr;
  }
  return it->second;
}

engine::GameObject* PoolingManager::GetObjectPooled(const engine::Template* source) {
  PoolingManager* m = Instance();
  return m ? m->GetObject(source) : nullptr;
}

engine::GameObject* PoolingManager::GetObjectPooled(const engine::Template* source, engine::Vector3 position) {
  PoolingManager* m = Instance();
  if (!m || !source) return nullptr;
  engine::GameObject* o = m->GetObject(source);
  // The instance is active already: GetFromPool switches it on before this position is set.
  if (o) o->transform().position(position);
  return o;
}

engine::GameObject* PoolingManager::GetObjectPooled(const engine::Template* source, engine::Transform* parent) {
  PoolingManager* m = Instance();
  if (!m || !source) return nullptr;
  engine::GameObject* o = m->GetObject(source);
  if (!o) return nullptr;
  // The parent goes first, because the scale and position set next are relative to it.
  o->transform().SetParent(parent, true);
  o->transform().localScale(engine::Vector3::one());
  o->transform().localPosition(engine::Vector3::zero());
  return o;
}

engine::GameObject* PoolingManager::GetObjectPooled(const std::string& name) {
  PoolingManager* m = Instance();
  // An unknown name becomes a null template here, which GetObject answers with null.
  return m ? GetObjectPooled(m->FindSource(name)) : nullptr;
}

engine::GameObject* PoolingManager::GetObjectPooled(const std::string& name, engine::Vector3 position) {
  PoolingManager* m = Instance();
  return m ? GetObjectPooled(m->FindSource(name), position) : nullptr;
}

engine::GameObject* PoolingManager::GetObjectPooled(const std::string& name, engine::Transform* parent) {
  PoolingManager* m = Instance();
  return m ? GetObjectPooled(m->FindSource(name), parent) : nullptr;
}
