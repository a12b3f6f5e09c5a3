// Records other players write to the cloud tree and every client reads: the
// public profile, with the country each profile and entry names.
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzTarget.h"
#include "Scripts/Datas/CountryCode.h"
#include "Scripts/Profile/Profile.h"
#include "Scripts/SavePrefs/Variables/JsonParse.h"

namespace fuzz {

void OnlineRecords(Bytes input) {
  const auto node = nlohmann::json::parse(Text(input), nullptr, false);
  if (node.is_discarded()) return;
  const Profile profile = Profile::FromJson(node);
  // Whatever the record holds, the country is one of the members.
  const int national = static_cast<int>(profile.national);
  FUZZ_CHECK(country_code::IsMember(national));
  FUZZ_CHECK(ToString(profile.national).size() <= 4);
  // The stored form reads back as written.
  const std::string text = JsonParse::ToJson(profile.ToJson());
  const auto again = nlohmann::json::parse(text, nullptr, false);
  FUZZ_CHECK(!again.is_discarded());
  FUZZ_CHECK(JsonParse::ToJson(Profile::FromJson(again).ToJson()) == text);
}

}  // namespace fuzz
