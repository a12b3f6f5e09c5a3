// The settings board: the saved values shown without saving anything, each
// change saved at once, and all of it still there after a restart.
#include <gtest/gtest.h>

#include <engine/scene/GameObject.h>
#include <engine/services/SqlitePrefStore.h>
#include <engine/ui/Label.h>

#include "GameMenu/Boards/BoardSettings/BoardSettings.h"
#include "GameMenu/Boards/BoardSettings/MusicSliderValue.h"
#include "GameMenu/Boards/BoardSettings/SoundSliderValue.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Others/AudioManager.h"
#include "Scripts/Others/EventDispatcher.h"
#include "Scripts/SavePrefs/SavePrefs.h"
#include "game/GameSceneFixture.h"

namespace {

// Opens the settings board on the menu, works its toggles and sliders, and reads the results back
// through GameDatas and AudioManager. Load comes before Open, since the board belongs to the
// loaded scene, and it also starts the count of GraphicChanged events. That count separates
// showing a level, which posts nothing, from storing one. The last test rebuilds store and engine
// on the same file to show that the values come from disk.
class MenuSettingsTest : public gametest::GameSceneFixture {
 public:
  // The frame after OpenBoard lets the board start up before its controls are read. A missing
  // board gives nullptr.
  BoardSettings* Open() {
    Board_UIs::Instance()->OpenBoard("BoardSettings");
    Frame();
    auto* board = Board_UIs::Instance()->GetBoard("BoardSettings");
    return board ? board->GetComponent<BoardSettings>() : nullptr;
  }
  // Listens only after the scene is up and the count is back at 0, so events posted while loading
  // are not counted.
  void Load() {
    ASSERT_TRUE(eng().LoadSceneNow("GameMenu"));
    Frame();
    graphicPosts = 0;
    EventDispatcher::AddEvent(EventID::GraphicChanged, [this](const std::any&) { ++graphicPosts; });
  }
  template <typename T>
  T* Slider() {
    return eng().FindObjectOfType<T>(true);
  }
  int graphicPosts = 0;
};

TEST_F(MenuSettingsTest, NothingSavedShowsTheDefaultsAndOpeningSavesNothing) {
  Load();
  BoardSettings* settings = Open();
  ASSERT_NE(settings, nullptr);
  EXPECT_FALSE(settings->graphicLow->isOn());
  EXPECT_FALSE(settings->graphicMedium->isOn());
  EXPECT_TRUE(settings->graphicHigh->isOn());
  EXPECT_TRUE(settings->screenVibration->isOn());
  auto* music = Slider<MusicSliderValue>();
  ASSERT_NE(music, nullptr);
  EXPECT_FLOAT_EQ(music->slider->value(), AudioManager::VolumeMusic());
  EXPECT_EQ(music->valueText->text(), "75%");
  EXPECT_EQ(Slider<SoundSliderValue>()->valueText->text(), "100%");
  EXPECT_EQ(graphicPosts, 0) << "showing the saved level stores nothing";
}

TEST_F(MenuSettingsTest, EachChangeIsSavedAtOnceAndOnlyATurnOnStoresItsLevel) {
  Load();
  BoardSettings* settings = Open();
  settings->graphicLow->isOn(true);  // high turns off through the group
  EXPECT_EQ(GameDatas::Graphic(), 1);
  EXPECT_EQ(graphicPosts, 1) << "once: the toggle that turned off stores nothing";
  EXPECT_FALSE(settings->graphicHigh->isOn());
  settings->screenVibration->isOn(false);
  EXPECT_FALSE(GameDatas::IsScreenVibration());
  struct Case {
    float value;
    const char* label;
  };
  auto* sound = Slider<SoundSliderValue>();
  // The label drops the fraction while the stored volume keeps it: 0.755 is 75.5 percent, shown as
  // 75% and saved as 0.755.
  for (const Case c : {Case{1.0f, "100%"}, Case{0.0f, "0%"}, Case{0.755f, "75%"}}) {
    sound->slider->value(c.value);
    EXPECT_EQ(sound->valueText->text(), c.label);
    EXPECT_FLOAT_EQ(AudioManager::VolumeSound(), c.value);
  }
  Slider<MusicSliderValue>()->slider->value(0.2f);
  EXPECT_FLOAT_EQ(AudioManager::VolumeMusic(), 0.2f);
}

TEST_F(MenuSettingsTest, SettingsOutliveARestart) {
  Load();
  BoardSettings* settings = Open();
  settings->graphicMedium->isOn(true);
  settings->screenVibration->isOn(false);
  Slider<MusicSliderValue>()->slider->value(0.3f);
  Slider<SoundSliderValue>()->slider->value(0.6f);
  // A new run: a new engine, the store opened again from its file, every static anew.
  engine_.reset();
  // The order matters: the engine goes first, then SavePrefs lets go of the store, then the
  // fixture drops its own reference, so the old store is given up before the same file is opened
  // again.
  SavePrefs::UseStore(nullptr);
  store_.reset();
  ResetStatics();
  store_ = std::make_shared<engine::SqlitePrefStore>(dataDir_ + "/prefs.sqlite");
  ASSERT_TRUE(store_->IsOpen());
  // The store has to be in place before the new engine loads a scene, or the start-up code would
  // not read the saved values.
  SavePrefs::UseStore(store_);
  engine_ = std::make_unique<engine::Engine>();
  AddSystems(eng());
  ASSERT_TRUE(eng().LoadSceneNow("GameStart"));  // the start-up hooks make the services
  Frame();
  Load();
  settings = Open();
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(settings->graphicMedium->isOn());
  EXPECT_FALSE(settings->graphicHigh->isOn());
  EXPECT_FALSE(settings->screenVibration->isOn());
  EXPECT_EQ(Slider<MusicSliderValue>()->valueText->text(), "30%");
  EXPECT_EQ(Slider<SoundSliderValue>()->valueText->text(), "60%");
  // Load set the count back to 0, so the event from choosing medium in the first run is not in it;
  // showing the restored level adds none.
  EXPECT_EQ(graphicPosts, 0);
}

}  // namespace
