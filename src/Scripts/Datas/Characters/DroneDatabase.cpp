/*
 * Builds drone records, reads their authored fields and combines them with the saved state in
 * GameDatas. Create must run first, since it picks the subclass and the matching statistics object
 * that Read then fills. Later calls leave `data` untouched: statistics are scaled on a fresh copy,
 * and levels, unlocks and the selection go straight to GameDatas.
 */
#include "Scripts/Datas/Characters/DroneDatabase.h"

#include <algorithm>

#include "Scripts/Datas/Characters/BlumDatabase.h"
#include "Scripts/Datas/Characters/CoronDatabase.h"
#include "Scripts/Datas/Characters/CrazeDatabase.h"
#include "Scripts/Datas/Characters/DroneCommingSoonDatabase.h"
#include "Scripts/Datas/Characters/FronzyDatabase.h"
#include "Scripts/Datas/Characters/SattDatabase.h"
#include "Scripts/Datas/Characters/TornadoDatabase.h"
#include "Scripts/Datas/Characters/ZaggDatabase.h"
#include "Scripts/Datas/Characters/ZitaDatabase.h"
#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Language/LanguageManager.h"

std::unique_ptr<DroneDatabase> DroneDatabase::Create(DroneID droneID) {
  std::unique_ptr<DroneDatabase> record;
  switch (droneID) {
    case DroneID::comingSoon: record = std::make_unique<DroneCommingSoonDatabase>(); break;
    case DroneID::craze: record = std::make_unique<CrazeDatabase>(); break;
    case DroneID::fronzy: record = std::make_unique<FronzyDatabase>(); break;
    case DroneID::coron: record = std::make_unique<CoronDatabase>(); break;
    case DroneID::tornado: record = std::make_unique<TornadoDatabase>(); break;
    case DroneID::satt: record = std::make_unique<SattDatabase>(); break;
    case DroneID::zita: record = std::make_unique<ZitaDatabase>(); break;
    case DroneID::zagg: record = std::make_unique<ZaggDatabase>(); break;
    case DroneID::blum: record = std::make_unique<BlumDatabase>(); break;
    case DroneID::none: return nullptr;
  }
  // Reached with null when the ID matches no enumerator, as the switch has no default.
  if (!record) return nullptr;
  record->droneID = droneID;
  // NewData is virtual, so the statistics object gets the type the subclass chooses; the static
  // casts in the GetData overrides depend on that.
  record->data = record->NewData();
  return record;
}

void DroneDatabase::Read(ContentReader& reader) {
  // The value is dropped because Create has already set droneID.
  reader.Enum(kDroneIDNames, "droneID");
  droneName = reader.Text("droneName");
  source = reader.Template("source");
  icon = reader.Text("icon");
  largeImage = reader.Text("largeImage");
  iconSkill = reader.Text("iconSkill");
  if (!data) data = NewData();
  reader.Object("data", [this](ContentReader& r) { data->Read(r); });
  priceUnlock = reader.Int("priceUnlock");
  productID = reader.Text("productID");
  order = reader.Int("order");
}

// The cap applies on reading; the setter passes its value on uncapped.
std::int32_t DroneDatabase::level() const { return std::min(GameDatas::GetLevelDrone(droneID), levelMax); }
void DroneDatabase::level(std::int32_t value) const { GameDatas::SetLevelDrone(droneID, value); }
bool DroneDatabase::unlocked() const { return GameDatas::IsUnlockedDrone(droneID); }
void DroneDatabase::Unlock() const { GameDatas::UnlockDrone(droneID); }
bool DroneDatabase::used() const { return GameDatas::droneSelected() == droneID; }

std::int32_t DroneDatabase::PriceOf(const PriceTable& table) const {
  // Level 3 takes entry 2, which is 1500 in kPriceTableA. From level 10 on the last entry applies,
  // and a level below 1 takes the first.
  return table[static_cast<std::size_t>(std::clamp(level() - 1, 0, 9))];
}

std::string DroneDatabase::nameSkill() const {
  return language::LanguageManager::GetText("name_skill_drone_" + ToString(droneID));
}
std::string DroneDatabase::SkillText() const {
  return language::LanguageManager::GetText("describe_skill_drone_" + ToString(droneID));
}
std::string DroneDatabase::describeSkill() const { return SkillText(); }

std::unique_ptr<DroneData> DroneDatabase::GetData() const {
  std::unique_ptr<BaseData> copy = data ? data->Clone() : NewData();
  // Ownership moves from the base pointer to the typed one; `data` has to be a DroneData or a
  // subclass.
  return std::unique_ptr<DroneData>(static_cast<DroneData*>(copy.release()));
}

// Level 1 gives exactly 1; level 60 with a step of 0.02 gives about 2.18.
float DroneDatabase::LevelFactor(float step) const { return 1.0f + step * static_cast<float>(level() - 1); }

std::unique_ptr<DroneData> DroneDatabase::LevelledData() const {
  // The qualified call is essential: the overrides of GetData call LevelledData, so a virtual call
  // would recurse without end.
  auto stats = DroneDatabase::GetData();
  stats->damage = stats->damage * LevelFactor(0.02f);
  return stats;
}
