// The stage scene end to end: built headless in its creation order, the hero
// driven by a finger on the joystick, kept inside the map, the camera after it.
#include <gtest/gtest.h>

#include <engine/input/Input.h>
#include <engine/input/InputSystem.h>
#include <engine/render/Camera.h>
#include <engine/render/Screen.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Scene.h>
#include <engine/ui/Selectable.h>
#include <engine/services/AdMediationStandIn.h>

#include "GamePlay/Camera/CameraFollower.h"
#include "GamePlay/Character/Hero/Hero_Data.h"
#include "GamePlay/Character/Hero/Hero_Motor.h"
#include "GamePlay/Joystick/Joystick.h"
#include "GamePlay/Managers/GamePlay_Controller.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "GamePlay/Managers/GamePlay_SpawnEnemies.h"
#include "GamePlay/Character/Damager.h"
#include "GamePlay/Items/TalentSpinBox.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/BoardUIs/Boards/AdsConfirmManager.h"
#include "Scripts/BoardUIs/Boards/PopupAdsConfirm.h"
#include "Scripts/Others/ServiceManager.h"
#include "Shares/Advertisment/AdsManager/AdsManager.h"
#include "Shares/Advertisment/WatchAds.h"
#include "Scripts/BoardUIs/Boards/GameNotice.h"
#include "Scripts/BoardUIs/Boards/PopupConfirm.h"
#include "Scripts/BoardUIs/Boards/PopupNotice.h"
#include "Scripts/BoardUIs/Popup_UIs.h"
#include "Scripts/Others/ButtonSounds.h"
#include "Scripts/Others/TimeGame.h"
#include "GamePlay/Maps/Map.h"
#include "GamePlay/UIs/SkillLoader.h"
#include "GamePlay/Character/Hero/Weapon/Magnet/Magnet.h"
#include "Scenes/StageLauncher.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/Talents/MagnetDatabase.h"
#include "Scripts/Others/AudioManager.h"
#include "Scripts/Datas/Equipments/EquipmentValues.h"
#include "Scripts/Datas/GameDatas.h"
#include "game/GameSceneFixture.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Builds whole stages through StartStage, plays them by injected touches and keys, and checks the
// hero, camera, boards, popups and time scales that result. StartStage returns with the hero and
// the map already in place, so whatever the build reads, such as the selected hero, has to be set
// before it. After that the tests act, step frames at 60 to the second and look. Input, equipment
// totals and the ad mediation are static and outlive a scene, so they are put back by TearDown or
// by the test that set them.
class StageSceneTest : public gametest::GameSceneFixture {
 public:
  void SetUp() override {
    GameSceneFixture::SetUp();
    // Added only where the base fixture has not brought one, so that there are not two.
    if (!eng().GetSystem<engine::InputSystem>()) eng().AddSystem<engine::InputSystem>();
  }
  void TearDown() override {
    engine::Input::Reset();
    EquipmentValues::current = {};
    GameSceneFixture::TearDown();
  }
};

