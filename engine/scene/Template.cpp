/*
 * Keeps named builders in one program-wide list and turns them into object trees. Register and
 * Find hand out pointers into that list for Instantiate, which opens a build on the current
 * Engine, creates the root, runs the builder on it and closes the build.
 */
#include "engine/scene/Template.h"

#include <deque>
#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
// A deque keeps every Template at a fixed address for the life of the program.
std::deque<Template>& Registry() {
  static std::deque<Template> r;
  return r;
}
}  // namespace

const Template* Templates::Register(std::string name, std::function<void(GameObject&)> build) {
  for (auto& t : Registry())
    if (t.name == name) {
      // The entry stays where it is, so pointers handed out earlier use the new builder from the
      // next Instantiate on.
      t.build = std::move(build);
      return &t;
    }
  Registry().push_back(Template{std::move(name), std::move(build)});
  return &Registry().back();
}

const Template* Templates::Find(std::string_view name) {
  for (auto& t : Registry())
    if (t.name == name) return &t;
  return nullptr;
}

std::vector<const Template*> Templates::All() {
  std::vector<const Template*> out;
  for (auto& t : Registry()) out.push_back(&t);
  return out;
}

// Ends the Templates themselves: pointers to them, template_ in built objects included, must not
// be followed afterwards.
void Templates::Clear() { Registry().clear(); }

GameObject* Instantiate(const Template* source, Transform* parent) {
  if (!source) {
    Log::Error("Instantiate: no template");
    return nullptr;
  }
  Engine& e = Engine::Current();
  e.BeginBuild();
  GameObject* root = GameObject::Create(source->name, parent);
  root->template_ = source;
  if (source->build) source->build(*root);
  e.EndBuild();
  return root;
}

GameObject* Instantiate(const Template* source, Vector3 position, Quaternion rotation, Transform* parent) {
  if (!source) {
    Log::Error("Instantiate: no template");
    return nullptr;
  }
  Engine& e = Engine::Current();
  e.BeginBuild();
  GameObject* root = GameObject::Create(source->name, parent);
  root->template_ = source;
  if (source->build) source->build(*root);
  // Set after the builder, so that it overrides a root pose chosen there, and before EndBuild, so
  // that components are created with the tree already in place.
  root->transform().SetPositionAndRotation(position, rotation);
  e.EndBuild();
  return root;
}

}  // namespace engine
