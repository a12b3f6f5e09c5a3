// The reward burst: seeds from the pool fly to the counter in real time and
// land, each running its arrival action once.
#include <gtest/gtest.h>

#include <engine/audio/AudioSystem.h>
#include <engine/core/Random.h>
#include <engine/core/Time.h>
#include <engine/render/SpriteRenderer.h>
#include <engine/scene/Engine.h>

#include "GameFixture.h"
#include "Scripts/BonusEffect/BonusEffect.h"
#include "Scripts/BonusEffect/EffectManager.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "Scripts/Others/AudioManager.h"
#include "Scripts/Others/TimeGame.h"

using engine::GameObject;

namespace {
// Follows reward bursts from the launch of their seeds to the landing. The scene holds a pool, two
// counters, a button to start from and an object with both the effect and its manager. Show starts
// a burst, the frames launch and move its seeds, and a seed that reaches the target runs its
// action and is deactivated for reuse. The tests count active seeds and the length of the seed
// list to tell flying, landed and newly made seeds apart.
class BonusEffectTest : public gametest::GameFixture {
 public:
  void SetUp() override {
    GameFixture::SetUp();
    // A fixed seed makes the random part of the flights the same on each run, so the frame limits
    // do not depend on luck.
    engine::Random::InitState(7);
    engine::AudioOptions audio;
    audio.output = engine::AudioOptions::Output::Null;
    eng().AddSystem<engine::AudioSystem>(audio);
    engine::Engine::RegisterScene("BurstScene", [](engine::Scene&) {
      GameObject::Create("PoolingManager")->AddComponent<PoolingManager>();
      auto* gold = GameObject::Create("GoldCounter");
      gold->transform().position({5, 3, 0});
      auto* gem = GameObject::Create("GemCounter");
      gem->transform().position({-5, 3, 0});
      GameObject::Create("Button")->transform().position({0, -2, 0});
      auto* effects = GameObject::Create("EffectManager");
      auto* effect = effects->AddComponent<BE::BonusEffect>();
      effect->countSeed = 5;
      effect->speedSeed = {1.0f, 2.0f};
      // The manager's effect is not assigned here; the set-up later reads it from the manager,
      // which has to find the component beside it.
      auto* manager = effects->AddComponent<EffectManager>();
      manager->goldTrans = &gold->transform();
      manager->gemTrans = &gem->transform();
    });
    eng().LoadSceneNow("BurstScene");
    AudioManager::CreateInstance();
    Frame();
    burst = EffectManager::Instance()->bonusEffect;
    ASSERT_NE(burst, nullptr);
    counter = &GameObject::Find("GoldCounter")->transform();
    from = &GameObject::Find("Button")->transform();
  }
  int ActiveSeeds() const {
    int n = 0;
    for (BE::EffectMove* s : burst->listSeed) n += s->gameObject()->activeSelf();
    return n;
  }
  // Frames of `dt` until every seed has landed; false when that takes more than `limit` frames.
  bool LandAll(double dt, int limit, int* frames = nullptr) {
    int n = 0;
    // Right after Show no seed is active yet, and one is launched per frame. Without the second
    // condition the loop would end before the first launch; with five seeds it runs at least five
    // frames.
    while (ActiveSeeds() > 0 || n < burst->countSeed) {
      if (++n > limit) return false;
      Frame(dt);
    }
    if (frames) *frames = n;
    return true;
  }
  BE::BonusEffect* burst = nullptr;
  engine::Transform* counter = nullptr;
  engine::Transform* from = nullptr;
};
}  // namespace

