// The audio service over the engine's null mixer.
#include <gtest/gtest.h>

#include <engine/audio/AudioSystem.h>
#include <engine/core/Log.h>
#include <engine/core/Time.h>
#include <engine/scene/Engine.h>

#include "GameFixture.h"
#include "Scripts/Others/AudioManager.h"
#include "Scripts/SavePrefs/SavePrefs.h"

namespace {
// Runs the audio manager on an audio system with null output, so playback, fades and source reuse
// can be followed frame by frame without a sound device. The set-up adds that system, creates the
// manager and runs a frame before the tests use the instance. Sounds and music are started through
// the static calls, and their effect is read from the source a call returns or from the manager's
// own lists. A last group checks by name that the clips the game's records ask for exist.
class AudioManagerTest : public gametest::GameFixture {
 public:
  void SetUp() override {
    GameFixture::SetUp();
    engine::AudioOptions o;
    o.output = engine::AudioOptions::Output::Null;
    eng().AddSystem<engine::AudioSystem>(o);
    AudioManager::CreateInstance();
    Frame();
    manager = AudioManager::Instance();
    ASSERT_NE(manager, nullptr);
  }
  AudioManager* manager = nullptr;
};
}  // namespace

TEST_F(AudioManagerTest, RepeatGuardInRealTime) {
  engine::Time::timeScale(0.0f);  // the guard counts real time
  EXPECT_NE(AudioManager::PlaySoundStatic("gold"), nullptr);
  // The guard's length lies between the two times tried: a repeat after 0.05 s is refused and one
  // after 0.15 s is played.
  Frame(0.05);
  EXPECT_EQ(AudioManager::PlaySoundStatic("gold"), nullptr);
  EXPECT_NE(AudioManager::PlaySoundStatic("gold", true), nullptr) << "overlap ignores the guard";
  Frame(0.05);
  Frame(0.05);
  // The overlapping play is only 0.10 s old here and does not hold this one back.
  EXPECT_NE(AudioManager::PlaySoundStatic("gold"), nullptr) << "0.15 s after the first it plays again";
  EXPECT_EQ(AudioManager::PlaySoundStatic("no_such_sound"), nullptr);
}

TEST_F(AudioManagerTest, SourcesGrowAndAreReused) {
  // Overlap is needed here, or the guard would refuse the repeats within the same frame. Ten
  // sounds at once need ten sources.
  for (int i = 0; i < 10; ++i) ASSERT_NE(AudioManager::PlaySoundStatic("gold", true), nullptr);
  EXPECT_EQ(manager->soundSources().size(), 10u);
  Frames(120);  // every "gold" has ended
  engine::AudioSource* s = AudioManager::PlaySoundStatic("gold", true);
  // With every source free again the first one is taken, so the list stays at ten instead of
  // growing to eleven.
  EXPECT_EQ(s, manager->soundSources().front());
  EXPECT_EQ(manager->soundSources().size(), 10u);
  EXPECT_FLOAT_EQ(s->volume(), 1.0f);
  // The new volume reaches a source that is already in use and is saved as well. The read below
  // has 1.0 as its default, so getting 0.25 proves that the key was written.
  AudioManager::VolumeSound(0.25f);
  EXPECT_FLOAT_EQ(s->volume(), 0.25f);
  EXPECT_FLOAT_EQ(SavePrefs::GetFloat("VolumeSound", 1.0f), 0.25f);
}

TEST_F(AudioManagerTest, MusicCrossFadesInRealTimeAndIsNotRestarted) {
  // With game time stopped, a fade that counted scaled time would not move at all.
  engine::Time::timeScale(0.0f);
  AudioManager::PlayMusicStatic("menu_soundTrack");
  engine::AudioSource* first = manager->currentMusic();
  ASSERT_NE(first, nullptr);
  Frames(70);
  EXPECT_NEAR(first->volume(), 0.75f, 0.02f) << "faded in within a second of real time";
  AudioManager::PlayMusicStatic("menu_soundTrack");
  EXPECT_EQ(manager->currentMusic(), first) << "the current music goes on";

  AudioManager::PlayMusicStatic("gameplay_soundTrack");
  engine::AudioSource* second = manager->currentMusic();
  EXPECT_NE(second, first);
  // About half of the fade. The wide bounds only require that the outgoing music has begun to fall
  // from 0.75 and has not yet gone silent.
  Frames(30);
  EXPECT_GT(first->volume(), 0.1f);
  EXPECT_LT(first->volume(), 0.65f);
  Frames(40);
  EXPECT_FALSE(first->isPlaying()) << "the outgoing source stops at the end of the fade";
  EXPECT_TRUE(second->isPlaying());

  // The cast selects the overload that takes a clip. A null clip asks for silence, and the music
  // that was playing fades out as it would before another track.
  AudioManager::PlayMusicStatic(static_cast<const AudioPackClip*>(nullptr));
  engine::AudioSource* silence = manager->currentMusic();
  AudioManager::PlayMusicStatic(static_cast<const AudioPackClip*>(nullptr));
  EXPECT_EQ(manager->currentMusic(), silence) << "silence twice does nothing the second time";
  Frames(70);
  EXPECT_FALSE(second->isPlaying());
}

