#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace engine {

void Routine::promise_type::unhandled_exception() noexcept {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("routine ended by an exception: ") + e.what());
  } catch (...) {
    Log::Error("routine ended by an unknown exception");
  }
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
  spec.frame = Time::frameCount();
  spec.pass = RoutineScheduler::CurrentPass();
  if (spec.kind == WaitSpec::Kind::Seconds) spec.target = Time::timeAsDouble() + spec.seconds;
  if (spec.kind == WaitSpec::Kind::RealSeconds) spec.target = Time::realtimeAsDouble() + spec.seconds;
  h.promise().wait = std::move(spec);
}

void RoutineHandle::await_suspend(Routine::Handle h) const {
  WaitSpec w;
  w.kind = WaitSpec::Kind::Routine;
  w.other = state_;
  w.frame = Time::frameCount();
  w.pass = RoutineScheduler::CurrentPass();
  h.promise().wait = std::move(w);
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  if (!routine.Valid()) return {};
  auto state = std::make_shared<RoutineState>();
  state->h = routine.Release();
  state->owner = owner;
  list_.push_back(state);
  if (owner) owner->routines_.push_back(state.get());
  RoutineHandle handle{state};
  Resume(*state);
  return handle;
}

void RoutineScheduler::Resume(RoutineState& s) {
  if (s.finished || !s.h) return;
  s.running = true;
  s.h.promise().wait.kind = WaitSpec::Kind::None;
  s.h.resume();
  s.running = false;
  if (s.h.done() || s.stopRequested) Finish(s);
}

void RoutineScheduler::Finish(RoutineState& s) {
  if (s.finished) return;
  s.finished = true;
  if (s.owner) {
    auto& v = s.owner->routines_;
    if (auto it = std::find(v.begin(), v.end(), &s); it != v.end()) v.erase(it);
    s.owner = nullptr;
  }
  if (s.h) {
    Routine::Handle h = s.h;
    s.h = nullptr;
    h.destroy();
  }
  dirty_ = true;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  auto s = handle.state().lock();
  if (!s || s->finished) return;
  if (s->running) {
    s->stopRequested = true;
    return;
  }
  Finish(*s);
  if (passDepth_ == 0) Compact();
}

void RoutineScheduler::StopAll(Component* owner) {
  if (!owner) return;
  // Finish() edits owner->routines_, so work on a copy of the small list.
  const std::vector<RoutineState*> mine = owner->routines_;
  for (RoutineState* s : mine) {
    if (s->running)
      s->stopRequested = true;
    else
      Finish(*s);
  }
  if (passDepth_ == 0 && dirty_) Compact();
}

bool RoutineScheduler::Ready(const WaitSpec& w, bool endOfFrame) const {
  using K = WaitSpec::Kind;
  if (w.pass >= currentPass_) return false;  // set during this very pass
  if (endOfFrame) return w.kind == K::EndOfFrame;
  const bool laterFrame = Time::frameCount() > w.frame;
  switch (w.kind) {
    case K::None: return false;
    case K::Seconds: return laterFrame && Time::timeAsDouble() >= w.target;
    case K::RealSeconds: return laterFrame && Time::realtimeAsDouble() >= w.target;
    case K::Until: return laterFrame && w.predicate && w.predicate();
    case K::While: return laterFrame && !(w.predicate && w.predicate());
    case K::NextFrame: return laterFrame;
    case K::EndOfFrame: return false;
    case K::Routine: {
      auto other = w.other.lock();
      return !other || other->finished;
    }
  }
  return false;
}

void RoutineScheduler::RunPass(bool endOfFrame) {
  ++currentPass_;
  ++passDepth_;
  const std::size_t n = list_.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineState* s = list_[i].get();
    if (s->finished || s->running || !s->h) continue;
    if (!Ready(s->h.promise().wait, endOfFrame)) continue;
    Resume(*s);
  }
  --passDepth_;
  ++currentPass_;  // waits set after the pass belong to no pass that has run
  if (passDepth_ == 0 && dirty_) Compact();
}

void RoutineScheduler::Compact() {
  std::erase_if(list_, [](const std::shared_ptr<RoutineState>& s) { return s->finished; });
  dirty_ = false;
}

void RoutineScheduler::Clear() {
  for (auto& s : list_) Finish(*s);
  list_.clear();
  dirty_ = false;
}

std::size_t RoutineScheduler::RunningCount() const {
  std::size_t n = 0;
  for (const auto& s : list_)
    if (!s->finished) ++n;
  return n;
}

}  // namespace engine
