// The talent pick board on the real stage scene: the rules of the draw (stage,
// hero, capacity, top level, consumables as the last resort, the hero's own
// talents and the magnet favoured), the pick limit with its videos, the
// redraws before the first pick, the stars, the close after its delay and the
// automatic pick of auto-play.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <engine/core/Random.h>
#include <engine/core/Time.h>
#include <engine/physics/PhysicsSystem2D.h>
#include <engine/render/Sprite.h>
#include <engine/scene/GameObject.h>
#include <engine/services/IRemoteConfig.h>
#include <nlohmann/json.hpp>

#include "GamePlay/Boards/BoardSelectTalent.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "GamePlay/Boards/TalentElement.h"
#include "GamePlay/Boards/TalentStar.h"
#include "GamePlay/Boards/TalentSummaryElementMini.h"
#include "GamePlay/Character/Hero/Hero_Data.h"
#include "GamePlay/Character/Hero/Weapon/Weapon_Attack.h"
#include "GamePlay/Managers/GamePlay_Controller.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "GamePlay/Managers/GamePlay_SpawnEnemies.h"
#include "GamePlay/UIs/ExpCatcher.h"
#include "Scenes/GamePlayScene.h"
#include "Scripts/Datas/Characters/HeroDatabase.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/Talents/TalentDatabase.h"
#include "Scripts/Others/EventDispatcher.h"
#include "Scripts/Others/ImageMaterial.h"
#include "Scripts/Others/RemoteConfigClient.h"
#include "Scripts/Others/TimeGame.h"
#include "Templates/StageTemplates.h"
#include "game/FixedRemoteConfig.h"
#include "game/GameSceneFixture.h"

namespace {

using gametest::FixedRemoteConfig;

// Keeps the three record fields that tests here rewrite, one entry per talent record in list
// order. It carries no talent ID, so TearDown pairs entry i with record i. A test that starts
// changing another field has to add it here, or the change reaches the tests that run after it.
struct Saved {
  HeroID heroID;
  int stageRequire;
  bool consume;
};

class TalentBoardTest : public gametest::GameSceneFixture {
 public:
  void SetUp() override {
    GameSceneFixture::SetUp();
    // Taken before the test body runs, so it holds the untouched values. The list must keep its
    // length and order until TearDown, because the restore goes by index.
    for (const auto& r : Records()) saved_.push_back({r->heroID, r->stageRequire, r->consume});
  }
  void TearDown() override {
    // The content registry outlives the test: the records go back as they were.
    for (std::size_t i = 0; i < saved_.size(); ++i) {
      Records()[i]->heroID = saved_[i].heroID;
      Records()[i]->stageRequire = saved_[i].stageRequire;
      Records()[i]->consume = saved_[i].consume;
    }
    GameSceneFixture::TearDown();
  }
  static ResourcesData::List<TalentDatabase>& Records() { return ResourcesData::Instance().talentDatabases; }
  // Gives a mutable reference into the shared registry, so an assignment through it changes what
  // the next draw sees. An unknown ID marks the test as failed and falls back to the first record,
  // since a reference has to be returned.
  static TalentDatabase& Record(TalentID id) {
    for (auto& r : Records())
      if (r->talentID == id) return *r;
    ADD_FAILURE() << "no record";
    return *Records().front();
  }

