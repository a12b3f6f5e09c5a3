// Drone and vehicle records: prices, levels, statistics and texts.
#include <engine/scene/Template.h>

#include "Scripts/Datas/Characters/BlumData.h"
#include "Scripts/Datas/Characters/FronzyData.h"
#include "Scripts/Datas/Characters/VehicleLightningData.h"
#include "Scripts/Datas/Characters/VehicleMachineGunData.h"
#include "Scripts/Datas/Characters/VehicleShieldData.h"
#include "game/Datas/ContentTestSupport.h"

namespace {

class DroneRecordsTest : public contenttest::ContentTest {};

TEST_F(DroneRecordsTest, LevelsStopAtSixtyAndPricesFollowTheTable) {
  const struct {
    DroneID drone;
    std::int32_t saved;
    std::int32_t level;
    std::int32_t price;
  } cases[] = {
      {DroneID::blum, 1, 1, 1000},     {DroneID::blum, 10, 10, 5800},  {DroneID::blum, 75, 60, 5800},
      {DroneID::coron, 3, 3, 2900},    {DroneID::fronzy, 1, 1, 1500}, {DroneID::fronzy, 12, 12, 8400},
      {DroneID::comingSoon, 5, 5, 0},
  };
  for (const auto& c : cases) {
    auto record = DroneDatabase::Create(c.drone);
    record->level(c.saved);
    EXPECT_EQ(record->level(), c.level) << ToString(c.drone);
    EXPECT_EQ(record->priceUpgrade(), c.price) << ToString(c.drone) << " saved at " << c.saved;
  }
  auto capped = DroneDatabase::Create(DroneID::zita);
  capped->level(75);
  EXPECT_TRUE(capped->isMaxLevel());
}

TEST_F(DroneRecordsTest, FronzyAddsToItsFreezeTimeAndMultipliesItsDamage) {
  auto record = DroneDatabase::Create(DroneID::fronzy);
  auto* data = static_cast<FronzyData*>(record->data.get());
  data->damage = 50.0f;
  data->timeFreezeSkill = 3.0f;
  data->damageSkill = 100.0f;
  data->rangeFreezeSkill = 6.0f;
  auto fresh = record->GetData();
  EXPECT_FLOAT_EQ(static_cast<FronzyData*>(fresh.get())->timeFreezeSkill, 3.0f);
  record->level(11);
  auto stats = record->GetData();
  const auto* f = static_cast<FronzyData*>(stats.get());
  EXPECT_FLOAT_EQ(f->timeFreezeSkill, 4.0f);
  EXPECT_FLOAT_EQ(f->damageSkill, 120.0f);
  EXPECT_FLOAT_EQ(f->damage, 60.0f);
  EXPECT_FLOAT_EQ(f->rangeFreezeSkill, 6.0f);

  Texts({{"describe_skill_drone_fronzy", "{0} {1} {2}"}});
  EXPECT_EQ(record->describeSkill(),
            "<color=#cd34d7>4</color> <color=#07FFF3>6</color> <color=#FF7800>120</color>");
}

TEST_F(DroneRecordsTest, BlumAtLevelTwentyOne) {
  auto record = DroneDatabase::Create(DroneID::blum);
  auto* data = static_cast<BlumData*>(record->data.get());
  data->damage = 10.0f;
  data->timeSkill = 10.0f;
  record->level(21);
  auto stats = record->GetData();
  EXPECT_FLOAT_EQ(stats->damage, 14.0f);
  EXPECT_FLOAT_EQ(static_cast<BlumData*>(stats.get())->timeSkill, 13.0f);
}

TEST_F(DroneRecordsTest, ThePlaceholderDescribesItselfWithoutValues) {
  Texts({{"describe_skill_drone_comingSoon", "Soon {0}"}, {"name_skill_drone_comingSoon", "Later"}});
  auto record = DroneDatabase::Create(DroneID::comingSoon);
  EXPECT_TRUE(record->commingSoon());
  EXPECT_EQ(record->describeSkill(), "Soon {0}");
  EXPECT_EQ(record->nameSkill(), "Later");
}

class VehicleRecordsTest : public contenttest::ContentTest {
 public:
  void TearDown() override {
    VehicleDatabase::ClearTemplateBindings();
    contenttest::ContentTest::TearDown();
  }
};

TEST_F(VehicleRecordsTest, GemPricesGrowByThirtyALevel) {
  auto record = VehicleDatabase::Create(VehicleID::heal);
  EXPECT_EQ(record->level(), 1);
  EXPECT_EQ(record->priceUpgrade(), 90);
  record->level(4);
  EXPECT_EQ(record->priceUpgrade(), 180);
  EXPECT_EQ(VehicleDatabase::GetPriceUpgrade(5), 180);
  record->level(75);  // not clamped
  EXPECT_EQ(record->level(), 75);
  EXPECT_TRUE(record->isMaxLevel());
}

TEST_F(VehicleRecordsTest, EachKindScalesOneValue) {
  auto gun = VehicleDatabase::Create(VehicleID::machineGun);
  auto* g = static_cast<VehicleMachineGunData*>(gun->data.get());
  g->damage = 40.0f;
  g->range = 7.0f;
  auto atEleven = gun->GetData(11);
  EXPECT_FLOAT_EQ(static_cast<VehicleMachineGunData*>(atEleven.get())->damage, 80.0f);
  EXPECT_FLOAT_EQ(static_cast<VehicleMachineGunData*>(atEleven.get())->range, 7.0f);
  EXPECT_FLOAT_EQ(static_cast<VehicleMachineGunData*>(gun->GetData().get())->damage, 40.0f);

  auto shield = VehicleDatabase::Create(VehicleID::shield);
  static_cast<VehicleShieldData*>(shield->data.get())->timeShield = 2.5f;
  EXPECT_FLOAT_EQ(static_cast<VehicleShieldData*>(shield->GetData(26).get())->timeShield, 5.0f);
}

TEST_F(VehicleRecordsTest, DescriptionsCutTimesToTwoDecimals) {
  Texts({{"describe_vehicle_lightning", "{0} every {1}"}});
  auto record = VehicleDatabase::Create(VehicleID::lightning);
  auto* data = static_cast<VehicleLightningData*>(record->data.get());
  data->damage = 90.0f;
  data->timeAttack = 1.239f;
  EXPECT_EQ(record->GetDescribe(2), "<color=#FF7800>99</color> every <color=#cd34d7>1.23</color>");
}

TEST_F(VehicleRecordsTest, GetSourceBindsTheRecordToItsTemplate) {
  auto record = VehicleDatabase::Create(VehicleID::burn);
  record->source = "Vehicle_TestBurn";
  EXPECT_EQ(VehicleDatabase::GetDatabaseOfTemplate("Vehicle_TestBurn"), nullptr);
  EXPECT_EQ(record->GetSource(), nullptr);  // not registered: no template, the binding stands
  EXPECT_EQ(VehicleDatabase::GetDatabaseOfTemplate("Vehicle_TestBurn"), record.get());

  const engine::Template* t = engine::Templates::Register("Vehicle_TestBurn", [](engine::GameObject&) {});
  EXPECT_EQ(record->GetSource(), t);
  auto other = VehicleDatabase::Create(VehicleID::burn);
  other->source = "Vehicle_TestBurn";
  other->GetSource();
  EXPECT_EQ(VehicleDatabase::GetDatabaseOfTemplate("Vehicle_TestBurn"), other.get());  // the last read wins
}

}  // namespace
