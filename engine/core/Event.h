#pragma once
// A multicast notification. Listeners run in the order they were added.
// Adding or removing listeners while the event is being raised is safe:
// a listener added during a raise first runs at the next raise, a listener
// removed during a raise does not run afterwards.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = std::uint64_t;

  Id Add(Handler handler) {
    const Id id = ++nextId_;
    entries_.push_back({id, std::move(handler)});
    return id;
  }
  void Remove(Id id) {
    for (auto& e : entries_)
      if (e.id == id) {
        e.handler = nullptr;
        dirty_ = true;
      }
    if (raising_ == 0) Compact();
  }
  void Clear() {
    for (auto& e : entries_) e.handler = nullptr;
    dirty_ = true;
    if (raising_ == 0) Compact();
  }
  bool Empty() const {
    for (const auto& e : entries_)
      if (e.handler) return false;
    return true;
  }
  void Invoke(Args... args) {
    ++raising_;
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
      // Copy: the handler may remove itself (and so clear its own slot) while it runs.
      if (entries_[i].handler) {
        Handler h = entries_[i].handler;
        h(args...);
      }
    }
    --raising_;
    if (raising_ == 0 && dirty_) Compact();
  }

 private:
  struct Entry {
    Id id;
    Handler handler;
  };
  void Compact() {
    std::erase_if(entries_, [](const Entry& e) { return !e.handler; });
    dirty_ = false;
  }
  std::vector<Entry> entries_;
  Id nextId_ = 0;
  int raising_ = 0;
  bool dirty_ = false;
};

}  // namespace engine