TEST_F(BonusEffectTest, EverySeedLandsOnceInRealTime) {
  struct Case {
    const char* name;
    double frameTime;
    float pause;
    int frameLimit;
  };
  // Each limit bounds the frames in which a burst must land. In the last row time does not
  // advance, so the seeds must make progress without help from the frame's length, and the limit
  // is much larger.
  const std::vector<Case> cases = {
      {"60 frames a second", 1.0 / 60.0, 1.0f, 600},
      {"while the stage is paused", 1.0 / 60.0, 0.0f, 600},
      {"slow frames", 1.0 / 15.0, 1.0f, 200},
      {"a zero frame time", 0.0, 1.0f, 5000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set in every row, so the pause of the second row does not carry over into the third.
    TimeGame::TimeScalePauseGame(c.pause);
    int landed = 0;
    burst->Show(from, counter, nullptr, [&] { ++landed; });
    int frames = 0;
    ASSERT_TRUE(LandAll(c.frameTime, c.frameLimit, &frames));
    EXPECT_EQ(landed, burst->countSeed);
    EXPECT_GE(frames, burst->countSeed) << "one seed launched per frame";
    for (BE::EffectMove* s : burst->listSeed) {
      EXPECT_FALSE(s->gameObject()->activeSelf());
      // Seeds come back to the effect's own transform, wherever they have flown.
      EXPECT_EQ(s->transform()->parent(), burst->transform()) << "seeds hang under the effect";
    }
  }
  // Four bursts of five have run by now. A list still five long means that no burst after the
  // first made a seed.
  EXPECT_EQ(static_cast<int>(burst->listSeed.size()), burst->countSeed) << "landed seeds are reused";
}

TEST_F(BonusEffectTest, SeedsComeFromThePoolAndABurstInFlightMakesMore) {
  int first = 0, second = 0;
  burst->Show(from, counter, nullptr, [&] { ++first; });
  // Five frames launch all five seeds, and the count below requires that none has landed by then.
  // The second burst therefore finds no free seed and has to make five more, ten in all.
  Frames(burst->countSeed);
  EXPECT_EQ(ActiveSeeds(), burst->countSeed);
  burst->Show(from, counter, nullptr, [&] { ++second; });
  ASSERT_TRUE(LandAll(1.0 / 60.0, 600));
  EXPECT_EQ(first, burst->countSeed) << "each seed keeps the action it was launched with";
  EXPECT_EQ(second, burst->countSeed);
  EXPECT_EQ(static_cast<int>(burst->listSeed.size()), 2 * burst->countSeed);
  for (BE::EffectMove* s : burst->listSeed) {
    EXPECT_EQ(s->gameObject()->name(), "Seed");
    auto* sprite = s->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->sortingOrder, BE::BonusEffect::kSeedSortingOrder);
  }
  const std::size_t made = burst->listSeed.size();
  // No arrival action is given this time; the seeds must land all the same.
  burst->Show(from, counter, nullptr, nullptr);
  ASSERT_TRUE(LandAll(1.0 / 60.0, 600));
  EXPECT_EQ(burst->listSeed.size(), made) << "a later burst takes landed seeds from the pool";
}

TEST_F(BonusEffectTest, SeedsChaseAMovingCounter) {
  struct Mover : engine::Component {
    // Moves by unscaled time, the same clock that the seeds fly by.
    void OnUpdate() override { transform()->Translate({0.6f * engine::Time::unscaledDeltaTime(), 0, 0}); }
  };
  counter->gameObject()->AddComponent<Mover>();
  std::vector<float> distances;
  burst->Show(from, counter, nullptr, [&] {
    // The landing seed must still be active and already at the counter when its action runs. If no
    // active seed were found, the large starting value would stay and fail the distance check.
    float nearest = 1e9f;
    for (BE::EffectMove* s : burst->listSeed)
      if (s->gameObject()->activeSelf())
        nearest = std::min(nearest, (s->transform()->position() - counter->position()).magnitude());
    distances.push_back(nearest);
  });
  ASSERT_TRUE(LandAll(1.0 / 60.0, 1200));
  ASSERT_EQ(static_cast<int>(distances.size()), burst->countSeed);
  for (float d : distances) EXPECT_LT(d, 1e-4f) << "each lands on the counter where it is now";
  // The counter starts at 5 and moves 0.6 a second, so passing 5.5 takes more than 0.8 s. This
  // shows that the target really moved during the flights.
  EXPECT_GT(counter->position().x, 5.5f);
}

TEST_F(BonusEffectTest, GoldPopPlaysTheSoundOnArrival) {
  ASSERT_TRUE(AudioManager::Instance()->soundSources().empty());
  EffectManager::GoldPop(from);
  // Long enough to launch all five seeds but too short for one to arrive, so a sound at this point
  // would have come from the launch.
  Frames(burst->countSeed);
  EXPECT_TRUE(AudioManager::Instance()->soundSources().empty()) << "nothing has landed yet";
  ASSERT_TRUE(LandAll(1.0 / 60.0, 600));
  EXPECT_FALSE(AudioManager::Instance()->soundSources().empty());
  EffectManager::GemPop(from);  // to the gem counter
  ASSERT_TRUE(LandAll(1.0 / 60.0, 600));
  for (BE::EffectMove* s : burst->listSeed) EXPECT_FALSE(s->gameObject()->activeSelf());
}
