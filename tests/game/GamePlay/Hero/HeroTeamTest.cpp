// The hero's team: companions on their slots following the hero, falling and
// coming back 12 s later, and the resistance the team gives the hero.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <engine/core/Time.h>

#include "GamePlay/Character/Base_TakeDamage.h"
#include "GamePlay/Character/Damager.h"
#include "GamePlay/Character/Hero/HeroAutoReborner.h"
#include "GamePlay/Character/Hero/Hero_Auto.h"
#include "GamePlay/Character/Hero/Hero_TeamAbility.h"
#include "GamePlay/Managers/GamePlay_LoadHeroesTeam.h"
#include "Scripts/SavePrefs/SavePrefs.h"
#include "game/GamePlay/Weapon/WeaponStageFixture.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Saves a team for Raphen, starts him and checks what the companions then do on the running stage:
// settle around him, trail him, fall and return, and take a share off his damage. StartTeam comes
// first in a test that needs a hero, because it fills the companions list that InSlot searches.
// The slot offset and saved resistance tests start no hero and call the static functions directly.
class HeroTeamTest : public gametest::WeaponStageFixture {
 public:
  // Raphen with companions in `slots` (zane, megan, brucy, ... in turn).
  void StartTeam(const std::vector<int>& slots) {
    const HeroID members[] = {HeroID::zane, HeroID::megan, HeroID::brucy, HeroID::mike,
                              HeroID::autobot, HeroID::throne, HeroID::deathGod, HeroID::matrix};
    std::vector<HeroTeamStruct> team;
    for (std::size_t i = 0; i < slots.size(); ++i) team.push_back({members[i % 8], slots[i]});
    // The team is saved before the hero starts, since the companions are collected straight after
    // the start.
    GameDatas::SetHeroesTeam(HeroID::raphen, team);
    ASSERT_NE(StartHero(HeroID::raphen), nullptr);
    // The list is appended to and not cleared, so a second call in one test would keep the earlier
    // pointers.
    for (Hero_Auto* a : eng().FindObjectsOfType<Hero_Auto>()) companions.push_back(a);
  }
  // Finds a companion by its offset rather than its position, so it works before the companion has
  // arrived. Slot 3, for example, matches an offset of (0, 3.6, 0). Neighbouring slots lie about
  // 2.8 apart, so the small tolerance cannot mix them up. Null means the slot is empty.
  Hero_Auto* InSlot(int slot) {
    for (Hero_Auto* a : companions)
      if ((a->offset - GamePlay_LoadHeroesTeam::SlotOffset(slot)).magnitude() < 1e-4f) return a;
    return nullptr;
  }
  std::vector<Hero_Auto*> companions;
};

TEST_F(HeroTeamTest, SlotsLieAroundTheHeroAtEightDirections) {
  // Slots go anticlockwise in steps of 45 degrees on a circle of radius 3.6, from slot 1 on the
  // right. Slot 2 is therefore 3.6 x 0.7071 = 2.5456 on both axes.
  const struct {
    int slot;
    Vector3 offset;
  } cases[] = {{1, {3.6f, 0, 0}}, {3, {0, 3.6f, 0}}, {5, {-3.6f, 0, 0}}, {7, {0, -3.6f, 0}},
               {2, {2.5455844f, 2.5455844f, 0}}};
  for (const auto& c : cases) {
    const Vector3 o = GamePlay_LoadHeroesTeam::SlotOffset(c.slot);
    EXPECT_NEAR(o.x, c.offset.x, 1e-4f) << c.slot;
    EXPECT_NEAR(o.y, c.offset.y, 1e-4f) << c.slot;
  }
}

TEST_F(HeroTeamTest, CompanionsSettleOnTheirSlotsAndTheHeroTakesLessDamage) {
  StartTeam({1, 3, 5});
  ASSERT_EQ(companions.size(), 3u);
  Seconds(2.0f);
  for (const int slot : {1, 3, 5}) {
    Hero_Auto* a = InSlot(slot);
    ASSERT_NE(a, nullptr) << slot;
    EXPECT_LE(engine::Vector2::Distance(a->transform()->position(), HeroAt() + a->offset), 0.1f) << slot;
  }
  auto* team = hero->GetComponent<Hero_TeamAbility>();
  // Three filled slots at 5 percent each.
  EXPECT_FLOAT_EQ(team->percentageDamageResistance, 15.0f);
  EXPECT_TRUE(team->highlightObj->activeSelf());
  auto* data = hero->GetComponent<Base_Data>();
  const float before = data->hp;
  Damager hit(100.0f, nullptr);
  hero->GetComponent<Base_TakeDamage>()->TakeDamage(hit);
  EXPECT_FLOAT_EQ(before - data->hp, 85.0f);
}

