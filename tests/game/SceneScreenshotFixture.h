#pragma once
// A GameSceneFixture that draws: the headless renderer with the interface on
// it, pictures captured and compared, and saved under build/ for people to see.
#include <filesystem>
#include <string>
#include <vector>

#include <engine/render/RenderSystem.h>
#include <engine/ui/UiSystem.h>

#include "game/GameSceneFixture.h"

namespace gametest {

class SceneScreenshotFixture : public GameSceneFixture {
 public:
  void SetUp() override {
    GameSceneFixture::SetUp();
    engine::RenderOptions r;
    r.headless = true;
    render = &eng().AddSystem<engine::RenderSystem>(r);
    eng().GetSystem<engine::ui::UiSystem>()->AttachTo(*render);
  }
  // Pixels that differ between two pictures of the same size.
  static int Changed(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
    return n;
  }
  // The last frame's picture as build/<name>.
  void Save(const std::string& name) {
    const std::filesystem::path out = std::filesystem::path(ENGINE_SOURCE_DIR) / "build";
    std::filesystem::create_directories(out);
    render->Screenshot((out / name).string());
  }
  engine::RenderSystem* render = nullptr;
};

}  // namespace gametest
