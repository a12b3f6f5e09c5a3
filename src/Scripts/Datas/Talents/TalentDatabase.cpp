#include "Scripts/Datas/Talents/TalentDatabase.h"

#include <engine/math/Color.h>

#include "Scripts/Datas/Talents/AutobotAttackDatabase.h"
#include "Scripts/Datas/Talents/AxeDatabase.h"
#include "Scripts/Datas/Talents/BigGunDatabase.h"
#include "Scripts/Datas/Talents/BlackHoleDatabase.h"
#include "Scripts/Datas/Talents/BombDatabase.h"
#include "Scripts/Datas/Talents/BracerDatabase.h"
#include "Scripts/Datas/Talents/CannonDatabase.h"
#include "Scripts/Datas/Talents/ChainSawDatabase.h"
#include "Scripts/Datas/Talents/CubeDatabase.h"
#include "Scripts/Datas/Talents/DrillShotDatabase.h"
#include "Scripts/Datas/Talents/EarthquakeDatabase.h"
#include "Scripts/Datas/Talents/EnergyBlockDatabase.h"
#include "Scripts/Datas/Talents/EnergyCubeDatabase.h"
#include "Scripts/Datas/Talents/EnergyDrinkDatabase.h"
#include "Scripts/Datas/Talents/HealDatabase.h"
#include "Scripts/Datas/Talents/HellBurnDatabase.h"
#include "Scripts/Datas/Talents/LaserDatabase.h"
#include "Scripts/Datas/Talents/LaserVortexDatabase.h"
#include "Scripts/Datas/Talents/LightningDatabase.h"
#include "Scripts/Datas/Talents/MagnetDatabase.h"
#include "Scripts/Datas/Talents/MagneticDatabase.h"
#include "Scripts/Datas/Talents/MinesDatabase.h"
#include "Scripts/Datas/Talents/MissileDatabase.h"
#include "Scripts/Datas/Talents/OilBottleDatabase.h"
#include "Scripts/Datas/Talents/PenetratingDatabase.h"
#include "Scripts/Datas/Talents/RocketDatabase.h"
#include "Scripts/Datas/Talents/SawBladeDatabase.h"
#include "Scripts/Datas/Talents/ScytheDatabase.h"
#include "Scripts/Datas/Talents/SlashVortexDatabase.h"
#include "Scripts/Datas/Talents/SuperCannonDatabase.h"
#include "Scripts/Datas/Talents/ThroneAttackDatabase.h"
#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Language/LanguageManager.h"

std::unique_ptr<TalentDatabase> TalentDatabase::Create(TalentID talentID) {
  std::unique_ptr<TalentDatabase> record;
  switch (talentID) {
    case TalentID::magnetic: record = std::make_unique<MagneticDatabase>(); break;
    case TalentID::sawBlade: record = std::make_unique<SawBladeDatabase>(); break;
    case TalentID::oilBottle: record = std::make_unique<OilBottleDatabase>(); break;
    case TalentID::lightning: record = std::make_unique<LightningDatabase>(); break;
    case TalentID::cannon: record = std::make_unique<CannonDatabase>(); break;
    case TalentID::superCannon: record = std::make_unique<SuperCannonDatabase>(); break;
    case TalentID::magnet: record = std::make_unique<MagnetDatabase>(); break;
    case TalentID::heal: record = std::make_unique<HealDatabase>(); break;
    case TalentID::chainSaw: record = std::make_unique<ChainSawDatabase>(); break;
    case TalentID::slashVortex: record = std::make_unique<SlashVortexDatabase>(); break;
    case TalentID::axe: record = std::make_unique<AxeDatabase>(); break;
    case TalentID::blackHole: record = std::make_unique<BlackHoleDatabase>(); break;
    case TalentID::bracer: record = std::make_unique<BracerDatabase>(); break;
    case TalentID::drillShot: record = std::make_unique<DrillShotDatabase>(); break;
    case TalentID::energyCube: record = std::make_unique<EnergyCubeDatabase>(); break;
    case TalentID::energyDrink: record = std::make_unique<EnergyDrinkDatabase>(); break;
    case TalentID::mines: record = std::make_unique<MinesDatabase>(); break;
    case TalentID::rocket: record = std::make_unique<RocketDatabase>(); break;
    case TalentID::laser: record = std::make_unique<LaserDatabase>(); break;
    case TalentID::laserVortex: record = std::make_unique<LaserVortexDatabase>(); break;
    case TalentID::missile: record = std::make_unique<MissileDatabase>(); break;
    case TalentID::earthquake: record = std::make_unique<EarthquakeDatabase>(); break;
    case TalentID::penetrating: record = std::make_unique<PenetratingDatabase>(); break;
    case TalentID::bomb: record = std::make_unique<BombDatabase>(); break;
    case TalentID::autobotAttack: record = std::make_unique<AutobotAttackDatabase>(); break;
    case TalentID::bigGun: record = std::make_unique<BigGunDatabase>(); break;
    case TalentID::throneAttack: record = std::make_unique<ThroneAttackDatabase>(); break;
    case TalentID::hellburn: record = std::make_unique<HellBurnDatabase>(); break;
    case TalentID::scythe: record = std::make_unique<ScytheDatabase>(); break;
    case TalentID::cube: record = std::make_unique<CubeDatabase>(); break;
    case TalentID::energyBlock: record = std::make_unique<EnergyBlockDatabase>(); break;
  }
  if (record) record->talentID = talentID;
  return record;
}

void TalentDatabase::Read(ContentReader& reader) {
  reader.Enum(kTalentIDNames, "talentID");
  heroID = reader.Enum(kHeroIDNames, "heroID");
  icon = reader.Text("icon");
  consume = reader.Bool("consume");
  stageRequire = reader.Int("stageRequire");
  timeLoad = reader.Float("timeLoad");
  timeLife = reader.Float("timeLife");
  ReadOwn(reader);
}

std::string TalentDatabase::talentName() const {
  return language::LanguageManager::GetText("name_talent_" + ToString(talentID));
}

std::string TalentDatabase::DescribeText(std::int32_t level) const {
  return language::LanguageManager::GetText("describe_talent_" + ToString(talentID) + "_level_" +
                                            std::to_string(level));
}

std::string TalentDatabase::GetTalentDescribe(std::int32_t level) const { return DescribeText(level); }

std::string TalentDatabase::Yellow(std::int32_t v) {
  return GameExtension::ToColor(std::to_string(v), engine::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f));
}
