#include "Scripts/Tournament/TournamentSetup.h"

#include "Scripts/Others/JsonMembers.h"

namespace {
// A UTC date in whole seconds, as the clients write set-ups.
std::string WholeSecondsUtc(const DateTime& value) {
  const DateTime utc = value.ToUniversalTime();
  const std::int64_t ticks = utc.Ticks() - utc.Ticks() % TimeSpan::TicksPerSecond;
  return DateTime(ticks, DateTimeKind::Utc).ToIsoText();
}

std::optional<DateTime> ReadDate(const nlohmann::json& node, const char* name) {
  const nlohmann::json* v = JsonMembers::Member(node, name);
  if (!v || !v->is_string()) return std::nullopt;
  auto date = DateTime::FromIsoText(v->get_ref<const std::string&>());
  if (!date) return std::nullopt;
  // An offset names its UTC instant; a date without a zone is taken as UTC.
  if (date->Kind() == DateTimeKind::Local) return date->ToUniversalTime();
  return DateTime(date->Ticks(), DateTimeKind::Utc);
}
}  // namespace

JsonParse::Json TournamentSetup::ToJson() const {
  JsonParse::Json j;
  j["start"] = WholeSecondsUtc(start);
  j["end"] = WholeSecondsUtc(end);
  j["stage"] = stage;
  j["heroesUsed"] = nullptr;
  return j;
}

std::optional<TournamentSetup> TournamentSetup::FromJson(const nlohmann::json& node) {
  if (!node.is_object()) return std::nullopt;
  TournamentSetup out;
  auto start = ReadDate(node, "start");
  auto end = ReadDate(node, "end");
  if (!start || !end || !JsonMembers::ReadInt(node, "stage", out.stage)) return std::nullopt;
  out.start = *start;
  out.end = *end;
  return out;
}
