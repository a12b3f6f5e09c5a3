// The drones drawn from the sprite library on a stage, each with its skill
// running; the pictures go to build/drone_<name>.png for a look.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <engine/render/RenderSystem.h>
#include <engine/render/SpriteLibrary.h>

#include "GamePlay/Character/Drone/Drone_Skill.h"
#include "game/GamePlay/Drone/DroneStageFixture.h"

namespace {

// Takes two headless pictures of a stage for each of the eight drones, one without a drone and one
// with its skill running, and compares them pixel by pixel. SetUp adds the render system to the
// running engine, which owns it, and keeps a pointer for the captures. The order matters: the bare
// stage has to be drawn before StartDrone starts the stage again with the drone.
class DronesLookTest : public gametest::DroneStageFixture {
 public:
  void SetUp() override {
    DroneStageFixture::SetUp();
    engine::RenderOptions r;
    r.headless = true;
    render = &eng().AddSystem<engine::RenderSystem>(r);
  }
  engine::RenderSystem* render = nullptr;
};

TEST_F(DronesLookTest, EveryDroneShowsItsOwnLookAndItsSkill) {
  for (const char* s : {"drone_blum", "drone_coron", "drone_craze", "drone_fronzy", "drone_satt", "drone_tornado",
                        "drone_zagg", "drone_zita", "drone_shadow", "drone_freeze_ring", "drone_zita_super",
                        "drone_zagg_shell"})
    EXPECT_TRUE(engine::SpriteLibrary::Instance().Has(s)) << s;
  for (DroneID id : {DroneID::craze, DroneID::fronzy, DroneID::coron, DroneID::tornado, DroneID::satt, DroneID::zita,
                     DroneID::zagg, DroneID::blum}) {
    SCOPED_TRACE(ToString(id));
    // The round before left its drone selected in the save, so the choice is cleared before the
    // stage starts.
    GameDatas::droneSelected(DroneID::none);
    ASSERT_NE(StartHero(HeroID::zane), nullptr);
    for (auto* w : hero->GetComponentsInChildren<Weapon_Attack>(true)) w->gameObject()->SetActive(false);
    Frames(10);
    std::vector<std::uint32_t> without, with;
    int w = 0, h = 0;
    ASSERT_TRUE(render->Capture(without, w, h));
    ASSERT_NE(StartDrone(id), nullptr);
    Settle();
    // Two rows of three, at x -1, 1 and 3, above and below the drone, with health enough to
    // outlast the shots.
    for (int i = 0; i < 6; ++i) NearDrone({static_cast<float>(i % 3) * 2.0f - 1.0f, i < 3 ? 3.0f : -3.0f, 0}, 1e6f);
    Seconds(1.0f);
    drone->GetComponent<Drone_Skill>()->Action();
    Seconds(0.3f);
    ASSERT_TRUE(render->Capture(with, w, h));
    int changed = 0;
    // A differing pixel adds 1, and more than one in a hundred has to differ: over 9216 in a
    // picture of 1280 by 720.
    for (std::size_t i = 0; i < without.size() && i < with.size(); ++i) changed += without[i] != with[i];
    EXPECT_GT(changed, w * h / 100) << "the drone and its shots are drawn";
    const std::filesystem::path out = std::filesystem::path(ENGINE_SOURCE_DIR) / "build";
    std::filesystem::create_directories(out);
    render->Screenshot((out / ("drone_" + ToString(id) + ".png")).string());
  }
}

}  // namespace
