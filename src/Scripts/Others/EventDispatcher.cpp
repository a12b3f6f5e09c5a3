/*
 * Holds one shared, read-only listener list per event id. Adding or removing builds a new list and
 * swaps it in, so a running PostEvent can finish on the list it took. Static initialisers hook
 * Init into engine start-up and Clear into the engine's static state.
 */
#include "Scripts/Others/EventDispatcher.h"

#include <array>
#include <vector>

#include <engine/core/StaticState.h>
#include <engine/scene/Engine.h>

namespace {

constexpr std::size_t kIds = kEventIDNames.size();

// Indexed by the id's value. Shared vectors, so that a post keeps the list it
// began with while listeners change the id's entry.
std::array<std::shared_ptr<const std::vector<EventListener>>, kIds>& Listeners() {
  static std::array<std::shared_ptr<const std::vector<EventListener>>, kIds> listeners;
  return listeners;
}

std::shared_ptr<const std::vector<EventListener>>* Slot(EventID id) {
  // A negative id becomes a huge unsigned value, so one bound test rejects both ends: -1 and 38
  // both give null.
  const auto i = static_cast<std::size_t>(static_cast<int>(id));
  return i < kIds ? &Listeners()[i] : nullptr;
}

const bool kRegistered = [] {
  engine::Engine::RegisterStartupHook("EventDispatcher.Init", &EventDispatcher::Init);
  return true;
}();

}  // namespace

void EventDispatcher::Init() {
  (void)kRegistered;
  engine::Engine::Current().sceneUnloaded.Add([](const std::string&) { Clear(); });
}

void EventDispatcher::AddEvent(EventID eventID, EventListener action) {
  auto* slot = Slot(eventID);
  if (!slot || !action) return;
  // An entry is null until its first listener, so there may be no list to copy.
  auto next = *slot ? std::make_shared<std::vector<EventListener>>(**slot) : std::make_shared<std::vector<EventListener>>();
  next->push_back(std::move(action));
  *slot = std::move(next);
}

void EventDispatcher::RemoveEvent(EventID eventID, const EventListener& action) {
  auto* slot = Slot(eventID);
  if (!slot || !*slot) return;
  const auto& current = **slot;
  // Testing before decrementing visits size - 1 down to 0 without wrapping below zero.
  for (std::size_t i = current.size(); i-- > 0;) {
    if (current[i] == action) {
      auto next = std::make_shared<std::vector<EventListener>>(current);
      next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
      *slot = std::move(next);
      return;
    }
  }
}

void EventDispatcher::PostEvent(EventID eventID, const std::any& parameter) {
  auto* slot = Slot(eventID);
  if (!slot || !*slot) return;
  // This extra owner keeps the list alive even if a listener calls Clear.
  const std::shared_ptr<const std::vector<EventListener>> snapshot = *slot;
  for (const EventListener& listener : *snapshot) listener(parameter);
}

void EventDispatcher::Clear() {
  for (auto& slot : Listeners()) slot.reset();
}

namespace {
[[maybe_unused]] const bool kJoined = engine::StaticState::Join("EventDispatcher", [] { EventDispatcher::Clear(); });
}  // namespace
