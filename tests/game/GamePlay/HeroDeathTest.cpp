// The hero's knock-down on the real stage: the wreck, the revive board after
// four seconds of play while revivals remain, defeat after that, the revival
// blast, and the revive board's prices, controls and hero change.
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include <engine/scene/GameObject.h>

#include <engine/services/AdMediationStandIn.h>

#include "GamePlay/Boards/BoardReborn.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "GamePlay/Boards/HeroRebornItem.h"
#include "GamePlay/Character/Base_Data.h"
#include "GamePlay/Character/Base_TakeDamage.h"
#include "GamePlay/Character/Hero/Hero_Data.h"
#include "GamePlay/Character/Hero/Hero_Destroyed.h"
#include "GamePlay/Character/Hero/Hero_Immune.h"
#include "GamePlay/Character/ObjectInit.h"
#include "GamePlay/Managers/GamePlay_Controller.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "GamePlay/Managers/GamePlay_SpawnEnemies.h"
#include "GamePlay/UIs/ExpCatcher.h"
#include "Scenes/StageLauncher.h"
#include "Scripts/Datas/Characters/HeroDatabase.h"
#include "Shares/Advertisment/AdsManager/AdsManager.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "Scripts/Others/ButtonSounds.h"
#include "Scripts/Others/EventDispatcher.h"
#include "Scripts/Others/EventListener.h"
#include "Scripts/Others/TimeGame.h"
#include "Scripts/Datas/ResourcesData.h"
#include "game/GameSceneFixture.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Knocks the hero down on stage 1 and follows what comes next: the wait, the revive board or
// defeat, and the state after a revival. Start loads the stage and removes the waves and
// experience pick-up, KnockDown begins the sequence, and Seconds carries it to the moment the
// board is due. The tests then act through Reborn(). Two counters run side by side,
// GameDatas::CountReborn for the lifetime and GamePlay_Data::CountReborn for the stage. Several
// tests call Start more than once, and saved data carries over between those stages.
class HeroDeathTest : public gametest::GameSceneFixture {
 public:
  // Stage 1 without waves and without level-ups: only what the test places.
  void Start(GameMode mode = GameMode::normal) {
    ASSERT_TRUE(scenes::StartStage(eng(), 1));
    if (mode != GameMode::normal) {
      // Set once the stage is running, so whatever reads the mode from here on, such as the
      // handling of a death, sees the new one.
      GameSetup::gameMode = mode;
    }
    // The waves go with their whole object, while the line below removes just the ExpCatcher
    // component and leaves its object in place.
    if (auto* waves = eng().FindObjectOfType<GamePlay_SpawnEnemies>()) GameObject::Destroy(waves->gameObject());
    if (auto* exp = eng().FindObjectOfType<ExpCatcher>()) GameObject::Destroy(exp);
    Frame();
    controller = GamePlay_Controller::Instance();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(Hero(), nullptr);
  }
  // Asked for afresh at each use, because reviving as another hero changes which object is the
  // live one. A pointer kept across a revival may belong to the old hero.
  static GameObject* Hero() { return GamePlay_LoadCharacter::Instance()->hero(); }
  static void KnockDown() { Hero()->GetComponent<Base_TakeDamage>()->KnockedDown(); }
  static bool Open(const char* name) { return Board_UIs::Instance()->IsBoardOpening(name); }
  // The board is used without a null check, so the tests first assert that it is open.
  static BoardReborn* Reborn() { return Board_UIs::Instance()->GetBoard("BoardReborn")->GetComponent<BoardReborn>(); }
  // Turns seconds into frames at 60 per second. The added 0.5 rounds to the nearest frame, so 4.2
  // s gives 252 even if the product lands slightly below it.
  void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
  // An enemy of `hp` at `at`, started as the spawner starts it.
  static GameObject* Enemy(Vector3 at, float hp) {
    GameObject* e = PoolingManager::GetObjectPooled("Enemy_Slime", at);
    e->GetComponent<ObjectInit>()->InitObject();
    auto* data = e->GetComponent<Base_Data>();
    // Health is written after InitObject, so nothing the start-up sets can replace it.
    data->maxHp = data->hp = hp;
    return e;
  }
  GamePlay_Controller* controller = nullptr;
};