  // Loads a stage (the board reads the remote keys when the scene is built).
  // No enemies come and the hero does not shoot: no level is gained but the
  // test's, and no board opens but the test's.
  void Start(int stage = 1, GameMode mode = GameMode::normal, std::map<std::string, nlohmann::json> remote = {}) {
    RemoteConfigClient::Use(std::make_shared<FixedRemoteConfig>(std::move(remote)));
    // A fixed seed makes the draws repeatable from run to run.
    engine::Random::InitState(11);
    templates::RegisterStageTemplates();
    // Added only when absent, because some tests call Start several times on the same engine.
    if (!eng().GetSystem<engine::PhysicsSystem2D>()) eng().AddSystem<engine::PhysicsSystem2D>();
    scenes::RegisterGamePlayScene();
    // These static choices are set before the load for the scene, but the draw also follows them
    // later: tests change stage and mode after Start and expect the next Setup to obey.
    GameSetup::stageSelected = stage;
    GameSetup::gameLevel = GameLevel::normal;
    GameSetup::gameMode = mode;
    GameSetup::heroTry = HeroID::zane;
    ASSERT_TRUE(eng().LoadSceneNow("GamePlay"));
    HideMapProps();
    if (auto* exp = eng().FindObjectOfType<ExpCatcher>()) engine::GameObject::Destroy(exp);
    Frame();
    engine::GameObject* hero = GamePlay_LoadCharacter::Instance()->hero();
    ASSERT_NE(hero, nullptr);
    auto* data = hero->GetComponent<Hero_Data>();
    data->maxHp = data->hp = 1e12f;
    ASSERT_NE(data->database, nullptr);
    heroID = data->database->heroID;
    // Must differ from the loaded hero: raphen normally, megan when the hero is raphen. Records
    // given this ID belong to somebody else.
    otherHero = heroID == HeroID::raphen ? HeroID::megan : HeroID::raphen;
    for (auto* w : hero->GetComponentsInChildren<Weapon_Attack>(true)) w->gameObject()->SetActive(false);
    GamePlay_SpawnEnemies::Instance()->gameObject()->SetActive(false);
    board = eng().FindObjectOfType<BoardSelectTalent>(true);
    ASSERT_NE(board, nullptr);
    // Tests index cards 0 to 2 directly, so the count is checked here. The number of summary
    // elements is what they use as the talent capacity.
    ASSERT_EQ(board->elements.size(), 3u);
    ASSERT_FALSE(board->talentSummaryElements.empty());
    controller = GamePlay_Controller::Instance();
  }
  // Goes through the controller and then Init, which is what counts as an opening for the pick
  // limit. Tests that call board->Setup() alone just redraw the cards.
  void Open() {
    ASSERT_NE(controller->OpenAndReturnBoard("BoardSelectTalent"), nullptr);
    board->Init();
  }
  bool IsOpen() const { return Board_UIs::Instance()->IsBoardOpening("BoardSelectTalent"); }
  // Looks at active cards only, because a hidden card still carries a talent ID from before and
  // would count as a false offer.
  std::vector<TalentID> Offered() const {
    std::vector<TalentID> ids;
    for (TalentElement* card : board->elements)
      if (card->gameObject()->activeSelf()) ids.push_back(card->talentID);
    return ids;
  }
  // Talents free for any hero, of stage 1, not consumable, other than the magnet.
  static std::vector<TalentID> Common(std::size_t n) {
    // Filled in record order, so a longer request begins with the same IDs as a shorter one as
    // long as the records are unchanged.
    std::vector<TalentID> ids;
    for (const auto& r : Records())
      if (ids.size() < n && !r->consume && r->heroID == HeroID::none && r->stageRequire <= 1 &&
          r->talentID != TalentID::magnetic)
        ids.push_back(r->talentID);
    EXPECT_EQ(ids.size(), n) << "content has too few common talents";
    return ids;
  }
  // Adds one level at a time and never lowers: a talent at 2 asked for 6 gets four additions, one
  // already at 6 gets none. The ID must be one whose level AddTalent raises, as the loop has no
  // other end.
  static void Own(TalentID id, int level) {
    while (GamePlay_Data::GetLevelTalent(id) < level) GamePlay_Data::AddTalent(id);
  }
  // Sums levels rather than counting talents, so an upgrade of an owned talent shows up as one
  // more, just like a new talent does.
  static int LevelsOwned() {
    int n = 0;
    for (const auto& [id, level] : GamePlay_Data::GetTalents()) n += level;
    return n;
  }
  // An empty reference counts as not shown. The object's own active flag is read, not whether its
  // parents are active.
  static bool Shown(const engine::Ref<engine::GameObject>& o) { return o.get() && o->activeSelf(); }
  // The hero keeps no talent of its own: none is favoured.
  void NoOwnTalents() {
    // They go to the other hero and not to none: with none they would join the common pool and
    // change the number of candidates.
    for (auto& r : Records())
      if (r->heroID == heroID) r->heroID = otherHero;
  }

