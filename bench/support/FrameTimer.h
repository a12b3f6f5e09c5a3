#pragma once
// The timed loop of the frame benchmarks. Each iteration runs one frame,
// timed on the thread's CPU clock (this machine runs other builds beside the
// benchmark, and the time they take from the core is not the frame's), with
// the heap allocations made inside it counted (AllocationCounter.h; set
// BENCH_ALLOC_TRACE=1 to see where they come from). Every 30th frame a sample
// may look at the stage, outside both the timing and the count.
//
// Include it in the one file of a benchmark program (it brings the counter).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "bench/support/AllocationCounter.h"

namespace benchstage {

inline double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

inline double Percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const auto k = static_cast<std::size_t>(std::min<double>(static_cast<double>(v.size() - 1), q * static_cast<double>(v.size())));
  return v[k];
}

struct Frames {
  std::vector<double> ms;  // CPU time of each frame
  long long allocs = 0;    // inside the frames
  int samples = 0;         // how often the sample ran
  double AllocsPerFrame() const { return static_cast<double>(allocs) / static_cast<double>(std::max<std::size_t>(ms.size(), 1)); }
  // A sum of `samples` sampled values, as their mean.
  double Mean(double sum) const { return sum / static_cast<double>(std::max(samples, 1)); }
};

// Runs `frame()` once per iteration of `state`, and `sample()` after every 30th.
template <typename Frame, typename Sample>
Frames TimeFrames(benchmark::State& state, Frame&& frame, Sample&& sample) {
  Frames out;
  out.ms.reserve(4096);
  for (auto _ : state) {
    const long long before = benchalloc::count.load();
    benchalloc::tracing = benchalloc::TraceWanted();
    const double t0 = CpuMs();
    frame();
    const double t1 = CpuMs();
    benchalloc::tracing = false;
    out.allocs += benchalloc::count.load() - before;
    out.ms.push_back(t1 - t0);
    if (out.ms.size() % 30 == 0) {
      state.PauseTiming();
      sample();
      ++out.samples;
      state.ResumeTiming();
    }
  }
  return out;
}
template <typename Frame>
Frames TimeFrames(benchmark::State& state, Frame&& frame) {
  return TimeFrames(state, std::forward<Frame>(frame), [] {});
}

// The frame counters every frame benchmark reports.
inline void ReportFrames(benchmark::State& state, const Frames& f) {
  state.counters["p50_ms"] = Percentile(f.ms, 0.50);
  state.counters["p99_ms"] = Percentile(f.ms, 0.99);
  state.counters["allocs_per_frame"] = f.AllocsPerFrame();
}

}  // namespace benchstage
