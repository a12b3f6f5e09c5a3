#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {
// Frame times summed in floating point fall a hair short of round targets.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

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
  if (auto other = state_.lock()) {
    // The awaiting routine is the one now running; find its record through the frame's promise.
    if (RoutineState* self = RoutineScheduler::Running()) other->waiters.push_back(self->weak);
  }
  w.frame = Time::frameCount();
  w.pass = RoutineScheduler::CurrentPass();
  h.promise().wait = std::move(w);
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  if (!routine.Valid()) return {};
  auto state = std::allocate_shared<RoutineState>(RoutineAllocator<RoutineState>{});
  state->weak = state;
  state->h = routine.Release();
  state->owner = owner;
  state->slot = list_.size();
  list_.push_back(state);
  slots_.push_back(Slot{});
  if (owner) owner->routines_.push_back(state.get());
  RoutineHandle handle{state};
  Resume(*state);
  return handle;
}

void RoutineScheduler::Resume(RoutineState& s) {
  if (s.finished || !s.h) return;
  s.running = true;
  s.h.promise().wait.kind = WaitSpec::Kind::None;
  RoutineState* outer = running_;
  running_ = &s;
  s.h.resume();
  running_ = outer;
  s.running = false;
  const bool completed = s.h.done() && !s.stopRequested;
  if (s.h.done() || s.stopRequested)
    Finish(s);
  else
    NoteWait(s);
  if (!completed || s.waiters.empty()) return;
  // A routine that awaited this one goes on at once, in the same frame.
  std::vector<std::weak_ptr<RoutineState>> waiters;
  waiters.swap(s.waiters);
  for (auto& w : waiters) {
    auto ws = w.lock();
    if (!ws || ws->finished || ws->running || !ws->h) continue;
    const WaitSpec& spec = ws->h.promise().wait;
    if (spec.kind != WaitSpec::Kind::Routine || spec.other.lock().get() != &s) continue;
    Resume(*ws);
  }
}

void RoutineScheduler::NoteWait(RoutineState& s) {
  const WaitSpec& w = s.h.promise().wait;
  Slot& slot = slots_[s.slot];
  slot.kind = w.kind;
  slot.frame = w.frame;
  slot.pass = w.pass;
  slot.target = w.target;
  if (w.kind == WaitSpec::Kind::EndOfFrame) endOfFrameWaiting_ = true;
}

void RoutineScheduler::Finish(RoutineState& s) {
  if (s.finished) return;
  s.finished = true;
  if (s.slot < slots_.size()) slots_[s.slot].live = false;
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
}

void RoutineScheduler::StopAll(Component* owner) {
  if (!owner) return;
  // Finish() edits owner->routines_, so work on a copy of the small list,
  // kept on the stack when it is as small as it usually is (a pooled object
  // deactivated in a steady frame must not allocate).
  const std::vector<RoutineState*>& list = owner->routines_;
  std::array<RoutineState*, 16> inline_{};
  std::vector<RoutineState*> large;
  RoutineState** mine = inline_.data();
  const std::size_t n = list.size();
  if (n > inline_.size()) {
    large = list;
    mine = large.data();
  } else {
    std::copy(list.begin(), list.end(), mine);
  }
  for (std::size_t i = 0; i < n; ++i) {
    RoutineState* s = mine[i];
    if (s->running)
      s->stopRequested = true;
    else
      Finish(*s);
  }
}

bool RoutineScheduler::Ready(const Slot& w, const RoutineState& s, bool endOfFrame) const {
  // Only the kinds that need the routine's own wait data touch `s`.
  using K = WaitSpec::Kind;
  if (w.pass >= currentPass_) return false;  // set during this very pass
  if (endOfFrame) return w.kind == K::EndOfFrame;
  const bool laterFrame = Time::frameCount() > w.frame;
  switch (w.kind) {
    case K::None: return false;
    case K::Seconds: return laterFrame && Time::timeAsDouble() + kTimeEpsilon >= w.target;
    case K::RealSeconds: return laterFrame && Time::realtimeAsDouble() + kTimeEpsilon >= w.target;
    case K::NextFrame: return laterFrame;
    case K::EndOfFrame: return false;
    case K::Until: {
      const auto& p = s.h.promise().wait.predicate;
      return laterFrame && p && p();
    }
    case K::While: {
      const auto& p = s.h.promise().wait.predicate;
      return laterFrame && !(p && p());
    }
    case K::Routine: {
      auto other = s.h.promise().wait.other.lock();
      return !other || other->finished;
    }
  }
  return false;
}

void RoutineScheduler::RunPass(bool endOfFrame) {
  if (endOfFrame) {
    if (!endOfFrameWaiting_) return;
    endOfFrameWaiting_ = false;  // routines that wait again during the pass set it anew
  }
  // Stopped routines leave the lists here, once per pass, not at each stop.
  if (passDepth_ == 0 && dirty_) Compact();
  ++currentPass_;
  ++passDepth_;
  const std::size_t n = slots_.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Slot& slot = slots_[i];
    if (!slot.live || !Ready(slot, *list_[i], endOfFrame)) continue;
    RoutineState* s = list_[i].get();
    if (s->finished || s->running || !s->h) continue;
    Resume(*s);
  }
  --passDepth_;
  ++currentPass_;  // waits set after the pass belong to no pass that has run
  if (passDepth_ == 0 && dirty_) Compact();
}

void RoutineScheduler::Compact() {
  std::size_t w = 0;
  for (std::size_t r = 0; r < list_.size(); ++r) {
    if (list_[r]->finished) continue;
    if (w != r) {
      list_[w] = std::move(list_[r]);
      slots_[w] = slots_[r];
    }
    list_[w]->slot = w;
    ++w;
  }
  list_.resize(w);
  slots_.resize(w);
  dirty_ = false;
}

void RoutineScheduler::Clear() {
  for (auto& s : list_) Finish(*s);
  list_.clear();
  slots_.clear();
  dirty_ = false;
}

std::size_t RoutineScheduler::RunningCount() const {
  std::size_t n = 0;
  for (const auto& s : list_)
    if (!s->finished) ++n;
  return n;
}

}  // namespace engine
