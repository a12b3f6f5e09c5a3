#pragma once
// JSON text of saved dates and lists and of online records.
//
// ToJson writes compact JSON (no white space) with the members of a record in
// declaration order (records give to_json/from_json over nlohmann::ordered_json)
// and enumerations as their integers. A date is the JSON string of
// DateTime::ToIsoText. FromJson gives the default of T on any failure: empty
// text, text that is not JSON, or a value of the wrong shape; for a date that is
// the zero date, for a list an empty list.
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Scripts/Others/DateTime.h"

class JsonParse {
 public:
  using Json = nlohmann::ordered_json;

  template <typename T>
  static std::string ToJson(const T& value) {
    const Json j = value;
    // Invalid UTF-8 (a name typed on another device, say) is replaced, never a failure.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
  }

  template <typename T>
  static T FromJson(std::string_view text) {
    if (text.empty()) return T{};
    const Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) return T{};
    try {
      return j.template get<T>();
    } catch (const std::exception&) {
      return T{};
    }
  }
};

inline void to_json(JsonParse::Json& j, const DateTime& value) { j = value.ToIsoText(); }

inline void from_json(const JsonParse::Json& j, DateTime& value) {
  if (!j.is_string()) throw std::invalid_argument("a date is a JSON string");
  const auto parsed = DateTime::FromIsoText(j.get_ref<const std::string&>());
  if (!parsed) throw std::invalid_argument("not a date: " + j.get<std::string>());
  value = *parsed;
}
