#pragma once
// A daytime service that answers the device's wall clock (which tests and
// test clients set), so that the online code's network time can be moved by
// moving that clock; `down` makes it fail as an unreachable service does.
#include <cstdio>
#include <optional>
#include <string>

#include <engine/services/INetworkTime.h>

#include "Scripts/Others/DateTime.h"

namespace testsupport {

class WallClockNetworkTime : public engine::INetworkTime {
 public:
  bool down = false;
  int reads = 0;

  // A reply in the daytime service's layout: "JJJJJ YY-MM-DD HH:MM:SS ..." after a line break.
  static std::string Reply(const DateTime& utc) {
    char text[64];
    std::snprintf(text, sizeof text, "\n61037 %02d-%02d-%02d %02d:%02d:%02d 00 0 0   0.0 UTC(NIST) *\n", utc.Year() % 100,
                  utc.Month(), utc.Day(), utc.Hour(), utc.Minute(), utc.Second());
    return text;
  }

  std::optional<std::string> ReadBlocking(std::string* error) override {
    ++reads;
    if (down) {
      if (error) *error = "the time service is down";
      return std::nullopt;
    }
    return Reply(DateTime::UtcNow());
  }
  engine::Task<std::string> ReadAsync(Callback callback) override {
    auto reply = ReadBlocking(nullptr);
    if (callback) callback(reply);
    return reply ? engine::Task<std::string>::FromResult(*reply) : engine::Task<std::string>::FromError("down");
  }
  void Poll() override {}
};

}  // namespace testsupport
