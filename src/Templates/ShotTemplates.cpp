/*
 * Registers the templates of the shots and their hit effects, with the animations they play.
 * Effects and animator controllers are made first, because the shots' builders capture them by
 * value and hand them to each object built later. A shot is put together on its root from a layer,
 * a sprite, often a trigger and a mover, and the weapon script that rules the hit. Small helpers
 * supply these shared parts, so the templates differ mainly in numbers, layers and scripts.
 * Looping animations don't end by themselves: another state or the script has to finish them.
 */
#include "Templates/ShotTemplates.h"

#include <memory>

#include <engine/anim/AnimationClip.h>
#include <engine/anim/Animator.h>
#include <engine/anim/AnimatorController.h>
#include <engine/physics/BoxCollider2D.h>
#include <engine/physics/CircleCollider2D.h>
#include <engine/physics/EdgeCollider2D.h>
#include <engine/render/LineRenderer.h>
#include <engine/render/SpriteRenderer.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>

#include "GamePlay/Weapons/HitEffects.h"
#include "GamePlay/Managers/StageLayers.h"
#include "GamePlay/Others/BoomerangMovement.h"
#include "GamePlay/Others/PathMovement.h"
#include "Scripts/Others/PointerMovement.h"
#include "GamePlay/Others/TargetMovement.h"
#include "GamePlay/Weapons/Boomerang.h"
#include "GamePlay/Weapons/BubbleAttacker.h"
#include "GamePlay/Weapons/Bullet.h"
#include "GamePlay/Weapons/BulletAOE.h"
#include "GamePlay/Weapons/BulletBouncing.h"
#include "GamePlay/Weapons/BulletCurve.h"
#include "GamePlay/Weapons/BulletFreeze.h"
#include "GamePlay/Weapons/Bumerang.h"
#include "GamePlay/Weapons/BumerangHitter.h"
#include "GamePlay/Weapons/FireBall.h"
#include "GamePlay/Weapons/Laser.h"
#include "GamePlay/Weapons/LaserReflection.h"
#include "GamePlay/Weapons/LightningStrike.h"
#include "Scripts/Others/Line.h"
#include "GamePlay/Weapons/MatrixBullet.h"
#include "GamePlay/Weapons/PointerConnect.h"
#include "GamePlay/Weapons/PointerLightning.h"
#include "GamePlay/Weapons/Slash.h"

using engine::AnimationClip;
using engine::AnimatorController;
using engine::ChannelProperty;
using engine::GameObject;
using engine::LayerMask;
using engine::SpriteRenderer;
using engine::StateEndAction;
using engine::Template;
using engine::Templates;

