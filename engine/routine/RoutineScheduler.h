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

 private:
  void RunPass(bool endOfFrame);
  bool Ready(const WaitSpec& w, bool endOfFrame) const;
  void Resume(RoutineState& s);
  void Finish(RoutineState& s);
  void Compact();

  std::vector<std::shared_ptr<RoutineState>> list_;
  bool dirty_ = false;
  int passDepth_ = 0;
  static inline unsigned long long currentPass_ = 1;
};

}  // namespace engine
