// Each of the eight drones chosen in the save, on a stage: it is the drone the
// stage creates, it follows the hero, its attack kills enemies placed near it
// and its skill button runs its skill once per charge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <engine/core/Log.h>

#include "GamePlay/Character/Drone/Drone_FollowHero.h"
#include "GamePlay/Character/Drone/Drone_Skill.h"
#include "GamePlay/Character/Drone/Zita/Zita_Skill.h"
#include "GamePlay/Character/Hero/Hero_Immortal.h"
#include "GamePlay/Weapons/Boomerang.h"
#include "GamePlay/Weapons/BulletCurve.h"
#include "GamePlay/Weapons/ImmortalCircle.h"
#include "GamePlay/Weapons/SuperBoom.h"
#include "GamePlay/Weapons/TornadoStorm.h"
#include "Scripts/Datas/Characters/HeroDatabase.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Others/AudioManager.h"
#include "game/GamePlay/Drone/DroneStageFixture.h"

namespace {

using gametest::DroneStageFixture;

// Plays whole stages with a drone from the save and watches them from outside: where the drone
// waits, whether enemies fall, what its button spends and reloads. A table gives each drone its
// template name and a probe that tells whether its skill is running. SetUp sends the engine's
// error lines into a list on the test, and the long runs expect that list to stay empty.
// StartDrone has to come first in a test that uses a drone, because it fills in the hero and drone
// that the helpers read.
class DronesScenarioTest : public DroneStageFixture {
 public:
  void SetUp() override {
    DroneStageFixture::SetUp();
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
  }
  void TearDown() override {
    // The sink holds a pointer to this test, so it is taken out before the fixture is torn down
    // and the test object goes.
    engine::Log::SetSink({});
    DroneStageFixture::TearDown();
  }
  // The error lines logged so far. The long test clears them after each drone, so that one drone's
  // errors do not count against the next.
  std::vector<std::string> errors;
};

struct DroneCase {
  DroneID id;
  const char* source;
  // What shows that its skill runs, 0.3 s after the tap.
  bool (*skilling)(DronesScenarioTest&);
};

// The probe for skills that launch something: one live object of the type is enough, since the
// attack loop is stopped before the tap.
template <typename T>
bool AnyAlive(DronesScenarioTest& t) {
  return t.Alive<T>() > 0;
}

bool HeroImmortal(DronesScenarioTest& t) { return t.hero->GetComponent<Hero_Immortal>()->IsImmortal(); }
// The test sets the hero to 0.3 of its full health before the tap, so anything more than 1 point
// above that has come from the skill.
bool HeroHealed(DronesScenarioTest& t) { return t.Hp(t.hero) > t.hero->GetComponent<Base_Data>()->maxHp * 0.3f + 1.0f; }
// The ring is a child of the drone looked up by name; a drone without that child counts as not
// showing it.
bool RingShown(DronesScenarioTest& t) {
  engine::Transform* ring = t.drone->transform().Find("FreezeRing");
  return ring && ring->gameObject()->activeSelf();
}
bool ZitaSuper(DronesScenarioTest& t) { return t.drone->GetComponent<Zita_Skill>()->IsSkill(); }

// The pairs follow what each skill leaves behind: a live shot for four of the drones, a state of
// the hero, the ring or the drone itself for the others.
const DroneCase kCases[] = {
    {DroneID::craze, "Drone_Craze", AnyAlive<BulletCurve>},  {DroneID::fronzy, "Drone_Fronzy", RingShown},
    {DroneID::coron, "Drone_Coron", HeroHealed},             {DroneID::tornado, "Drone_Tornado", AnyAlive<TornadoStorm>},
    {DroneID::satt, "Drone_Satt", AnyAlive<Boomerang>},      {DroneID::zita, "Drone_Zita", ZitaSuper},
    {DroneID::zagg, "Drone_Zagg", AnyAlive<SuperBoom>},      {DroneID::blum, "Drone_Blum", HeroImmortal},
};

TEST_F(DronesScenarioTest, EachDroneChosenInTheSaveFollowsFightsAndUsesItsSkill) {
  for (const DroneCase& c : kCases) {
    SCOPED_TRACE(ToString(c.id));
    // Starts the stage anew for each row, so hero, drone and button are fresh and the skill has
    // its full charges.
    ASSERT_NE(StartDrone(c.id), nullptr);
    ASSERT_NE(drone->sourceTemplate(), nullptr);
    EXPECT_EQ(drone->sourceTemplate()->name, c.source);
    EXPECT_EQ(drone->GetComponent<Drone_FollowHero>()->followed(), hero);
    Settle();
    const engine::Vector3 place = HeroAt() + Drone_FollowHero::offset;
    EXPECT_LT((DroneAt() - place).magnitude(), 0.1f) << "it waits beside the hero";

    // Its attack kills what comes near.
    std::vector<engine::GameObject*> enemies;
    for (engine::Vector3 at : {engine::Vector3{3.0f, 1.0f, 0}, engine::Vector3{-2.0f, 3.0f, 0}, engine::Vector3{1.0f, -3.5f, 0}})
      enemies.push_back(NearDrone(at, 40.0f));
    // Nothing is called by hand here: the drone's own loop has to find and kill all three, on
    // different sides of it, within 10 s.
    Seconds(10.0f);
    for (std::size_t i = 0; i < enemies.size(); ++i) EXPECT_TRUE(Down(enemies[i])) << "enemy " << i;

    // Its skill runs from its button and spends the charge.
    SkillLoader* button = Button();
    ASSERT_TRUE(button->gameObject()->activeInHierarchy());
    ASSERT_EQ(button->Quantity(), Data()->currentData->maxSkill);
    auto* heroData = hero->GetComponent<Base_Data>();
    heroData->hp = heroData->maxHp * 0.3f;  // for the healer to heal
    NearDrone({2.0f, 2.0f, 0}, 1e6f);        // for the skills that aim
    StopAttacks();                           // what flies now is the skill's
    button->Select();
    EXPECT_EQ(button->Quantity(), Data()->currentData->maxSkill - 1);
    Seconds(0.3f);
    EXPECT_TRUE(c.skilling(*this)) << "its skill is running";
    // Long enough for the skill to go on well past the probe, so that errors from its later steps
    // are caught too.
    Seconds(8.0f);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? std::string() : errors.front());
    errors.clear();
  }
}

