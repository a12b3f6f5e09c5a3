#pragma once
// The calendar clock behind an interface, so that tests can set "now".
// Times are whole microseconds since the Unix epoch, with the local offset
// from UTC that applied at that instant.
#include <cstdint>
#include <memory>

namespace engine {

struct WallTime {
  std::int64_t unixMicros = 0;   // UTC instant
  std::int32_t offsetSeconds = 0;  // local time minus UTC at that instant
};

class IWallClock {
 public:
  virtual ~IWallClock() = default;
  virtual WallTime NowLocal() const = 0;
  WallTime NowUtc() const { return {NowLocal().unixMicros, 0}; }
};

class SystemWallClock final : public IWallClock {
 public:
  WallTime NowLocal() const override;
};

class FixedWallClock final : public IWallClock {
 public:
  explicit FixedWallClock(WallTime now = {}) : now_(now) {}
  WallTime NowLocal() const override { return now_; }
  void Set(WallTime now) { now_ = now; }
  void AdvanceSeconds(double s) { now_.unixMicros += static_cast<std::int64_t>(s * 1e6); }

 private:
  WallTime now_;
};

class WallClock {
 public:
  // The clock the game reads; a SystemWallClock unless replaced.
  static const IWallClock& Get();
  // Replaces the clock (tests); nullptr restores the system clock.
  static void Set(std::shared_ptr<IWallClock> clock);
};

}  // namespace engine
