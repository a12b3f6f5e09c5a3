#pragma once
// Monotonic clocks for the frame loop. The engine reads real time through an
// IClock; tests and headless runs use a TestClock that only moves when told.
#include <chrono>

namespace engine {

class IClock {
 public:
  virtual ~IClock() = default;
  // Seconds since an arbitrary fixed origin; never decreases.
  virtual double Now() const = 0;
};

class SteadyClock final : public IClock {
 public:
  SteadyClock() : origin_(std::chrono::steady_clock::now()) {}
  double Now() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin_).count();
  }

 private:
  std::chrono::steady_clock::time_point origin_;
};

class TestClock final : public IClock {
 public:
  double Now() const override { return now_; }
  void Advance(double seconds) { if (seconds > 0) now_ += seconds; }
  void Set(double seconds) { if (seconds > now_) now_ = seconds; }

 private:
  double now_ = 0.0;
};

}  // namespace engine