TEST_F(AudioManagerTest, UnknownMusicIsLoggedAndChangesNothing) {
  std::vector<std::string> lines;
  engine::Log::SetSink([&](engine::LogLevel, std::string_view l) { lines.emplace_back(l); });
  AudioManager::PlayMusicStatic("menu_soundTrack");
  engine::AudioSource* current = manager->currentMusic();
  AudioManager::PlayMusicStatic("no_such_music");
  // The sink refers to the local vector, so it has to be replaced before the test returns;
  // otherwise later log lines would be written to a destroyed object.
  engine::Log::SetSink({});
  EXPECT_EQ(manager->currentMusic(), current);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Not exist key no_such_music"), lines.end());
}

TEST_F(AudioManagerTest, OneServiceSurvivesSceneChanges) {
  engine::Engine::RegisterScene("AudioTestScene", [](engine::Scene&) {});
  engine::GameObject::Create("copy")->AddComponent<AudioManager>();
  // Sets a loop on a source of the surviving manager, so that the scene load has one to switch
  // off.
  AudioManager::PlaySoundStatic("gold")->loop(true);
  eng().LoadScene("AudioTestScene");
  // These frames let the requested scene load and the removal of the copy take effect before the
  // managers are counted.
  Frame();
  Frame();
  EXPECT_EQ(AudioManager::Instance(), manager);
  EXPECT_EQ(eng().FindObjectsOfType<AudioManager>().size(), 1u) << "a later copy destroys itself";
  EXPECT_FALSE(manager->soundSources().front()->loop()) << "loops are switched off at every scene load";
}

TEST_F(AudioManagerTest, EverySoundTheShippedRecordsNameIsThere) {
  const auto named = AudioManager::RecordSounds();
  // Nine times three gives 27. A tenth hero with the same three voices would make it 30, and this
  // number has to follow the records.
  EXPECT_EQ(named.size(), 27u) << "nine heroes, a skill voice and two touch voices each";
  const auto missing = AudioManager::MissingSounds(manager->listPackAudioClip, named);
  // Reading the front element of an empty list is avoided because the message is evaluated only
  // when the expectation fails, and then there is at least one entry.
  EXPECT_TRUE(missing.empty()) << missing.front();
  // The check above goes through the pack list; this one asks the audio system's own clip store
  // for the same keys.
  for (const auto& n : named) EXPECT_TRUE(engine::AudioSystem::Current()->clips().Has(n.key)) << n.key;
}

TEST(AudioManagerMissingSounds, EachGapIsNamedOnce) {
  const auto clip = std::make_shared<const engine::AudioClip>("tone", std::vector<std::int16_t>(64, 0));
  // One pack with a clip and one without: the second is a gap even when no record names it.
  const std::vector<AudioPackClip> packs = {{"shoot", clip}, {"ghost", nullptr}};
  struct Case {
    std::vector<AudioManager::NamedSound> named;
    std::vector<std::string> expected;
  };
  // The lists are compared in order: packs without a clip come first, then named sounds without a
  // pack. "shoot" has both and adds no line in the second row.
  const Case cases[] = {
      {{}, {"AudioManager: the sound 'ghost' has no clip in assets/audio"}},
      {{{"data/heroes.json: Raphen", "shoot"}, {"data/heroes.json: Raphen", "voice_raphen_9"}},
       {"AudioManager: the sound 'ghost' has no clip in assets/audio",
        "data/heroes.json: Raphen: the sound 'voice_raphen_9' is not in data/AudioPackClip.json"}},
  };
  for (const auto& c : cases) EXPECT_EQ(AudioManager::MissingSounds(packs, c.named), c.expected);
}
