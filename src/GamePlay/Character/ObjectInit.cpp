#include "GamePlay/Character/ObjectInit.h"

#include "GamePlay/Character/IObjectDestroyed.h"
#include "GamePlay/Character/IObjectInit.h"

void ObjectInit::OnCreate() {
  if (initAwake) InitObject();
}

// The scratch lists are reused; a handler that restarts or ends the same
// object again (nested call) works on a list of its own.
void ObjectInit::InitObject() {
  std::vector<IObjectInit*> nested;
  std::vector<IObjectInit*>& list = depth_ == 0 ? inits_ : nested;
  ++depth_;
  list.clear();
  gameObject()->GetComponentsInChildren(list, false);
  for (IObjectInit* c : list) c->OnObjectInited();
  --depth_;
}

void ObjectInit::DestroyObject() {
  std::vector<IObjectDestroyed*> nested;
  std::vector<IObjectDestroyed*>& list = depth_ == 0 ? destroyeds_ : nested;
  ++depth_;
  list.clear();
  engine::GameObject* self = gameObject();
  self->GetComponentsInChildren(list, false);
  self->SetActive(false);
  for (IObjectDestroyed* c : list) c->OnObjectDestroyed();
  --depth_;
  if (onDestroyed) {
    auto listener = onDestroyed;  // it may assign a new listener while it runs
    listener(self);
  }
}
