#pragma once
// Shows a copy of a display template as its child (a hero's model on a board).
#include <engine/scene/Component.h>
#include <engine/scene/Template.h>

class ObjectRenderer : public engine::Component {
 public:
  const engine::Template* templateSource() const { return template_; }
  // Destroys the copy shown so far and shows a new copy (none for null).
  void templateSource(const engine::Template* value);
  engine::GameObject* shown() const { return shown_.get(); }

 private:
  const engine::Template* template_ = nullptr;
  engine::Ref<engine::GameObject> shown_;
};
