#pragma once
// Counts heap allocations of a benchmark program by replacing the global
// allocation functions. Include it in exactly one file of each program.
//
// To find where steady frames allocate: run the program with
// BENCH_ALLOC_TRACE=1 and set benchalloc::tracing around the code of
// interest; each allocation made while it is set prints a backtrace to
// standard error (symbols need -rdynamic or a debug build).
#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace benchalloc {
inline std::atomic<long long> count{0};
inline std::atomic<bool> tracing{false};
inline bool TraceWanted() {
  static const bool wanted = std::getenv("BENCH_ALLOC_TRACE") != nullptr;
  return wanted;
}
inline void Trace(std::size_t n) {
  static thread_local bool inside = false;
  if (inside) return;
  inside = true;
  void* frames[32];
  const int depth = backtrace(frames, 32);
  std::fprintf(stderr, "-- allocation of %zu bytes\n", n);
  backtrace_symbols_fd(frames, depth, STDERR_FILENO);
  inside = false;
}
}  // namespace benchalloc

// GCC cannot see that the matching delete frees what this new took from malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  benchalloc::count.fetch_add(1, std::memory_order_relaxed);
  if (benchalloc::tracing.load(std::memory_order_relaxed)) benchalloc::Trace(n);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
