// The maps of the thirty stages: a ground of the stage's colour inside its
// area box, walls around it, rocks that stop the way, trees that fade while
// something stands under them, breakable crates and two talent boxes.
#include <string>

#include <engine/core/Random.h>
#include <engine/math/Color.h>
#include <engine/physics/BoxCollider2D.h>
#include <engine/physics/CircleCollider2D.h>
#include <engine/render/SpriteRenderer.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>

#include "GamePlay/Managers/StageLayers.h"
#include "GamePlay/Maps/BigObject.h"
#include "GamePlay/Maps/Map.h"
#include "GamePlay/Maps/Wall.h"
#include "Templates/StageTemplates.h"
#include "Templates/VehicleTemplates.h"

using engine::Color;
using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vector2;
using engine::Vector3;

namespace templates {
namespace {

constexpr int kStages = 30;
constexpr const char* kCrateTemplate = "ItemBox";
constexpr const char* kTalentBoxTemplate = "TalentSpinBox";
constexpr int kCrateColumns = 4;
constexpr int kCrateRows = 3;
constexpr Vector2 kHeroStart{-4.0f, 0.0f};

// Ground colours by group of five stages: grass, sand, snow, rock, lava, night.
constexpr Color kGround[] = {{0.45f, 0.68f, 0.36f}, {0.86f, 0.76f, 0.52f}, {0.86f, 0.9f, 0.95f},
                             {0.55f, 0.55f, 0.58f}, {0.55f, 0.3f, 0.22f},  {0.28f, 0.3f, 0.42f}};

Vector2 MapSize(int stage) { return {56.0f + 4.0f * static_cast<float>((stage - 1) % 3), 40.0f}; }

GameObject* Piece(GameObject& root, const std::string& name, Vector3 at) {
  auto* o = GameObject::Create(name, &root.transform());
  o->transform().localPosition(at);
  return o;
}

void AddWall(GameObject& root, const char* name, Vector3 at, Vector2 size, float degrees) {
  auto* wall = Piece(root, name, at);
  wall->layer(StageLayers::Wall);
  wall->transform().localEulerAngles({0, 0, degrees});
  wall->AddComponent<engine::BoxCollider2D>(size);
  wall->AddComponent<Wall>();
  auto* r = wall->AddComponent<SpriteRenderer>("map_wall");
  r->drawMode = SpriteRenderer::DrawMode::Sized;
  r->size = size;
  r->sortingOrder = 1;
}

// Scenery placed from the stage number, so a stage always looks the same.
std::uint64_t Mix(std::uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  return x;
}
float Unit(std::uint64_t& s) {
  s = Mix(s + 0x9e3779b97f4a7c15ULL);
  return static_cast<float>(s % 10000) / 10000.0f;
}

void BuildMap(GameObject& root, int stage) {
  const Vector2 size = MapSize(stage);
  const Color ground = kGround[((stage - 1) / 5) % 6];
  AddVehicleSpawner(root, size);
  auto* area = Piece(root, "Area", {0, 0, 0});
  area->layer(StageLayers::Map);
  auto* box = area->AddComponent<engine::BoxCollider2D>(size);
  box->isTrigger(true);
  root.AddComponent<Map>()->mapArea = box;

  auto* floor = area->AddComponent<SpriteRenderer>("map_ground");
  floor->drawMode = SpriteRenderer::DrawMode::Sized;
  floor->size = size + Vector2{8.0f, 8.0f};
  floor->color = ground;
  floor->sortingOrder = -100;
  // A grid of lighter tiles so that motion shows on the ground.
  for (int x = -3; x <= 3; ++x)
    for (int y = -2; y <= 2; ++y) {
      if ((x + y) % 2 != 0) continue;
      auto* tile = Piece(root, "Tile", {static_cast<float>(x) * size.x / 7.0f, static_cast<float>(y) * size.y / 5.0f, 0});
      auto* t = tile->AddComponent<SpriteRenderer>("square");
      t->drawMode = SpriteRenderer::DrawMode::Sized;
      t->size = {size.x / 7.0f, size.y / 5.0f};
      t->color = {1, 1, 1, 0.06f};
      t->sortingOrder = -99;
    }

  const float hx = size.x / 2.0f, hy = size.y / 2.0f;
  AddWall(root, "WallTop", {0, hy + 1.0f, 0}, {size.x + 4.0f, 2.0f}, 0);
  AddWall(root, "WallBottom", {0, -hy - 1.0f, 0}, {size.x + 4.0f, 2.0f}, 0);
  AddWall(root, "WallLeft", {-hx - 1.0f, 0, 0}, {2.0f, size.y}, 0);
  AddWall(root, "WallRight", {hx + 1.0f, 0, 0}, {2.0f, size.y}, 0);

  std::uint64_t seed = static_cast<std::uint64_t>(stage) * 7919u;
  for (int i = 0; i < 6; ++i) {
    // Away from the start (-4, 0) and the map's centre.
    const Vector3 at{(Unit(seed) - 0.5f) * (size.x - 10.0f), (Unit(seed) - 0.5f) * (size.y - 10.0f), 0};
    if (at.x * at.x + at.y * at.y < 64.0f) continue;
    auto* rock = Piece(root, "Rock", at);
    rock->layer(StageLayers::Wall);
    rock->AddComponent<engine::CircleCollider2D>(0.9f);
    rock->AddComponent<SpriteRenderer>("map_rock")->sortingOrder = 3;
  }
  for (int i = 0; i < 5; ++i) {
    const Vector3 at{(Unit(seed) - 0.5f) * (size.x - 8.0f), (Unit(seed) - 0.5f) * (size.y - 8.0f), 0};
    if (at.x * at.x + at.y * at.y < 64.0f) continue;
    auto* tree = Piece(root, "Tree", at);
    tree->transform().localScale({1.6f, 1.6f, 1});
    tree->AddComponent<engine::CircleCollider2D>(1.0f)->isTrigger(true);
    tree->AddComponent<SpriteRenderer>("map_tree")->sortingOrder = 20;
    tree->AddComponent<BigObject>();
  }

  // Crates spread over the map in a grid of cells, one in each cell at a
  // place of the stage's own; the talent boxes stand farther out, left and
  // right of the start. A crate moves 2 units each time it comes back, so
  // each keeps 4 units inside the walls.
  const engine::Template* crate = engine::Templates::Find(kCrateTemplate);
  const engine::Template* talentBox = engine::Templates::Find(kTalentBoxTemplate);
  const float cellX = (size.x - 8.0f) / static_cast<float>(kCrateColumns);
  const float cellY = (size.y - 8.0f) / static_cast<float>(kCrateRows);
  for (int cx = 0; cx < kCrateColumns && crate; ++cx)
    for (int cy = 0; cy < kCrateRows; ++cy) {
      const Vector3 at{-hx + 4.0f + cellX * (static_cast<float>(cx) + 0.2f + 0.6f * Unit(seed)),
                       -hy + 4.0f + cellY * (static_cast<float>(cy) + 0.2f + 0.6f * Unit(seed)), 0};
      if (Vector2::Distance({at.x, at.y}, kHeroStart) < 5.0f) continue;
      crate->build(*Piece(root, kCrateTemplate, at));
    }
  for (float side : {-1.0f, 1.0f}) {
    if (!talentBox) break;
    const Vector3 at{side * (hx - 8.0f), (Unit(seed) - 0.5f) * (size.y - 12.0f), 0};
    talentBox->build(*Piece(root, kTalentBoxTemplate, at));
  }
}

}  // namespace

void RegisterMapTemplates() {
  for (int stage = 1; stage <= kStages; ++stage)
    engine::Templates::Register("Map_Stage" + std::to_string(stage), [stage](GameObject& root) { BuildMap(root, stage); });
}

}  // namespace templates
