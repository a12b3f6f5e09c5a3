#pragma once
// A date on its own as a JSON record: {"datetime": "..."}.
#include "Scripts/Others/DateTime.h"
#include "Scripts/SavePrefs/Variables/JsonParse.h"

struct TimeStruct {
  DateTime datetime;
};

inline void to_json(JsonParse::Json& j, const TimeStruct& value) { j = JsonParse::Json{{"datetime", value.datetime}}; }

inline void from_json(const JsonParse::Json& j, TimeStruct& value) {
  value = TimeStruct{};
  if (j.contains("datetime")) value.datetime = j.at("datetime").get<DateTime>();
}
