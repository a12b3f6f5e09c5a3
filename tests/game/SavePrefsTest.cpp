// The stored formats of saved keys, numbers, dates and lists, and the value
// types that hold numbers encoded.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/SavePrefs/EncodingData.h"
#include "Scripts/SavePrefs/SavePrefs.h"
#include "Scripts/SavePrefs/Variables/CodeFloat.h"
#include "Scripts/SavePrefs/Variables/CodeInt.h"
#include "Scripts/SavePrefs/Variables/JsonParse.h"
#include "game/GameFixture.h"

#include <engine/core/Log.h>
#include <engine/services/IPrefStore.h>
#include <engine/services/SqlitePrefStore.h>

namespace {

using gametest::GameFixture;

// Fixes the exact form in which numbers, texts, dates and lists are saved, and what a read gives
// when an entry is missing, damaged or out of range. A number is turned into a float, its four
// bytes are shifted and written as Base64, and the result is stored under the Base64 form of its
// key. Reads look for that entry first, then for a plain number under the plain key, and finally
// use the caller's default. Texts skip the encoding altogether. The SavePrefs tests run on the
// fixture's store or put another one in place with UseStore.
TEST(EncodingDataTest, KeysAreBase64OfTheirAsciiBytes) {
  const struct {
    const char* key;
    const char* stored;
  } cases[] = {
      {"Gold", "R29sZA=="},
      {"LevelHeroraphen", "TGV2ZWxIZXJvcmFwaGVu"},
      {"CountPopBoardsaleHeroMegan", "Q291bnRQb3BCb2FyZHNhbGVIZXJvTWVnYW4="},
      {"G\xC3\xA9", "Rz8="},  // "Gé": a character outside ASCII becomes "?"
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(EncodingData::Encode(std::string_view(c.key)), c.stored) << c.key;
}

TEST(EncodingDataTest, NumbersAreShiftedLittleEndianBinary32) {
  // 1.0f is 0x3F800000: bytes 00 00 80 3F, each shifted by its index and K.
  const auto bytes = EncodingData::Base64Decode(EncodingData::Encode(1.0f));
  ASSERT_TRUE(bytes);
  ASSERT_EQ(bytes->size(), 4u);
  // The bytes of 1.0f with the lowest first. The last one, for example, is stored as (0x3F + 3 +
  // K) % 256, so a sum past 255 wraps round.
  const unsigned plain[4] = {0x00, 0x00, 0x80, 0x3F};
  for (unsigned i = 0; i < 4; ++i)
    EXPECT_EQ(static_cast<unsigned char>((*bytes)[i]), (plain[i] + i + EncodingData::K) % 256) << i;
}

TEST(EncodingDataTest, EveryStoredNumberIsEightCharactersEndingInPaddingAndDecodesBack) {
  const float values[] = {0.0f, -0.0f, 1.0f, -1.0f, 5.0f, 0.75f, 16777216.0f, -123456.789f,
                          std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
                          std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::infinity()};
  for (const float v : values) {
    const std::string text = EncodingData::Encode(v);
    // Four bytes always give eight Base64 characters including padding, whatever the value, so the
    // length can be used to recognise a stored number.
    EXPECT_EQ(text.size(), 8u) << v;
    EXPECT_EQ(text.back(), '=') << v;
    // Compares bits and not values, because 0.0f == -0.0f would hide a lost sign.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(EncodingData::Decode(text)), std::bit_cast<std::uint32_t>(v)) << v;
  }
  // Every byte value in every position survives the shift.
  for (std::uint32_t b = 0; b < 256; ++b) {
    // Three bytes count up while the top byte counts down, so 256 rounds put each byte value in
    // each position. With b = 0x80 the bits are 0x7F808080, which is a NaN, so the comparison has
    // to be on bits again.
    const std::uint32_t bits = b | (b << 8) | (b << 16) | ((255u - b) << 24);
    const float v = std::bit_cast<float>(bits);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(EncodingData::Decode(EncodingData::Encode(v))), bits);
  }
}

TEST(EncodingDataTest, TextsThatAreNotStoredNumbers) {
  EXPECT_EQ(EncodingData::Decode(""), 0.0f);
  const char* bad[] = {"AAA", "AAAA", "!!!!!!!=", "QUJD", "AA=A"};  // short, 3 bytes, alphabet, 3 bytes, padding
  for (const char* text : bad) {
    // Only TryDecode reports the failure. Decode gives 0 for a bad text, which looks the same as a
    // stored 0.
    EXPECT_FALSE(EncodingData::TryDecode(text)) << text;
    EXPECT_EQ(EncodingData::Decode(text), 0.0f) << text;
  }
}

// Fractions are cut towards zero, so -7.9 gives -7. Finite values beyond the range stop at the
// nearest limit, but both infinities give the minimum, even the positive one.
TEST(EncodingDataTest, IntegersTruncateAndSaturate) {
  const struct {
    float in;
    std::int32_t out;
  } cases[] = {
      {7.9f, 7},
      {-7.9f, -7},
      {16777216.0f, 16777216},
      {2147483648.0f, std::numeric_limits<std::int32_t>::max()},
      {-3e9f, std::numeric_limits<std::int32_t>::min()},
      {std::numeric_limits<float>::infinity(), std::numeric_limits<std::int32_t>::min()},
      {-std::numeric_limits<float>::infinity(), std::numeric_limits<std::int32_t>::min()},
  };
  for (const auto& c : cases) EXPECT_EQ(EncodingData::ToInt(c.in), c.out) << c.in;
}

using SavePrefsTest = GameFixture;

TEST_F(SavePrefsTest, NumbersAreStoredEncodedUnderTheEncodedKey) {
  SavePrefs::SetInt("Gold", 5);
  EXPECT_EQ(SavePrefs::GetInt("Gold", 0), 5);
  // The literal is the Base64 form of "Gold", read straight from the store to check where the
  // number was really put.
  const auto stored = store().FindString("R29sZA==");
  ASSERT_TRUE(stored);
  EXPECT_EQ(*stored, EncodingData::Encode(5.0f));
  // Nothing is written under the readable key. An entry there would be taken for a plain number
  // from an earlier version.
  EXPECT_FALSE(store().Has("Gold"));

  SavePrefs::SetFloat("VolumeMusic", 0.75f);
  EXPECT_EQ(SavePrefs::GetFloat("VolumeMusic", 1.0f), 0.75f);
  EXPECT_EQ(store().FindString(EncodingData::Encode(std::string_view("VolumeMusic"))).value_or(""),
            EncodingData::Encode(0.75f));
}

TEST_F(SavePrefsTest, MissingKeysReadTheDefault) {
  EXPECT_EQ(SavePrefs::GetInt("Never", 42), 42);
  EXPECT_EQ(SavePrefs::GetFloat("Never", 0.5f), 0.5f);
  EXPECT_EQ(SavePrefs::GetString("Never", "x"), "x");
}

TEST_F(SavePrefsTest, IntegersPassThroughBinary32) {
  // A float holds whole numbers exactly only up to 2^24, so 16777217 comes back as 16777216. The
  // largest int32 rounds up to 2^31 and is brought back by the limit in ToInt, while the smallest
  // is a power of two and stays exact.
  const struct {
    std::int32_t in;
    std::int32_t out;
  } cases[] = {{16777216, 16777216}, {16777217, 16777216}, {-16777217, -16777216},
               {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()},
               {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min()}};
  for (const auto& c : cases) {
    SavePrefs::SetInt("Big", c.in);
    EXPECT_EQ(SavePrefs::GetInt("Big", 0), c.out) << c.in;
  }
}

TEST_F(SavePrefsTest, PlainEntriesOfEarlierVersionsAreReadUntilTheFirstWrite) {
  // Written directly to the store, because SavePrefs itself would encode both the key and the
  // value.
  store().SetInt("Gem", 7);
  store().SetFloat("VolumeSound", 0.25);
  EXPECT_EQ(SavePrefs::GetInt("Gem", 0), 7);
  EXPECT_EQ(SavePrefs::GetInt("Gem", 0), 7);  // a read neither moves nor deletes it
  EXPECT_EQ(SavePrefs::GetFloat("VolumeSound", 1.0f), 0.25f);

  // From here on an encoded entry exists, and it takes precedence over the plain one.
  SavePrefs::SetInt("Gem", 3);
  SavePrefs::SetFloat("VolumeSound", 0.5f);
  EXPECT_EQ(SavePrefs::GetInt("Gem", 0), 3);
  EXPECT_EQ(SavePrefs::GetFloat("VolumeSound", 1.0f), 0.5f);
  EXPECT_EQ(store().FindInt("Gem"), 7);  // the plain entry stays as it was

  // Removes only the encoded entry, so deleting a key does not guarantee that the next read gives
  // the default.
  SavePrefs::DeleteKey("Gem");
  EXPECT_EQ(SavePrefs::GetInt("Gem", 0), 7);  // back to the plain entry
}

TEST_F(SavePrefsTest, AStoredValueThatIsNotAnEncodedNumberReadsTheFallBack) {
  // Placed under the encoded key of "Gold". There is no plain entry yet, so the read has only the
  // default left.
  store().SetString("R29sZA==", "garbage!");
  EXPECT_EQ(SavePrefs::GetInt("Gold", 11), 11);
  // An unreadable encoded entry counts as missing, so the plain entry is tried before the default.
  store().SetInt("Gold", 4);
  EXPECT_EQ(SavePrefs::GetInt("Gold", 11), 4);
}

// A store that counts the reads reaching it.
class CountingStore : public engine::IPrefStore {
 public:
  // Keeps a reference only, so the wrapped store must outlive this object.
  explicit CountingStore(engine::IPrefStore& inner) : inner_(inner) {}
  // The comma operator calls Changed() first and then returns the inner store's result. The change
  // is announced on the wrapper because that is the store SavePrefs was given; without it a
  // remembered number would stay in use after a write.
  bool SetInt(std::string_view k, std::int64_t v) override { return Changed(), inner_.SetInt(k, v); }
  bool SetFloat(std::string_view k, double v) override { return Changed(), inner_.SetFloat(k, v); }
  bool SetString(std::string_view k, std::string_view v) override { return Changed(), inner_.SetString(k, v); }
  // Counts before forwarding, so lookups that find nothing count as well. Calls to Has are not
  // counted.
  std::optional<std::int64_t> FindInt(std::string_view k) const override { return ++reads, inner_.FindInt(k); }
  std::optional<double> FindFloat(std::string_view k) const override { return ++reads, inner_.FindFloat(k); }
  std::optional<std::string> FindString(std::string_view k) const override { return ++reads, inner_.FindString(k); }
  bool Has(std::string_view k) const override { return inner_.Has(k); }
  bool Has(std::string_view k, engine::PrefType t) const override { return inner_.Has(k, t); }
  bool Delete(std::string_view k) override { return Changed(), inner_.Delete(k); }
  bool Delete(std::string_view k, engine::PrefType t) override { return Changed(), inner_.Delete(k, t); }
  bool DeleteAll() override { return Changed(), inner_.DeleteAll(); }
  // Mutable because the Find methods that count are const.
  mutable int reads = 0;

