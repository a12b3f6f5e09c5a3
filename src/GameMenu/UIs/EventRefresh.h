#pragma once
// A widget's subscription to the event bus: runs `refresh` after each of its
// events, from its start until it is destroyed (hidden widgets keep listening).
// The second form hands the refresh the event's payload.
#include <any>
#include <functional>
#include <vector>

#include "Scripts/Others/EventDispatcher.h"

class EventRefresh {
 public:
  EventRefresh() = default;
  EventRefresh(const EventRefresh&) = delete;
  EventRefresh& operator=(const EventRefresh&) = delete;
  ~EventRefresh() { Stop(); }

  void Listen(const std::vector<EventID>& events, std::function<void()> refresh) {
    ListenPayload(events, [fn = std::move(refresh)](const std::any&) { fn(); });
  }
  void ListenPayload(const std::vector<EventID>& events, std::function<void(const std::any&)> refresh) {
    Stop();
    events_ = events;
    listener_ = [fn = std::move(refresh)](const std::any& payload) { fn(payload); };
    for (EventID id : events_) EventDispatcher::AddEvent(id, listener_);
  }
  void Stop() {
    if (listener_)
      for (EventID id : events_) EventDispatcher::RemoveEvent(id, listener_);
    events_.clear();
    listener_ = {};
  }

 private:
  std::vector<EventID> events_;
  EventListener listener_;
};
