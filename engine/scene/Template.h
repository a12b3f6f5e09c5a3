#pragma once
// A template: a named builder that makes a fresh object tree. The template
// object is the identity (pools key on it); names are how content records
// refer to templates. Templates are registered once and live for the program.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;

struct Template {
  std::string name;
  // Fills `root` (already named after the template) with components and children.
  std::function<void(GameObject& root)> build;
};

class Templates {
 public:
  // Registers a template; a second registration of one name replaces the builder
  // but keeps the identity, so references stay valid.
  static const Template* Register(std::string name, std::function<void(GameObject&)> build);
  // The template of that name, or null.
  static const Template* Find(std::string_view name);
  static std::vector<const Template*> All();
  static void Clear();
};

// Builds a template's tree: at the root of the active scene at the template's
// own pose, or under `parent`. The whole tree is built first, then its
// components are created and enabled together (see Component.h).
GameObject* Instantiate(const Template* source, Transform* parent = nullptr);
GameObject* Instantiate(const Template* source, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

}  // namespace engine
