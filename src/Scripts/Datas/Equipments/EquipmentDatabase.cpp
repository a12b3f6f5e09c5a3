/*
 * Loads the record of one equipment kind and manages the player's items of that kind. The record
 * holds only base bonuses; the list of owned ids and each item's rank, level and slot are read and
 * written through GameDatas, keyed by equipmentID, so Read must have set that first. GetData
 * scales the base bonuses by an item's rank and level, and GetDescribes turns the result into text
 * by comparing it with the next level.
 */
#include "Scripts/Datas/Equipments/EquipmentDatabase.h"

#include <algorithm>
#include <cmath>

#include <engine/core/Random.h>
#include <engine/math/Saturate.h>

#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextColor.h"
#include "Scripts/Others/TextIcon.h"
#include "Scripts/SavePrefs/SavePrefs.h"

void EquipmentDatabase::Read(ContentReader& reader) {
  equipmentID = reader.Enum(kEquipmentIDNames, "equipmentID");
  // A failed Enum falls back to the first table entry, which is none, so ok() is tested first to
  // avoid a second error for the same field.
  if (reader.ok() && equipmentID == EquipmentID::none) reader.Error("field \"equipmentID\" is none");
  equipmentName = reader.Text("equipmentName");
  icon = reader.Text("icon");
  reader.Object("data", [this](ContentReader& r) { data.Read(r); });
}

std::vector<std::string> EquipmentDatabase::GetEquipments() const { return GameDatas::GetEquipments(equipmentID); }
void EquipmentDatabase::SetEquipments(const std::vector<std::string>& list) const {
  GameDatas::SetEquipments(equipmentID, list);
}

// Draws again until the id is absent from this kind's list; items of different kinds may share an
// id.
std::string EquipmentDatabase::GetNewId() const {
  const auto list = GetEquipments();
  for (;;) {
    std::string id = std::to_string(engine::Random::Range(1000000, 9000000));
    if (std::find(list.begin(), list.end(), id) == list.end()) return id;
  }
}

std::string EquipmentDatabase::CreateEquipment(std::int32_t rank) const {
  const std::string id = GetNewId();
  // The item's values first: the lists that redraw on the new id read them.
  SetEquipmentProperty(id, {rank, 1, -1});
  // SetEquipmentProperty does not save the slot, so the -1 has to be written here.
  UseEquipment(id, -1);
  AddEquipment(id);
  return id;
}

void EquipmentDatabase::AddEquipment(const std::string& id) const {
  auto list = GetEquipments();
  list.push_back(id);
  SetEquipments(list);
}

// Only the first match is erased, and the saved values are deleted only if the id was found. The
// list is written back in either case.
void EquipmentDatabase::RemoveEquipment(const std::string& id) const {
  auto list = GetEquipments();
  const auto it = std::find(list.begin(), list.end(), id);
  const bool owned = it != list.end();
  if (owned) list.erase(it);
  SetEquipments(list);
  if (owned) ForgetEquipment(id);
}

// The kind's name and the id are joined without a separator: rank of gun 1234567 is under
// "RankEquipmentgun1234567". Renaming an enumeration name would leave the old keys behind.
void EquipmentDatabase::ForgetEquipment(const std::string& id) const {
  // The same keys the player model reads the item's properties from.
  const std::string suffix = ToString(equipmentID) + id;
  SavePrefs::DeleteKey("RankEquipment" + suffix);
  SavePrefs::DeleteKey("LevelEquipment" + suffix);
  SavePrefs::DeleteKey("UsedEquipment" + suffix);
}

EquipmentProperty EquipmentDatabase::GetEquipmentProperty(const std::string& id) const {
  return {GameDatas::GetRankEquipment(equipmentID, id), GameDatas::GetLevelEquipment(equipmentID, id),
          GameDatas::GetUsedEquipment(equipmentID, id)};
}

// property.slotEquipped is ignored, so saving a changed property never moves the item to another
// slot.
void EquipmentDatabase::SetEquipmentProperty(const std::string& id, const EquipmentProperty& property) const {
  GameDatas::SetRankEquipment(equipmentID, id, property.rank);
  GameDatas::SetLevelEquipment(equipmentID, id, property.level);
}

