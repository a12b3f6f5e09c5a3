// Every hero on a stage with its waves running: each talent it can be offered
// is taken to level 6 in turn while enemies come, and the stage keeps running
// with every weapon of the hero firing and nothing logged as an error. Then a
// change to another hero hands the owned talents to the new hero's weapons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <engine/core/Log.h>

#include "GamePlay/Character/Hero/Hero_Data.h"
#include "GamePlay/Character/Hero/Weapon/Talent_Attack.h"
#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "GamePlay/Managers/GamePlay_SpawnEnemies.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/Talents/TalentDatabase.h"
#include "game/GamePlay/Weapon/WeaponStageFixture.h"

namespace {

class TalentWeaponsScenarioTest : public gametest::WeaponStageFixture {
 public:
  void SetUp() override {
    WeaponStageFixture::SetUp();
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
  }
  void TearDown() override {
    engine::Log::SetSink({});
    WeaponStageFixture::TearDown();
  }
  // The talents a pick board may offer this hero (any stage).
  static std::vector<TalentID> Offered(HeroID id) {
    std::vector<TalentID> out;
    for (const auto& r : ResourcesData::GetTalentDatabases())
      if (!r->consume && (r->heroID == HeroID::none || r->heroID == id)) out.push_back(r->talentID);
    return out;
  }
  void KeepAlive() {
    auto* data = GamePlay_LoadCharacter::Instance()->hero()->GetComponent<Hero_Data>();
    data->maxHp = data->hp = 1e9f;
  }
  std::vector<std::string> errors;
};

TEST_F(TalentWeaponsScenarioTest, EveryHeroTakesEachOfferedTalentToLevelSixAndKeepsFighting) {
  const HeroID heroes[] = {HeroID::raphen, HeroID::megan,   HeroID::zane,     HeroID::brucy, HeroID::mike,
                           HeroID::autobot, HeroID::throne, HeroID::deathGod, HeroID::matrix};
  for (HeroID id : heroes) {
    SCOPED_TRACE(testing::Message() << "hero " << static_cast<int>(id));
    ASSERT_NE(StartHero(id), nullptr);
    GamePlay_SpawnEnemies::Instance()->enabled(true);  // the waves come
    KeepAlive();
    for (int i = 0; i < 8; ++i) PlaceEnemy({static_cast<float>(i % 4) * 2.0f - 3.0f, i < 4 ? 4.0f : -4.0f, 0}, 3000, true);
    for (TalentID talent : Offered(id)) {
      SCOPED_TRACE(ToString(talent));
      for (int level = 0; level < TalentDatabase::levelMax; ++level) GamePlay_Data::AddTalent(talent);
      Seconds(1.0f);
      KeepAlive();
    }
    Seconds(5);
    // (A magazine gun is off while it reloads: only the talent weapons are
    // asked; and the super cannon fires only while the cannon has a target,
    // so of a talent weapon its switch is asked.)
    Weapon_Attack* main = Gun<Weapon_Attack>();
    for (Weapon_Attack* w : hero->GetComponentsInChildren<Weapon_Attack>(true)) {
      if (w != main) {
        const auto* talent = dynamic_cast<const Talent_Attack*>(w);
        EXPECT_TRUE(talent ? talent->activate : w->active()) << w->gameObject()->name() << " fights once its talent is owned";
      }
    }
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? std::string() : errors.front());
    errors.clear();
  }
}

TEST_F(TalentWeaponsScenarioTest, AHeroChangeHandsTheOwnedTalentsToTheNewHerosWeapons) {
  ASSERT_NE(StartHero(HeroID::throne), nullptr);
  for (TalentID talent : Offered(HeroID::throne)) GamePlay_Data::AddTalent(talent);
  Frames(3);
  auto* loader = GamePlay_LoadCharacter::Instance();
  loader->ChangeHero(HeroID::autobot);
  engine::GameObject* fresh = loader->hero();
  ASSERT_NE(fresh, hero);
  Frame();  // the owned talents are posted again at the end of the change's frame
  Weapon_Attack* main = fresh->GetComponentInChildren<Weapon_Attack>(true);
  for (Weapon_Attack* w : fresh->GetComponentsInChildren<Weapon_Attack>(true)) {
    if (w == main) continue;
    // Autobot's own bomb was never owned (Throne is not offered it); everything else was.
    const bool bomb = w->gameObject()->name() == std::string("Bomb");
    EXPECT_EQ(w->active(), !bomb) << w->gameObject()->name();
  }
  Seconds(5);
  EXPECT_TRUE(errors.empty()) << (errors.empty() ? std::string() : errors.front());
}

}  // namespace

#include <cstdint>
#include <filesystem>

#include <engine/render/RenderSystem.h>
#include <engine/render/SpriteLibrary.h>

namespace {

// The talent weapons drawn from the sprite library on a stage; the picture
// goes to build/talent_weapons.png for a look.
class TalentWeaponsLookTest : public TalentWeaponsScenarioTest {
 public:
  void SetUp() override {
    TalentWeaponsScenarioTest::SetUp();
    engine::RenderOptions r;
    r.headless = true;
    render = &eng().AddSystem<engine::RenderSystem>(r);
  }
  engine::RenderSystem* render = nullptr;
};

TEST_F(TalentWeaponsLookTest, EveryTalentWeaponShowsItsOwnLook) {
  for (const char* s : {"talent_axe", "talent_bomb", "talent_drill", "talent_drill_super", "talent_blackhole",
                        "talent_quake", "talent_energy_block", "talent_laser_vortex", "talent_lightning_super",
                        "talent_magnetic", "talent_magnetic_super", "talent_mine", "talent_mine_light",
                        "talent_oil_bottle", "talent_rocket", "talent_rocket_super", "talent_rocket_shadow",
                        "talent_rocket_pointer", "talent_saw", "talent_saw_super", "talent_slash_blade"})
    EXPECT_TRUE(engine::SpriteLibrary::Instance().Has(s)) << s;
  ASSERT_NE(StartHero(HeroID::throne), nullptr);
  KeepAlive();
  Frames(10);
  std::vector<std::uint32_t> before, after;
  int w = 0, h = 0;
  ASSERT_TRUE(render->Capture(before, w, h));
  for (int i = 0; i < 10; ++i)
    PlaceEnemy({static_cast<float>(i % 5) * 2.5f - 5.0f, i < 5 ? 3.5f : -3.5f, 0}, 1e6f);
  for (TalentID t : {TalentID::axe, TalentID::blackHole, TalentID::drillShot, TalentID::earthquake,
                     TalentID::energyBlock, TalentID::hellburn, TalentID::bigGun, TalentID::lightning,
                     TalentID::magnetic, TalentID::mines, TalentID::oilBottle, TalentID::rocket, TalentID::sawBlade})
    for (int level = 0; level < TalentDatabase::levelMax; ++level) GamePlay_Data::AddTalent(t);
  Frames(40);
  ASSERT_TRUE(render->Capture(after, w, h));
  int changed = 0;
  for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) changed += before[i] != after[i];
  EXPECT_GT(changed, w * h / 20) << "the weapons are drawn";
  const std::filesystem::path out = std::filesystem::path(ENGINE_SOURCE_DIR) / "build";
  std::filesystem::create_directories(out);
  render->Screenshot((out / "talent_weapons.png").string());
}

}  // namespace
