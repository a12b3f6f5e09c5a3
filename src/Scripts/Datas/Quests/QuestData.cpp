/*
 * Builds quests by kind, reads their authored fields and keeps their claim state and daily reset
 * in the preference store. Create makes an empty record and Read fills it; Read must come before
 * any use of the saved state, because Key is built from the type and the name. CheckQuest drives
 * the reset: it compares the stored target with the clock, arms the next one, clears both claims
 * and then lets the kind reset its own progress.
 */
#include "Scripts/Datas/Quests/QuestData.h"

#include <algorithm>

#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/QuestValue.h"
#include "Scripts/Datas/Quests/Quest3StarStageData.h"
#include "Scripts/Datas/Quests/QuestCompleteAllData.h"
#include "Scripts/Datas/Quests/QuestEarnCrystalData.h"
#include "Scripts/Datas/Quests/QuestEarnNewStarData.h"
#include "Scripts/Datas/Quests/QuestKillEnemiesData.h"
#include "Scripts/Datas/Quests/QuestLoginData.h"
#include "Scripts/Datas/Quests/QuestOwnDroneData.h"
#include "Scripts/Datas/Quests/QuestOwnEquipmentData.h"
#include "Scripts/Datas/Quests/QuestOwnHeroData.h"
#include "Scripts/Datas/Quests/QuestReachLevelHeroData.h"
#include "Scripts/Datas/Quests/QuestReachLevelVehicleData.h"
#include "Scripts/Datas/Quests/QuestUseCrystalData.h"
#include "Scripts/Datas/Quests/QuestUseItemData.h"
#include "Scripts/Datas/Quests/QuestWinContinuousStageData.h"
#include "Scripts/Datas/Quests/QuestWinStageData.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/SavePrefs/SavePrefs.h"

namespace {

// Gives every kind a maker of the same signature, so that the table can hold plain function
// pointers.
template <typename T>
std::unique_ptr<QuestData> Make() {
  return std::make_unique<T>();
}

struct Kind {
  const char* name;
  std::unique_ptr<QuestData> (*make)();
};

// A new kind needs a row here, else Create returns null for it. The texts are matched against the
// content, so they must change together with it.
constexpr Kind kKinds[] = {
    {"QuestCompleteAllData", Make<QuestCompleteAllData>},
    {"QuestEarnCrystalData", Make<QuestEarnCrystalData>},
    {"QuestEarnNewStarData", Make<QuestEarnNewStarData>},
    {"QuestKillEnemiesData", Make<QuestKillEnemiesData>},
    {"QuestLoginData", Make<QuestLoginData>},
    {"QuestUseCrystalData", Make<QuestUseCrystalData>},
    {"QuestWinContinuousStageData", Make<QuestWinContinuousStageData>},
    {"QuestWinStageData", Make<QuestWinStageData>},
    {"QuestUseItemData", Make<QuestUseItemData>},
    {"Quest3StarStageData", Make<Quest3StarStageData>},
    {"QuestOwnDroneData", Make<QuestOwnDroneData>},
    {"QuestOwnHeroData", Make<QuestOwnHeroData>},
    {"QuestOwnEquipmentData", Make<QuestOwnEquipmentData>},
    {"QuestReachLevelHeroData", Make<QuestReachLevelHeroData>},
    {"QuestReachLevelVehicleData", Make<QuestReachLevelVehicleData>},
};

// Only a stored 1 counts as set; an absent key falls back to 0 and reads as false.
bool GetFlag(const std::string& key) { return SavePrefs::GetInt(key, 0) == 1; }

}  // namespace

std::unique_ptr<QuestData> QuestData::Create(const std::string& kind) {
  for (const Kind& k : kKinds)
    if (kind == k.name) return k.make();
  return nullptr;
}

// A daily quest named "Kill1" with the prefix "ClaimedQuest" gets the key
// "ClaimedQuestdailyKill1".
std::string QuestData::Key(const char* prefix) const { return prefix + ToString(questType) + name; }