  // Found by Start for the scene it has loaded. Tests that call Start in a loop get fresh pointers
  // each time and must not keep card pointers across it.
  BoardSelectTalent* board = nullptr;
  GamePlay_Controller* controller = nullptr;
  HeroID heroID = HeroID::none;
  HeroID otherHero = HeroID::none;
  std::vector<Saved> saved_;
};

// Two ordinary records are edited, one to need stage 3 and one to belong to another hero, and then
// drawn 300 times per case. That is 900 cards, enough for an allowed talent to turn up, so absence
// points to a filter. The arena and tryHero cases at stage 1 still show the late talent, because
// the stage requirement binds in normal mode only.
TEST_F(TalentBoardTest, TheDrawKeepsToTheStageAndTheHeroAndNeverShowsATalentTwice) {
  Start();
  const std::vector<TalentID> common = Common(2);
  const TalentID late = common[0];     // from stage 3 on
  const TalentID foreign = common[1];  // another hero's
  Record(late).stageRequire = 3;
  Record(foreign).heroID = otherHero;
  struct Case {
    GameMode mode;
    int stage;
    bool lateSeen;
  } cases[] = {{GameMode::normal, 2, false}, {GameMode::normal, 3, true}, {GameMode::arena, 1, true},
               {GameMode::tryHero, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    GameSetup::gameMode = c.mode;
    GameSetup::stageSelected = c.stage;
    std::set<TalentID> seen;
    for (int i = 0; i < 300; ++i) {
      board->Setup();
      const std::vector<TalentID> offered = Offered();
      ASSERT_EQ(offered.size(), 3u);
      ASSERT_EQ(std::set<TalentID>(offered.begin(), offered.end()).size(), 3u) << "a talent on two cards";
      for (TalentID id : offered) {
        const TalentDatabase& r = Record(id);
        EXPECT_FALSE(r.consume);
        EXPECT_TRUE(r.heroID == HeroID::none || r.heroID == heroID);
        if (c.mode == GameMode::normal) {
          EXPECT_LE(r.stageRequire, c.stage);
        }
        seen.insert(id);
      }
    }
    // Checked in both directions: a filter that is too strict fails the cases with true, one that
    // is too loose fails the case with false.
    EXPECT_EQ(seen.contains(late), c.lateSeen);
    EXPECT_FALSE(seen.contains(foreign));
  }
}

TEST_F(TalentBoardTest, AFullCapacityOffersOnlyUpgradesBelowTheTopLevelAndHidesSurplusCards) {
  Start();
  const std::size_t slots = board->talentSummaryElements.size();
  ASSERT_GE(slots, 3u);
  // With 6 slots, for example, entries 0 and 1 are raised to level 2, entries 2 to 4 to level 6,
  // and entry 5 stays unowned until the second half of the test.
  const std::vector<TalentID> owned = Common(slots);
  // One slot short of full: talents not owned yet are still offered.
  for (std::size_t i = 0; i + 1 < slots; ++i) Own(owned[i], i < 2 ? 2 : 6);
  std::set<TalentID> seen;
  for (int i = 0; i < 100; ++i) {
    board->Setup();
    for (TalentID id : Offered()) seen.insert(id);
  }
  // Just two owned talents can still rise, so a third distinct ID proves that an unowned talent
  // was offered.
  EXPECT_GT(seen.size(), 2u);
  for (std::size_t i = 2; i + 1 < slots; ++i) EXPECT_FALSE(seen.contains(owned[i])) << "level 6 is the top";

  // Full: only the two owned talents below the top level, on two cards.
  Own(owned[slots - 1], 6);
  // Two candidates for three cards: the first two cards share them in either order and the third
  // has to be hidden.
  for (int i = 0; i < 30; ++i) {
    board->Setup();
    const std::vector<TalentID> offered = Offered();
    ASSERT_EQ(std::set<TalentID>(offered.begin(), offered.end()), (std::set<TalentID>{owned[0], owned[1]}));
    EXPECT_FALSE(board->elements[2]->gameObject()->activeSelf());
  }
  // A new opening shows every owned talent in the strip, in the order gained.
  Open();
  // The talents were gained in index order, so strip position i must carry the icon of owned[i].
  for (std::size_t i = 0; i < slots; ++i) {
    engine::ui::Image* preview = board->talentSummaryElements[i]->preview;
    EXPECT_TRUE(preview->enabled());
    ASSERT_NE(preview->sprite(), nullptr);
    EXPECT_EQ(preview->sprite()->name, Record(owned[i]).icon);
  }
}

TEST_F(TalentBoardTest, WithNothingElseLeftConsumablesAreOfferedWhateverTheirStageOrHero) {
  Start();
  const std::size_t slots = board->talentSummaryElements.size();
  // Filling the whole capacity at level 6 rules out both upgrades and new talents, which leaves
  // the consumables.
  for (TalentID id : Common(slots)) Own(id, 6);
  std::set<TalentID> consumables;
  for (const auto& r : Records())
    if (r->consume) consumables.insert(r->talentID);
  ASSERT_FALSE(consumables.empty());
  TalentDatabase& odd = Record(*consumables.begin());
  // Either edit alone would bar an ordinary talent from this draw, so seeing this one shows that
  // neither filter applies to the last resort.
  odd.stageRequire = 99;
  odd.heroID = otherHero;
  std::set<TalentID> seen;
  for (int i = 0; i < 50; ++i) {
    board->Setup();
    const std::vector<TalentID> offered = Offered();
    // With two consumables, for example, two cards are shown and the third stays hidden.
    ASSERT_EQ(offered.size(), std::min<std::size_t>(3, consumables.size()));
    for (TalentID id : offered) EXPECT_TRUE(consumables.contains(id));
    seen.insert(offered.begin(), offered.end());
  }
  EXPECT_TRUE(seen.contains(odd.talentID));
}

TEST_F(TalentBoardTest, TheMagnetIsFavouredInTheFirstThreeNormalStagesOnly) {
  Start();
  // The hero's own talents are favoured too and would take a share of the first card, so they are
  // removed to measure the magnet's bias alone.
  NoOwnTalents();
  ASSERT_FALSE(Record(TalentID::magnetic).consume);
  ASSERT_EQ(Record(TalentID::magnetic).heroID, HeroID::none);
  // The candidate count below includes the magnet at stage 1, which holds only if these three
  // preconditions do.
  ASSERT_EQ(Record(TalentID::magnetic).stageRequire, 1);
  struct Case {
    GameMode mode;
    int stage;
    int bias;  // percent
  } cases[] = {{GameMode::normal, 1, 50}, {GameMode::normal, 2, 30}, {GameMode::normal, 3, 10},
               {GameMode::normal, 4, 0},  {GameMode::arena, 1, 0},   {GameMode::tournament, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    GameSetup::gameMode = c.mode;
    GameSetup::stageSelected = c.stage;
    int candidates = 0;
    for (const auto& r : Records())
      candidates += !r->consume && r->heroID == HeroID::none &&
                    (c.mode != GameMode::normal || r->stageRequire <= c.stage);
    // The biased share always gives the magnet, and the rest is an even draw that can also hit it.
    // With a bias of 50 and 20 candidates this is 0.5 + 0.5 / 20 = 0.525; with no bias it is 1 /
    // 20 = 0.05.
    const double expected = c.bias / 100.0 + (1.0 - c.bias / 100.0) / candidates;
    engine::Random::InitState(100u + static_cast<unsigned>(c.stage));
    const int draws = 3000;
    int first = 0;
    for (int i = 0; i < draws; ++i) {
      board->Setup();
      // Only the first card is counted. Later cards cannot repeat a talent already shown, so their
      // odds depend on the earlier ones and the formula would not fit.
      first += board->elements[0]->talentID == TalentID::magnetic;
    }
    // At 3000 draws the standard deviation of the share is at most about 0.009, so the tolerance
    // is nearly four of them.
    EXPECT_NEAR(static_cast<double>(first) / draws, expected, 0.035);
  }
}

TEST_F(TalentBoardTest, AboutHalfTheCardsComeFromTheHerosOwnTalents) {
  // Arena has neither the stage requirement nor the magnet's bias, so the hero's share is the one
  // effect left.
  Start(1, GameMode::arena);
  NoOwnTalents();
  const std::vector<TalentID> common = Common(2);
  // After NoOwnTalents these two are the hero's entire own pool, which is where the 2.0 in the
  // expected share comes from.
  for (TalentID id : common) Record(id).heroID = heroID;
  int candidates = 0;
  for (const auto& r : Records()) candidates += !r->consume && (r->heroID == HeroID::none || r->heroID == heroID);
  // Half the draws take an own talent, and the other half draw evenly from all candidates, two of
  // which are own. With 20 candidates that gives 0.5 + 0.5 * 2 / 20 = 0.55.
  const double expected = 0.5 + 0.5 * 2.0 / candidates;
  const int draws = 3000;
  int own = 0;
  for (int i = 0; i < draws; ++i) {
    board->Setup();
    own += Record(board->elements[0]->talentID).heroID == heroID;
  }
  EXPECT_NEAR(static_cast<double>(own) / draws, expected, 0.035);
}

TEST_F(TalentBoardTest, NormalStageOneAllowsOnePickAndNoVideos) {
  Start(1, GameMode::normal, {{"canRerollStage1_2", false}});
  Open();
  EXPECT_FALSE(Shown(board->buttonRerollAds));
  EXPECT_TRUE(Shown(board->buttonRerollCrystal));
  EXPECT_FALSE(Shown(board->buttonRerollFree));
  EXPECT_FALSE(Shown(board->buttonContinue));
  for (TalentElement* card : board->elements) {
    // The card states these tests rely on: 0 before any pick, 1 picked, 2 available for a video, 3
    // no longer available.
    EXPECT_EQ(card->state(), 0);
    EXPECT_TRUE(Shown(card->buttonSelect));
    EXPECT_FALSE(Shown(card->selectedObj));
    EXPECT_FALSE(Shown(card->buttonWatchVideo));
  }
  const TalentID picked = board->elements[1]->talentID;
  board->elements[1]->Select();
  EXPECT_EQ(GamePlay_Data::GetLevelTalent(picked), 1);
  EXPECT_EQ(board->elements[1]->state(), 1);
  EXPECT_TRUE(Shown(board->elements[1]->selectedObj));
  EXPECT_FLOAT_EQ(board->elements[1]->GetComponent<engine::ui::Image>()->GetMaterialFloat("_EffectAmount"), 1.0f);
  // The middle card was picked, so these are the two left over. They lose their select button
  // without being offered a video.
  for (int i : {0, 2}) {
    TalentElement* card = board->elements[static_cast<std::size_t>(i)];
    EXPECT_FALSE(Shown(card->buttonSelect)) << i;
    EXPECT_FALSE(Shown(card->buttonWatchVideo)) << "no video pick in normal stage 1";
    EXPECT_FLOAT_EQ(card->GetComponent<engine::ui::Image>()->GetMaterialFloat("_EffectAmount"), 0.0f);
  }
  EXPECT_TRUE(Shown(board->buttonContinue));
  EXPECT_FALSE(Shown(board->buttonRerollCrystal));
  EXPECT_FALSE(Shown(board->buttonRerollAds));
  EXPECT_EQ(LevelsOwned(), 1);
}

// The first pick is free and each further one needs a completed video. The table shows that a
// third pick takes both the remote key and the second opening: either one alone leaves the limit
// at 2.
TEST_F(TalentBoardTest, ExtraPicksCostAVideoUpToTheLimitOfTheOpening) {
  struct Case {
    bool video3;
    int opening;  // which board of the stage
    int limit;
  } cases[] = {{false, 2, 2}, {true, 1, 2}, {true, 2, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.video3);
    SCOPED_TRACE(c.opening);
    Start(2, GameMode::normal, {{"watch_video_talent_3", c.video3}});
    // Runs the earlier openings with one pick each, so the board under test is number c.opening of
    // this stage.
    for (int i = 1; i < c.opening; ++i) {
      Open();
      board->elements[0]->Select();
      controller->CloseBoard("BoardSelectTalent");
    }
    Open();
    // Earlier openings have already granted levels, so the checks below compare with this and not
    // with zero.
    const int before = LevelsOwned();
    EXPECT_TRUE(Shown(board->buttonRerollAds));
    board->elements[0]->Select();
    TalentElement* second = board->elements[1];
    TalentElement* third = board->elements[2];
    EXPECT_EQ(second->state(), 2);
    EXPECT_TRUE(Shown(second->buttonWatchVideo));
    // A video that does not complete picks nothing.
    GameDatas::RemoveAdsForever(false);
    // With the flag false the video does not complete here. With it true, WatchVideo completes
    // before returning, so the new state can be read on the next line.
    second->WatchVideo();
    EXPECT_EQ(second->state(), 2);
    EXPECT_EQ(LevelsOwned(), before + 1);
    GameDatas::RemoveAdsForever(true);
    second->WatchVideo();
    EXPECT_EQ(second->state(), 1);
    EXPECT_EQ(LevelsOwned(), before + 2);
    // At a limit of 2, the free pick and one video use everything up, and the last card goes from
    // 2 to 3.
    if (c.limit == 2) {
      EXPECT_EQ(third->state(), 3);
      EXPECT_FALSE(Shown(third->buttonWatchVideo));
      EXPECT_FALSE(Shown(third->buttonSelect));
    } else {
      EXPECT_EQ(third->state(), 2);
      EXPECT_TRUE(Shown(third->buttonWatchVideo));
      third->WatchVideo();
      EXPECT_EQ(third->state(), 1);
      EXPECT_EQ(LevelsOwned(), before + 3);
    }
    EXPECT_EQ(board->itemsSelected.size(), static_cast<std::size_t>(c.limit));
    // Cleared so that the flag does not carry over into the next case.
    GameDatas::RemoveAdsForever(false);
  }
}

TEST_F(TalentBoardTest, VideoPicksNeverOwnMoreTalentsThanTheSummaryHolds) {
  // One slot is free; the cards offer new talents and one upgrade, in the order given.
  struct Case {
    const char* what;
    bool newAt[3];       // card i offers a talent not owned yet
    int videoStates[2];  // the states of cards 1 and 2, each read before its video
  } cases[] = {
      {"a new talent fills the last slot", {true, true, false}, {3, 2}},
      {"an upgrade first leaves the slot", {false, true, true}, {2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The key is on and the board is opened twice, so three picks are allowed and a card in state
    // 3 can be blocked only by the capacity.
    Start(2, GameMode::normal, {{"watch_video_talent_3", true}});
    Open();  // the stage's first board: the second allows three picks
    controller->CloseBoard("BoardSelectTalent");
    const std::size_t slots = board->talentSummaryElements.size();
    // One slot stays free. With 6 slots, IDs 0 to 4 are owned at level 1 and fresh starts at 5, so
    // the new talents come from IDs 5 and 6 and the upgrade is ID 0.
    const std::vector<TalentID> ids = Common(slots + 2);
    for (std::size_t i = 0; i + 1 < slots; ++i) Own(ids[i], 1);
    Open();
    std::size_t fresh = slots - 1;
    // Replaces the random offer. In the first case, picking ID 5 fills the last slot: card 1 with
    // ID 6 is blocked and card 2 with ID 0 can still rise. In the second, the upgrade of ID 0
    // keeps the slot free, card 1 takes it by video and card 2 is then blocked.
    for (int i = 0; i < 3; ++i) board->elements[static_cast<std::size_t>(i)]->Setup(c.newAt[i] ? ids[fresh++] : ids[0]);
    board->elements[0]->Select();
    GameDatas::RemoveAdsForever(true);
    for (int i = 0; i < 2; ++i) {
      TalentElement* card = board->elements[static_cast<std::size_t>(i + 1)];
      EXPECT_EQ(card->state(), c.videoStates[i]) << "card " << i + 1;
      // A blocked card is left alone, and both cases must still end with exactly the full number
      // of talents.
      if (card->state() == 2) card->WatchVideo();
      EXPECT_LE(GamePlay_Data::GetTalents().size(), slots);
    }
    EXPECT_EQ(GamePlay_Data::GetTalents().size(), slots);
    GameDatas::RemoveAdsForever(false);
  }
}

TEST_F(TalentBoardTest, RedrawsAreOfferedOnceEachBeforeTheFirstPick) {
  Start(2);
  Open();
  ASSERT_TRUE(Shown(board->buttonRerollCrystal));
  ASSERT_TRUE(Shown(board->buttonRerollAds));
  // A consumable is never drawn while other talents are left: it marks a card
  // that no redraw has touched.
  TalentID mark = TalentID::magnetic;
  for (const auto& r : Records())
    if (r->consume) mark = r->talentID;
  ASSERT_TRUE(Record(mark).consume);
  auto markCards = [&] {
    for (TalentElement* card : board->elements) card->talentID = mark;
  };
  // True only when no card holds the mark any longer, so a redraw that missed one card counts as
  // not redrawn.
  auto redrawn = [&] {
    return std::none_of(board->elements.begin(), board->elements.end(),
                        [&](TalentElement* card) { return card->talentID == mark; });
  };

  // The redraw costs 100 gems: 150 leaves 50, which is too little for the second attempt.
  GameDatas::Gem(150);
  markCards();
  board->RerollByGem();
  EXPECT_EQ(GameDatas::Gem(), 50);
  EXPECT_FALSE(Shown(board->buttonRerollCrystal));
  EXPECT_TRUE(redrawn());

  // Too few gems: nothing is paid and the offer stays.
  board->buttonRerollCrystal->SetActive(true);
  markCards();
  board->RerollByGem();
  EXPECT_EQ(GameDatas::Gem(), 50);
  EXPECT_FALSE(redrawn());
  EXPECT_TRUE(Shown(board->buttonRerollCrystal));

  // A failed video redraws nothing; a completed one redraws and is used up.
  GameDatas::RemoveAdsForever(false);
  // The cards still carry the mark from the refused gem redraw, so they need no new marking before
  // this.
  board->RerollByAds();
  EXPECT_FALSE(redrawn());
  EXPECT_TRUE(Shown(board->buttonRerollAds));
  GameDatas::RemoveAdsForever(true);
  board->RerollByAds();
  EXPECT_TRUE(redrawn());
  EXPECT_FALSE(Shown(board->buttonRerollAds));
  EXPECT_EQ(LevelsOwned(), 0) << "a redraw grants nothing";

  // After the first pick neither redraw comes back.
  GameDatas::Gem(500);
  // A new opening offers both redraws again, though they were used up on the one before.
  Open();
  ASSERT_TRUE(Shown(board->buttonRerollCrystal));
  board->elements[0]->Select();
  EXPECT_FALSE(Shown(board->buttonRerollCrystal));
  EXPECT_FALSE(Shown(board->buttonRerollAds));
  // The completed-video flag is still on, so this is a second pick, and refreshing the cards for
  // it must not bring the redraw buttons back.
  board->elements[1]->WatchVideo();
  EXPECT_FALSE(Shown(board->buttonRerollCrystal));
  EXPECT_FALSE(Shown(board->buttonRerollAds));
}

TEST_F(TalentBoardTest, StarsShowTheLevelAndTheTopLevelEndsTheOffers) {
  Start();
  const std::vector<TalentID> ids = Common(2);
  const TalentID low = ids[0];
  const TalentID high = ids[1];
  Own(low, 2);
  Own(high, 5);
  struct Case {
    TalentID id;
    int level;
    bool red;
  } cases[] = {{low, 2, false}, {high, 5, true}};
  TalentElement* card = board->elements[0];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    card->Setup(c.id);
    TalentStar* star = card->star;
    EXPECT_TRUE(star->gameObject()->activeSelf());
    EXPECT_EQ(Shown(star->starRedObj), c.red);
    for (const auto& frame : star->starsNormalObj) EXPECT_EQ(Shown(frame), !c.red);
    for (int i = 0; i < static_cast<int>(star->stars.size()); ++i)
      EXPECT_EQ(Shown(star->stars[static_cast<std::size_t>(i)]), i <= c.level) << "the owned ones and the next";
  }
  Open();
  // Opening draws the cards anew, so the talent is put on the card again before the pick raises it
  // from 5 to 6.
  card->Setup(high);
  card->Select();
  EXPECT_EQ(GamePlay_Data::GetLevelTalent(high), 6);
  EXPECT_TRUE(Shown(card->star->stars[5]));
  for (int i = 0; i < 200; ++i) {
    board->Setup();
    for (TalentID id : Offered()) ASSERT_NE(id, high);
  }
}

TEST_F(TalentBoardTest, AConsumablePickShowsNoStarsOwnsNothingAndStillPostsTheChange) {
  Start();
  const TalentID kept = Common(1)[0];
  Own(kept, 1);
  TalentID consumable = TalentID::magnetic;
  for (const auto& r : Records())
    if (r->consume) consumable = r->talentID;
  ASSERT_TRUE(Record(consumable).consume);
  Open();
  std::vector<TalentID> posted;
  EventListener listener([&](const std::any& p) { posted.push_back(std::any_cast<TalentID>(p)); });
  // The listener captures a local vector by reference, so it is removed right after the pick,
  // before that vector can go out of scope.
  EventDispatcher::AddEvent(EventID::TalentChanged, listener);
  TalentElement* card = board->elements[2];
  card->Setup(consumable);
  EXPECT_FALSE(card->star->gameObject()->activeSelf());
  card->Select();
  EventDispatcher::RemoveEvent(EventID::TalentChanged, listener);
  EXPECT_EQ(posted, std::vector<TalentID>{consumable});
  // The whole map is compared: the consumable adds no entry and the talent owned before keeps its
  // level.
  EXPECT_EQ(GamePlay_Data::GetTalents(), (std::map<TalentID, int>{{kept, 1}}));
  EXPECT_EQ(card->state(), 1);
  EXPECT_TRUE(board->talentSummaryElements[0]->preview->enabled());
  for (std::size_t i = 1; i < board->talentSummaryElements.size(); ++i)
    EXPECT_FALSE(board->talentSummaryElements[i]->preview->enabled()) << i;
}

TEST_F(TalentBoardTest, ContinueClosesAfterHalfARealSecondAndResumesTheStage) {
  Start();
  Open();
  board->elements[0]->Select();
  ASSERT_EQ(TimeGame::TimeScalePauseGame(), 0.0f);
  // Game time stands still while the board is open, so the closing delay has to run on real time
  // or it would never end.
  ASSERT_EQ(engine::Time::timeScale(), 0.0f);
  board->CloseDelay();
  // Input is shut off as soon as the delay starts, and is back on once the board has closed, ready
  // for the next opening.
  EXPECT_FALSE(board->canvasGroup->interactable);
  Frames(27);  // 0.45 s
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  // Brings the total to 33 frames, or 0.55 s, just past the half second.
  Frames(6);
  EXPECT_FALSE(IsOpen());
  EXPECT_TRUE(board->canvasGroup->interactable);
  EXPECT_EQ(TimeGame::TimeScalePauseGame(), 1.0f);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(LevelsOwned(), 1) << "closing grants nothing more";
}

TEST_F(TalentBoardTest, AutoPlayPicksACardByItselfAndCloses) {
  Start();
  controller->autoControl = true;
  Open();
  // The steps bracket two waits of half a second: no pick at 0.45 s, a pick with the board still
  // open at 0.55 s, and the board closed by 1.05 s.
  Frames(27);
  EXPECT_EQ(LevelsOwned(), 0);
  Frames(6);
  EXPECT_EQ(LevelsOwned(), 1);
  EXPECT_EQ(board->itemsSelected.size(), 1u);
  EXPECT_TRUE(IsOpen());
  Frames(30);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(TimeGame::TimeScalePauseGame(), 1.0f);
  EXPECT_EQ(LevelsOwned(), 1);
}

TEST_F(TalentBoardTest, TheAutomaticPickNeverTakesAHiddenCard) {
  Start();
  const std::size_t slots = board->talentSummaryElements.size();
  const std::vector<TalentID> owned = Common(slots);
  // One talent starts at level 1 and the others fill the capacity at the top, so the draw has a
  // single candidate throughout.
  for (std::size_t i = 0; i < slots; ++i) Own(owned[i], i == 0 ? 1 : 6);
  controller->autoControl = true;
  for (int i = 0; i < 5; ++i) {  // the one left below the top level goes from 1 to 6
    SCOPED_TRACE(i);
    Open();
    // One candidate: the other cards are hidden and still hold an older
    // talent, here one at the top level.
    ASSERT_EQ(Offered(), std::vector<TalentID>{board->elements[0]->talentID});
    // Gives the hidden cards a talent at level 6. If the automatic pick took one of them, the
    // candidate would miss its level and the checks below would fail.
    for (std::size_t k = 1; k < board->elements.size(); ++k) board->elements[k]->talentID = owned[1];
    const int before = LevelsOwned();
    // About 1.03 s, enough for the wait before the pick and the wait before the close.
    Frames(62);
    ASSERT_FALSE(IsOpen());
    EXPECT_EQ(LevelsOwned(), before + 1);
    // Each round adds one level to the start level of 1: round 0 ends at 2 and round 4 at 6, after
    // which there would be no candidate left.
    EXPECT_EQ(GamePlay_Data::GetLevelTalent(owned[0]), i + 2);
    EXPECT_EQ(GamePlay_Data::GetLevelTalent(owned[1]), 6);
    for (const auto& [id, level] : GamePlay_Data::GetTalents()) EXPECT_LE(level, 6);
  }
}

}  // namespace
