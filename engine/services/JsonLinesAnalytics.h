#pragma once
// Analytics written to a file, one JSON object per line:
//   {"time":1735312345678,"event":"play_game","params":{"stage":3}}
// "time" is UTC milliseconds since the Unix epoch. Each event is flushed at
// once, so a crash loses none that were logged.
#include <cstdio>
#include <string>

#include "engine/services/IAnalytics.h"

namespace engine {

class IWallClock;

class JsonLinesAnalytics : public IAnalytics {
 public:
  // An empty path means "analytics.jsonl" in the data folder. `clock` stamps
  // the events (the game's wall clock when not given).
  explicit JsonLinesAnalytics(std::string path = {}, const IWallClock* clock = nullptr);
  ~JsonLinesAnalytics() override;
  JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
  JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

  using IAnalytics::LogEvent;
  void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  const IWallClock* clock_;
  std::FILE* file_ = nullptr;
};

}  // namespace engine
