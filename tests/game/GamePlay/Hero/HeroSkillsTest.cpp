// The nine heroes' skills on a real stage: their timing, what they spawn and
// whom they hurt, started as the skill button starts them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <engine/audio/AudioClip.h>
#include <engine/audio/AudioSource.h>
#include <engine/core/Time.h>
#include <engine/render/Camera.h>
#include <engine/render/Screen.h>

#include "GamePlay/Character/Hero/Hero_Immune.h"
#include "GamePlay/Character/Hero/Hero_Speedup.h"
#include "GamePlay/Character/Hero/Skills/Autobot_Skill.h"
#include "GamePlay/Character/Hero/Skills/Brucy_Skill.h"
#include "GamePlay/Character/Hero/Skills/DeathGod_Skill.h"
#include "GamePlay/Character/Hero/Skills/MatrixWall.h"
#include "GamePlay/Character/Hero/Skills/Matrix_Skill.h"
#include "GamePlay/Character/Hero/Skills/Megan_Skill.h"
#include "GamePlay/Character/Hero/Skills/Mike_Skill.h"
#include "GamePlay/Character/Hero/Skills/Raphen_Skill.h"
#include "GamePlay/Character/Hero/Skills/Throne_Skill.h"
#include "GamePlay/Character/Hero/Skills/ZaneRocket.h"
#include "GamePlay/Character/Hero/Skills/Zane_Skill.h"
#include "GamePlay/Character/Knot/Knot_Body.h"
#include "GamePlay/Character/Knot/Knot_Head.h"
#include "GamePlay/Character/Vehicle/Vehicle_HellFire.h"
#include "GamePlay/Items/ItemDiamond.h"
#include "GamePlay/Others/LoaderArc.h"
#include "GamePlay/UIs/ExpCatcher.h"
#include "GamePlay/UIs/SkillLoader.h"
#include "GamePlay/Weapons/Bullet.h"
#include "Scripts/Datas/Characters/AutobotData.h"
#include "Scripts/Datas/Characters/DeathGodData.h"
#include "Scripts/Datas/Characters/MeganData.h"
#include "Scripts/Datas/Characters/RaphenData.h"
#include "Scripts/Datas/Characters/HeroDatabase.h"
#include "Scripts/Others/AudioManager.h"
#include "game/GamePlay/Weapon/WeaponStageFixture.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Each test puts a chosen hero on a stage, starts the skill by its button or by calling Action,
// and steps time to watch it. What a skill fires is recognised by the damager's taker, which
// points back to the skill, so the hero's ordinary weapons do not disturb the counts. Times come
// from the skill or are written into the hero's current stats before the start, and checks are
// placed a little before and after each expected change. Placed enemies get a million health so
// that they survive and the exact loss can be compared.
class HeroSkillsTest : public gametest::WeaponStageFixture {
 public:
  // Returns null both when the hero could not be started and when it lacks the skill S on its own
  // object, so callers assert on the result before using it.
  template <typename S>
  S* StartSkill(HeroID heroID) {
    if (!StartHero(heroID)) return nullptr;
    return hero->GetComponent<S>();
  }
  float Now() const { return engine::Time::time(); }
  // Gives the stats the skill is using, not a copy, so a test can shorten or lengthen a skill by
  // writing to them. The skill's data keeps the ownership.
  static HeroData* Stats(Hero_Skill* s) { return s->data->currentData.get(); }
  // Active bullets that the skill fired.
  int BulletsOf(const Hero_Skill* skill) {
    int n = 0;
    for (Bullet* b : eng().FindObjectsOfType<Bullet>())
      if (b->gameObject()->activeInHierarchy() && b->damager.taker == skill) ++n;
    return n;
  }
};

