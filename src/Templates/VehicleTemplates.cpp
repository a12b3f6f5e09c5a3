// The six vehicles that wait on the map for the hero and then ride in its
// train, and the stage's vehicle spawner with its points.
#include "Templates/VehicleTemplates.h"

#include <string>

#include <engine/physics/CircleCollider2D.h>
#include <engine/render/SpriteRenderer.h>
#include <engine/render/TextRenderer.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Knot/Knot_Body.h"
#include "GamePlay/Character/ObjectInit.h"
#include "GamePlay/Character/Vehicle/VehicleLoad.h"
#include "GamePlay/Character/Vehicle/VehicleSpawner.h"
#include "GamePlay/Character/Vehicle/Vehicle_Burn_Attack.h"
#include "GamePlay/Character/Vehicle/Vehicle_Charge.h"
#include "GamePlay/Character/Vehicle/Vehicle_Data.h"
#include "GamePlay/Character/Vehicle/Vehicle_FreezeGun_Attack.h"
#include "GamePlay/Character/Vehicle/Vehicle_Heal.h"
#include "GamePlay/Character/Vehicle/Vehicle_HellFire.h"
#include "GamePlay/Character/Vehicle/Vehicle_Lightning_Attack.h"
#include "GamePlay/Character/Vehicle/Vehicle_MachineGun_Attack.h"
#include "GamePlay/Character/Vehicle/Vehicle_Shield.h"
#include "GamePlay/Managers/StageLayers.h"
#include "GamePlay/UIs/LoaderBar.h"
#include "Scripts/Datas/Characters/VehicleDatabase.h"
#include "Scripts/Others/ObjectActivate.h"

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Templates;
using engine::Vector3;

