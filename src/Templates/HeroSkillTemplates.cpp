// The heroes' skills as their templates carry them, and what the skills spawn.
#include "Templates/HeroSkillTemplates.h"

#include <cmath>
#include <memory>

#include <engine/math/Mathf.h>
#include <engine/anim/AnimationClip.h>
#include <engine/anim/Animator.h>
#include <engine/anim/AnimatorController.h>
#include <engine/physics/BoxCollider2D.h>
#include <engine/physics/CircleCollider2D.h>
#include <engine/render/LineRenderer.h>
#include <engine/render/SpriteRenderer.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Hero/Skills/Autobot_Skill.h"
#include "GamePlay/Character/Hero/Skills/Autobot_Skill_FindTarget.h"
#include "GamePlay/Character/Hero/Skills/Brucy_Skill.h"
#include "GamePlay/Character/Hero/Skills/DeathGod_Skill.h"
#include "GamePlay/Character/Hero/Skills/MatrixWall.h"
#include "GamePlay/Character/Hero/Skills/Matrix_Skill.h"
#include "GamePlay/Character/Hero/Skills/Megan_Skill.h"
#include "GamePlay/Character/Hero/Skills/Mike_Skill.h"
#include "GamePlay/Character/Hero/Skills/Mike_Skill_FindTarget.h"
#include "GamePlay/Character/Hero/Skills/Raphen_Skill.h"
#include "GamePlay/Character/Hero/Skills/Throne_Skill.h"
#include "GamePlay/Character/Hero/Skills/ZaneRocket.h"
#include "GamePlay/Character/Hero/Skills/Zane_Skill.h"
#include "GamePlay/Managers/StageLayers.h"
#include "GamePlay/Others/LoaderArc.h"
#include "GamePlay/Weapons/Bullet.h"
#include "Scripts/Others/PointerMovement.h"
#include "Templates/OffAfter.h"

using engine::AnimationClip;
using engine::AnimatorController;
using engine::ChannelProperty;
using engine::Color;
using engine::GameObject;
using engine::SpriteRenderer;
using engine::Template;
using engine::Templates;
using engine::Vector3;