TEST_F(HeroSkillsTest, TheButtonStartsEachHerosOwnSkillAndSpendsACharge) {
  const struct {
    HeroID hero;
    const char* skill;
  } cases[] = {{HeroID::raphen, "Raphen_Skill"}, {HeroID::megan, "Megan_Skill"},   {HeroID::zane, "Zane_Skill"},
               {HeroID::brucy, "Brucy_Skill"},   {HeroID::mike, "Mike_Skill"},     {HeroID::autobot, "Autobot_Skill"},
               {HeroID::throne, "Throne_Skill"}, {HeroID::deathGod, "DeathGod_Skill"}, {HeroID::matrix, "Matrix_Skill"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.skill);
    ASSERT_NE(StartHero(c.hero), nullptr);
    auto* skill = hero->GetComponentInChildren<Hero_Skill>(true);
    ASSERT_NE(skill, nullptr);
    // The text of typeid names depends on the compiler and may carry extra characters, such as
    // "10Zane_Skill", so the class name is searched for within it rather than compared.
    EXPECT_NE(std::string(typeid(*skill).name()).find(c.skill), std::string::npos);
    // The setting has to be on before the press, as voices can be turned off by the player.
    GameDatas::IsVoice(true);
    SkillLoader* button = GamePlay_LoadCharacter::Instance()->heroSkillLoader;
    const int before = button->Quantity();
    // Fatal, because without a charge the press below would prove nothing.
    ASSERT_GT(before, 0);
    button->Select();
    EXPECT_EQ(button->Quantity(), before - 1);
    // The hero's voice plays with the skill.
    const std::string voice = skill->data->database->voiceSkill;
    bool spoke = false;
    // The voice may play on any of the manager's sources, so all of them are looked through. A
    // source without a clip is skipped before its name is read.
    for (engine::AudioSource* s : AudioManager::Instance()->soundSources())
      spoke |= s->isPlaying() && s->clip() && s->clip()->name() == voice;
    EXPECT_TRUE(spoke) << voice;
  }
}

TEST_F(HeroSkillsTest, TheVoiceStaysQuietWhenThePlayerTurnedVoicesOff) {
  auto* skill = StartSkill<Throne_Skill>(HeroID::throne);
  ASSERT_NE(skill, nullptr);
  GameDatas::IsVoice(false);
  skill->Action();
  for (engine::AudioSource* s : AudioManager::Instance()->soundSources())
    EXPECT_FALSE(s->isPlaying() && s->clip() && s->clip()->name() == skill->data->database->voiceSkill);
}

TEST_F(HeroSkillsTest, SkillDamageIsTheHerosSkillDamageRaisedByTheEquipment) {
  auto* skill = StartSkill<Mike_Skill>(HeroID::mike);
  ASSERT_NE(skill, nullptr);
  const float base = Stats(skill)->damageMainSkill;
  ASSERT_GT(base, 0.0f);
  // The bonus is a percentage: 12.5 gives a factor of 1.125. Changing it on the running skill
  // shows that the damage is worked out at each call and not kept from the start.
  for (const float bonus : {0.0f, 50.0f, 12.5f}) {
    SCOPED_TRACE(bonus);
    EquipmentValues::current.percentageDamageSkill = bonus;
    EXPECT_FLOAT_EQ(skill->damageSkill(), base * (1.0f + bonus / 100.0f));
    // The damager names the skill as its taker, which is what the bullet counts in the other tests
    // rely on.
    Damager d = skill->damager();
    EXPECT_EQ(d.taker, skill);
    EXPECT_FLOAT_EQ(d.damage, skill->damageSkill());
  }
}