void EquipmentDatabase::UseEquipment(const std::string& id, std::int32_t slot) const {
  GameDatas::SetUsedEquipment(equipmentID, id, slot);
}
// SatAdd stops at the integer limit instead of wrapping. The level cap is not applied here;
// IsMaxLevel answers that.
void EquipmentDatabase::UpgradeLevelEquipment(const std::string& id) const {
  GameDatas::SetLevelEquipment(equipmentID, id, engine::SatAdd(GameDatas::GetLevelEquipment(equipmentID, id), 1));
}
void EquipmentDatabase::UpgradeRankEquipment(const std::string& id) const {
  GameDatas::SetRankEquipment(equipmentID, id, engine::SatAdd(GameDatas::GetRankEquipment(equipmentID, id), 1));
}

// Looks up the saved rank and applies the static rule: rank 3 allows level 15.
std::int32_t EquipmentDatabase::GetLevelMax(const std::string& id) const {
  return GetLevelMax(GameDatas::GetRankEquipment(equipmentID, id));
}
bool EquipmentDatabase::IsMaxLevel(const std::string& id) const {
  return GameDatas::GetLevelEquipment(equipmentID, id) >= GetLevelMax(id);
}
// Rank 6 is the last, and any higher saved rank also counts as the maximum.
bool EquipmentDatabase::IsMaxRank(const std::string& id) const { return GameDatas::GetRankEquipment(equipmentID, id) > 5; }

// Rank and level each add a linear share and the two factors multiply: 10 at rank 3, level 11 is
// 10 x 1.4 x 1.2 = 16.8. Rank 1, level 1 leaves the source unchanged.
float EquipmentDatabase::GetValue(float source, std::int32_t rank, std::int32_t level) {
  return source * (1.0f + 0.2f * static_cast<float>(rank - 1)) * (1.0f + 0.02f * static_cast<float>(level - 1));
}

EquipmentData EquipmentDatabase::GetData(const EquipmentProperty& property) const {
  // Works on a copy, so the base values in data stay as loaded and scaling never builds up over
  // calls.
  EquipmentData out = data.Clone();
  for (float* v : {&out.percentageDamage, &out.percentageDamageSkill, &out.percentageCrit, &out.percentageHp,
                   &out.percentageReduceTimeLoadSkill, &out.percentageMovement})
    *v = GetValue(*v, property.rank, property.level);
  return out;
}

namespace {
// The gain of the next level, rounded to hundredths (halves to even).
std::string GetAddition(bool show, float difference) {
  if (!show) return {};
  // Rounding hides float noise in the subtraction. A gain of 0.375 becomes 37.5, then 38, and is
  // shown as 0.38.
  const double hundredths = std::nearbyint(static_cast<double>(difference) * 100.0);
  const float shown = static_cast<float>(hundredths / 100.0);
  return StringFormat::Format(" <color=green>({0}{1})</color>", {TextIcon::up, GameExtension::ToText(shown)});
}
}  // namespace

std::string EquipmentDatabase::GetDescribes(const EquipmentProperty& property, bool showNext) const {
  const EquipmentData current = GetData(property);
  // The next level is computed without regard to the cap, so the caller decides through showNext
  // whether the gain is shown.
  const EquipmentData next = GetData({property.rank, property.level + 1, property.slotEquipped});
  const struct {
    float now, then;
    const char* key;
    const char* color;
  } lines[] = {
      {current.percentageDamage, next.percentageDamage, "describe_equipment_damage", TextColor::damageColor},
      {current.percentageDamageSkill, next.percentageDamageSkill, "describe_equipment_damageSkill",
       TextColor::damageColor},
      {current.percentageCrit, next.percentageCrit, "describe_equipment_percentageCrit", TextColor::damageColor},
      {current.percentageHp, next.percentageHp, "describe_equipment_hp", TextColor::hpColor},
      {current.percentageReduceTimeLoadSkill, next.percentageReduceTimeLoadSkill,
       "describe_equipment_percentageReduceTimeLoadSkill", TextColor::timeColor},
      {current.percentageMovement, next.percentageMovement, "describe_equipment_percentageSpeedMovement",
       TextColor::speedColor},
  };
  std::string out;
  for (const auto& line : lines) {
    // Written as a negation so that NaN is skipped along with zero and negative values.
    if (!(line.now > 0.0f)) continue;
    // The break goes before every line but the first one printed, so skipped bonuses leave no
    // blank lines.
    if (!out.empty()) out += "\n";
    out += StringFormat::Format(language::LanguageManager::GetText(line.key),
                                {GameExtension::ToColor(line.now, line.color)});
    // A base of 10 at rank 1, level 1 grows to 10.2, so the line ends with a gain of 0.2.
    out += GetAddition(showNext, line.then - line.now);
  }
  return out;
}
