/*
 * Appends events as JSON lines to a file held open for the object's lifetime. LogEvent builds an
 * object, dumps it to one line, then writes and flushes it. If the file could not be opened, the
 * constructor warns once and later events are dropped silently; a failed write warns and logging
 * goes on.
 */
#include "engine/services/JsonLinesAnalytics.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/WallClock.h"

namespace engine {

JsonLinesAnalytics::JsonLinesAnalytics(std::string path, const IWallClock* clock)
    : path_(path.empty() ? Paths::DataFile("analytics.jsonl") : std::move(path)), clock_(clock) {
  // Append mode keeps the lines of earlier runs; binary mode keeps each line end a single byte on
  // Windows too.
  file_ = std::fopen(path_.c_str(), "ab");
  if (!file_) Log::Warning("analytics: cannot open '" + path_ + "': " + std::strerror(errno) + "; events are dropped");
}

JsonLinesAnalytics::~JsonLinesAnalytics() {
  if (file_) std::fclose(file_);
}

void JsonLinesAnalytics::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
  if (!file_) return;
  const IWallClock& clock = clock_ ? *clock_ : WallClock::Get();
  nlohmann::ordered_json line;
  // Microseconds to milliseconds: 1735312345678901 becomes 1735312345678.
  line["time"] = clock.NowUtc().unixMicros / 1000;
  line["event"] = std::string(name);
  // ordered_json keeps its members in a vector, so adding another key to line while params is in
  // use could leave this reference dangling.
  auto& params = line["params"] = nlohmann::ordered_json::object();
  for (const auto& p : parameters) {
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, double>) {
            // JSON has no NaN or infinity; such a value is written as null.
            if (std::isfinite(v)) params[p.name] = v;
            else params[p.name] = nullptr;
          } else {
            params[p.name] = v;
          }
        },
        p.value);
  }
  // Line breaks inside strings are escaped, so the one added below is the only one. The replace
  // handler swaps invalid UTF-8 for a replacement character, where the default would throw.
  std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  text.push_back('\n');
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fflush(file_) != 0)
    Log::Warning("analytics: cannot write '" + path_ + "': " + std::strerror(errno));
}

}  // namespace engine