TEST_F(HeroSkillsTest, ACountdownSkillRunsItsTimeWithADrainingRingAndAPressRestartsIt) {
  const HeroID heroes[] = {HeroID::deathGod, HeroID::raphen, HeroID::megan};
  for (const HeroID h : heroes) {
    SCOPED_TRACE(ToString(h));
    ASSERT_NE(StartHero(h), nullptr);
    auto* skill = hero->GetComponentInChildren<Hero_Skill>(true);
    const float T = 2.0f;
    // The duration is a member of each hero's own data type, not of the common one, so the
    // concrete skill decides which cast is valid.
    if (auto* d = dynamic_cast<DeathGod_Skill*>(skill)) {
      static_cast<DeathGodData*>(Stats(d))->timeMainSkill = T;
    } else if (auto* r = dynamic_cast<Raphen_Skill*>(skill)) {
      static_cast<RaphenData*>(Stats(r))->timeMainSkill = T;
    } else if (auto* m = dynamic_cast<Megan_Skill*>(skill)) {
      static_cast<MeganData*>(Stats(m))->timeMainSkill = T;
    }
    GameObject* ring = hero->transform().Find("SkillLoader")->gameObject();
    LoaderArc* fill = ring->GetComponent<LoaderArc>();
    skill->Action();
    EXPECT_TRUE(skill->IsSkilling());
    EXPECT_TRUE(ring->activeSelf());
    Seconds(1.0f);
    // One of two seconds has passed, so half the ring is left. A frame is worth 1/120 of it, and
    // the tolerance allows for about two frames.
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.02f);
    skill->Action();  // at T/2: the full time again
    Frame();
    // One frame after the restart the ring should be at about 0.99. Without a restart it would
    // still be near half.
    EXPECT_GT(fill->fillAmount(), 0.97f);
    // Together with the frame above this is about 1.92 s after the second press, and the next wait
    // brings it to about 2.12 s. A skill still on its first countdown would have ended one second
    // after that press.
    Seconds(1.9f);
    EXPECT_TRUE(skill->IsSkilling()) << "2 s from the second press have not passed";
    Seconds(0.2f);
    EXPECT_FALSE(skill->IsSkilling());
    EXPECT_FALSE(ring->activeSelf());
  }
}

TEST_F(HeroSkillsTest, MegansAngryLookShowsOnlyWhileHerSkillRuns) {
  auto* skill = StartSkill<Megan_Skill>(HeroID::megan);
  ASSERT_NE(skill, nullptr);
  skill->Action();
  EXPECT_TRUE(skill->angryObj->activeSelf());
  // Uses the hero's own duration and goes 0.1 s past it, so the look must be gone together with
  // the skill.
  Seconds(skill->timeAction() + 0.1f);
  EXPECT_FALSE(skill->angryObj->activeSelf());
  EXPECT_FALSE(skill->IsSkilling());
}

