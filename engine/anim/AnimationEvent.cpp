#include "engine/anim/AnimationEvent.h"

#include "engine/scene/GameObject.h"

namespace engine::anim_detail {

int DispatchAnimationEvent(GameObject* object, std::string_view name, const AnimationEventArg& arg) {
  if (!object) return 0;
  int handled = 0;
  // By index: a handler may add components (the list may reallocate).
  for (std::size_t i = 0; i < object->components().size(); ++i) {
    Component* c = object->components()[i].get();
    if (auto* r = dynamic_cast<IAnimationEventReceiver*>(c))
      if (r->OnAnimationEvent(name, arg)) ++handled;
  }
  return handled;
}

}  // namespace engine::anim_detail
