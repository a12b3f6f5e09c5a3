/*
 * Defines how events are logged: callers pass a name and a braced list of parameters, and the
 * non-virtual LogEvent forwards them as a span to the one that implementations provide.
 */
#pragma once
// Analytics: named events with named, typed parameters.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

struct AnalyticsParameter {
  using Value = std::variant<std::int64_t, double, bool, std::string>;

  AnalyticsParameter(std::string n, int v) : name(std::move(n)), value(std::int64_t{v}) {}
  AnalyticsParameter(std::string n, std::int64_t v) : name(std::move(n)), value(v) {}
  AnalyticsParameter(std::string n, double v) : name(std::move(n)), value(v) {}
  AnalyticsParameter(std::string n, bool v) : name(std::move(n)), value(v) {}
  AnalyticsParameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
  // Without this overload a string literal would become a bool, as a pointer converts to that
  // first. Null gives an empty text.
  AnalyticsParameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v ? v : "")) {}

  std::string name;
  Value value;
};

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
  virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
  void LogEvent(std::string_view name, std::initializer_list<AnalyticsParameter> parameters = {}) {
    // The span points into the caller's list, so it is valid only during the call.
    LogEvent(name, std::span<const AnalyticsParameter>(parameters.begin(), parameters.size()));
  }
};

}  // namespace engine