TEST_F(HeroSkillsTest, AutobotPullsEveryDiamondAtItsTimesAndSkillsOnlyTheFirstTwoSeconds) {
  const struct {
    float T;
    std::vector<float> pulls;
    // The magnet stays on for T + 2 seconds: 5 for T = 3 and 2 for T = 0. The later pulls come at
    // 2 s and then each second before that end, so with T = 0 only the first pull remains.
    float magnetOff;
  } cases[] = {{3.0f, {0.0f, 2.0f, 3.0f, 4.0f}, 5.0f}, {0.0f, {0.0f}, 2.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.T);
    auto* skill = StartSkill<Autobot_Skill>(HeroID::autobot);
    ASSERT_NE(skill, nullptr);
    // The diamonds' experience would open the talent board, which pauses the stage.
    if (auto* exp = eng().FindObjectOfType<ExpCatcher>()) GameObject::Destroy(exp);
    static_cast<AutobotData*>(Stats(skill))->timeMainSkill = c.T;
    // Diamonds all over the map, far from the hero's own magnet.
    std::vector<ItemDiamond*> lying;
    auto drop = [&](Vector3 at) {
      GameObject* o = PoolingManager::GetObjectPooled("Item_Diamond1", at);
      lying.push_back(o->GetComponent<ItemDiamond>());
    };
    for (const Vector3 at : {Vector3{20, 15, 0}, Vector3{-20, -15, 0}, Vector3{10, -18, 0}}) drop(HeroAt() + at);
    const float start = Now();
    skill->Action();
    // Checked without a frame in between, so the first pull must happen inside Action itself.
    for (ItemDiamond* d : lying) EXPECT_TRUE(d->picked) << "every diamond on the map";
    EXPECT_TRUE(skill->magnetObj->activeSelf());
    // The pull at 0 was confirmed just above and is entered by hand. The loop records only the
    // later ones.
    std::vector<float> pulls = {0.0f};
    lying.clear();
    // Runs one second past the magnet's end to catch a pull too many. The frame limit of seven
    // seconds stops the loop if time does not advance as expected.
    for (int frame = 0; frame < 60 * 7 && Now() - start < c.magnetOff + 1.0f; ++frame) {
      // One diamond at a time serves as a probe. Once it is picked, the time is noted and a fresh
      // one is dropped far from the hero, ready for the next pull. On the first pass the list is
      // empty, so nothing is noted.
      if (lying.empty() || lying.back()->picked) {
        if (!lying.empty()) pulls.push_back(Now() - start);
        lying.clear();
        drop(HeroAt() + Vector3{15, 15, 0});
      }
      // The skill phase lasts 2 s whatever T is. The small margin absorbs the rounding of summed
      // frame times right at the limit.
      EXPECT_EQ(skill->IsSkilling(), Now() - start < 2.0f - 1e-3f) << Now() - start;
      EXPECT_EQ(skill->magnetObj->activeSelf(), Now() - start < c.magnetOff - 1e-3f) << Now() - start;
      Frame();
    }
    // Fatal, because the loop below indexes both lists together.
    ASSERT_EQ(pulls.size(), c.pulls.size());
    for (std::size_t i = 0; i < pulls.size(); ++i) EXPECT_NEAR(pulls[i], c.pulls[i], 0.04f) << i;
  }
}

TEST_F(HeroSkillsTest, AutobotsAndMikesBlastsHurtWhatStandsWithinTwenty) {
  const HeroID heroes[] = {HeroID::autobot, HeroID::mike};
  for (const HeroID h : heroes) {
    SCOPED_TRACE(ToString(h));
    ASSERT_NE(StartHero(h), nullptr);
    auto* skill = hero->GetComponentInChildren<Hero_Skill>(true);
    // Enemy positions are offsets from the hero: 12 units lies inside the radius of 20, and 21
    // lies just outside it.
    GameObject* near = PlaceEnemy({12, 0, 0}, 1e6f);
    GameObject* far = PlaceEnemy({0, 21, 0}, 1e6f);
    Frame();
    skill->Action();
    // Read straight after Action with no frame in between, so the blast has to land during the
    // call.
    EXPECT_FLOAT_EQ(Hp(near), 1e6f - skill->damageSkill());
    EXPECT_FLOAT_EQ(Hp(far), 1e6f);
  }
}

TEST_F(HeroSkillsTest, BrucyFiresThreeBulletsEveryFrameForHerTime) {
  auto* skill = StartSkill<Brucy_Skill>(HeroID::brucy);
  ASSERT_NE(skill, nullptr);
  const float T = skill->timeAction();
  // The twenty frames below take a third of a second, so the skill must last longer than that for
  // the count to hold.
  ASSERT_GT(T, 1.0f);
  skill->Action();
  EXPECT_EQ(BulletsOf(skill), 3);
  Frames(20);  // bullets live over a second: none has ended yet
  // Three bullets from Action itself and three in each of the 20 frames: 63 in total.
  EXPECT_EQ(BulletsOf(skill), 3 * 21);
  for (Bullet* b : eng().FindObjectsOfType<Bullet>()) {
    // Bullets from the hero's other weapons are also found here and have other damage, so they are
    // skipped.
    if (b->damager.taker != skill) continue;
    EXPECT_EQ(b->damager.taker, skill);
    EXPECT_FLOAT_EQ(b->damager.damage, skill->damageSkill());
    // Fired 1 unit out and flying outward at 16 units a second.
    const float d = engine::Vector2::Distance(b->transform()->position(), HeroAt());
    EXPECT_GE(d, 1.0f - 1e-3f);
    // The oldest bullet has flown for at most 21 frames: 1 + 21 * 16 / 60 = 6.6 units.
    EXPECT_LE(d, 1.0f + 21.0f * 16.0f / 60.0f + 1e-3f);
  }
  // Goes past the end of the skill by more than a bullet's life, so a bullet found now would mean
  // that firing went on.
  Seconds(T + 2.0f);
  EXPECT_EQ(BulletsOf(skill), 0) << "the fire stopped at T";
}

