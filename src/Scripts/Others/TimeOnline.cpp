/*
 * Keeps one settings object and one client in function-local statics, which exist from their first
 * use whatever the order of static initialisation. GetUTCTime makes a client from the settings
 * when none is set, waits for its reply and passes the text through ParseReply. UTCValue wraps
 * that with the device clock as the fallback.
 */
#include "Scripts/Others/TimeOnline.h"

#include <engine/core/Log.h>
#include <engine/core/StaticState.h>

namespace {

engine::DaytimeSettings& Settings() {
  static engine::DaytimeSettings settings;
  return settings;
}

std::shared_ptr<engine::INetworkTime>& Client() {
  static std::shared_ptr<engine::INetworkTime> client;
  return client;
}

// Gives -1 when either character is not a digit. The caller must make sure that pos + 1 lies
// inside the text.
int TwoDigits(std::string_view text, std::size_t pos) {
  const char a = text[pos], b = text[pos + 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
  return (a - '0') * 10 + (b - '0');
}

}  // namespace

void TimeOnline::Configure(engine::DaytimeSettings settings) {
  Settings() = std::move(settings);
  // The next read builds a client with the new settings; a client given to UseClient is dropped
  // too.
  Client().reset();
}

void TimeOnline::UseClient(std::shared_ptr<engine::INetworkTime> client) { Client() = std::move(client); }

std::optional<DateTime> TimeOnline::ParseReply(std::string_view reply) {
  // The 7 skipped characters and the 17 read make 24, so this test also keeps the fixed positions
  // below in range.
  if (reply.size() < 24) return std::nullopt;
  const std::string_view t = reply.substr(7, 17);  // yy-MM-dd HH:mm:ss
  if (t[2] != '-' || t[5] != '-' || t[8] != ' ' || t[11] != ':' || t[14] != ':') return std::nullopt;
  const int yy = TwoDigits(t, 0), month = TwoDigits(t, 3), day = TwoDigits(t, 6);
  const int hour = TwoDigits(t, 9), minute = TwoDigits(t, 12), second = TwoDigits(t, 15);
  if (yy < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0) return std::nullopt;
  // The century turns at 30: 29 is 2029 and 30 is 1930.
  const int year = yy < 30 ? 2000 + yy : 1900 + yy;
  return DateTime::FromParts(year, month, day, hour, minute, second, 0, DateTimeKind::Utc);
}

bool TimeOnline::GetUTCTime(const std::function<void(DateTime)>& callback) {
  auto& client = Client();
  if (!client) client = std::make_shared<engine::DaytimeClient>(Settings());
  std::string error;
  const auto reply = client->ReadBlocking(&error);
  if (!reply) {
    engine::Log::Info("network time: " + error);
    return false;
  }
  if (reply->empty()) return false;
  const auto time = ParseReply(*reply);
  if (!time) {
    engine::Log::Info("network time: unreadable reply '" + *reply + "'");
    return false;
  }
  // A readable time counts as success even when the callback is empty.
  if (callback) callback(*time);
  return true;
}

DateTime TimeOnline::UTCValue() {
  DateTime value = DateTime::UtcNow();
  // The callback runs before GetUTCTime returns, so capturing the local by reference is valid; on
  // failure the device time stays.
  GetUTCTime([&](DateTime server) { value = server; });
  return value;
}

namespace {
[[maybe_unused]] const bool kJoined = engine::StaticState::Join("TimeOnline", [] { TimeOnline::UseClient(nullptr); });
}  // namespace