TEST_F(StageSceneTest, LoadsWithTheSavedHeroAtItsStartAndTheMapBeforeTheFirstFrame) {
  GameDatas::UnlockHero(HeroID::zane);
  GameDatas::heroSelected(HeroID::zane);
  // Left over from elsewhere: the controller totals the (empty) equipment again before the hero is built.
  EquipmentValues::current.percentageHp = 50;
  ASSERT_TRUE(scenes::StartStage(eng(), 1));
  EXPECT_EQ(EquipmentValues::current.percentageHp, 0.0f);
  ASSERT_NE(GamePlay_Controller::Instance(), nullptr);
  ASSERT_NE(Map::Instance(), nullptr);
  auto* loader = GamePlay_LoadCharacter::Instance();
  ASSERT_NE(loader, nullptr);
  engine::GameObject* hero = loader->hero();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->name(), "Hero_Zane");
  EXPECT_EQ(hero->transform().position(), (Vector3{-4, 0, 0}));
  auto* data = hero->GetComponent<Hero_Data>();
  ASSERT_NE(data, nullptr);
  ASSERT_NE(data->currentData, nullptr);
  EXPECT_FLOAT_EQ(data->hp, data->currentData->maxHp);
  // With no equipment the hero's maximum is the database value unchanged; a bonus left over from
  // before would show here.
  EXPECT_FLOAT_EQ(data->maxHp, ResourcesData::GetHeroDatabase(HeroID::zane)->GetData()->maxHp);
  EXPECT_GT(data->hp, 0.0f);
  // The hero button took the record's charges.
  ASSERT_NE(loader->heroSkillLoader, nullptr);
  EXPECT_GT(loader->heroSkillLoader->max, 0);
  EXPECT_EQ(loader->heroSkillLoader->quantity, loader->heroSkillLoader->max);
  Frame();
  EXPECT_EQ(GamePlay_Data::Level(), 1);
  ASSERT_NE(AudioManager::Instance(), nullptr);
  EXPECT_NE(AudioManager::Instance()->currentMusic(), nullptr);  // the stage music
  // Stage 1 without a drone shows neither the drone button nor its hint.
  EXPECT_FALSE(loader->droneSkillLoader->gameObject()->activeSelf());
  EXPECT_FALSE(loader->droneSkillHint->activeSelf());
}

TEST_F(StageSceneTest, TheHeroDrivesByTheJoystickStaysInsideTheMapAndTheCameraFollows) {
  ASSERT_TRUE(scenes::StartStage(eng(), 1));
  Frames(2);
  engine::GameObject* hero = GamePlay_LoadCharacter::Instance()->hero();
  ASSERT_NE(hero, nullptr);
  const Bounds bounds = Map::Instance()->bounds();
  auto* follower = eng().FindObjectOfType<CameraFollower>();
  ASSERT_NE(follower, nullptr);
  const Vector3 cameraStart = follower->transform()->position();

  // A finger down on the left of the screen, then dragged to the right.
  const Vector2 down{300, 400};
  engine::Input::InjectTouchDown(1, down);
  Frame();
  engine::Input::InjectTouchMove(1, down + Vector2{150, 0});
  Frame();
  ASSERT_NE(Joystick::Instance(), nullptr);
  // A level drag of 150 pixels gives pure right, whatever its length past the dead zone.
  EXPECT_NEAR(Joystick::Instance()->direction().x, 1.0f, 1e-4);
  EXPECT_NEAR(Joystick::Instance()->direction().y, 0.0f, 1e-4);

  auto* motor = hero->GetComponent<Hero_Motor>();
  float maxX = -1e9f;
  for (int i = 0; i < 5 * 60; ++i) {
    Frame();
    const Vector3 p = hero->transform().position();
    maxX = std::max(maxX, p.x);
    // The hero's own half size is taken off the map's, so the whole body, not just its centre, has
    // to stay inside on each of the 300 frames.
    ASSERT_LE(p.x, bounds.center.x + bounds.extents.x - motor->extents.x + 1e-3f) << "frame " << i;
    ASSERT_GE(p.x, bounds.center.x - bounds.extents.x + motor->extents.x - 1e-3f) << "frame " << i;
    ASSERT_LE(std::fabs(p.y - bounds.center.y), bounds.extents.y - motor->extents.y + 1e-3f) << "frame " << i;
  }
  EXPECT_TRUE(motor->isMoving());
  EXPECT_FALSE(motor->moveToCenter);
  const Vector3 end = hero->transform().position();
  EXPECT_GT(end.x, 12.0f);  // five seconds at 5 units/s, turning from up to the right
  // Facing the stick by now.
  EXPECT_GT(motor->activateDirection().x, 0.95f);

  const Vector3 camera = follower->transform()->position();
  EXPECT_TRUE(follower->activate);
  EXPECT_GT(camera.x, cameraStart.x + 5.0f);
  const float h = follower->camView->orthographicSize;
  // w is the aspect ratio, so h * w is half the view's width. The camera's centre must keep that
  // far from the map's edge, or the view would show what lies beyond it.
  const float w = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  EXPECT_LE(camera.x, bounds.center.x + bounds.extents.x - h * w + 1e-3f);
  // The goal is the hero's x, or the map limit if that is smaller; 1.5 leaves room for the camera
  // trailing behind.
  EXPECT_NEAR(camera.x, std::min(end.x, bounds.center.x + bounds.extents.x - h * w), 1.5f);

  // Lifting the finger centres the stick: the hero stops where it is.
  engine::Input::InjectTouchUp(1, down + Vector2{150, 0});
  Frames(2);
  EXPECT_EQ(Joystick::Instance()->direction(), Vector2::zero());
  const Vector3 stopped = hero->transform().position();
  Frames(30);
  // One frame at 5 units per second is 0.083, so this allows for little more than a single late
  // step.
  EXPECT_LT(Vector3::Distance(stopped, hero->transform().position()), 0.11f);
}