TEST_F(HeroSkillsTest, ZaneSendsTwoRocketsEveryFrameThatHitOnlyNearTheirImpact) {
  auto* skill = StartSkill<Zane_Skill>(HeroID::zane);
  ASSERT_NE(skill, nullptr);
  skill->Action();
  EXPECT_EQ(Alive<ZaneRocket>(), 2);
  Frames(10);  // a rocket needs more than half a second to fall
  // Two from Action and two in each of the 10 frames, and none has landed yet.
  EXPECT_EQ(Alive<ZaneRocket>(), 22);
  // The last rockets start near the end of the skill and need the extra second to come down. The
  // field must be empty before the single rocket below is measured.
  Seconds(skill->timeAction() + 1.0f);
  EXPECT_EQ(Alive<ZaneRocket>(), 0);

  const struct {
    float offset;
    bool hit;
  } cases[] = {{0.0f, true}, {0.6f, true}, {1.3f, false}, {3.0f, false}};
  // The impact point is 8 units to the hero's right, and the enemies stand at increasing heights
  // above it. 0.6 is still hit and 1.3 no longer is, so the reach lies between the two.
  const Vector3 P = HeroAt() + Vector3{8, 0, 0};
  std::vector<GameObject*> enemies;
  for (const auto& c : cases) enemies.push_back(PlaceEnemy(Vector3{8, c.offset, 0}, 1e6f));
  Frame();
  skill->CallRocket(P, {5, 10, 0});
  Seconds(1.0f);
  for (std::size_t i = 0; i < enemies.size(); ++i)
    EXPECT_FLOAT_EQ(Hp(enemies[i]), cases[i].hit ? 1e6f - skill->damageSkill() : 1e6f) << cases[i].offset;
}

TEST_F(HeroSkillsTest, ThroneTurnsImmuneAndDrivesTwiceAsFastForItsTime) {
  auto* skill = StartSkill<Throne_Skill>(HeroID::throne);
  ASSERT_NE(skill, nullptr);
  auto* motor = hero->GetComponent<Hero_Motor>();
  const float plain = motor->Speed();
  skill->Action();
  EXPECT_TRUE(skill->immune->IsImmunity());
  // The skill's factor of 2 is joined by a further 1.7, so the speed is 3.4 times the plain one.
  EXPECT_NEAR(motor->Speed() / plain, 2.0f * 1.7f, 1e-4f);
  Seconds(skill->timeSkill() + 0.1f);
  EXPECT_FALSE(skill->immune->IsImmunity());
  // Compared with the speed read before the skill, so both factors must be taken off again in
  // full.
  EXPECT_FLOAT_EQ(motor->Speed(), plain);
}

