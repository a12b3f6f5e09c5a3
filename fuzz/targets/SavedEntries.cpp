// Saved entries as the preference store hands them back: encoded keys and
// numbers, and the JSON of dates and lists.
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "Scripts/Datas/HeroTeamStruct.h"
#include "Scripts/Others/DateTime.h"
#include "Scripts/Others/TimeStruct.h"
#include "Scripts/SavePrefs/EncodingData.h"
#include "Scripts/SavePrefs/Variables/JsonParse.h"

namespace fuzz {

void EncodedEntries(Bytes input) {
  const std::string_view text = Text(input);
  if (auto bytes = EncodingData::Base64Decode(text)) {
    const std::string again = EncodingData::Base64Encode(reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size());
    FUZZ_CHECK(EncodingData::Base64Decode(again) == bytes);
  }
  if (auto number = EncodingData::TryDecode(text)) {
    // Every stored number reads back bit for bit once written again.
    const auto back = EncodingData::TryDecode(EncodingData::Encode(*number));
    FUZZ_CHECK(back && std::bit_cast<std::uint32_t>(*back) == std::bit_cast<std::uint32_t>(*number));
    const std::int32_t asInt = EncodingData::ToInt(*number);
    if (!std::isfinite(*number)) FUZZ_CHECK(asInt == INT32_MIN);
  }
  (void)EncodingData::Decode(text);
  // A key of any bytes encodes to Base64 of ASCII.
  const std::string key = EncodingData::Encode(text);
  const auto decodedKey = EncodingData::Base64Decode(key);
  FUZZ_CHECK(decodedKey && decodedKey->size() <= text.size());
  for (const char c : *decodedKey) FUZZ_CHECK(static_cast<unsigned char>(c) < 0x80);
}

namespace {
// A value read from its JSON, written again and read once more is unchanged.
template <typename T>
void RoundTrip(std::string_view text) {
  const T value = JsonParse::FromJson<T>(text);
  const std::string written = JsonParse::ToJson(value);
  FUZZ_CHECK(JsonParse::FromJson<T>(written) == value);
}
}  // namespace

void DatesAndLists(Bytes input) {
  const std::string_view text = Text(input);
  if (auto date = DateTime::FromIsoText(text)) {
    const auto again = DateTime::FromIsoText(date->ToIsoText());
    FUZZ_CHECK(again && *again == *date);
  }
  RoundTrip<DateTime>(text);
  RoundTrip<std::vector<std::string>>(text);
  RoundTrip<std::vector<HeroTeamStruct>>(text);
  const TimeStruct stamp = JsonParse::FromJson<TimeStruct>(text);
  FUZZ_CHECK(JsonParse::FromJson<TimeStruct>(JsonParse::ToJson(stamp)).datetime == stamp.datetime);
}

}  // namespace fuzz