namespace templates {
namespace {

using Controller = std::shared_ptr<const AnimatorController>;

// Draws shots just below the hit effects, which use 20, so a burst covers the shot that caused it.
constexpr int kShotOrder = 18;

// Alpha runs from 1 at the start to 0 at `length` seconds.
std::shared_ptr<AnimationClip> Fade(const char* name, float length) {
  auto clip = std::make_shared<AnimationClip>(name, length);
  clip->AddChannel(ChannelProperty::Alpha).Key(0.0f, 1.0f).Key(length, 0.0f);
  return clip;
}

// The single key holds alpha at 1 for the whole clip. It is there so that an object reused after a
// fade is visible again as soon as this clip plays.
std::shared_ptr<AnimationClip> Steady(const char* name, float length) {
  auto clip = std::make_shared<AnimationClip>(name, length);
  clip->AddChannel(ChannelProperty::Alpha).Key(0.0f, 1.0f);
  return clip;
}

// Closes a controller once its states and default are set. Callers get it as const, since one
// controller is shared by all objects of its template.
Controller Finish(std::shared_ptr<AnimatorController> c) {
  c->Finalize();
  return c;
}

// A hit effect that fades out over `length` seconds and goes back to the pool.
const Template* Effect(const char* name, const char* sprite, float length) {
  auto c = std::make_shared<AnimatorController>(name);
  // The end of the fade switches the object off, so no script has to time the effect.
  c->AddState("play", Fade(name, length), StateEndAction::Deactivate);
  c->SetDefaultState("play");
  Controller controller = Finish(c);
  // `sprite` is captured as a bare pointer and read at each build, so it must outlive the
  // registration; a string literal does. The controller is captured as a shared pointer and stays
  // alive with the builder.
  return Templates::Register(name, [sprite, controller](GameObject& root) {
    root.AddComponent<SpriteRenderer>(sprite)->sortingOrder = 20;
    root.AddComponent<engine::Animator>(controller);
  });
}

// The fire ball flies lit, then fades in "disappear", whose end calls Off.
Controller FireBallController() {
  auto c = std::make_shared<AnimatorController>("FireBall");
  // Loops until something switches the state to "disappear" by name.
  c->AddState("fly", Steady("fireball_fly", 0.5f), StateEndAction::Loop);
  auto disappear = Fade("fireball_disappear", 0.3f);
  // Event times are fractions of the clip, not seconds: 1.0 is the end of the 0.3 s fade. The
  // state is given no end action, so the "Off" event is what finishes the ball.
  disappear->AddEvent(1.0f, "Off");
  c->AddState("disappear", disappear);
  c->SetDefaultState("fly");
  return Finish(c);
}

// The cube holds while it grows; "fade" ends it.
Controller MatrixController() {
  auto c = std::make_shared<AnimatorController>("MatrixBullet");
  c->AddState("grow", Steady("matrix_grow", 1.0f), StateEndAction::Loop);
  // Here the end action switches the cube off, where the fire ball relies on an event.
  c->AddState("fade", Fade("matrix_fade", 0.4f), StateEndAction::Deactivate);
  c->SetDefaultState("grow");
  return Finish(c);
}

// The bolt flickers and strikes at the middle of every 0.2 s pass.
Controller StrikeController() {
  auto c = std::make_shared<AnimatorController>("LightningStrike");
  auto clip = std::make_shared<AnimationClip>("lightning_strike", 0.2f);
  // Starts and ends at 0.6, so the loop has no jump, and peaks at 0.1 s, the moment of the strike.
  clip->AddChannel(ChannelProperty::Alpha).Key(0.0f, 0.6f).Key(0.1f, 1.0f).Key(0.2f, 0.6f);
  // Half of 0.2 s is 0.1 s, so damage falls five times a second while the bolt plays. Changing the
  // clip's length changes the damage rate too.
  clip->AddEvent(0.5f, "TakeDamage");
  c->AddState("strike", clip, StateEndAction::Loop);
  c->SetDefaultState("strike");
  return Finish(c);
}

// Gives the shot its sprite at the common order; the renderer is returned for further settings.
SpriteRenderer* Look(GameObject& root, const char* sprite) {
  auto* r = root.AddComponent<SpriteRenderer>(sprite);
  r->sortingOrder = kShotOrder;
  return r;
}

// A trigger reports overlaps without pushing bodies, so a shot doesn't shove what it meets.
void Trigger(GameObject& root, float radius) { root.AddComponent<engine::CircleCollider2D>(radius)->isTrigger(true); }

// The wall mask is set in either case, and `useBlock` decides whether it counts. Of the shots here
// only "Bullet" passes true.
PointerMovement* Mover(GameObject& root, float speed, bool useBlock) {
  auto* m = root.AddComponent<PointerMovement>();
  m->speed = speed;
  m->useBlock = useBlock;
  m->layerBlock = LayerMask::Of(StageLayers::Wall);
  return m;
}

// Each beam gets a child object of its own, so two lines can sit on one shot and be shown apart.
// Width and colour are the same at both ends.
engine::LineRenderer* Beam(GameObject& root, const char* name, float width, engine::Color color) {
  auto* o = GameObject::Create(name, &root.transform());
  auto* l = o->AddComponent<engine::LineRenderer>();
  l->SetWidth(width, width);
  l->SetColors(color, color);
  l->sortingOrder = kShotOrder;
  return l;
}

}  // namespace

// Gives other template files the same fading effect. `sprite` is kept as a pointer, so pass a
// literal or another string that lives as long as the template.
const Template* RegisterFadeEffect(const char* name, const char* sprite, float length) {
  return Effect(name, sprite, length);
}

// The masks, effects and controllers below are locals, so the builders must capture them by value:
// they run long after this function has returned.
void RegisterShotTemplates() {
  const LayerMask enemies = LayerMask::Of(StageLayers::Enemy);
  const LayerMask hero = LayerMask::Of(StageLayers::Hero);
  // The returned template serves as the `explosiveSource` of several shots, which is why effects
  // are registered before them.
  const Template* hit = Effect("Explosive_Shot", "shot_hit", 0.25f);
  // The shot's spark comes at every hit: one particle system draws them all.
  HitEffects::RegisterKind("Explosive_Shot", {"shot_hit", 0.25f, true});
  const Template* freezeHit = Effect("Explosive_Freeze", "shot_freeze_hit", 0.3f);
  const Template* area = Effect("Explosive_Area", "shot_area", 0.4f);
  const Template* burst = Effect("Explosive_Bubble", "shot_bubble", 0.3f);
  // Built once here and shared by every object of the template, instead of once for each shot.
  const Controller fireBall = FireBallController();
  const Controller matrix = MatrixController();
  const Controller strike = StrikeController();

  // ---- the hero side's shots
  Templates::Register("Bullet", [hit](GameObject& root) {
    root.layer(StageLayers::Bullet);
    Trigger(root, 0.15f);
    Look(root, "shot_bullet");
    // The fastest of the pointer-driven shots here, and the one whose mover is told to heed walls.
    Mover(root, 14.0f, true);
    root.AddComponent<Bullet>()->explosiveSource = hit;
  });
  Templates::Register("BulletFreeze", [freezeHit](GameObject& root) {
    root.layer(StageLayers::Bullet);
    Trigger(root, 0.18f);
    Look(root, "shot_freeze");
    // With false the mover ignores its wall mask, so this shot isn't stopped by walls through it.
    Mover(root, 12.0f, false);
    root.AddComponent<BulletFreeze>()->explosiveSource = freezeHit;
  });
  Templates::Register("BulletAOE", [area, enemies](GameObject& root) {
    root.layer(StageLayers::Bullet);
    Trigger(root, 0.2f);
    Look(root, "shot_aoe");
    Mover(root, 10.0f, false);
    auto* shot = root.AddComponent<BulletAOE>();
    shot->explosiveSource = area;
    // The script gets the mask of whom to hit, apart from the trigger that detects the contact.
    shot->layerTarget = enemies;
  });
  Templates::Register("BulletCurve", [area](GameObject& root) {
    root.layer(StageLayers::Bullet);
    Look(root, "shot_curve");
    // No collider is added here, unlike in the shots above: this shot follows a path, and its
    // speed is set on the weapon, not on the mover.
    root.AddComponent<PathMovement>();
    auto* shot = root.AddComponent<BulletCurve>();
    shot->explosiveSource = area;
    shot->speed = 9.0f;
  });
  Templates::Register("BulletBouncing", [](GameObject& root) {
    root.layer(StageLayers::Bullet);
    Look(root, "shot_bouncing");
    // Flies by a target mover and gets no trigger here, so hits don't come from a collider set up
    // in this builder.
    root.AddComponent<TargetMovement>()->speed = 14.0f;
    root.AddComponent<BulletBouncing>();
  });
  Templates::Register("Boomerang", [](GameObject& root) {
    root.layer(StageLayers::Bullet);
    Trigger(root, 0.35f);
    Look(root, "shot_boomerang");
    root.AddComponent<BoomerangMovement>()->speed = 3.0f;
    root.AddComponent<Boomerang>();
  });
  Templates::Register("Bumerang", [](GameObject& root) {
    root.layer(StageLayers::Bullet);
    Trigger(root, 0.2f);
    Look(root, "shot_bumerang");
    Mover(root, 9.0f, false);
    // The blade is a child with a wider circle, 0.4 against the root's 0.2, and a script of its
    // own. That keeps its contacts apart from the root's, and the root's script holds a pointer to
    // it.
    auto* blade = GameObject::Create("Hitter", &root.transform());
    blade->layer(StageLayers::Bullet);
    Trigger(*blade, 0.4f);
    root.AddComponent<Bumerang>()->hitter = blade->AddComponent<BumerangHitter>();
  });
  Templates::Register("Slash", [](GameObject& root) {
    root.layer(StageLayers::Bullet);
    // A box, wider than it is high, matches a sweeping cut better than a circle would.
    root.AddComponent<engine::BoxCollider2D>(engine::Vector2{1.4f, 0.6f})->isTrigger(true);
    Look(root, "shot_slash");
    Mover(root, 10.0f, false);
    root.AddComponent<Slash>();
  });
  Templates::Register("Laser", [hit, enemies](GameObject& root) {
    root.layer(StageLayers::Bullet);
    root.AddComponent<engine::BoxCollider2D>(engine::Vector2{1.0f, 0.25f})->isTrigger(true);
    Look(root, "shot_laser");
    auto* laser = root.AddComponent<Laser>();
    laser->explosiveSource = hit;
    laser->layerTarget = enemies;
  });
  Templates::Register("LightningStrike", [strike, enemies](GameObject& root) {
    root.layer(StageLayers::Bullet);
    Look(root, "shot_lightning");
    // The animator carries the timing of the damage: its clip raises "TakeDamage" at the middle of
    // each pass. The strike needs no trigger for that, just the mask of its targets.
    root.AddComponent<engine::Animator>(strike);
    root.AddComponent<LightningStrike>()->layerTarget = enemies;
  });
  Templates::Register("PointerLightning", [enemies](GameObject& root) {
    root.layer(StageLayers::Bullet);
    Look(root, "shot_lightning_point");
    root.AddComponent<PointerLightning>()->layerTarget = enemies;
  });
  // The one template here that sets no layer and gets no collider, so it is a drawn line and not a
  // hitting shot.
  Templates::Register("Line", [](GameObject& root) {
    Look(root, "shot_line");
    root.AddComponent<Line>()->distanceNode = 0.3f;
  });

  // ---- the enemy side's shots (the fire ball and the cube also serve the
  // hero's side, whose users aim them at enemies: they stay on a layer that
  // meets both)
  Templates::Register("FireBall", [fireBall](GameObject& root) {
    root.layer(StageLayers::ImmunityEnemy);
    Trigger(root, 0.35f);
    Look(root, "shot_fireball");
    Mover(root, 6.0f, false);
    // The fire ball's script and this animator work together: "fly" loops, and "disappear" must be
    // entered to end the shot.
    root.AddComponent<engine::Animator>(fireBall);
    root.AddComponent<FireBall>();
  });
  Templates::Register("MatrixBullet", [matrix](GameObject& root) {
    root.layer(StageLayers::ImmunityEnemy);
    // The box is one unit square before scaling, so it grows along with the cube when the object's
    // scale does.
    root.AddComponent<engine::BoxCollider2D>(engine::Vector2{1.0f, 1.0f})->isTrigger(true);
    Look(root, "shot_matrix");
    root.AddComponent<engine::Animator>(matrix);
    auto* cube = root.AddComponent<MatrixBullet>();
    cube->speed = 1.5f;
    cube->speedRotate = 9.0f;
  });
  Templates::Register("BubbleAttacker", [burst, hero](GameObject& root) {
    root.layer(StageLayers::EnemyShot);
    // A far wider circle than the other shots' 0.15 to 0.4: it covers an area around the bubble.
    Trigger(root, 2.5f);
    Look(root, "shot_bubble");
    auto* bubble = root.AddComponent<BubbleAttacker>();
    bubble->explosiveSource = burst;
    bubble->layerTarget = hero;
    // The one shot here whose damage is set in its template; the others leave theirs to the script
    // or to whoever fires them.
    bubble->damage = 200.0f;
  });
  Templates::Register("LaserReflection", [hero](GameObject& root) {
    root.layer(StageLayers::EnemyShot);
    auto* beam = root.AddComponent<LaserReflection>();
    beam->layerTarget = hero;
    beam->layerBlock = LayerMask::Of(StageLayers::Wall);
    // The hint is thin and half clear, about a sixth of the beam's width, so it can't be taken for
    // the beam itself.
    beam->lineHint = Beam(root, "Hint", 0.06f, engine::Color(1.0f, 0.3f, 0.3f, 0.6f));
    beam->line = Beam(root, "Beam", 0.35f, engine::Color(1.0f, 0.25f, 0.2f, 1.0f));
    beam->col = root.AddComponent<engine::EdgeCollider2D>();
    beam->col->isTrigger(true);
    // The collider starts switched off, so a newly built laser touches nobody until it is enabled.
    beam->col->enabled(false);
  });
  Templates::Register("PointerConnect", [](GameObject& root) {
    root.layer(StageLayers::EnemyShot);
    Look(root, "shot_connect");
    // A unit vector to the right, so the script has a usable direction from the start.
    root.AddComponent<PointerConnect>()->startDirection = {1.0f, 0.0f};
  });
}

}  // namespace templates
