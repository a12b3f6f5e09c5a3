#pragma once
// The player's country, saved under "CountryCode" and sent with every online
// entry and profile as its integer: none (0, no country chosen), then the 249
// two-letter country codes numbered 1 to 249 in the order of the countries'
// English short names (accented names after the plain letters, so CI follows
// CZ and AX comes last). The numbers are in saved and shared data: never
// reorder, insert or remove a member.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class CountryCode : int {
  none = 0,
  AF = 1, AL, DZ, AS, AD, AO, AI, AQ, AG, AR, AM, AW, AU, AT, AZ, BS, BH, BD, BB, BY, BE, BZ, BJ, BM, BT, BO, BQ,
  BA, BW, BV, BR, IO, BN, BG, BF, BI, CV, KH, CM, CA, KY, CF, TD, CL, CN, CX, CC, CO, KM, CD, CG, CK, CR, HR,
  CU, CW, CY, CZ, CI, DK, DJ, DM, DO, EC, EG, SV, GQ, ER, EE, SZ, ET, FK, FO, FJ, FI, FR, GF, PF, TF, GA, GM,
  GE, DE, GH, GI, GR, GL, GD, GP, GU, GT, GG, GN, GW, GY, HT, HM, VA, HN, HK, HU, IS, IN, ID, IR, IQ, IE, IM,
  IL, IT, JM, JP, JE, JO, KZ, KE, KI, KP, KR, KW, KG, LA, LV, LB, LS, LR, LY, LI, LT, LU, MO, MG, MW, MY, MV,
  ML, MT, MH, MQ, MR, MU, YT, MX, FM, MD, MC, MN, ME, MS, MA, MZ, MM, NA, NR, NP, NL, NC, NZ, NI, NE, NG, NU,
  NF, MP, NO, OM, PK, PW, PS, PA, PG, PY, PE, PH, PN, PL, PT, PR, QA, MK, RO, RU, RW, RE, BL, SH, KN, LC, MF,
  PM, VC, WS, SM, ST, SA, SN, RS, SC, SL, SG, SX, SK, SI, SB, SO, ZA, GS, SS, ES, LK, SD, SR, SJ, SE, CH, SY,
  TW, TJ, TZ, TH, TL, TG, TK, TO, TT, TN, TR, TM, TC, TV, UG, UA, AE, GB, UM, US, UY, UZ, VU, VE, VN, VG, VI,
  WF, EH, YE, ZM, ZW, AX,
};

namespace country_code {

inline constexpr int kCount = 249;  // the codes after none

// The members' names, index = number - 1.
inline constexpr std::array<std::string_view, kCount> kNames = {
    "AF", "AL", "DZ", "AS", "AD", "AO", "AI", "AQ", "AG", "AR", "AM", "AW", "AU", "AT", "AZ", "BS", "BH",
    "BD", "BB", "BY", "BE", "BZ", "BJ", "BM", "BT", "BO", "BQ", "BA", "BW", "BV", "BR", "IO", "BN", "BG",
    "BF", "BI", "CV", "KH", "CM", "CA", "KY", "CF", "TD", "CL", "CN", "CX", "CC", "CO", "KM", "CD", "CG",
    "CK", "CR", "HR", "CU", "CW", "CY", "CZ", "CI", "DK", "DJ", "DM", "DO", "EC", "EG", "SV", "GQ", "ER",
    "EE", "SZ", "ET", "FK", "FO", "FJ", "FI", "FR", "GF", "PF", "TF", "GA", "GM", "GE", "DE", "GH", "GI",
    "GR", "GL", "GD", "GP", "GU", "GT", "GG", "GN", "GW", "GY", "HT", "HM", "VA", "HN", "HK", "HU", "IS",
    "IN", "ID", "IR", "IQ", "IE", "IM", "IL", "IT", "JM", "JP", "JE", "JO", "KZ", "KE", "KI", "KP", "KR",
    "KW", "KG", "LA", "LV", "LB", "LS", "LR", "LY", "LI", "LT", "LU", "MO", "MG", "MW", "MY", "MV", "ML",
    "MT", "MH", "MQ", "MR", "MU", "YT", "MX", "FM", "MD", "MC", "MN", "ME", "MS", "MA", "MZ", "MM", "NA",
    "NR", "NP", "NL", "NC", "NZ", "NI", "NE", "NG", "NU", "NF", "MP", "NO", "OM", "PK", "PW", "PS", "PA",
    "PG", "PY", "PE", "PH", "PN", "PL", "PT", "PR", "QA", "MK", "RO", "RU", "RW", "RE", "BL", "SH", "KN",
    "LC", "MF", "PM", "VC", "WS", "SM", "ST", "SA", "SN", "RS", "SC", "SL", "SG", "SX", "SK", "SI", "SB",
    "SO", "ZA", "GS", "SS", "ES", "LK", "SD", "SR", "SJ", "SE", "CH", "SY", "TW", "TJ", "TZ", "TH", "TL",
    "TG", "TK", "TO", "TT", "TN", "TR", "TM", "TC", "TV", "UG", "UA", "AE", "GB", "UM", "US", "UY", "UZ",
    "VU", "VE", "VN", "VG", "VI", "WF", "EH", "YE", "ZM", "ZW", "AX",
};

// Whether `value` names a member (none included).
constexpr bool IsMember(std::int64_t value) { return value >= 0 && value <= kCount; }

// The member of that number; none for any number outside the enumeration
// (a country read from another player's entry or profile may be anything).
constexpr CountryCode FromNumber(std::int64_t value) {
  return IsMember(value) ? static_cast<CountryCode>(value) : CountryCode::none;
}

// The member named exactly so (upper case), or nothing.
inline std::optional<CountryCode> FromName(std::string_view name) {
  if (name == "none") return CountryCode::none;
  for (int i = 0; i < kCount; ++i)
    if (kNames[static_cast<std::size_t>(i)] == name) return static_cast<CountryCode>(i + 1);
  return std::nullopt;
}

}  // namespace country_code

// The member's name as written ("none", "AF", ..., "AX"); a number outside
// the enumeration reads as its digits.
inline std::string ToString(CountryCode value) {
  const int n = static_cast<int>(value);
  if (n == 0) return "none";
  if (n < 0 || n > country_code::kCount) return std::to_string(n);
  return std::string(country_code::kNames[static_cast<std::size_t>(n - 1)]);
}

static_assert(static_cast<int>(CountryCode::AX) == country_code::kCount, "AX is the last of the 249 codes");