TEST_F(HeroDeathTest, ThreeDeathsOpenTheReviveBoardAfterFourSecondsAndTheFourthEndsTheStage) {
  Start();
  // Deaths 1 to 3 end in a revival and the stage count follows the loop number. Death 4 finds no
  // revival left and goes to defeat.
  for (int death = 1; death <= 4; ++death) {
    SCOPED_TRACE(death);
    KnockDown();
    Frame();
    auto* destroyed = Hero()->GetComponent<Hero_Destroyed>();
    ASSERT_NE(destroyed->destroyedObj(), nullptr);
    EXPECT_TRUE(destroyed->destroyedObj()->activeInHierarchy()) << "the wreck stays on the map";
    EXPECT_FALSE(Hero()->activeSelf());
    // With the frame above this is about 3.8 s, and the next wait passes 4 s, so the two checks
    // bracket the delay.
    Seconds(3.8);
    EXPECT_FALSE(Open("BoardReborn"));
    EXPECT_FALSE(controller->endGame);
    Seconds(0.4);
    if (death == 4) {
      EXPECT_FALSE(Open("BoardReborn"));
      EXPECT_TRUE(controller->endGame);
      EXPECT_TRUE(Open("BoardDefeat"));
      break;
    }
    ASSERT_TRUE(Open("BoardReborn"));
    // The open board stops play, and the revival must set the scale back to 1 or the next death's
    // wait would never run out.
    EXPECT_EQ(TimeGame::TimeScalePauseGame(), 0.0f);
    Reborn()->RebornAction();
    Frame();
    EXPECT_EQ(GamePlay_Data::CountReborn(), death);
    EXPECT_EQ(TimeGame::TimeScalePauseGame(), 1.0f);
    EXPECT_TRUE(Hero()->activeInHierarchy());
  }
  // The fourth death leaves the loop before RebornAction, so it adds nothing to the lifetime
  // count.
  EXPECT_EQ(GameDatas::CountReborn(), 3);
}

TEST_F(HeroDeathTest, AHeroTrialEndsInDefeatTheFrameTheHeroDies) {
  Start(GameMode::tryHero);
  KnockDown();
  // Checked with no frame in between, so the end has to come from within the knock-down call
  // itself.
  EXPECT_TRUE(controller->endGame);
}

TEST_F(HeroDeathTest, TheFourSecondsCountOnlyUnpausedPlay) {
  Start();
  KnockDown();
  Seconds(1.0);
  // Opening this board pauses the stage. Its 5 s would be enough to pass the delay if they
  // counted, but play stands at 1 s. The later 2.8 s bring it to 3.8 s and the last 0.4 s past 4
  // s.
  controller->OpenBoard("BoardSelectTalent");
  Seconds(5.0);
  EXPECT_FALSE(Open("BoardReborn"));
  controller->CloseBoard("BoardSelectTalent");
  Seconds(2.8);
  EXPECT_FALSE(Open("BoardReborn"));
  Seconds(0.4);
  EXPECT_TRUE(Open("BoardReborn"));
}

TEST_F(HeroDeathTest, AHeroThatCannotBeRevivedStillEndsTheStageInDefeat) {
  Start();
  // No revival has been used yet, so this flag alone is what keeps the board shut.
  Hero()->GetComponent<Hero_Destroyed>()->canReborn = false;
  KnockDown();
  Seconds(4.2);
  EXPECT_FALSE(Open("BoardReborn"));
  EXPECT_TRUE(controller->endGame);
  EXPECT_TRUE(Open("BoardDefeat"));
}

TEST_F(HeroDeathTest, TheRevivalBlastKillsAndClearsWithinTenAndRestoresTheHero) {
  Start();
  // Starting from 1 makes the full health checked after the revival a real change.
  Hero()->GetComponent<Base_Data>()->hp = 1.0f;
  KnockDown();
  Seconds(4.2);
  ASSERT_TRUE(Open("BoardReborn"));
  // Placed while the board holds the stage still, so nothing walks in or out of reach.
  const Vector3 at = Hero()->transform().position();
  // The distances are 3 for the near enemy, 12 for the far one and 5 for the shot, on both sides
  // of the blast's reach of 10.
  GameObject* near = Enemy(at + Vector3{3, 0, 0}, 4000.0f);
  GameObject* far = Enemy(at + Vector3{0, 12, 0}, 4000.0f);
  GameObject* shot = PoolingManager::GetObjectPooled("Bullet_Boss", at + Vector3{-5, 0, 0});
  Frame();
  Reborn()->RebornAction();
  // A killed enemy may be switched off or still active but no longer alive, and either counts as
  // dead here.
  EXPECT_FALSE(near->activeSelf() && near->GetComponent<Base_Data>()->isLife()) << "5000 kills 4000";
  EXPECT_TRUE(far->activeSelf());
  EXPECT_FLOAT_EQ(far->GetComponent<Base_Data>()->hp, 4000.0f);
  EXPECT_FALSE(shot->activeSelf()) << "a shot within 10 vanishes";

  Frame();
  GameObject* hero = Hero();
  auto* data = hero->GetComponent<Base_Data>();
  EXPECT_FLOAT_EQ(data->hp, data->maxHp);
  auto* immune = hero->GetComponent<Hero_Immune>();
  // Immunity lasts about 5 s from the revival: it still holds at 4.8 s and is gone at 5.2 s.
  Seconds(4.8);
  EXPECT_TRUE(immune->IsImmunity());
  Seconds(0.4);
  EXPECT_FALSE(immune->IsImmunity());
  // Passing true takes in inactive heroes as well, so a wreck left behind by any of them would
  // show.
  for (auto* d : eng().FindObjectsOfType<Hero_Destroyed>(true)) EXPECT_EQ(d->destroyedObj(), nullptr);
}