namespace templates {
namespace {

constexpr int kVehicleOrder = 8;  // under the hero's body
constexpr float kSpacing = 1.6f;  // path length per place in the train

// `at` is relative to the parent, so it is also turned and scaled with it.
GameObject* Child(GameObject& parent, const char* name, Vector3 at = {}) {
  GameObject* o = GameObject::Create(name, &parent.transform());
  o->transform().localPosition(at);
  return o;
}

SpriteRenderer* Sprite(GameObject& o, const char* sprite, int order) {
  auto* r = o.AddComponent<SpriteRenderer>(sprite);
  r->sortingOrder = order;
  return r;
}

engine::LayerMask Enemies() { return engine::LayerMask::Of(StageLayers::Enemy); }

// The charge bar over the vehicle: a frame, its fill and the seconds left.
void AddLoad(GameObject& root) {
  constexpr float kWidth = 1.4f, kHeight = 0.16f;
  GameObject* bar = Child(root, "VehicleLoad", {0.0f, 1.3f, 0.0f});
  // The bar's three layers are stacked by sorting order: frame 18, fill 19, text 20, all above the
  // vehicle's body at 8.
  auto* frame = Sprite(*bar, "square", kVehicleOrder + 10);
  frame->drawMode = SpriteRenderer::DrawMode::Sized;
  // `size` takes effect because of the Sized draw mode set above. The extra 0.06 leaves a border
  // of 0.03 around the fill: 1.46 by 0.22 against 1.4 by 0.16.
  frame->size = {kWidth + 0.06f, kHeight + 0.06f};
  frame->color = engine::Color{0.0f, 0.0f, 0.0f, 0.6f};
  auto* loader = bar->AddComponent<LoaderBar>();
  loader->width = kWidth;
  loader->height = kHeight;
  loader->fill = Sprite(*Child(*bar, "Fill"), "square", kVehicleOrder + 11);
  loader->color({0.4f, 0.9f, 1.0f, 1.0f});
  auto* load = bar->AddComponent<VehicleLoad>();
  load->loader = loader;
  // A child of the bar, so it ends up 1.3 + 0.4 = 1.7 above the vehicle's centre and is hidden
  // along with the bar.
  GameObject* text = Child(*bar, "Text", {0.0f, 0.4f, 0.0f});
  load->loadText = text->AddComponent<engine::TextRenderer>("2.0");
  load->loadText->fontSize = 0.45f;
  load->loadText->sortingOrder = kVehicleOrder + 12;
  // Hidden last, once all parts are wired; a new vehicle shows no bar until something activates
  // it.
  bar->SetActive(false);
}

// What every vehicle carries; returns its turning look.
GameObject* BuildVehicle(GameObject& root, const std::string& name, const char* sprite) {
  // `name` must be the template's own name, because the vehicle's database is looked up by it. The
  // weapon is not added here: each template adds its own after this returns.
  root.layer(StageLayers::Vehicle);
  // A trigger reports overlaps without pushing bodies apart, so a waiting vehicle does not block
  // the way.
  root.AddComponent<engine::CircleCollider2D>(1.0f)->isTrigger(true);
  root.AddComponent<Vehicle_Data>()->database = VehicleDatabase::GetDatabaseOfTemplate(name);
  root.AddComponent<ObjectInit>();
  // The picture is on a child so that it can turn while the highlight and the charge bar, which
  // hang on the root, stay upright. Its scale of 0.5 also applies to whatever is placed under it.
  GameObject* body = Child(root, "Body");
  body->transform().localScale({0.5f, 0.5f, 1.0f});
  Sprite(*body, sprite, kVehicleOrder);
  auto* knot = root.AddComponent<Knot_Body>();
  knot->size = kSpacing;
  knot->body = &body->transform();
  GameObject* highlight = Child(root, "Highlight");
  highlight->transform().localScale({1.5f, 1.5f, 1.0f});
  // One order below the body, so the ring shows around the vehicle and not across it.
  Sprite(*highlight, "ring", kVehicleOrder - 1)->color = {1.0f, 0.95f, 0.4f, 0.8f};
  auto* charge = root.AddComponent<Vehicle_Charge>();
  charge->highlightObj = highlight;
  AddLoad(root);
  return body;
}

void AddHellFire(GameObject& root) {
  // Added after the weapon: it finds the weapon when it is created.
  root.AddComponent<Vehicle_HellFire>();
}

}  // namespace

void RegisterVehicleTemplates() {
  // Looked up once, now, and captured as pointers by the builders below. A shot or area registered
  // after this point is not picked up by the vehicles, which is why the order of registration
  // matters.
  const engine::Template* bullet = Templates::Find("Bullet");
  const engine::Template* freeze = Templates::Find("BulletFreeze");
  const engine::Template* line = Templates::Find("Line");
  const engine::Template* burn = Templates::Find("Burn");

  Templates::Register("Vehicle_MachineGun", [bullet](GameObject& root) {
    GameObject* body = BuildVehicle(root, "Vehicle_MachineGun", "vehicle_machineGun_large");
    auto* gun = root.AddComponent<Vehicle_MachineGun_Attack>();
    gun->layerTarget = Enemies();
    gun->bulletSource = bullet;
    gun->cannon = &body->transform();
    // A child of the body, so the muzzle turns with it. The body's scale halves the offset: 1.6
    // here is 0.8 from the vehicle's centre.
    gun->posAttack = &Child(*body, "Muzzle", {0.0f, 1.6f, 0.0f})->transform();
    AddHellFire(root);
  });
  Templates::Register("Vehicle_FreezeGun", [freeze](GameObject& root) {
    GameObject* body = BuildVehicle(root, "Vehicle_FreezeGun", "vehicle_freezeGun_large");
    auto* gun = root.AddComponent<Vehicle_FreezeGun_Attack>();
    gun->layerTarget = Enemies();
    gun->bulletSource = freeze;
    gun->cannon = &body->transform();
    gun->posAttack = &Child(*body, "Muzzle", {0.0f, 1.6f, 0.0f})->transform();
    AddHellFire(root);
  });
  Templates::Register("Vehicle_Lightning", [line](GameObject& root) {
    GameObject* body = BuildVehicle(root, "Vehicle_Lightning", "vehicle_lightning_large");
    // Gets no cannon to turn, unlike the two guns above; the lightning starts from the mast, 0.4 *
    // 0.5 = 0.2 from the centre.
    auto* gun = root.AddComponent<Vehicle_Lightning_Attack>();
    gun->layerTarget = Enemies();
    gun->lightningSource = line;
    gun->posAttack = &Child(*body, "Mast", {0.0f, 0.4f, 0.0f})->transform();
    AddHellFire(root);
  });
  Templates::Register("Vehicle_Burn", [burn](GameObject& root) {
    // The returned body is not needed, since this weapon has no firing point to attach.
    BuildVehicle(root, "Vehicle_Burn", "vehicle_burn_large");
    root.AddComponent<Vehicle_Burn_Attack>()->burnSource = burn;
    AddHellFire(root);
  });
  Templates::Register("Vehicle_Shield", [](GameObject& root) {
    BuildVehicle(root, "Vehicle_Shield", "vehicle_shield_large");
    auto* shield = root.AddComponent<Vehicle_Shield>();
    // Hangs on the root and not on the body, so it neither turns with the picture nor takes its
    // half scale. It starts hidden, and the shield component gets the pointer with which to show
    // it.
    GameObject* glow = Child(root, "Shield");
    glow->transform().localScale({1.3f, 1.3f, 1.0f});
    Sprite(*glow, "hero_shield", kVehicleOrder + 1)->color = {1.0f, 0.9f, 0.4f, 0.8f};
    glow->AddComponent<ObjectActivate>();
    glow->SetActive(false);
    shield->shieldObj = glow;
    AddHellFire(root);
  });
  Templates::Register("Vehicle_Heal", [](GameObject& root) {
    BuildVehicle(root, "Vehicle_Heal", "vehicle_heal_large");
    root.AddComponent<Vehicle_Heal>();
    AddHellFire(root);
  });
  // The green flash where a heal comes from.
  Templates::Register("Heal", [](GameObject& root) {
    // Order 10: above the vehicle's body at 8, below the charge bar, which begins at 18.
    Sprite(root, "hero_heal", kVehicleOrder + 2);
    root.AddComponent<ObjectActivate>()->SetOff(0.6f);
  });
}

void AddVehicleSpawner(GameObject& map, engine::Vector2 size) {
  GameObject* spawner = Child(map, "VehicleSpawner");
  // Added before its points exist, so any search for them must come later than the component's
  // creation.
  spawner->AddComponent<VehicleSpawner>();
  // Points on two rings around the start, then out toward the corners.
  const float hx = size.x / 2.0f - 5.0f, hy = size.y / 2.0f - 5.0f;
  // The first eight points are fixed, whatever the map's size, and reach out to x -16 and y 12.
  // The last four follow the size and stay 5 units inside the edges: a map of 60 by 40 gives hx 25
  // and hy 15, so corners at (25, 15), (-25, 15) and so on.
  const Vector3 points[] = {{2.0f, 5.0f, 0},   {-10.0f, -5.0f, 0}, {6.0f, -6.0f, 0},  {-9.0f, 7.0f, 0},
                            {12.0f, 3.0f, 0},  {-16.0f, 1.0f, 0},  {0.0f, -11.0f, 0}, {-2.0f, 12.0f, 0},
                            {hx, hy, 0},       {-hx, hy, 0},       {hx, -hy, 0},      {-hx, -hy, 0}};
  int i = 0;
  // The counter is raised before use, so the names run from Point1 to Point12. The temporary
  // string lives until the call ends, long enough for its c_str().
  for (const Vector3& p : points) Child(*spawner, ("Point" + std::to_string(++i)).c_str(), p);
}

}  // namespace templates
