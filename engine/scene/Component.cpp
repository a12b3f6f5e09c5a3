/*
 * Gives components their enabling, routines and delayed calls by forwarding to the current Engine
 * and its scheduler. The enabled flag is kept here, while the engine runs the hooks that follow
 * from a change. Pending calls form a linked list of slot numbers that starts at invokeHead_ and
 * runs through the engine's invoke table.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return &owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::enabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  // While the object is inactive or still being built, only the flag changes; WakeObject reads it
  // later.
  if (!owner_ || !owner_->activeInHierarchy() || owner_->building_ || !created_) return;
  Engine& e = Engine::Current();
  if (value)
    e.EnableComponent(this);
  else
    e.DisableComponent(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!isActiveAndEnabled() || destroyQueued_) {
    Log::Warning("routine not started: '" + name() + "' is not active and enabled");
    return {};
  }
  return Engine::Current().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
  auto s = handle.state().lock();
  // Finish() clears the owner, so ended routines are ignored here along with those of other
  // components.
  if (!s || s->owner != this) return;
  Engine::Current().routines().Stop(handle);
}

void Component::StopAllRoutines() { Engine::Current().routines().StopAll(this); }

void Component::Invoke(const std::string& name, float delaySeconds, std::function<void()> fn) {
  // A negative rate marks a one-time call; RunInvokes kills such an entry before calling it.
  InvokeRepeating(name, delaySeconds, -1.0f, std::move(fn));
}

void Component::InvokeRepeating(const std::string& name, float delaySeconds, float rateSeconds,
                                std::function<void()> fn) {
  Engine::Current().AddInvoke(this, name, Time::timeAsDouble() + (delaySeconds > 0.0f ? delaySeconds : 0.0f),
                              rateSeconds, std::move(fn));
}

// The component's own pending calls are linked from invokeHead_: cancelling
// and asking walk those, never every pending call of the engine.
void Component::CancelInvoke(const std::string& name) {
  Engine& e = Engine::Current();
  for (std::uint32_t slot = invokeHead_; slot != Engine::kNoInvoke;) {
    // Read the link first, because KillInvoke resets it.
    const std::uint32_t next = e.invokes_[slot].nextOfOwner;
    if (e.invokes_[slot].name == name) e.KillInvoke(slot);
    slot = next;
  }
}

void Component::CancelInvoke() {
  // Each KillInvoke moves invokeHead_ on to the next entry, so the loop ends with an empty list.
  Engine& e = Engine::Current();
  while (invokeHead_ != Engine::kNoInvoke) e.KillInvoke(invokeHead_);
}

bool Component::IsInvoking(const std::string& name) const {
  const Engine& e = Engine::Current();
  for (std::uint32_t slot = invokeHead_; slot != Engine::kNoInvoke; slot = e.invokes_[slot].nextOfOwner)
    if (e.invokes_[slot].name == name) return true;
  return false;
}

bool Component::IsInvoking() const { return invokeHead_ != Engine::kNoInvoke; }

}  // namespace engine