TEST_F(HeroSkillsTest, MatrixsWallStandsItsTimeThenSinksInTwoSeconds) {
  auto* skill = StartSkill<Matrix_Skill>(HeroID::matrix);
  ASSERT_NE(skill, nullptr);
  const float T = skill->timeAction();
  skill->Action();
  std::vector<MatrixWall*> walls;
  // The search can also return walls that are switched off, so only active ones are kept.
  for (MatrixWall* w : eng().FindObjectsOfType<MatrixWall>())
    if (w->gameObject()->activeInHierarchy()) walls.push_back(w);
  ASSERT_EQ(walls.size(), 1u);
  EXPECT_EQ(walls[0]->transform()->position(), HeroAt());
  EXPECT_EQ(walls[0]->anims.size(), 8u);
  Seconds(T - 0.1f);
  // Pressed 0.1 s before the first wall's time is up. The first wall must still sink on its own
  // schedule, so a new press may not extend it.
  skill->Action();  // a second wall beside the first
  EXPECT_EQ(eng().FindObjectsOfType<MatrixWall>().size(), 2u);
  // This reaches T + 1.9 s, just before the sinking ends at T + 2. The next wait reaches T + 2.2
  // s, when the wall must be switched off.
  Seconds(2.0f);
  EXPECT_TRUE(walls[0]->gameObject()->activeSelf()) << "sinking for 2 s";
  Seconds(0.3f);
  EXPECT_FALSE(walls[0]->gameObject()->activeSelf());
}

TEST_F(HeroSkillsTest, MeganHurtsOnlyWhatStandsInsideTheView) {
  auto* skill = StartSkill<Megan_Skill>(HeroID::megan);
  ASSERT_NE(skill, nullptr);
  ASSERT_NE(skill->camView, nullptr);
  const Vector3 c = skill->camView->transform()->position();
  // The orthographic size is half the height of the view, and multiplying it by the aspect ratio
  // gives half the width. The edges are therefore at c.x ± w and c.y ± h.
  const float h = skill->camView->orthographicSize;
  const float w = h * static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  const struct {
    Vector3 at;
    bool hit;
  } cases[] = {{{c.x + 2.0f, c.y, 0}, true},
               {{c.x + w - 0.05f, c.y, 0}, true},
               {{c.x + w, c.y, 0}, false},  // on the edge
               {{c.x, c.y - h, 0}, false},
               {{c.x + 30.0f, c.y, 0}, false}};  // within 40, off screen
  std::vector<GameObject*> enemies;
  // PlaceEnemy takes an offset from the hero, so the hero's position is subtracted from the world
  // point.
  for (const auto& e : cases) enemies.push_back(PlaceEnemy(e.at - HeroAt(), 1e6f));
  Frame();
  // Put back on their exact points, because any movement during the frame would spoil the edge
  // cases, where only 0.05 units separate a hit from a miss.
  for (std::size_t i = 0; i < enemies.size(); ++i) enemies[i]->transform().position(cases[i].at);
  // Called directly instead of through Action, so exactly one strike is measured.
  skill->DamageScreen();
  for (std::size_t i = 0; i < enemies.size(); ++i)
    EXPECT_FLOAT_EQ(Hp(enemies[i]), cases[i].hit ? 1e6f - skill->damageSkill() : 1e6f) << i;
}

TEST_F(HeroSkillsTest, MikePutsTheTrainsVehiclesInHellFireAndSkipsTheOthers) {
  auto* skill = StartSkill<Mike_Skill>(HeroID::mike);
  ASSERT_NE(skill, nullptr);
  GameObject* gun = PoolingManager::GetObjectPooled("Vehicle_MachineGun", HeroAt());
  GameObject* plain = GameObject::Create("Wagon");
  // A wagon with a body but no Vehicle_HellFire. It is added before the gun, so a skill that
  // stopped at the first body without one would never reach the gun.
  plain->AddComponent<Knot_Body>();
  skill->knot_Head->AddKnot(*plain);
  skill->knot_Head->AddKnot(*gun);
  auto* fire = gun->GetComponent<Vehicle_HellFire>();
  skill->Action();
  EXPECT_TRUE(fire->IsHellFire);
  // The two waits end 0.1 s before and 0.1 s after the skill's time, so the fire must last for all
  // of it and then go out.
  Seconds(skill->timeAction() - 0.1f);
  EXPECT_TRUE(fire->IsHellFire);
  Seconds(0.2f);
  EXPECT_FALSE(fire->IsHellFire);
}

}  // namespace