TEST_F(HeroDeathTest, ReviveBoardPricesRiseWithEachRevivalOfTheChosenHero) {
  const HeroID start = GameSetup::heroSelected();
  HeroID other = HeroID::none;
  // Takes the first hero that is neither the current one nor marked as coming soon.
  for (const auto& r : ResourcesData::GetHeroDatabases())
    if (r->heroID != start && !r->commingSoon) {
      other = r->heroID;
      break;
    }
  ASSERT_NE(other, HeroID::none);
  // The hero has to be owned, since the board refuses to select a locked row.
  GameDatas::UnlockHero(other);
  // Ample for the 1850 gems the four revivals cost: 250, 500, 1000 and 100.
  GameDatas::Gem(10000);
  Start();
  std::vector<int> paid;
  for (int death = 1; death <= 3; ++death) {
    KnockDown();
    Seconds(4.2);
    ASSERT_TRUE(Open("BoardReborn"));
    // Gems and price are both read before paying, because the revival lowers the first and raises
    // the second for the next death.
    const int gems = GameDatas::Gem();
    const int price = Reborn()->price();
    Reborn()->Reborn();
    EXPECT_EQ(GameDatas::Gem(), gems - price) << "death " << death;
    paid.push_back(price);
    Frame();
  }
  EXPECT_EQ(paid, (std::vector<int>{250, 500, 1000}));
  EXPECT_EQ(Hero()->GetComponent<Hero_Data>()->database->heroID, start);

  // Another stage: the first revival as another hero costs 100, and the new hero takes the talents over.
  Start();
  GamePlay_Data::AddTalent(TalentID::magnetic);
  KnockDown();
  Seconds(4.2);
  ASSERT_TRUE(Open("BoardReborn"));
  BoardReborn* board = Reborn();
  HeroRebornItem* row = nullptr;
  for (GameObject* o : board->heroStruct.objs)
    if (auto* item = o->GetComponent<HeroRebornItem>(); item && item->database->heroID == other) row = item;
  ASSERT_NE(row, nullptr);
  board->SelectHero(row);
  // The choice of hero sets the price: the first revival as the starting hero cost 250, as this
  // one 100.
  EXPECT_EQ(board->price(), 100);
  std::vector<TalentID> posted;
  EventListener listener([&posted](const std::any& p) {
    if (const auto* id = std::any_cast<TalentID>(&p)) posted.push_back(*id);
  });
  // Added after the talent was picked, so the list holds what the revival posts and not the first
  // pick.
  EventDispatcher::AddEvent(EventID::TalentChanged, listener);
  board->Reborn();
  Frames(2);
  // The listener writes to a local vector, so it must leave the dispatcher before the test
  // returns.
  EventDispatcher::RemoveEvent(EventID::TalentChanged, listener);
  EXPECT_EQ(Hero()->GetComponent<Hero_Data>()->database->heroID, other);
  // Posting the talent again must not raise its level from 1.
  EXPECT_EQ(GamePlay_Data::GetLevelTalent(TalentID::magnetic), 1);
  EXPECT_EQ(posted, (std::vector<TalentID>{TalentID::magnetic})) << "owned talents are posted again for the new hero";
}