 private:
  engine::IPrefStore& inner_;
};

TEST_F(SavePrefsTest, NumbersAreReadFromTheStoreOnceUntilItChanges) {
  auto counting = std::make_shared<CountingStore>(store());
  SavePrefs::UseStore(counting);
  SavePrefs::SetInt("IsVibration", 1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(SavePrefs::GetInt("IsVibration", 0), 1);
  EXPECT_EQ(counting->reads, 2) << "the plain entry and the encoded one, once";
  // Writing an unrelated key also drops what was remembered for IsVibration, so the next read
  // costs two more lookups and the total becomes 4.
  SavePrefs::SetFloat("VolumeSound", 0.5f);  // any change is read afresh
  EXPECT_EQ(SavePrefs::GetInt("IsVibration", 0), 1);
  EXPECT_EQ(counting->reads, 4);
  SavePrefs::SetInt("IsVibration", 0);
  // The default differs from the stored 0, so neither the old remembered 1 nor the default could
  // pass here.
  EXPECT_EQ(SavePrefs::GetInt("IsVibration", 1), 0);
  // A fall-back is the caller's: a missing key remembered under one default answers another with it.
  EXPECT_EQ(SavePrefs::GetInt("NoSuchKey", 3), 3);
  EXPECT_EQ(SavePrefs::GetInt("NoSuchKey", 8), 8);
  // Another store starts with nothing remembered.
  auto other = std::make_shared<CountingStore>(store());
  SavePrefs::UseStore(other);
  EXPECT_EQ(SavePrefs::GetInt("IsVibration", 1), 0);
  // Both wrappers share the same underlying data, yet the second one is read afresh: what is
  // remembered belongs to the store object in use.
  EXPECT_EQ(other->reads, 2);
}

// Log lines that name `key`, from the moment of construction.
struct KeyLines {
  explicit KeyLines(std::string k) : key(std::move(k)) {
    // The sink points to this object, so it must stay in place while it is installed, and the
    // destructor takes the sink out.
    engine::Log::SetSink([this](engine::LogLevel, std::string_view line) {
      // The quotes are part of the search, so a longer key that merely contains this one is not
      // counted.
      if (line.find("'" + key + "'") != std::string_view::npos) ++count;
    });
  }
  ~KeyLines() { engine::Log::SetSink({}); }
  std::string key;
  int count = 0;
};

TEST_F(SavePrefsTest, CheckedReadsGiveTheDefaultOutsideTheRangeAndLogTheKeyOnce) {
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float stored;
    // The fraction is dropped before the range check: 30.7 reads as 30. Refused values give the
    // default 5 and are not moved to the nearest limit, so 61 does not become 60.
    std::int32_t expected;  // read in [1, 60] with default 5
  } ints[] = {{1, 1}, {60, 60}, {0, 5}, {61, 5}, {-1, 5}, {std::nanf(""), 5}, {inf, 5}, {-inf, 5},
              {2147483647.0f, 5}, {-2147483648.0f, 5}, {30.7f, 30}};
  {
    KeyLines lines("LevelHeroraphen");
    for (const auto& c : ints) {
      SavePrefs::SetFloat("LevelHeroraphen", c.stored);
      // Repeated so that a remembered value is checked against the range too, not just the first
      // read from the store.
      for (int read = 0; read < 3; ++read)
        EXPECT_EQ(SavePrefs::GetInt("LevelHeroraphen", 5, 1, 60), c.expected) << c.stored;
    }
    EXPECT_EQ(lines.count, 1) << "a key is logged once for its store, however often and however it is wrong";
  }
  // A new store starts without any logged keys. Both values below then share it, so 0 causes the
  // one line and the NaN after it causes none.
  SavePrefs::UseStore(std::make_shared<engine::SqlitePrefStore>(":memory:"));
  for (float stored : {0.0f, std::nanf("")}) {
    SavePrefs::SetFloat("Graphic", stored);
    // Created anew for each value, so its count starts from zero and shows only what this round
    // logged.
    KeyLines lines("Graphic");
    EXPECT_EQ(SavePrefs::GetInt("Graphic", 3, 1, 3), 3);
    EXPECT_EQ(SavePrefs::GetInt("Graphic", 3, 1, 3), 3);
    EXPECT_EQ(lines.count, stored == 0.0f ? 1 : 0) << "the first refusal only";
  }

  const struct {
    // The stored value and the result in one row: 1.5 lies outside [0, 1] and gives the default
    // 0.75, not 1.
    float stored, expected;  // read in [0, 1] with default 0.75
  } floats[] = {{0.5f, 0.5f}, {1.5f, 0.75f}, {-0.1f, 0.75f}, {std::nanf(""), 0.75f}, {inf, 0.75f}};
  for (const auto& c : floats) {
    SavePrefs::SetFloat("VolumeMusic", c.stored);
    EXPECT_EQ(SavePrefs::GetFloat("VolumeMusic", 0.75f, 0.0f, 1.0f), c.expected) << c.stored;
  }

  SavePrefs::SetString("PlayerName", std::string(100, 'x'));
  KeyLines name("PlayerName");
  // The length limit is inclusive: 100 characters pass a limit of 100, while a limit of 99 gives
  // the default and not a shortened text.
  EXPECT_EQ(SavePrefs::GetString("PlayerName", "Ann", 100), std::string(100, 'x'));
  EXPECT_EQ(SavePrefs::GetString("PlayerName", "Ann", 99), "Ann");
  EXPECT_EQ(name.count, 1);
}

TEST_F(SavePrefsTest, TextsArePlainAndDeletesTouchOnlyTheirKind) {
  SavePrefs::SetString("PlayerName", "Ann");
  EXPECT_EQ(store().FindString("PlayerName"), "Ann");
  SavePrefs::SetInt("PlayerName", 1);  // a number under the same key text lives elsewhere
  // Removes the text only. The number with the same name sits under the encoded key and survives.
  SavePrefs::DeleteKeyString("PlayerName");
  EXPECT_EQ(SavePrefs::GetString("PlayerName", "none"), "none");
  EXPECT_EQ(SavePrefs::GetInt("PlayerName", 0), 1);

  SavePrefs::SetString("Language", "en");
  // Clears both kinds at once, unlike the delete calls for a single key.
  SavePrefs::DeleteAll();
  EXPECT_EQ(SavePrefs::GetInt("PlayerName", 0), 0);
  EXPECT_EQ(SavePrefs::GetString("Language", ""), "");
}

TEST(CodeIntTest, ArithmeticOnDecodedValues) {
  EXPECT_EQ(CodeInt().value(), 0);
  // A default CodeInt holds no text at all and still reads as 0, since an empty text decodes to 0.
  EXPECT_TRUE(CodeInt().valueSave.empty());
  // Dividing by zero gives 0 instead of failing, and the smallest int32 divided by -1, whose true
  // result does not fit, gives the largest. Other quotients are cut towards zero, so -7 / 2 is -3.
  const struct {
    std::int32_t a, b, quotient;
  } divisions[] = {
      {7, 0, 0}, {7, -1, -7}, {-7, 2, -3}, {7, 2, 3},
      {std::numeric_limits<std::int32_t>::min(), -1, std::numeric_limits<std::int32_t>::max()},
  };
  for (const auto& d : divisions) EXPECT_EQ((CodeInt(d.a) / CodeInt(d.b)).value(), d.quotient) << d.a << "/" << d.b;

  CodeInt kills = 4;
  EXPECT_EQ(kills.valueSave, EncodingData::Encode(4.0f));
  ++kills;
  kills++;
  EXPECT_EQ(static_cast<std::int32_t>(kills), 6);
  --kills;
  // 4 was raised twice to 6 and lowered once to 5, so adding 10 gives 15.
  EXPECT_EQ(kills + 10, CodeInt(15));
  EXPECT_EQ((kills * CodeInt(3)).value(), 15);
  EXPECT_EQ((kills - 8).value(), -3);
  // Equal because both values are held as floats, and 16777217 rounds to 16777216.
  EXPECT_TRUE(CodeInt(16777217).Equals(CodeInt(16777216)));
  EXPECT_EQ(CodeInt(12).ToString(), "12");
  // The hash is taken from the decoded number and not from the stored text.
  EXPECT_EQ(CodeInt(12).GetHashCode(), std::hash<std::int32_t>{}(12));
}

TEST(CodeFloatTest, FloatRules) {
  EXPECT_EQ(CodeFloat().value(), 0.0f);
  EXPECT_EQ((CodeFloat(1.5f) + CodeFloat(2.25f)).value(), 3.75f);
  EXPECT_EQ((CodeFloat(-3.0f) / 2.0f).value(), -1.5f);
  // Division by zero follows the float rules and gives infinity, unlike CodeInt, where it gives 0.
  EXPECT_TRUE(std::isinf((CodeFloat(1.0f) / CodeFloat(0.0f)).value()));
  EXPECT_EQ(CodeFloat(2.205f).ToString(), "2.205");
  CodeFloat f = 0.5f;
  f++;
  EXPECT_EQ(f, 1.5f);
}

using JsonParseTest = GameFixture;

TEST_F(JsonParseTest, DatesAsTextWithFractionAndOffset) {
  // The fraction counts steps of 100 ns, so 5'000'000 is half a second. Trailing zeros are dropped
  // in the text, 1'200'000 becomes .12, and a zero fraction is left out together with its point.
  const auto make = [](std::int64_t fraction, DateTimeKind kind, std::int32_t offset) {
    return *DateTime::FromParts(2024, 5, 1, 13, 45, 30, fraction, kind, offset);
  };
  const struct {
    DateTime date;
    const char* json;
  } cases[] = {
      {make(5'000'000, DateTimeKind::Local, 7 * 3600), "\"2024-05-01T13:45:30.5+07:00\""},
      {make(0, DateTimeKind::Local, 7 * 3600), "\"2024-05-01T13:45:30+07:00\""},
      {make(1'234'567, DateTimeKind::Local, -(3 * 3600 + 1800)), "\"2024-05-01T13:45:30.1234567-03:30\""},
      {make(1'200'000, DateTimeKind::Utc, 0), "\"2024-05-01T13:45:30.12Z\""},
      {make(1, DateTimeKind::Unspecified, 0), "\"2024-05-01T13:45:30.0000001\""},
      {DateTime::MinValue(), "\"0001-01-01T00:00:00\""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JsonParse::ToJson(c.date), c.json);
    const auto back = JsonParse::FromJson<DateTime>(c.json);
    // Compared as UTC ticks, because a date with an offset comes back in the device's zone and its
    // clock fields may differ.
    EXPECT_EQ(back.ToUniversalTime().Ticks(), c.date.ToUniversalTime().Ticks()) << c.json;
  }
}

TEST_F(JsonParseTest, AnOffsetDateReadsAsTheSameInstantInTheDevicesZone) {
  // Puts the device two hours ahead of UTC. 13:45:30 at +07:00 is 06:45:30 UTC, which is 08:45:30
  // here.
  wallClock_->Set({gametest::kNow.unixMicros, 2 * 3600});
  const DateTime read = JsonParse::FromJson<DateTime>("\"2024-05-01T13:45:30+07:00\"");
  EXPECT_EQ(read.Kind(), DateTimeKind::Local);
  EXPECT_EQ(read.OffsetSeconds(), 2 * 3600);
  EXPECT_EQ(read.Hour(), 8);
  EXPECT_EQ(JsonParse::ToJson(read), "\"2024-05-01T08:45:30+02:00\"");
  // A date marked Z stays in UTC and is not moved to the device's zone.
  EXPECT_EQ(JsonParse::FromJson<DateTime>("\"2024-05-01T13:45:30Z\"").Kind(), DateTimeKind::Utc);
}

TEST_F(JsonParseTest, AnythingThatDoesNotParseReadsAsTheDefault) {
  // Covers wrong JSON types as well as near misses: month 13, 29 February in a common year, a
  // space instead of T, an offset without two-digit hours and minutes, and eight fraction digits
  // where seven are the most.
  const char* notDates[] = {"", "not json", "5", "\"\"", "\"2024-13-01T00:00:00\"", "\"2023-02-29T00:00:00\"",
                            "\"2024-05-01 13:45:30\"", "\"2024-05-01T13:45:30+7\"", "[\"2024-05-01T13:45:30\"]",
                            "\"2024-05-01T13:45:30.12345678\""};
  for (const char* text : notDates) EXPECT_TRUE(JsonParse::FromJson<DateTime>(text).IsZero()) << text;
  EXPECT_TRUE(JsonParse::FromJson<std::vector<std::string>>("").empty());
  EXPECT_TRUE(JsonParse::FromJson<std::vector<std::string>>("[\"a\",").empty());
  // Elements of the wrong type make the whole list empty; they are not skipped or converted one by
  // one.
  EXPECT_TRUE(JsonParse::FromJson<std::vector<std::string>>("[1,2]").empty());
  EXPECT_EQ(JsonParse::FromJson<int>("{}"), 0);
}

TEST(JsonParseListTest, ListsOfTextsAreCompact) {
  const std::vector<std::string> ids = {"gun_1", "gun \"2\""};
  // The saved text has no spaces after commas, and quotes inside an element are escaped.
  EXPECT_EQ(JsonParse::ToJson(ids), "[\"gun_1\",\"gun \\\"2\\\"\"]");
  EXPECT_EQ(JsonParse::FromJson<std::vector<std::string>>(JsonParse::ToJson(ids)), ids);
  EXPECT_EQ(JsonParse::ToJson(std::vector<std::string>{}), "[]");
}

}  // namespace
