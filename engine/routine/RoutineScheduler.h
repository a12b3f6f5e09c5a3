#pragma once
// Runs every routine of the engine. Routines are resumed in the order they were
// started. Structural changes during a pass (routines started, stopped or
// ended) never break the pass: new routines wait for the next pass, stopped
// ones are skipped, and the list is compacted after the pass.
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler() { Clear(); }

  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(const RoutineHandle& handle);
  void StopAll(Component* owner);
  // The routine pass after the per-frame steps.
  void ResumeFramePass() { RunPass(false); }
  // The pass after rendering: routines waiting for the end of the frame.
  void ResumeEndOfFramePass() { RunPass(true); }
  // Ends every routine (engine shutdown).
  void Clear();
  std::size_t RunningCount() const;

  // Serial of the pass now running (or last run); waits record it.
  static unsigned long long CurrentPass() { return currentPass_; }
  // The routine whose step is running now, or null.
  static RoutineState* Running() { return running_; }

 private:
  void RunPass(bool endOfFrame);
  // What the pass needs to know of a waiting routine, kept contiguous so that a
  // pass over thousands of waiting routines does not touch their frames.
  struct Slot {
    WaitSpec::Kind kind = WaitSpec::Kind::None;
    bool live = true;
    long long frame = 0;
    unsigned long long pass = 0;
    double target = 0.0;
  };
  bool Ready(const Slot& slot, const RoutineState& s, bool endOfFrame) const;
  void NoteWait(RoutineState& s);
  void Resume(RoutineState& s);
  void Finish(RoutineState& s);
  void Compact();

  std::vector<std::shared_ptr<RoutineState>> list_;
  std::vector<Slot> slots_;  // parallel to list_
  bool dirty_ = false;
  bool endOfFrameWaiting_ = false;
  int passDepth_ = 0;
  static inline unsigned long long currentPass_ = 1;
  static inline RoutineState* running_ = nullptr;
};

}  // namespace engine
