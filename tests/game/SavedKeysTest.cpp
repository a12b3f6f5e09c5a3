// Every saved key of the player model, the offers and timers, the settings and
// the quest counters: its default on an empty store, where its entry lives,
// the round trip, and the one event its setter posts.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/QuestValue.h"
#include "Scripts/Others/EventDispatcher.h"
#include "Scripts/SavePrefs/EncodingData.h"
#include "Scripts/SavePrefs/Variables/JsonParse.h"
#include "game/GameFixture.h"

namespace {

// Runs a table of saved values through one loop: read on an empty store, write, read again, then
// inspect the raw entry and the events that arrived. Each row hides its value type behind closures
// that return text, so numbers, enums, dates and lists share one comparison. The event check
// depends on listeners registered once before the loop; they fill a single list that is emptied
// just before each write. A second test pins the raw text of dates and the result of reading text
// that is no date.
std::string Show(std::int32_t v) { return std::to_string(v); }
// Without this overload a bool would promote to the integer one and show as 1 or 0. A bare string
// literal would also land here, because pointer to bool beats the conversion to std::string, so
// pass a real std::string.
std::string Show(bool v) { return v ? "true" : "false"; }
// The quotes keep an empty name visible in a failure message and in the table, where it is written
// as two single quotes.
std::string Show(const std::string& v) { return "'" + v + "'"; }
// The zero date gets a word of its own, so the default column of a timer row needs no date text.
std::string Show(const DateTime& v) { return v.IsZero() ? "zero" : v.ToIsoText(); }
// The constraint keeps this template to enums, whose rows then compare by name: hero zane shows as
// zane, and country code 42 as CF.
template <typename E>
  requires std::is_enum_v<E>
std::string Show(E v) { return ToString(v); }
// Lists compare as compact JSON, so order and field names count too: x1 and x2 must show as
// ["x1","x2"], without spaces.
template <typename T>
std::string Show(const std::vector<T>& v) { return JsonParse::ToJson(v); }

// Decides which half of the storage check a row gets. Number means an eight-character string under
// the encoded key; Text means a string under the plain key. In both cases the other spelling of
// the key must be absent.
enum class Entry { Number, Text };
// What the setter posts: nothing at all, an event without payload, or an event with one.
struct Posted {
  // None doubles as the expectation that no event arrives at all; the payload check is then never
  // reached.
  EventID id = EventID::None;
  std::function<bool(const std::any&)> payload;  // empty: the event carries none
};
// T is deduced from the argument and becomes the exact payload type required. That is why the
// player name is wrapped in std::string: a plain literal would ask for a character pointer.
template <typename T>
Posted With(EventID id, T expected) {
  // The expected value is captured by copy, since the closure runs long after the argument of With
  // is gone.
  return {id, [expected](const std::any& p) {
            // The pointer form of any_cast gives null on a type mismatch instead of throwing. A
            // 64-bit 250 posted where the int 250 is expected therefore fails the row and lets the
            // loop go on.
            const T* v = std::any_cast<T>(&p);
            return v && *v == expected;
          }};
}
// The empty function is a demand, not a missing check: the event must arrive with no value in its
// payload.
Posted Bare(EventID id) { return {id, {}}; }
const Posted kNothing{};

// One row of the table. The closures touch the store only when the loop calls them, in the order
// read, write, read.
struct KeyCase {
  // Spelled as a person would read it, with arguments already worked in: skill 2 of hero megan
  // gives LevelSkill2Heromegan.
  std::string key;  // the key text
  Entry entry;
  std::function<std::string()> read;
  std::string valueDefault;
  // If it equalled the default, the second read could not tell a stored value from a missing one.
  std::function<void()> write;  // a value other than the default
  std::string written;
  Posted posted;
};

// Wraps the expression in a lambda so it is evaluated in the loop, after the store is wiped, and
// not while the table is built. The lambda captures nothing, so the expression may use only names
// that need no capture, such as kDate.
#define READ(expr) [] { return Show(expr); }
#define WRITE(stmt) [] { stmt; }

// The fraction counts ten-millionths of a second, so 5'000'000 is half a second, and the offset is
// in seconds, so 7 * 3600 is +07:00.
const DateTime kDate = *DateTime::FromParts(2024, 5, 1, 13, 45, 30, 5'000'000, DateTimeKind::Local, 7 * 3600);
// Has to change together with kDate. Trailing zeros of the fraction are dropped, which is why half
// a second reads .5 here.
const std::string kDateText = "2024-05-01T13:45:30.5+07:00";

// Builds the rows without reading or writing a saved value. A new key needs one row here, and the
// loop then applies all its checks to it.
std::vector<KeyCase> Cases() {
  using G = GameDatas;
  using Q = QuestValue;
  // Defaults are not uniformly zero: hero levels start at 1, hero skills at 0 and used equipment
  // at -1. Several rows store 0 or false over another default, such as item quantity going from 1
  // to 0, which proves that a stored zero is not taken for a missing entry.
  return {
      // player and wallet
      {"PlayerName", Entry::Text, READ(G::playerName()), "''", WRITE(G::playerName("Kim")), "'Kim'",
       With(EventID::PlayerChanged, std::string("Kim"))},
      {"CountryCode", Entry::Number, READ(G::national()), "none", WRITE(G::national(static_cast<CountryCode>(42))), "CF",
       Bare(EventID::NationalChanged)},
      {"Gold", Entry::Number, READ(G::Gold()), "0", WRITE(G::Gold(250)), "250", With(EventID::GoldChanged, 250)},
      {"Gem", Entry::Number, READ(G::Gem()), "0", WRITE(G::Gem(30)), "30", With(EventID::GemChanged, 30)},
      {"PlayerLevel", Entry::Number, READ(G::playerLevel()), "1", WRITE(G::playerLevel(7)), "7",
       With(EventID::PlayerChanged, 7)},
      {"PlayerExp", Entry::Number, READ(G::playerExp()), "0", WRITE(G::playerExp(120)), "120",
       With(EventID::PlayerChanged, 120)},
      {"CountReborn", Entry::Number, READ(G::CountReborn()), "0", WRITE(G::CountReborn(2)), "2", kNothing},
      // stages and zones
      {"StageCurrent", Entry::Number, READ(G::StageCurrent()), "1", WRITE(G::StageCurrent(9)), "9", kNothing},
      {"StarStage12", Entry::Number, READ(G::GetStarStage(12)), "0", WRITE(G::SetStarStage(12, 2)), "2", kNothing},
      {"ClaimedZone3", Entry::Number, READ(G::ClaimedZone(3)), "false", WRITE(G::ClaimZone(3)), "true",
       Bare(EventID::ZoneRewardClaimed)},
      // heroes
      {"HeroSelected", Entry::Number, READ(G::heroSelected()), "raphen", WRITE(G::heroSelected(HeroID::zane)), "zane",
       Bare(EventID::HeroUsedChanged)},
      {"UnlockedHeromegan", Entry::Number, READ(G::IsUnlockedHero(HeroID::megan)), "false",
       WRITE(G::UnlockHero(HeroID::megan)), "true", With(EventID::HeroUnlocked, HeroID::megan)},
      {"LevelHeroraphen", Entry::Number, READ(G::GetLevelHero(HeroID::raphen)), "1",
       WRITE(G::SetLevelHero(HeroID::raphen, 12)), "12", With(EventID::HeroLevelChanged, HeroID::raphen)},
      {"RankHerodeathGod", Entry::Number, READ(G::GetRankHero(HeroID::deathGod)), "1",
       WRITE(G::SetRankHero(HeroID::deathGod, 3)), "3", With(EventID::HeroLevelChanged, HeroID::deathGod)},
      {"LevelSkill2Heromegan", Entry::Number, READ(G::GetLevelSkillHero(HeroID::megan, 2)), "0",
       WRITE(G::SetLevelSkillHero(HeroID::megan, 2, 4)), "4", With(EventID::HeroLevelSkillChanged, 4)},
      {"HeroesTeammatrix", Entry::Text, READ(G::GetHeroesTeam(HeroID::matrix)), "[]",
       WRITE(G::SetHeroesTeam(HeroID::matrix, {{HeroID::brucy, 2}})), "[{\"heroID\":4,\"slot\":2}]",
       Bare(EventID::HeroesTeamChanged)},
      // drones, vehicles, items
      {"DroneSelected", Entry::Number, READ(G::droneSelected()), "none", WRITE(G::droneSelected(DroneID::blum)), "blum",
       Bare(EventID::DroneUsedChanged)},
      {"UnlockedDronecraze", Entry::Number, READ(G::IsUnlockedDrone(DroneID::craze)), "false",
       WRITE(G::UnlockDrone(DroneID::craze)), "true", With(EventID::DroneUnlocked, DroneID::craze)},
      {"LevelDronezagg", Entry::Number, READ(G::GetLevelDrone(DroneID::zagg)), "1",
       WRITE(G::SetLevelDrone(DroneID::zagg, 5)), "5", With(EventID::DroneLevelChanged, DroneID::zagg)},
      {"LevelVehiclefreezeGun", Entry::Number, READ(G::GetLevelVehicle(VehicleID::freezeGun)), "1",
       WRITE(G::SetLevelVehicle(VehicleID::freezeGun, 6)), "6", With(EventID::VehicleLevelChanged, VehicleID::freezeGun)},
      {"QuantityItemsoundWave", Entry::Number, READ(G::GetQuantityItem(ItemID::soundWave)), "1",
       WRITE(G::SetQuantityItem(ItemID::soundWave, 0)), "0", With(EventID::QuantityItemChanged, ItemID::soundWave)},
      {"LevelItemangel", Entry::Number, READ(G::GetLevelItem(ItemID::angel)), "1",
       WRITE(G::SetLevelItem(ItemID::angel, 2)), "2", With(EventID::LevelItemChanged, ItemID::angel)},
      // equipment
      {"ListEquipmentarmor", Entry::Text, READ(G::GetEquipments(EquipmentID::armor)), "[]",
       WRITE(G::SetEquipments(EquipmentID::armor, {"x1", "x2"})), "[\"x1\",\"x2\"]",
       With(EventID::ListEquipmentChanged, EquipmentID::armor)},
      {"RankEquipmentgunp7", Entry::Number, READ(G::GetRankEquipment(EquipmentID::gun, "p7")), "1",
       WRITE(G::SetRankEquipment(EquipmentID::gun, "p7", 4)), "4",
       With(EventID::EquipmentChanged, EquipmentKey(EquipmentID::gun, "p7"))},
      {"LevelEquipmentwheelp7", Entry::Number, READ(G::GetLevelEquipment(EquipmentID::wheel, "p7")), "1",
       WRITE(G::SetLevelEquipment(EquipmentID::wheel, "p7", 9)), "9",
       With(EventID::EquipmentChanged, EquipmentKey(EquipmentID::wheel, "p7"))},
      {"UsedEquipmentmotorp7", Entry::Number, READ(G::GetUsedEquipment(EquipmentID::motor, "p7")), "-1",
       WRITE(G::SetUsedEquipment(EquipmentID::motor, "p7", 0)), "0",
       With(EventID::EquipmentChanged, EquipmentKey(EquipmentID::motor, "p7"))},
      // offer boards
      {"TimePopBoardsaleDrone", Entry::Text, READ(G::GetTimePopBoard(BoardID::saleDrone)), "zero",
       WRITE(G::SetTimePopBoard(BoardID::saleDrone, kDate)), kDateText, kNothing},
      {"CountPopBoardsaleHeroMegan", Entry::Number, READ(G::GetCountPopBoard(BoardID::saleHeroMegan)), "0",
       WRITE(G::SetCountPopBoard(BoardID::saleHeroMegan, 2)), "2", Bare(EventID::CountPopBoardChanged)},
      {"ActivateBoardrate", Entry::Number, READ(G::IsActivateBoard(BoardID::rate)), "true",
       WRITE(G::ActivateBoard(BoardID::rate, false)), "false", Bare(EventID::ActivateBoardChanged)},
      {"DroneSale", Entry::Number, READ(G::droneSale()), "0", WRITE(G::droneSale(3)), "3", kNothing},
      {"TimeChangeDroneSale", Entry::Text, READ(G::timeChangeDroneSale()), "zero", WRITE(G::timeChangeDroneSale(kDate)),
       kDateText, kNothing},
      {"RemoveAdsForever", Entry::Number, READ(G::RemoveAdsForever()), "false", WRITE(G::RemoveAdsForever(true)), "true",
       Bare(EventID::RemoveAdsChanged)},
      {"TimePopRemoveAds", Entry::Text, READ(G::timePopRemoveAds()), "zero", WRITE(G::timePopRemoveAds(kDate)),
       kDateText, kNothing},
      // rewards and timers
      {"TimeTargetDailyGift", Entry::Text, READ(G::timeTargetDailyGift()), "zero", WRITE(G::timeTargetDailyGift(kDate)),
       kDateText, Bare(EventID::TimeTargetDailyGiftChanged)},
      {"DayClaimDailyGift1", Entry::Number, READ(G::dayClaimDailyGift()), "1", WRITE(G::dayClaimDailyGift(4)), "4",
       kNothing},
      {"IndexAdsReward", Entry::Number, READ(G::indexAdsReward()), "1", WRITE(G::indexAdsReward(3)), "3",
       Bare(EventID::IndexAdsRewardChanged)},
      {"TimeAdsReward", Entry::Text, READ(G::timeAdsReward()), "zero", WRITE(G::timeAdsReward(kDate)), kDateText,
       kNothing},
      {"AdsRewardGoldStore", Entry::Number, READ(G::adsRewardGoldStore()), "0", WRITE(G::adsRewardGoldStore(500)),
       "500", kNothing},
      {"AdsRewardGemStore", Entry::Number, READ(G::adsRewardGemStore()), "0", WRITE(G::adsRewardGemStore(5)), "5",
       kNothing},
      {"TimeLifeBoxReserve", Entry::Text, READ(G::timeLifeBoxReserve()), "zero", WRITE(G::timeLifeBoxReserve(kDate)),
       kDateText, kNothing},
      {"LevelRewardOvertime", Entry::Number, READ(G::levelRewardOvertime()), "1", WRITE(G::levelRewardOvertime(9)), "9",
       Bare(EventID::LevelRewardOvertimeChanged)},
      {"TimeRewardOvertime", Entry::Text, READ(G::timeRewardOvertime()), "zero", WRITE(G::timeRewardOvertime(kDate)),
       kDateText, kNothing},
      {"TimeShopVideo", Entry::Text, READ(G::timeShopVideo()), "zero", WRITE(G::timeShopVideo(kDate)), kDateText,
       kNothing},
      {"CountWatchVideoShop", Entry::Number, READ(G::countWatchVideoShop()), "0", WRITE(G::countWatchVideoShop(5)), "5",
       Bare(EventID::CountWatchVideoShopChanged)},
      {"TimeGetAdsChestNormal", Entry::Text, READ(G::TimeGetAdsChestNormal()), "zero",
       WRITE(G::TimeGetAdsChestNormal(kDate)), kDateText, Bare(EventID::TimeGetAdsChestNormal)},
      {"GetOwnGemShopItempack3", Entry::Number, READ(G::GetOwnGemShopItem(GemShopID::pack3)), "false",
       WRITE(G::SetOwnGemShopItem(GemShopID::pack3, true)), "true", Bare(EventID::OwnGemShopItemChanged)},
      {"GetCountBuyGemShopItempack6", Entry::Number, READ(G::GetCountBuyGemShopItem(GemShopID::pack6)), "0",
       WRITE(G::SetCountBuyGemShopItem(GemShopID::pack6, 2)), "2", Bare(EventID::CountBuyGemShopItemChanged)},
      {"TimeFirstOpen", Entry::Text, READ(G::timeFirstOpen()), "zero", WRITE(G::timeFirstOpen(kDate)), kDateText,
       kNothing},
      // tutorials, consent, settings
      {"ClearTutorialselect_equipment", Entry::Number, READ(G::IsClearTutorial(TutorialID::select_equipment)), "false",
       WRITE(G::ClearTutorial(TutorialID::select_equipment)), "true", kNothing},
      {"KeyPrivacyPolicy", Entry::Number, READ(G::isPrivacyPolicy()), "false", WRITE(G::isPrivacyPolicy(true)), "true",
       kNothing},
      {"Graphic", Entry::Number, READ(G::Graphic()), "3", WRITE(G::Graphic(1)), "1", With(EventID::GraphicChanged, 1)},
      {"IsVibration", Entry::Number, READ(G::IsVibration()), "true", WRITE(G::IsVibration(false)), "false", kNothing},
      {"IsScreenVibration", Entry::Number, READ(G::IsScreenVibration()), "true", WRITE(G::IsScreenVibration(false)),
       "false", kNothing},
      {"IsVoice", Entry::Number, READ(G::IsVoice()), "true", WRITE(G::IsVoice(false)), "false", kNothing},
      {"UiGamePlayAnchorLeft", Entry::Number, READ(G::uiGamePlayAnchorLeft()), "false",
       WRITE(G::uiGamePlayAnchorLeft(true)), "true", Bare(EventID::UIGamePlayAnchorChanged)},
      // quest counters
      {"CountCompleteAllQuest", Entry::Number, READ(Q::countCompleteAll()), "0", WRITE(Q::countCompleteAll(3)), "3",
       kNothing},
      {"CountEarnCrystalQuest", Entry::Number, READ(Q::countEarnCrystalQuest()), "0",
       WRITE(Q::countEarnCrystalQuest(40)), "40", kNothing},
      {"CountUseCrystalQuest", Entry::Number, READ(Q::countUseCrystal()), "0", WRITE(Q::countUseCrystal(8)), "8",
       kNothing},
      {"CountEarnNewStarQuest", Entry::Number, READ(Q::countEarnNewStar()), "0", WRITE(Q::countEarnNewStar(2)), "2",
       kNothing},
      {"CountKillEnemiesQuest", Entry::Number, READ(Q::countKillEnemies()), "0", WRITE(Q::countKillEnemies(900)),
       "900", kNothing},
      {"CountStageWinQuest", Entry::Number, READ(Q::countStageWin()), "0", WRITE(Q::countStageWin(4)), "4", kNothing},
      {"CountWinContinuousStageQuest", Entry::Number, READ(Q::countWinContinuousStage()), "0",
       WRITE(Q::countWinContinuousStage(2)), "2", kNothing},
      {"CountLoginQuest", Entry::Number, READ(Q::countLogin()), "1", WRITE(Q::countLogin(6)), "6", kNothing},
      {"CountUseItemQuest", Entry::Number, READ(Q::countUseItem()), "0", WRITE(Q::countUseItem(1)), "1", kNothing},
  };
}

#undef READ
#undef WRITE

using SavedKeysTest = gametest::GameFixture;

// The EXPECT checks let the loop carry on with the next key, while a failed ASSERT ends the whole
// test and leaves the later rows unchecked.
TEST_F(SavedKeysTest, EveryKeyReadsItsDefaultRoundTripsAndPostsItsEvent) {
  // An event as it arrived. The payload is copied, so it can still be examined after the setter
  // has returned.
  struct Post {
    EventID id;
    std::any payload;
  };
  std::vector<Post> posts;
  // Listening to every id in the name table, not just the expected one, is what exposes a stray
  // event. The cast relies on ids running from 0 in step with kEventIDNames. The id is captured by
  // value because the loop variable changes.
  for (int id = 0; id < static_cast<int>(kEventIDNames.size()); ++id)
    EventDispatcher::AddEvent(static_cast<EventID>(id),
                              [&posts, id](const std::any& p) { posts.push_back({static_cast<EventID>(id), p}); });

  for (const KeyCase& c : Cases()) {
    // Adds the key to each failure message, since all rows fail on the same few source lines.
    SCOPED_TRACE(c.key);
    store().DeleteAll();  // each key on an empty store (the gem balance raises a quest counter)
    EXPECT_EQ(c.read(), c.valueDefault);
    // Drops whatever the wipe or the first read may have posted, so that the count below starts at
    // the write.
    posts.clear();
    c.write();
    // The list is not cleared again before the event check, so a getter that posts something would
    // fail the row as well.
    EXPECT_EQ(c.read(), c.written);

    // Needed for both kinds of entry: number rows must be found under it, text rows must not.
    const std::string encodedKey = EncodingData::Encode(std::string_view(c.key));
    if (c.entry == Entry::Number) {
      const auto stored = store().FindString(encodedKey);
      // Guards the dereference on the next line; a missing entry stops the test here.
      ASSERT_TRUE(stored);
      // The length is the same for every number row: false, 9 and 900 all have to take eight
      // characters.
      EXPECT_EQ(stored->size(), 8u);
      EXPECT_FALSE(store().Has(c.key));
    } else {
      // The type is part of the check, so an entry of another type under the right key does not
      // pass.
      EXPECT_TRUE(store().Has(c.key, engine::PrefType::String));
      EXPECT_FALSE(store().Has(encodedKey));
    }

    // The checks follow the write directly, so a setter has to post before it returns; a delayed
    // event would count as missing.
    if (c.posted.id == EventID::None) {
      EXPECT_TRUE(posts.empty()) << "posted " << (posts.empty() ? "" : ToString(posts[0].id));
    } else {
      // Exactly one event: a setter that posts twice fails just like one that posts nothing.
      // Stopping here also keeps posts[0] valid below.
      ASSERT_EQ(posts.size(), 1u);
      EXPECT_EQ(posts[0].id, c.posted.id);
      // Gold, for example, must carry the int 250, whereas the country change must carry nothing,
      // so even a correct value there would fail.
      if (c.posted.payload)
        EXPECT_TRUE(c.posted.payload(posts[0].payload)) << "payload of type " << posts[0].payload.type().name();
      else
        EXPECT_FALSE(posts[0].payload.has_value());
    }
  }
}

// Works on the raw entry, which the table test checks only for its place and type.
TEST_F(SavedKeysTest, DatesAreTheirJsonTextAndTheZeroDateAnEmptyEntry) {
  GameDatas::SetTimePopBoard(BoardID::saleItem, kDate);
  // The surrounding double quotes are part of the stored text, because the date is saved as a JSON
  // string.
  EXPECT_EQ(store().FindString("TimePopBoardsaleItem"), "\"" + kDateText + "\"");
  EXPECT_EQ(GameDatas::GetTimePopBoard(BoardID::saleItem), kDate);

  // Written over a real date on purpose, to show that the earlier value does not survive.
  GameDatas::SetTimePopBoard(BoardID::saleItem, DateTime::MinValue());
  EXPECT_EQ(store().FindString("TimePopBoardsaleItem"), "");
  EXPECT_TRUE(GameDatas::GetTimePopBoard(BoardID::saleItem).IsZero());

  // Three ways to fail: a bare word that is not JSON, a well-formed string naming 30 February, and
  // valid JSON that is a number and not a string.
  const char* unreadable[] = {"yesterday", "\"2024-02-30T00:00:00+07:00\"", "12"};
  for (const char* text : unreadable) {
    // Goes straight to the store under the plain key, since the setter accepts only a DateTime and
    // could not produce such text.
    store().SetString("TimeShopVideo", text);
    EXPECT_TRUE(GameDatas::timeShopVideo().IsZero()) << text;
  }
  // The entry still holds 12 from the last pass, so the comparison uses the zero date that
  // unreadable text gives.
  EXPECT_LT(GameDatas::timeShopVideo(), DateTime::Now());  // an unset timer lies before any real time
}

}  // namespace