TEST_F(DronesScenarioTest, AStageWithoutADroneRunsWithoutOne) {
  GameDatas::droneSelected(DroneID::none);
  // StartHero is called directly because StartDrone would unlock and select a drone.
  ASSERT_NE(StartHero(HeroID::zane), nullptr);
  EXPECT_EQ(GamePlay_LoadCharacter::Instance()->drone(), nullptr);
  EXPECT_FALSE(Button()->gameObject()->activeSelf());
  // The search takes in inactive objects, so a drone that was created and merely hidden would be
  // found.
  EXPECT_TRUE(eng().FindObjectsOfType<Drone_Skill>(true).empty());
  Seconds(2.0f);
  EXPECT_TRUE(errors.empty()) << (errors.empty() ? std::string() : errors.front());
}

TEST_F(DronesScenarioTest, AfterAHeroChangeTheDroneFollowsTheNewHero) {
  ASSERT_NE(StartDrone(DroneID::blum), nullptr);
  auto* loader = GamePlay_LoadCharacter::Instance();
  hero->transform().position({5.0f, -3.0f, 0.0f});
  loader->ChangeHero(HeroID::mike);
  // The fixture's hero still points to the old hero after the change, so the new one is read from
  // the loader.
  engine::GameObject* fresh = loader->hero();
  ASSERT_NE(fresh, hero);
  fresh->GetComponent<Hero_Motor>()->enabled(false);  // it stands where the old one stood
  EXPECT_EQ(drone->GetComponent<Drone_FollowHero>()->followed(), fresh);
  Seconds(5.0f);
  EXPECT_LT((DroneAt() - (fresh->transform().position() + Drone_FollowHero::offset)).magnitude(), 0.1f);
}

// Walks through the three ways in which one or both are dead, then the one in which both live. The
// attack loop is stopped first, as it launches tornadoes of its own that would spoil the counts.
TEST_F(DronesScenarioTest, TheDroneButtonHasTheRecordsChargesAndReloadAndNeedsBothAlive) {
  ASSERT_NE(StartDrone(DroneID::tornado), nullptr);
  SkillLoader* button = Button();
  const DroneData& stats = *Data()->currentData;
  EXPECT_EQ(button->max, stats.maxSkill);
  EXPECT_FLOAT_EQ(button->timeLoad, stats.timeLoadSkill);
  EXPECT_EQ(button->Quantity(), stats.maxSkill);
  StopAttacks();
  auto* heroData = hero->GetComponent<Base_Data>();
  auto* droneData = Data();
  struct Case {
    bool heroAlive, droneAlive;
  } cases[] = {{false, true}, {true, false}, {false, false}};
  for (const Case& c : cases) {
    heroData->hp = c.heroAlive ? heroData->maxHp : 0.0f;
    droneData->hp = c.droneAlive ? droneData->maxHp : 0.0f;
    button->Select();
    // Checked after each refused tap, so the charges are still full when the tap that works comes.
    EXPECT_EQ(button->Quantity(), stats.maxSkill) << "a tap spends nothing unless both are alive";
    EXPECT_EQ(Alive<TornadoStorm>(), 0);
  }
  heroData->hp = heroData->maxHp;
  droneData->hp = droneData->maxHp;
  button->Select();
  EXPECT_EQ(button->Quantity(), stats.maxSkill - 1);
  EXPECT_GT(Alive<TornadoStorm>(), 0);
  // The charge comes back after the record's reload, in game time.
  Seconds(stats.timeLoadSkill - 0.5f);
  // The reload is pinned from both sides: not back 0.5 s before the record's time, back 0.5 s
  // after it.
  EXPECT_EQ(button->Quantity(), stats.maxSkill - 1);
  Seconds(1.0f);
  EXPECT_EQ(button->Quantity(), stats.maxSkill);
}

// The sound service plays a key again only 0.15 s after it last played it,
// so a refused play tells that the skill has just played it.
TEST_F(DronesScenarioTest, TheSkillSpeaksWithTheHerosSkillVoiceWhenVoicesAreOn) {
  for (bool voice : {true, false}) {
    SCOPED_TRACE(voice);
    ASSERT_NE(StartDrone(DroneID::zita), nullptr);
    GameDatas::IsVoice(voice);
    const std::string& clip = ResourcesData::GetHeroDatabase(HeroID::zane)->voiceSkill;
    ASSERT_FALSE(clip.empty());
    // Longer than the 0.15 s limit, so an earlier play of the clip cannot be the reason for a
    // refusal below.
    Seconds(0.5f);
    drone->GetComponent<Drone_Skill>()->Action();
    // With voices on the skill has just played the clip and this play is refused, giving null;
    // with voices off the clip is free and a sound comes back.
    EXPECT_EQ(AudioManager::PlaySoundStatic(clip) == nullptr, voice);
  }
}

}  // namespace