TEST_F(HeroTeamTest, ACompanionTrailsItsPlaceAndFacesTheWayItMoves) {
  StartTeam({1});
  ASSERT_EQ(companions.size(), 1u);
  Hero_Auto* a = companions[0];
  Seconds(2.0f);
  // The hero drives up at 6 units per second.
  for (int i = 0; i < 60; ++i) {
    // 0.1 per frame is 6 units per second at 60 frames, moved before the frame so that the
    // companion reacts to the new place.
    hero->transform().position(HeroAt() + Vector3{0, 0.1f, 0});
    Frame();
  }
  const Vector3 place = HeroAt() + a->offset;
  const float lag = place.y - a->transform()->position().y;
  // Each frame closes 10 x dt of the gap: at 0.1 per frame it settles at 0.1 x (1 - k) / k.
  const float k = 10.0f / 60.0f;
  EXPECT_NEAR(lag, 0.1f * (1.0f - k) / k, 0.02f);
  EXPECT_NEAR(a->transform()->position().x, place.x, 1e-3f);
  const Vector3 up = a->body->up();
  EXPECT_NEAR(up.x, 0.0f, 0.02f);
  EXPECT_NEAR(up.y, 1.0f, 0.02f);
}

TEST_F(HeroTeamTest, AKnockedDownCompanionComesBackTwelveSecondsLaterAtFullHealth) {
  StartTeam({3});
  ASSERT_EQ(companions.size(), 1u);
  GameObject* c = companions[0]->gameObject();
  auto* data = c->GetComponent<Base_Data>();
  Seconds(1.0f);
  const float full = data->maxHp;
  ASSERT_GT(full, 0.0f);
  c->GetComponent<Base_TakeDamage>()->KnockedDown();
  EXPECT_FALSE(c->activeSelf());
  std::vector<HeroAutoReborner*> reborners;
  // The pointer is kept now, because the reborner is inactive when it is looked at again after the
  // return.
  for (HeroAutoReborner* r : eng().FindObjectsOfType<HeroAutoReborner>()) reborners.push_back(r);
  ASSERT_EQ(reborners.size(), 1u);
  Seconds(11.9f);
  EXPECT_FALSE(c->activeSelf());
  // Together with the 11.9 s before, this reaches 12.1 s, just past the return.
  Seconds(0.2f);
  ASSERT_TRUE(c->activeSelf());
  EXPECT_FLOAT_EQ(data->hp, full);
  EXPECT_LE(engine::Vector2::Distance(c->transform().position(), HeroAt() + Vector3{0, 3.6f, 0}), 0.2f);
  EXPECT_FALSE(reborners[0]->gameObject()->activeSelf()) << "the reborner went back to the pool";
}

TEST_F(HeroTeamTest, TheResistanceCountsEachValidSlotOnceWhateverTheSaveHolds) {
  // Builds the saved text, for example [{"heroID":2,"slot":1},{"heroID":2,"slot":2}] for two
  // entries. The hero is the same in all of them, so the result can depend on the slots and the
  // number of entries alone.
  auto json = [](int n, auto slotOf) {
    std::string s = "[";
    for (int i = 0; i < n; ++i) s += (i ? "," : "") + std::string("{\"heroID\":2,\"slot\":") + std::to_string(slotOf(i)) + "}";
    return s + "]";
  };
  // Eight entries in slot 4 count once, for 5. Twenty entries give 0 although their slots are all
  // from 1 to 8, and slots 8 and 9 together give 0, so the bad 9 costs the good 8 its share too.
  const struct {
    const char* what;
    std::string saved;
    float resistance;
  } cases[] = {
      {"no team", "", 0.0f},
      {"three", json(3, [](int i) { return i + 1; }), 15.0f},
      {"all eight", json(8, [](int i) { return i + 1; }), 40.0f},
      {"eight in one slot", json(8, [](int) { return 4; }), 5.0f},
      {"twenty entries", json(20, [](int i) { return i % 8 + 1; }), 0.0f},
      {"a slot beyond eight", json(2, [](int i) { return i + 8; }), 0.0f},
      {"not a list", "{\"slot\":1}", 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Written straight to the stored key and not through SetHeroesTeam, so that malformed lists
    // reach the reader.
    SavePrefs::SetString("HeroesTeam" + ToString(HeroID::raphen), c.saved);
    const float r = Hero_TeamAbility::Resistance(GameDatas::GetHeroesTeam(HeroID::raphen));
    EXPECT_FLOAT_EQ(r, c.resistance);
    EXPECT_GE(r, 0.0f);
    EXPECT_LE(r, 40.0f) << "a hit never heals the hero";
  }
}

TEST_F(HeroTeamTest, AHeroWithoutATeamHasNoResistanceAndNoBadge) {
  StartTeam({});
  EXPECT_TRUE(companions.empty());
  auto* team = hero->GetComponent<Hero_TeamAbility>();
  EXPECT_FLOAT_EQ(team->percentageDamageResistance, 0.0f);
  EXPECT_FALSE(team->highlightObj->activeSelf());
}

}  // namespace
