/*
 * Assembles the drones and Zagg's shell from components. Base puts the shared parts on the root
 * and returns the body, WithAttack adds the attack that turns this body, and each Build function
 * then adds the skill and wires up the templates that both fire. The kDrones table pairs names
 * with Build functions, and RegisterDroneTemplates turns its rows into templates. Shots and areas
 * are looked up by name while a builder runs, so they must be registered by then.
 */
#include "Templates/DroneTemplates.h"

#include <string>

#include <engine/math/Color.h>
#include <engine/render/LineRenderer.h>
#include <engine/render/SpriteRenderer.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Drone/Blum/Blum_Attack.h"
#include "GamePlay/Character/Drone/Blum/Blum_Skill.h"
#include "GamePlay/Character/Drone/Coron/Coron_Attack.h"
#include "GamePlay/Character/Drone/Coron/Coron_Skill.h"
#include "GamePlay/Character/Drone/Craze/Craze_Attack.h"
#include "GamePlay/Character/Drone/Craze/Craze_Skill.h"
#include "GamePlay/Character/Drone/Drone_Data.h"
#include "GamePlay/Character/Drone/Drone_FindTarget.h"
#include "GamePlay/Character/Drone/Drone_FollowHero.h"
#include "GamePlay/Character/Drone/Fronzy/Fronzy_Attack.h"
#include "GamePlay/Character/Drone/Fronzy/Fronzy_Skill.h"
#include "GamePlay/Character/Drone/Fronzy/Fronzy_Skill_FindTarget.h"
#include "GamePlay/Character/Drone/Satt/Satt_Attack.h"
#include "GamePlay/Character/Drone/Satt/Satt_Skill.h"
#include "GamePlay/Character/Drone/Tornado/Tornado_Attack.h"
#include "GamePlay/Character/Drone/Tornado/Tornado_Skill.h"
#include "GamePlay/Character/Drone/Zagg/ZaggBoom.h"
#include "GamePlay/Character/Drone/Zagg/Zagg_Attack.h"
#include "GamePlay/Character/Drone/Zagg/Zagg_Skill.h"
#include "GamePlay/Character/Drone/Zagg/Zagg_Skill_FindTarget.h"
#include "GamePlay/Character/Drone/Zita/Zita_Attack.h"
#include "GamePlay/Character/Drone/Zita/Zita_Skill.h"
#include "GamePlay/Character/ObjectInit.h"
#include "GamePlay/Managers/StageLayers.h"
#include "GamePlay/Others/LoaderArc.h"
#include "Scripts/Others/PointerMovement.h"

using engine::GameObject;
using engine::LayerMask;
using engine::SpriteRenderer;
using engine::Template;
using engine::Templates;

