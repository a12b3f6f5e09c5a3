/*
 * Builds vehicle records by kind, fills them from content and produces their values and texts for
 * a level. Create picks the record class and its values object, Read fills both, and GetData hands
 * out copies so that the authored values stay unchanged. One shared map links template names to
 * records: GetSource writes it and GetDatabaseOfTemplate reads it, so GetSource must run first.
 */
#include "Scripts/Datas/Characters/VehicleDatabase.h"

#include <map>

#include <engine/scene/Template.h>

#include "Scripts/Datas/Characters/VehicleBurnDatabase.h"
#include "Scripts/Datas/Characters/VehicleFreezeGunDatabase.h"
#include "Scripts/Datas/Characters/VehicleHealDatabase.h"
#include "Scripts/Datas/Characters/VehicleLightningDatabase.h"
#include "Scripts/Datas/Characters/VehicleMachineGunDatabase.h"
#include "Scripts/Datas/Characters/VehicleShieldDatabase.h"
#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Language/LanguageManager.h"

namespace {
// Holds raw pointers, so a bound record must outlive its entry. std::less<> permits lookup by
// string_view without a temporary string.
std::map<std::string, const VehicleDatabase*, std::less<>>& Bindings() {
  static std::map<std::string, const VehicleDatabase*, std::less<>> bindings;
  return bindings;
}
}  // namespace

std::unique_ptr<VehicleDatabase> VehicleDatabase::Create(VehicleID vehicleID) {
  std::unique_ptr<VehicleDatabase> record;
  switch (vehicleID) {
    case VehicleID::machineGun: record = std::make_unique<VehicleMachineGunDatabase>(); break;
    case VehicleID::freezeGun: record = std::make_unique<VehicleFreezeGunDatabase>(); break;
    case VehicleID::lightning: record = std::make_unique<VehicleLightningDatabase>(); break;
    case VehicleID::burn: record = std::make_unique<VehicleBurnDatabase>(); break;
    case VehicleID::shield: record = std::make_unique<VehicleShieldDatabase>(); break;
    case VehicleID::heal: record = std::make_unique<VehicleHealDatabase>(); break;
    case VehicleID::none: return nullptr;
  }
  // Null here only for a value outside the listed kinds.
  if (!record) return nullptr;
  record->vehicleID = vehicleID;
  // Done after construction, since a virtual call in the base constructor would not reach the
  // kind's NewData.
  record->data = record->NewData();
  return record;
}

void VehicleDatabase::Read(ContentReader& reader) {
  reader.Enum(kVehicleIDNames, "vehicleID");
  largeImage = reader.Text("largeImage");
  source = reader.Template("source");
  // Covers a record that was not made by Create; an existing object is kept.
  if (!data) data = NewData();
  reader.Object("data", [this](ContentReader& r) { data->Read(r); });
  comingSoon = reader.Bool("comingSoon", false);
  levelMax = reader.Int("levelMax", 60);
}

std::int32_t VehicleDatabase::level() const { return GameDatas::GetLevelVehicle(vehicleID); }
void VehicleDatabase::level(std::int32_t value) const { GameDatas::SetLevelVehicle(vehicleID, value); }

std::unique_ptr<VehicleData> VehicleDatabase::GetData(std::int32_t) const {
  // The kinds downcast this result, so Clone and NewData must both yield the kind's own class.
  return data ? data->Clone() : NewData();
}

std::string VehicleDatabase::DescribeText() const {
  return language::LanguageManager::GetText("describe_vehicle_" + ToString(vehicleID));
}
std::string VehicleDatabase::GetDescribe(std::int32_t) const { return DescribeText(); }

const engine::Template* VehicleDatabase::GetSource() const {
  // Bound before the lookup, so the entry exists even when Find returns null; a later record with
  // the same source replaces it.
  Bindings()[source] = this;
  return engine::Templates::Find(source);
}

const VehicleDatabase* VehicleDatabase::GetDatabaseOfTemplate(std::string_view templateName) {
  const auto& bindings = Bindings();
  const auto it = bindings.find(templateName);
  return it == bindings.end() ? nullptr : it->second;
}

void VehicleDatabase::ClearTemplateBindings() { Bindings().clear(); }