// Runs the same drag three times, each in a newly built stage. What decides is where the touch
// began: the board is closed again while the finger is still down, and even so that finger must
// not take the stick.
TEST_F(StageSceneTest, ADragThatBeginsOnAnOpenBoardOrPopupNeverSteersTheHero) {
  enum class Cover { none, popup, board };
  struct Case {
    const char* what;
    Cover cover;
    bool steers;
  } cases[] = {
      {"nothing open", Cover::none, true},
      {"a notice over the stage", Cover::popup, false},
      {"a board, closed while the finger stays down", Cover::board, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(scenes::StartStage(eng(), 1));
    // Without waves no newly spawned enemy can disturb the distance measured below.
    if (auto* waves = GamePlay_SpawnEnemies::Instance()) waves->enabled(false);
    Frames(2);
    engine::GameObject* hero = GamePlay_LoadCharacter::Instance()->hero();
    if (c.cover == Cover::popup) GameNotice::PushNotice("notice");
    if (c.cover == Cover::board) {
      ASSERT_NE(GamePlay_Controller::Instance()->OpenAndReturnBoard("BoardSelectTalent"), nullptr);
    }
    Frame();
    // The first touch also ends the hero's walk to the centre at the start.
    const Vector2 down{300, 400};
    engine::Input::InjectTouchDown(1, down);
    Frame();
    engine::Input::InjectTouchMove(1, down + Vector2{150, 0});
    Frame();
    if (c.cover == Cover::board) GamePlay_Controller::Instance()->CloseBoard("BoardSelectTalent");
    // (A step the hero made before the board paused lands with the first physics steps after it.)
    Frames(3);
    const Vector3 start = hero->transform().position();
    Frames(60);
    const float moved = Vector3::Distance(start, hero->transform().position());
    EXPECT_EQ(Joystick::Instance()->pointerID == 1, c.steers);
    // A second at 5 units per second covers about 5 units. The two limits together leave no middle
    // ground: a move of 0.5 would fail the case whether the hero should steer or stand still.
    EXPECT_EQ(moved > 2.0f, c.steers) << moved;
    EXPECT_EQ(moved < 1e-3f, !c.steers) << moved;
    engine::Input::InjectTouchUp(1, down + Vector2{150, 0});
    Frames(2);
    // Drops what is left of the touch before the next case builds its stage.
    engine::Input::Reset();
  }
}

TEST_F(StageSceneTest, LackingGoldOrGemsInAStageOffersOnlyAShopThatExists) {
  ASSERT_TRUE(scenes::StartStage(eng(), 1));
  Frame();
  // A confirm whose OK leads to the shop where the stage has a shop board,
  // else the plain notice: never an OK that leads nowhere.
  const bool shop = Board_UIs::Instance()->GetBoard("BoardShop") != nullptr;
  // Both notices must behave alike, so the same checks run on each pushing function. A round has
  // to close what it opened, or the second would find the first one's popup still there.
  for (void (*push)() : {&GameNotice::PushNoticeNotEnoughGold, &GameNotice::PushNoticeNotEnoughGem}) {
    push();
    EXPECT_EQ(Popup_UIs::IsPopupOpening("ConfirmPopup"), shop);
    EXPECT_EQ(Popup_UIs::IsPopupOpening("NoticePopup"), !shop);
    if (shop) {
      // The popup is already open; OpenPopup is used here to get hold of it and press its OK.
      Popup_UIs::OpenPopup<PopupConfirm>("ConfirmPopup")->OnOk();
      EXPECT_TRUE(Board_UIs::Instance()->IsBoardOpening("BoardShop"));
      GamePlay_Controller::Instance()->CloseBoard("BoardShop");
    } else {
      Popup_UIs::OpenPopup<PopupNotice>("NoticePopup")->gameObject()->SetActive(false);
    }
  }
}

TEST_F(StageSceneTest, ARewardedVideoInAStageCountsDownThreeRealSecondsFirst) {
  engine::AdStandInSettings settings;
  settings.loadSeconds = 0.5;
  settings.showSeconds = 1.0;
  auto ads = std::make_shared<engine::AdMediationStandIn>(settings, &eng().clock());
  AdsManager::UseMediation(ads);
  ServiceManager::Device().SetInternetReachable(true);
  ASSERT_TRUE(scenes::StartStage(eng(), 1));
  AdsManager::CreateInstance();
  // Waits up to 3 s for the half second of loading; the limit keeps a failed load from looping for
  // ever.
  for (int i = 0; i < 180 && !WatchAds::IsLoadedVideoRewarded(); ++i) Frame();
  ASSERT_TRUE(WatchAds::IsLoadedVideoRewarded());
  ASSERT_NE(AdsConfirmManager::Instance(), nullptr) << "the stage carries the countdown";
  PopupAdsConfirm* countdown = AdsConfirmManager::Instance()->popup;
  ASSERT_NE(countdown, nullptr);
  int rewarded = 0;
  WatchAds::WatchRewardedVideo([&] { ++rewarded; });
  EXPECT_TRUE(countdown->gameObject()->activeSelf());
  // The ads time scale drops to 0 as soon as the countdown opens, yet the count must go on, so it
  // cannot run on time scaled by it.
  EXPECT_EQ(TimeGame::TimeScaleAds(), 0.0f);
  std::vector<std::string> shown;
  for (int i = 0; i < 200 && countdown->gameObject()->activeSelf(); ++i) {
    // Notes a text only when it differs from the last one, so some 180 frames shrink to the three
    // numbers.
    if (shown.empty() || shown.back() != countdown->countText->text()) shown.push_back(countdown->countText->text());
    EXPECT_FALSE(ads->Showing().has_value()) << "no video before the count ends";
    Frame();
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
  for (int i = 0; i < 240 && rewarded == 0; ++i) Frame();
  EXPECT_EQ(rewarded, 1);
  Frames(2);
  EXPECT_EQ(TimeGame::TimeScaleAds(), 1.0f);
  // The mediation was given a pointer to this engine's clock, so the static manager must let go of
  // it before the engine is gone.
  AdsManager::UseMediation(nullptr);
}

TEST_F(StageSceneTest, EveryButtonClicksAndTheConfirmAnswersItsKeys) {
  ASSERT_TRUE(scenes::StartStage(eng(), 1));
  Frame();
  int buttons = 0;
  std::vector<engine::ui::Button*> found;
  // Inactive children are included, so buttons on boards that have not been opened are checked
  // too.
  for (engine::GameObject* root : eng().ActiveScene()->GetRootGameObjects())
    for (engine::ui::Button* b : root->GetComponentsInChildren<engine::ui::Button>(true)) found.push_back(b);
  for (engine::ui::Button* b : found) {
    ++buttons;
    auto* sound = b->GetComponent<ButtonSounds>();
    ASSERT_NE(sound, nullptr) << b->gameObject()->name();
    EXPECT_EQ(sound->soundName, "click_ui");
  }
  // Guards the loop above, which would pass on an empty list.
  EXPECT_GT(buttons, 10);
  // Enter takes the confirm's OK, Escape its cancel (once the loading doors have opened).
  Frames(180);
  struct Case {
    engine::Key key;
    int ok, cancel;
  } cases[] = {{engine::Key::Return, 1, 0}, {engine::Key::Space, 1, 0}, {engine::Key::Escape, 0, 1}};
  // Each key is held for one frame and must bring exactly one callback. The popup has to be gone
  // afterwards, as the next case pushes a fresh confirm.
  for (const Case& c : cases) {
    int ok = 0, cancel = 0;
    GameNotice::PushConfirm("sure?", [&] { ++ok; }, [&] { ++cancel; });
    Frame();
    engine::Input::InjectKey(c.key, true);
    Frame();
    engine::Input::InjectKey(c.key, false);
    Frame();
    EXPECT_EQ(ok, c.ok) << static_cast<int>(c.key);
    EXPECT_EQ(cancel, c.cancel) << static_cast<int>(c.key);
    EXPECT_FALSE(Popup_UIs::IsPopupOpening("ConfirmPopup"));
  }
}

TEST_F(StageSceneTest, AHitTalentBoxNeverLeavesTheStagePausedWithNothingOpen) {
  ASSERT_TRUE(scenes::StartStage(eng(), 1));
  Frame();
  std::vector<TalentSpinBox*> boxes = eng().FindObjectsOfType<TalentSpinBox>();
  ASSERT_FALSE(boxes.empty()) << "the map places talent boxes";
  Damager hit(1.0f, nullptr);
  boxes[0]->TakeDamage(hit);
  // Whether the hit opens the wheel is left open, and both outcomes are held to their own rule:
  // with the wheel the stage is paused and the box is gone, without it time runs at 1 and the box
  // stays.
  const bool wheel = Board_UIs::Instance()->IsBoardOpening("BoardTalentSpin");
  EXPECT_EQ(TimeGame::TimeScalePauseGame(), wheel ? 0.0f : 1.0f);
  EXPECT_EQ(boxes[0]->gameObject()->activeSelf(), !wheel) << "the box goes with the wheel it opened";
}

TEST_F(StageSceneTest, AHeroChangeKeepsThePlaceRefillsTheButtonAndRestoresTheTalentsAFrameLater) {
  ASSERT_TRUE(scenes::StartStage(eng(), 2));
  Frames(30);
  auto* loader = GamePlay_LoadCharacter::Instance();
  engine::GameObject* oldHero = loader->hero();
  // Emptied first, so that the full button after the change proves a refill.
  loader->heroSkillLoader->Quantity(0);
  GamePlay_Data::AddTalent(TalentID::magnet);
  // The ranges are read from the magnet's own record type, hence the cast; null would mean another
  // type came back. After one AddTalent the magnet has the first entry, ranges[0].
  const auto* record = dynamic_cast<const MagnetDatabase*>(ResourcesData::GetTalentDatabase(TalentID::magnet));
  ASSERT_NE(record, nullptr);
  ASSERT_FALSE(record->ranges.empty());
  EXPECT_FLOAT_EQ(oldHero->GetComponentInChildren<Magnet>()->Range(), record->ranges[0]);
  const Vector3 at = oldHero->transform().position();

  loader->ChangeHero(HeroID::megan);
  engine::GameObject* hero = loader->hero();
  ASSERT_NE(hero, oldHero);
  // The old hero is switched off rather than destroyed at once, so its pointer can still be read
  // here.
  EXPECT_FALSE(oldHero->activeSelf());
  EXPECT_EQ(hero->transform().position(), at);
  EXPECT_EQ(loader->heroSkillLoader->Quantity(), loader->heroSkillLoader->max);
  Frame();  // the new magnet starts at 1.5; the re-post at the end of that frame restores its level
  EXPECT_FLOAT_EQ(hero->GetComponentInChildren<Magnet>()->Range(), record->ranges[0]);
  // Stage 2 without a drone shows the drone hint.
  EXPECT_TRUE(loader->droneSkillHint->activeSelf());
}

}  // namespace