namespace templates {
namespace {

// Over the hero (10 to 12), under the shots (18).
constexpr int kDroneOrder = 16;
// Low enough that shadows, and the freeze ring one step above them, stay below the characters.
constexpr int kGroundOrder = 4;

LayerMask Enemies() { return LayerMask::Of(StageLayers::Enemy); }

// A larger order draws later, so it lies on top.
SpriteRenderer* Sprite(GameObject& o, const char* sprite, int order) {
  auto* r = o.AddComponent<SpriteRenderer>(sprite);
  r->sortingOrder = order;
  return r;
}

GameObject* Child(GameObject& parent, const char* name) { return GameObject::Create(name, &parent.transform()); }

// The result is stored without a check, so a name that is not registered yet would leave the drone
// with an empty source.
const Template* Source(const char* name) { return Templates::Find(name); }

// The parts every drone shares; returns the turning body.
engine::Transform* Base(GameObject& root, const char* sprite) {
  // Shadow and body are both children of the root. As the body alone turns, the shadow keeps its
  // offset to the lower right instead of circling the drone.
  root.AddComponent<ObjectInit>();
  auto* data = root.AddComponent<Drone_Data>();
  data->healthy = 500.0f;  // the record's health replaces it at the start
  root.AddComponent<Drone_FindTarget>()->layerTarget = Enemies();
  root.AddComponent<Drone_FollowHero>();
  GameObject* shadow = Child(root, "Shadow");
  shadow->transform().localPosition({0.3f, -0.4f, 0.0f});
  Sprite(*shadow, "drone_shadow", kGroundOrder);
  GameObject* body = Child(root, "Body");
  Sprite(*body, sprite, kDroneOrder);
  return &body->transform();
}

// A needs a `body` field. The result keeps its concrete type because the source field is named
// differently among the attacks, for example bulletSource, lightningSource and tornadoStormSource.
template <typename A>
A* WithAttack(GameObject& root, engine::Transform* body) {
  auto* attack = root.AddComponent<A>();
  attack->body = body;
  return attack;
}

void BuildBlum(GameObject& root) {
  engine::Transform* body = Base(root, "drone_blum");
  WithAttack<Blum_Attack>(root, body)->bulletSource = Source("Bullet");
  root.AddComponent<Blum_Skill>()->immortalCircleSource = Source("ImmortalCircle");
}

// The skill gets no source or mask here, unlike those of the other drones.
void BuildCoron(GameObject& root) {
  engine::Transform* body = Base(root, "drone_coron");
  WithAttack<Coron_Attack>(root, body)->lightningSource = Source("LightningStrike");
  root.AddComponent<Coron_Skill>();
}

// Attack and skill fire the same kind of shot. The skill carries a target mask of its own next to
// that of the shared finder.
void BuildCraze(GameObject& root) {
  engine::Transform* body = Base(root, "drone_craze");
  WithAttack<Craze_Attack>(root, body)->bulletSource = Source("BulletCurve");
  auto* skill = root.AddComponent<Craze_Skill>();
  skill->bulletSource = Source("BulletCurve");
  skill->layerTarget = Enemies();
  skill->speedRotate = 6.0f;
}

void BuildFronzy(GameObject& root) {
  engine::Transform* body = Base(root, "drone_fronzy");
  WithAttack<Fronzy_Attack>(root, body)->bulletSource = Source("BulletFreeze");
  // The ring is two units across at scale 1: at scale r it covers the circle it freezes.
  GameObject* ring = Child(root, "FreezeRing");
  // One step above the shadow, so the ring is not hidden by it but still lies on the ground.
  Sprite(*ring, "drone_freeze_ring", kGroundOrder + 1);
  // The ring starts hidden, and the skill gets the object itself to switch it.
  ring->SetActive(false);
  // This finder is separate from the Drone_FindTarget that Base added, so the skill's search does
  // not disturb the attack's target.
  auto* finder = root.AddComponent<Fronzy_Skill_FindTarget>();
  finder->layerTarget = Enemies();
  auto* skill = root.AddComponent<Fronzy_Skill>();
  skill->freezeObj = ring;
  skill->findTarget = finder;
}

void BuildSatt(GameObject& root) {
  engine::Transform* body = Base(root, "drone_satt");
  WithAttack<Satt_Attack>(root, body)->bulletSource = Source("Boomerang");
  auto* skill = root.AddComponent<Satt_Skill>();
  skill->bulletSource = Source("Boomerang");
  skill->layerTarget = Enemies();
}

void BuildTornado(GameObject& root) {
  engine::Transform* body = Base(root, "drone_tornado");
  WithAttack<Tornado_Attack>(root, body)->tornadoStormSource = Source("TornadoStorm");
  auto* skill = root.AddComponent<Tornado_Skill>();
  skill->tornadoStormSource = Source("TornadoStorm");
  skill->layerTarget = Enemies();
}

// The attack fires the shell registered below as "ZaggBoom", which carries the "Bomb" source; the
// skill has its own finder and uses "SuperBoom" directly.
void BuildZagg(GameObject& root) {
  engine::Transform* body = Base(root, "drone_zagg");
  WithAttack<Zagg_Attack>(root, body)->bulletSource = Source("ZaggBoom");
  auto* finder = root.AddComponent<Zagg_Skill_FindTarget>();
  finder->layerTarget = Enemies();
  auto* skill = root.AddComponent<Zagg_Skill>();
  skill->bombSource = Source("SuperBoom");
  skill->findTarget = finder;
}

void BuildZita(GameObject& root) {
  engine::Transform* body = Base(root, "drone_zita");
  GameObject* glow = Child(root, "Super");
  // The glow is drawn at 15, behind the body at 16, while the loading arc at 17 lies in front of
  // it.
  Sprite(*glow, "drone_zita_super", kDroneOrder - 1);
  glow->SetActive(false);
  GameObject* load = Child(root, "Loader");
  // The line and the arc sit on one object: LoaderArc holds the radius, the line holds width and
  // colour.
  auto* line = load->AddComponent<engine::LineRenderer>();
  const engine::Color violet = engine::Color::FromBytes(240, 192, 255);
  line->SetWidth(0.07f, 0.07f);
  line->SetColors(violet, violet);
  line->sortingOrder = kDroneOrder + 1;
  auto* loader = load->AddComponent<LoaderArc>();
  loader->radius = 0.85f;
  // Switched off only after it is fully set up.
  load->SetActive(false);
  auto* skill = root.AddComponent<Zita_Skill>();
  // The skill gets the loader twice, as an object to switch on and off and as a component to run.
  skill->superObj = glow;
  skill->loadObj = load;
  skill->skillLoader = loader;
  WithAttack<Zita_Attack>(root, body)->bulletSource = Source("BulletBouncing");
}

// A plain function pointer is enough because the builders need no captured state.
struct DroneLook {
  const char* name;  // template "Drone_" + name
  void (*build)(GameObject&);
};

// A new drone needs a Build function and a row here; the loop in RegisterDroneTemplates does the
// rest.
constexpr DroneLook kDrones[] = {
    {"Blum", BuildBlum},   {"Coron", BuildCoron},     {"Craze", BuildCraze}, {"Fronzy", BuildFronzy},
    {"Satt", BuildSatt},   {"Tornado", BuildTornado}, {"Zagg", BuildZagg},   {"Zita", BuildZita},
};

}  // namespace

void RegisterDroneTemplates() {
  Templates::Register("ZaggBoom", [](GameObject& root) {
    root.layer(StageLayers::Bullet);
    // Order 18 lies above the drones' 16, so the shell is seen leaving the drone.
    Sprite(root, "drone_zagg_shell", 18);
    auto* mover = root.AddComponent<PointerMovement>();
    mover->speed = 9.0f;
    auto* shell = root.AddComponent<ZaggBoom>();
    // The shell gets its mover directly and needs no lookup for it.
    shell->movement = mover;
    shell->bombSource = Source("Bomb");
  });
  // The name is joined here, so the row "Blum" becomes the template "Drone_Blum".
  for (const DroneLook& look : kDrones) Templates::Register(std::string("Drone_") + look.name, look.build);
}

}  // namespace templates
