#pragma once
// The set-up of one tournament at "Tournament/<type>/setup": when it runs (UTC)
// and which stage it plays. `heroesUsed` is part of the record but no client
// sets or reads it: it is written as null.
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "Scripts/Others/DateTime.h"
#include "Scripts/SavePrefs/Variables/JsonParse.h"

class TournamentSetup {
 public:
  DateTime start;
  DateTime end;
  std::int32_t stage = 0;

  // Dates as ISO 8601 UTC text in whole seconds with a trailing "Z".
  JsonParse::Json ToJson() const;
  // Nothing unless the node is an object whose start and end read as dates
  // and whose stage is a whole number (a set-up that cannot be laid out is
  // taken as missing).
  static std::optional<TournamentSetup> FromJson(const nlohmann::json& node);
};