namespace templates {
namespace {

// The base drawing order of the skills. Shots and Megan's aura go one below it at 18, and the wall
// segments two below at 17.
constexpr int kSkillOrder = 19;

// The link between registration and building: RegisterHeroSkillTemplates fills these pointers and
// AddHeroSkill hands them to the skills. They are null until then, so a hero built too early would
// get skills with nothing to spawn.
struct Sources {
  const Template* blast = nullptr;   // the skill blast of Autobot and Mike
  const Template* bullet = nullptr;  // Brucy's
  const Template* rocket = nullptr;  // Zane's
  const Template* wall = nullptr;    // Matrix's
};
Sources sources;

// Holds the Enemy layer alone. Enemies on the separate ImmunityEnemy layer are outside this mask.
engine::LayerMask Enemies() { return engine::LayerMask::Of(StageLayers::Enemy); }

GameObject* Child(GameObject& parent, const char* name, Vector3 at = {}) {
  GameObject* o = GameObject::Create(name, &parent.transform());
  o->transform().localPosition(at);
  return o;
}

// Returns the renderer so that a caller can go on to change it, as the wall does with its draw
// mode and size.
SpriteRenderer* Sprite(GameObject& o, const char* sprite, int order, Color color = Color::white()) {
  auto* r = o.AddComponent<SpriteRenderer>(sprite);
  r->sortingOrder = order;
  r->color = color;
  return r;
}

// The draining ring of a countdown skill around the hero, hidden until the skill runs.
GameObject* CountdownRing(GameObject& hero, LoaderArc*& loader, Color color) {
  GameObject* ring = Child(hero, "SkillLoader");
  auto* line = ring->AddComponent<engine::LineRenderer>();
  line->SetWidth(0.1f, 0.1f);
  line->SetColors(color, color);
  line->sortingOrder = kSkillOrder;
  // The loader parameter is a reference to the skill's own field, so one call fills both: the
  // field gets the arc here, and the returned ring goes into loaderObj.
  loader = ring->AddComponent<LoaderArc>();
  loader->radius = 1.4f;
  ring->SetActive(false);
  return ring;
}

// A ring that lights up around the hero for a moment.
GameObject* Flash(GameObject& hero, const char* name, Color color, float scale, float time) {
  GameObject* o = Child(hero, name);
  o->transform().localScale({scale, scale, 1.0f});
  Sprite(*o, "ring", kSkillOrder, color);
  o->AddComponent<OffAfter>()->time = time;
  o->SetActive(false);
  return o;
}

// Megan's angry aura: still while idle, pulsing while the skill runs.
std::shared_ptr<const AnimatorController> AuraController() {
  auto c = std::make_shared<AnimatorController>("MeganAura");
  auto idle = std::make_shared<AnimationClip>("megan_aura_idle", 0.1f);
  // A single key is enough for a still pose. The scale of 1.6 equals the first key of the pulse,
  // so the skill state starts from idle without a jump in size.
  idle->AddChannel(ChannelProperty::Scale).Key(0.0f, Vector3{1.6f, 1.6f, 1.0f});
  c->AddState("idle", idle, engine::StateEndAction::Hold);
  auto skill = std::make_shared<AnimationClip>("megan_aura_skill", 0.5f);
  // The ring swells from 1.6 to 2.0 at 0.25 s and is back at 1.6 at 0.5 s. The first and last keys
  // must stay equal, or the loop would jerk twice a second.
  skill->AddChannel(ChannelProperty::Scale)
      .Key(0.0f, Vector3{1.6f, 1.6f, 1.0f})
      .Key(0.25f, Vector3{2.0f, 2.0f, 1.0f})
      .Key(0.5f, Vector3{1.6f, 1.6f, 1.0f});
  c->AddState("skill", skill, engine::StateEndAction::Loop);
  c->SetDefaultState("idle");
  c->Finalize();
  return c;
}

// Each segment of Matrix's wall rises in 0.3 s and sinks in its last 2 s.
std::shared_ptr<const AnimatorController> WallController() {
  auto c = std::make_shared<AnimatorController>("MatrixWall");
  auto appear = std::make_shared<AnimationClip>("matrix_wall_appear", 0.3f);
  appear->AddChannel(ChannelProperty::Scale).Key(0.0f, Vector3{0.2f, 0.2f, 1.0f}).Key(0.3f, Vector3{1, 1, 1});
  appear->AddChannel(ChannelProperty::Alpha).Key(0.0f, 0.2f).Key(0.3f, 1.0f);
  // Hold keeps the segment at full size and opacity once it has risen. Nothing in the controller
  // leads on to "disappear", so that state has to be started from outside, 2 s before the wall is
  // to go.
  c->AddState("appear", appear, engine::StateEndAction::Hold);
  auto disappear = std::make_shared<AnimationClip>("matrix_wall_disappear", 2.0f);
  // Only the alpha is keyed here: the segment fades where it stands and does not shrink. Hold then
  // keeps it invisible at 0.
  disappear->AddChannel(ChannelProperty::Alpha).Key(0.0f, 1.0f).Key(2.0f, 0.0f);
  c->AddState("disappear", disappear, engine::StateEndAction::Hold);
  c->SetDefaultState("appear");
  c->Finalize();
  return c;
}

// Puts a skill's target finder on a child of its own, aimed at the enemy layer. Finder can be any
// component with a layerTarget field; Autobot and Mike use it.
template <typename Finder>
void AddFinder(GameObject& hero) {
  Child(hero, "SkillFinder")->AddComponent<Finder>()->layerTarget = Enemies();
}

}  // namespace

// Order matters inside: the rocket's blast is registered before the rocket, because the rocket's
// builder captures the pointer. The blast stays a local, as no skill needs it directly.
void RegisterHeroSkillTemplates() {
  sources.blast = Templates::Register("Explosive_Skill", [](GameObject& root) {
    root.transform().localScale({12.0f, 12.0f, 1.0f});
    Sprite(root, "area_explosion", kSkillOrder, {1.0f, 0.8f, 0.4f, 0.6f});
    root.AddComponent<OffAfter>()->time = 0.5f;
  });
  const Template* rocketBlast = Templates::Register("Explosive_ZaneRocket", [](GameObject& root) {
    Sprite(root, "area_explosion", kSkillOrder);
    root.AddComponent<OffAfter>()->time = 0.3f;
  });
  sources.bullet = Templates::Register("Bullet_BrucySkill", [](GameObject& root) {
    root.layer(StageLayers::Bullet);
    root.AddComponent<engine::CircleCollider2D>(0.15f)->isTrigger(true);
    Sprite(root, "shot_bullet", kSkillOrder - 1, {1.0f, 0.5f, 0.9f, 1.0f});
    root.AddComponent<PointerMovement>()->speed = 16.0f;
    root.AddComponent<Bullet>();
  });
  sources.rocket = Templates::Register("Rocket_ZaneSkill", [rocketBlast](GameObject& root) {
    root.layer(StageLayers::Bullet);
    Sprite(root, "shot_missile", kSkillOrder - 1);
    // No speed is set here, so the rocket starts with PointerMovement's own default, while Brucy's
    // bullet gets 16.
    root.AddComponent<PointerMovement>();
    auto* rocket = root.AddComponent<ZaneRocket>();
    rocket->layerTarget = Enemies();
    rocket->explosiveSource = rocketBlast;
  });
  // Built once and captured by value: all segments of all walls share this one controller, and the
  // builder's copy of the pointer keeps it alive after this function returns.
  auto wall = WallController();
  sources.wall = Templates::Register("Wall_MatrixSkill", [wall](GameObject& root) {
    // Eight segments on a ring of radius 3 around where it stands: enemies
    // cannot walk through; the hero and the shots pass.
    for (int i = 0; i < 8; ++i) {
      const float a = static_cast<float>(i) * 45.0f;
      GameObject* piece = Child(root, "Segment");
      piece->layer(StageLayers::SkillWall);
      // Turns each segment's long side along the ring. For i = 0 the angle is 0, the place is (3,
      // 0) and the turn is -90, so the segment stands upright; for i = 2 the angle is 90, the
      // place is (0, 3) and the turn is 0, so it lies flat.
      piece->transform().localEulerAngles({0, 0, a - 90.0f});
      piece->transform().localPosition(
          Vector3{std::cos(a * engine::Mathf::Deg2Rad), std::sin(a * engine::Mathf::Deg2Rad), 0} * 3.0f);
      // The length closes the ring. The inner edges lie at radius 2.8, where neighbours 45 degrees
      // apart meet at 2.8 * tan(22.5) = 1.16 from the middle of a segment, and half of 2.4 is 1.2.
      // A shorter box, a larger radius or fewer segments would open gaps. It is not made a
      // trigger, unlike the shots, because it has to block.
      piece->AddComponent<engine::BoxCollider2D>(engine::Vector2{2.4f, 0.4f});
      auto* look = Sprite(*piece, "square", kSkillOrder - 2, {0.3f, 1.0f, 0.6f, 0.9f});
      // Sized drawing gives the look the same 2.4 by 0.4 as the collider without touching the
      // scale, which the "appear" clip drives.
      look->drawMode = SpriteRenderer::DrawMode::Sized;
      look->size = {2.4f, 0.4f};
      piece->AddComponent<engine::Animator>(wall);
    }
    root.AddComponent<MatrixWall>();
  });
}

// Adds one skill component per hero and wires it to the templates and child objects it needs.
// Looks that belong to a running skill are created here but left switched off. A new hero with a
// skill of its own needs a case here.
void AddHeroSkill(GameObject& hero, HeroID heroID) {
  switch (heroID) {
    case HeroID::autobot: {
      AddFinder<Autobot_Skill_FindTarget>(hero);
      auto* s = hero.AddComponent<Autobot_Skill>();
      s->explosiveSource = sources.blast;
      GameObject* magnet = Child(hero, "SkillMagnet");
      magnet->transform().localScale({3.0f, 3.0f, 1.0f});
      Sprite(*magnet, "ring", kSkillOrder, {0.4f, 0.8f, 1.0f, 0.6f});
      // The magnet's ring exists from the start but stays hidden; the skill gets the pointer to
      // show it.
      magnet->SetActive(false);
      s->magnetObj = magnet;
      break;
    }
    case HeroID::brucy: {
      auto* s = hero.AddComponent<Brucy_Skill>();
      s->bulletSource = sources.bullet;
      s->layerTarget = Enemies();
      break;
    }
    case HeroID::deathGod: {
      auto* s = hero.AddComponent<DeathGod_Skill>();
      s->loaderObj = CountdownRing(hero, s->loader, {0.7f, 0.4f, 1.0f, 1.0f});
      break;
    }
    case HeroID::matrix: hero.AddComponent<Matrix_Skill>()->wallSource = sources.wall; break;
    case HeroID::megan: {
      auto* s = hero.AddComponent<Megan_Skill>();
      s->layerTarget = Enemies();
      s->loaderObj = CountdownRing(hero, s->loader, {1.0f, 0.35f, 0.3f, 1.0f});
      GameObject* angry = Child(hero, "Angry");
      // No scale is set on the aura, because its size comes from the clips of AuraController,
      // which start at 1.6.
      Sprite(*angry, "ring", kSkillOrder - 1, {1.0f, 0.2f, 0.2f, 0.5f});
      angry->SetActive(false);
      s->angryObj = angry;
      s->anim = angry->AddComponent<engine::Animator>(AuraController());
      break;
    }
    case HeroID::mike: {
      AddFinder<Mike_Skill_FindTarget>(hero);
      hero.AddComponent<Mike_Skill>()->explosiveSource = sources.blast;
      break;
    }
    case HeroID::raphen: {
      auto* s = hero.AddComponent<Raphen_Skill>();
      s->loaderObj = CountdownRing(hero, s->loader, {1.0f, 0.85f, 0.3f, 1.0f});
      // Raphen has two rings in the same gold: the countdown ring and this short flash, three
      // times the sprite's size and timed at 0.4 s.
      s->activateObj = Flash(hero, "SkillStart", {1.0f, 0.85f, 0.3f, 0.8f}, 3.0f, 0.4f);
      break;
    }
    case HeroID::throne: hero.AddComponent<Throne_Skill>(); break;
    case HeroID::zane: hero.AddComponent<Zane_Skill>()->rocketSource = sources.rocket; break;
    // A hero without a case of its own still gets the plain Hero_Skill, so a skill component is
    // present whatever the id.
    default: hero.AddComponent<Hero_Skill>(); break;
  }
}

}  // namespace templates