bool QuestData::claimed() const { return GetFlag(Key("ClaimedQuest")); }
void QuestData::claimed(bool value) {
  // Every call with true counts one more daily claim, even when the flag is already set, so call
  // it once per claim.
  if (value && questType == QuestType::daily)
    QuestValue::countCompleteAll(engine::SatAdd(QuestValue::countCompleteAll(), 1));
  SavePrefs::SetInt(Key("ClaimedQuest"), value ? 1 : 0);
}

bool QuestData::claimedByAds() const { return GetFlag(Key("ClaimedByAdsQuest")); }
void QuestData::claimedByAds(bool value) { SavePrefs::SetInt(Key("ClaimedByAdsQuest"), value ? 1 : 0); }

// At exactly 00:00 the result is the following midnight, a full day later, so a newly armed target
// lies after now.
DateTime QuestData::NextMidnight(const DateTime& now) {
  return now.Date().AddTicks(TimeSpan::TicksPerDay);
}

DateTime QuestData::dateTimeTarget() const {
  const std::string key = Key("DateTimeTarget");
  // Testing the raw text tells a target that was never stored, which is armed here, from one that
  // is stored but unreadable.
  if (SavePrefs::GetString(key, "", 64).empty()) {
    const DateTime armed = NextMidnight(DateTime::Now());
    GameDatas::SetTimeSave(key, armed);
    return armed;
  }
  return GameDatas::GetTimeSave(key);
}
void QuestData::dateTimeTarget(const DateTime& value) { GameDatas::SetTimeSave(Key("DateTimeTarget"), value); }

float QuestData::progress() const {
  // Keeps the division below away from zero; a quest without a target shows as full.
  if (max <= 0) return 1.0f;
  // The casts come before the division: 3 of 4 gives 0.75, where integers would give 0. Progress
  // beyond the target stays at 1.
  return std::clamp(static_cast<float>(current()) / static_cast<float>(max), 0.0f, 1.0f);
}

void QuestData::CheckQuest() {
  if (questType != QuestType::daily) return;
  const DateTime target = dateTimeTarget();
  const DateTime now = DateTime::Now();
  // The comparison is strict: a target equal to the current time has not passed yet.
  if (!(target < now)) return;
  dateTimeTarget(NextMidnight(now));
  // Clearing with false does not touch the daily-claims counter, so OnResetQuest then records a
  // baseline that this reset has not altered.
  claimed(false);
  claimedByAds(false);
  OnResetQuest();
}

std::vector<std::unique_ptr<Gift>> QuestData::GetGifts() const {
  std::vector<std::unique_ptr<Gift>> gifts;
  // Packs that yield no gift are left out, so the result can be shorter than giftPacks.
  for (const GiftPack& pack : giftPacks)
    if (auto gift = pack.GetGift()) gifts.push_back(std::move(gift));
  return gifts;
}

void QuestData::Read(ContentReader& reader, std::vector<GiftPack> packs) {
  name = reader.Text("name");
  questType = reader.Enum(kQuestTypeNames, "questType");
  max = reader.Int("max");
  giftPacks = std::move(packs);
  // "none" is a valid name in the enum table, so it has to be refused separately. Each check here
  // runs only while no fault is known, which keeps one bad field from causing a string of reports.
  if (reader.ok() && questType == QuestType::none) reader.Error("field \"questType\" names no tab");
  if (reader.ok() && max <= 0) reader.Error("field \"max\" must be above 0");
  // The name becomes part of save keys and of cloud backup paths.
  if (reader.ok() && (name.empty() || name.find_first_of(".#$[]/") != std::string::npos))
    reader.Error("field \"name\" must be a non-empty name without . # $ [ ] /");
  // Runs even after a fault above, so each kind's ReadOwn must cope with a reader that is no
  // longer ok.
  ReadOwn(reader);
}

std::string QuestData::Describe(const std::string& text, std::initializer_list<std::string> values) {
  return StringFormat::Format(text, values);
}