TEST_F(HeroDeathTest, ReviveBoardControlsFollowTheLifetimeAndStageCounts) {
  // No rewarded video ever loads, unless adverts are removed (then one always reads as ready).
  engine::AdStandInSettings never;
  never.fillRate = 0.0;
  AdsManager::UseMediation(std::make_shared<engine::AdMediationStandIn>(never, &eng().clock()));
  // The first two lifetime revivals are free. At two the video button takes over, provided a video
  // is ready. The last row, with five in a lifetime and one in the stage, shows neither button
  // although a video is ready.
  struct Case {
    int lifetime;
    int stage;
    bool videoReady;
    bool free;
    bool video;
  } cases[] = {
      {0, 0, true, true, false},  {1, 0, true, true, false},   {2, 0, true, false, true},
      {2, 0, false, false, false}, {5, 1, true, false, false},
  };
  Start();
  KnockDown();
  Seconds(4.2);
  ASSERT_TRUE(Open("BoardReborn"));
  BoardReborn* board = Reborn();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lifetime << "/" << c.stage << "/" << c.videoReady);
    GameDatas::CountReborn(c.lifetime);
    GamePlay_Data::CountReborn(c.stage);
    GameDatas::RemoveAdsForever(c.videoReady);  // the rewarded video reads as always ready
    // The counters are set directly, so the board has to be told to redraw. A stage count of 1
    // then reads "Revive 2/3".
    board->SetupUI();
    EXPECT_EQ(board->buttonFree->activeSelf(), c.free);
    EXPECT_EQ(board->buttonWatchAds->activeSelf(), c.video);
    EXPECT_EQ(board->countRebornText->text(), "Revive " + std::to_string(c.stage + 1) + "/3");
  }
  GameDatas::RemoveAdsForever(false);
  // The mediation is shared by the whole program, so it is put back before the test ends.
  AdsManager::UseMediation(nullptr);

  // Declining ends the stage in defeat and counts nothing.
  GameDatas::CountReborn(1);
  // The counters start at different values, 1 and 0, so a change in either would show after
  // declining.
  GamePlay_Data::CountReborn(0);
  board->CancelReborn();
  EXPECT_TRUE(controller->endGame);
  EXPECT_TRUE(Open("BoardDefeat"));
  EXPECT_EQ(GameDatas::CountReborn(), 1);
  EXPECT_EQ(GamePlay_Data::CountReborn(), 0);
}

TEST_F(HeroDeathTest, ALockedHeroRowKeepsTheSelection) {
  Start();
  KnockDown();
  Seconds(4.2);
  ASSERT_TRUE(Open("BoardReborn"));
  BoardReborn* board = Reborn();
  HeroRebornItem* selected = board->item();
  ASSERT_NE(selected, nullptr);
  HeroRebornItem* locked = nullptr;
  // There is no break, so the last locked row is the one tried. The test needs at least one hero
  // that is not owned.
  for (GameObject* o : board->heroStruct.objs)
    if (auto* item = o->GetComponent<HeroRebornItem>(); item && item->locked()) locked = item;
  ASSERT_NE(locked, nullptr);
  EXPECT_TRUE(locked->lockObj->activeSelf());
  board->SelectHero(locked);
  // The refusal must leave both the board's choice and the highlight on the old row.
  EXPECT_EQ(board->item(), selected);
  EXPECT_TRUE(selected->selectedObj->activeSelf());
  EXPECT_FALSE(locked->selectedObj->activeSelf());
}

TEST_F(HeroDeathTest, ASavedHeroNotOwnedGivesWayToTheDefaultThatCanBeRevivedAndEnded) {
  struct Case {
    const char* what;
    HeroID saved;
    bool owned;
    HeroID plays;
  } cases[] = {
      {"a restored save names a hero never bought", HeroID::throne, false, HeroID::raphen},
      {"an owned hero plays", HeroID::megan, true, HeroID::megan},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Ownership is granted before the hero is saved as selected. Without it the start falls back
    // to Raphen, as the first case shows.
    if (c.owned) GameDatas::UnlockHero(c.saved);
    GameDatas::heroSelected(c.saved);
    Start();
    EXPECT_EQ(Hero()->GetComponent<Hero_Data>()->database->heroID, c.plays);
    // Starting the stage also corrects the save, so the hero that was never bought is no longer
    // named there.
    EXPECT_EQ(GameDatas::heroSelected(), c.plays) << "the save names a hero the player has";
    KnockDown();
    Seconds(4.2);
    ASSERT_TRUE(Open("BoardReborn"));
    ASSERT_NE(Reborn()->item(), nullptr) << "the board selects the live hero";
    for (GameObject* row : Reborn()->heroStruct.objs) EXPECT_NE(row->GetComponent<ButtonSounds>(), nullptr) << "rows click";
    Reborn()->RebornAction();
    Frame();
    EXPECT_FALSE(Open("BoardReborn"));
    EXPECT_EQ(TimeGame::TimeScalePauseGame(), 1.0f) << "play goes on";
    EXPECT_TRUE(Hero()->activeInHierarchy());
    // Ends the stage by hand after the revival, which shows that the fallback hero can reach
    // defeat as well. The next case then starts a new stage on top of this one.
    controller->EndGame(false);
    EXPECT_TRUE(Open("BoardDefeat"));
  }
}

}  // namespace
