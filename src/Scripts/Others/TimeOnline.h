#pragma once
// The network UTC time over the daytime protocol (TCP port 13), which the
// online modes trust instead of the device clock.
//
// The reply's 17 characters from position 7 are read as "yy-MM-dd HH:mm:ss"
// in UTC, a two-digit year in 1930..2029. The reads block the main thread, but
// never for long: the client's connect and read time-outs (2 s each by
// default) bound them, and a silent or unreachable server gives up within them.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include <engine/services/DaytimeClient.h>
#include <engine/services/INetworkTime.h>

#include "Scripts/Others/DateTime.h"

class TimeOnline {
 public:
  // The host, port and time-outs of the daytime service (a setting; the
  // default is engine::DaytimeSettings). Replaces the client.
  static void Configure(engine::DaytimeSettings settings);
  // The client every later read uses (tests); nullptr returns to a
  // DaytimeClient with the configured settings.
  static void UseClient(std::shared_ptr<engine::INetworkTime> client);

  // Reads the network time and, when the reply holds one, calls `callback`
  // with it (a UTC time). True when the callback was called; false on a
  // failed exchange, an empty reply or a reply that does not parse.
  static bool GetUTCTime(const std::function<void(DateTime)>& callback);
  // The network time, or the device's UTC time when the exchange fails.
  static DateTime UTCValue();

  // The time in a daytime reply; nothing for a reply shorter than 24
  // characters or one whose characters 7 to 23 are not a date and time.
  static std::optional<DateTime> ParseReply(std::string_view reply);
};
