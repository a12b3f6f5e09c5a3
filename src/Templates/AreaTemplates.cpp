/*
 * Registers the builders of the area weapons: puddles, blasts, the sound wave, the protective
 * circle, the tornado and the mini-gun. Each builder receives an empty root and adds its layer,
 * sprites, behaviour components and, where needed, an animator. Animation controllers are built
 * once at registration and shared by all objects of their kind. Clips address child objects by
 * name and call behaviour through named events, so those strings must agree with the children and
 * components the builders add. Templates used by others must be registered before this runs.
 */
#include "Templates/AreaTemplates.h"

#include <memory>

#include <engine/anim/AnimationClip.h>
#include <engine/anim/Animator.h>
#include <engine/anim/AnimatorController.h>
#include <engine/math/Color.h>
#include <engine/physics/CircleCollider2D.h>
#include <engine/render/LineRenderer.h>
#include <engine/render/ParticleEmitter.h>
#include <engine/render/SpriteRenderer.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>

#include "GamePlay/Managers/StageLayers.h"
#include "GamePlay/Weapons/Burn.h"
#include "GamePlay/Others/LoaderArc.h"
#include "GamePlay/Weapons/HellBurn.h"
#include "GamePlay/Weapons/ImmortalCircle.h"
#include "GamePlay/Character/ObjectInit.h"
#include "GamePlay/Weapons/Meteor.h"
#include "GamePlay/Weapons/MiniGun_Attack.h"
#include "GamePlay/Weapons/MiniGun_Drop.h"
#include "GamePlay/Weapons/MiniGun_Life.h"
#include "GamePlay/Weapons/SoundWave.h"
#include "GamePlay/Weapons/SuperBoom.h"
#include "GamePlay/Weapons/TornadoStorm.h"
#include "Scripts/Others/PointerMovement.h"

using engine::AnimationClip;
using engine::AnimatorController;
using engine::ChannelProperty;
using engine::Color;
using engine::GameObject;
using engine::LayerMask;
using engine::SpriteRenderer;
using engine::Templates;

namespace templates {
namespace {

// Puddles lie under the actors; bursts and strikes over them.
constexpr int kPuddleOrder = 3;
// Neighbouring layers are offsets from these two: specks at 4, the mini-gun's base at 5, the
// meteor's rock at 18.
constexpr int kBurstOrder = 17;

SpriteRenderer* Look(GameObject& root, const char* sprite, int order) {
  auto* r = root.AddComponent<SpriteRenderer>(sprite);
  r->sortingOrder = order;
  return r;
}

// The rising specks of a puddle: they scale with it and play once for its life.
void Specks(GameObject& root, const char* sprite, Color color) {
  auto* o = GameObject::Create("Particle", &root.transform());
  auto* e = o->AddComponent<engine::ParticleEmitter>(24);
  e->SetSprite(sprite);
  // Adding or enabling the puddle does not start the specks; they wait for an explicit play.
  e->playOnEnable = false;
  e->loop = false;
  e->worldSpace = false;
  e->scaleWithObject = true;
  e->rateOverTime = 14.0f;
  e->lifetimeMin = 0.5f;
  e->lifetimeMax = 0.9f;
  e->speedMin = 0.1f;
  e->speedMax = 0.25f;
  e->sizeMin = 0.06f;
  e->sizeMax = 0.12f;
  e->shapeRadius = 0.4f;
  e->direction = 90.0f;
  e->arc = 50.0f;
  e->startColor = color;
  // The end colour has zero alpha, so specks fade away instead of popping out.
  e->colorOverLifeEnd = Color(1.0f, 1.0f, 1.0f, 0.0f);
  e->sortingOrder = kPuddleOrder + 1;
}

// Shared by Burn and Poison: both run the same Burn component and differ only in look, layer and
// the targets passed here.
void Puddle(GameObject& root, const char* sprite, const char* speck, Color speckColor, LayerMask targets) {
  Look(root, sprite, kPuddleOrder);
  Specks(root, speck, speckColor);
  root.AddComponent<Burn>()->layerTarget = targets;
}

using Controller = std::shared_ptr<const AnimatorController>;

// The meteor: the rock falls onto its place in half a second ("Fire" sizes the
// blast as it starts), strikes ("TakeDamage"), and the blast fades out.
Controller MeteorController() {
  auto clip = std::make_shared<AnimationClip>("meteor_strike", 1.2f);
  // The path ends at the root's own position, so the rock lands where the meteor was placed,
  // coming from 7 units above and 1.5 to the side.
  clip->AddChannel(ChannelProperty::Position, "Rock").Key(0.0f, engine::Vector3{1.5f, 7.0f, 0.0f}).Key(0.5f, engine::Vector3{});
  // Rock and blast swap between 0.5 s and 0.55 s: one fades out while the other appears. The early
  // zero keys keep the blast invisible during the fall.
  clip->AddChannel(ChannelProperty::Alpha, "Rock").Key(0.0f, 1.0f).Key(0.5f, 1.0f).Key(0.55f, 0.0f);
  clip->AddChannel(ChannelProperty::Alpha, "Explosion").Key(0.0f, 0.0f).Key(0.5f, 0.0f).Key(0.55f, 1.0f).Key(1.2f, 0.0f);
  clip->AddEvent(0.02f, "Fire");
  // Event times are fractions of the clip, while keys are in seconds. Dividing 0.5 by 1.2 puts the
  // strike at the landing key; changing the clip's length means changing the divisor too. "Fire"
  // at 0.02 comes after 0.024 s.
  clip->AddEvent(0.5f / 1.2f, "TakeDamage");
  auto c = std::make_shared<AnimatorController>("Meteor");
  // The object switches itself off when the clip ends, so nothing else has to time its removal.
  c->AddState("strike", clip, engine::StateEndAction::Deactivate);
  c->SetDefaultState("strike");
  c->Finalize();
  return c;
}

// The big explosion flares up, hurts at its brightest and fades.
Controller SuperBoomController() {
  auto clip = std::make_shared<AnimationClip>("superboom_blast", 0.8f);
  clip->AddChannel(ChannelProperty::Alpha, "Explosion").Key(0.0f, 0.2f).Key(0.12f, 1.0f).Key(0.8f, 0.0f);
  // A fraction of 0.8 s: 0.15 gives 0.12 s, the key where alpha reaches 1.
  clip->AddEvent(0.15f, "TakeDamage");
  auto c = std::make_shared<AnimatorController>("SuperBoom");
  c->AddState("blast", clip, engine::StateEndAction::Deactivate);
  c->SetDefaultState("blast");
  c->Finalize();
  return c;
}

// The mini-gun lands (its base shrinks onto the ground and the blast comes at
// the touch), idles, recoils at each shot and fades out in "Hide".
Controller MiniGunController() {
  auto c = std::make_shared<AnimatorController>("MiniGun");
  auto drop = std::make_shared<AnimationClip>("minigun_drop", 0.5f);
  drop->AddChannel(ChannelProperty::Scale, "Base").Key(0.0f, engine::Vector3{1.8f, 1.8f, 1.0f}).Key(0.45f, engine::Vector3{1, 1, 1});
  drop->AddChannel(ChannelProperty::Alpha, "Base").Key(0.0f, 0.3f).Key(0.45f, 1.0f);
  // 0.9 of the 0.5 s clip is 0.45 s, the moment the base reaches its final scale and full alpha.
  drop->AddEvent(0.9f, "OnDrop");
  c->AddState("drop", drop, engine::StateEndAction::Next, "idle");
  auto idle = std::make_shared<AnimationClip>("minigun_idle", 1.0f);
  // A single key holds the base fully opaque for as long as the gun idles.
  idle->AddChannel(ChannelProperty::Alpha, "Base").Key(0.0f, 1.0f);
  c->AddState("idle", idle, engine::StateEndAction::Loop);
  auto attack = std::make_shared<AnimationClip>("minigun_attack", 0.08f);
  attack->AddChannel(ChannelProperty::Scale, "Body").Key(0.0f, engine::Vector3{1.0f, 0.85f, 1.0f}).Key(0.08f, engine::Vector3{1, 1, 1});
  // Returns to idle by itself after 0.08 s. No state here leads into "attack" or "Hide"; they have
  // to be started by name from outside the controller.
  c->AddState("attack", attack, engine::StateEndAction::Next, "idle");
  auto hide = std::make_shared<AnimationClip>("minigun_hide", 0.3f);
  // Base and Body are separate sprites, so each needs its own fade; with only one, the other would
  // stay visible until the object is switched off.
  hide->AddChannel(ChannelProperty::Alpha, "Base").Key(0.0f, 1.0f).Key(0.3f, 0.0f);
  hide->AddChannel(ChannelProperty::Alpha, "Body").Key(0.0f, 1.0f).Key(0.3f, 0.0f);
  c->AddState("Hide", hide, engine::StateEndAction::Deactivate);
  c->SetDefaultState("drop");
  c->Finalize();
  return c;
}

// A child effect two units across, so that at scale Range it covers the circle it hurts.
GameObject* Blast(GameObject& root, int order) {
  auto* o = GameObject::Create("Explosion", &root.transform());
  Look(*o, "area_explosion", order);
  return o;
}

}  // namespace

// Call after "FireBall", "Bullet" and "Explosive_Area" are registered: they are looked up while
// this function runs, not when an object is built, and the builders keep the pointers found then.
void RegisterAreaTemplates() {
  const LayerMask enemies = LayerMask::Of(StageLayers::Enemy);
  const LayerMask hero = LayerMask::Of(StageLayers::Hero);

  Templates::Register("Burn", [enemies](GameObject& root) {
    // The layer tells whose attack it is: Bullet for those aimed at enemies, EnemyShot for the
    // poison aimed at the hero.
    root.layer(StageLayers::Bullet);
    Puddle(root, "area_burn", "area_ember", Color::FromBytes(255, 200, 90), enemies);
  });
  Templates::Register("Poison", [hero](GameObject& root) {
    root.layer(StageLayers::EnemyShot);
    Puddle(root, "area_poison", "area_bubble_fx", Color::FromBytes(170, 255, 130), hero);
  });
  Templates::Register("HellBurn", [enemies](GameObject& root) {
    root.layer(StageLayers::Bullet);
    // The sprite is two units across: at scale Range it covers the circle it hurts.
    Look(root, "area_hellburn", kBurstOrder);
    root.AddComponent<HellBurn>()->layerTarget = enemies;
  });

  // The builder's capture holds a shared reference, which keeps the controller alive after this
  // function returns.
  const Controller meteor = MeteorController();
  const engine::Template* fireBall = Templates::Find("FireBall");
  Templates::Register("Meteor", [enemies, meteor, fireBall](GameObject& root) {
    root.layer(StageLayers::Bullet);
    auto* blast = Blast(root, kBurstOrder);
    // The names "Rock" and "Explosion" are the ones the strike clip animates; renaming a child
    // cuts it off from its channels.
    auto* rock = GameObject::Create("Rock", &root.transform());
    Look(*rock, "area_meteor", kBurstOrder + 1);
    auto* m = root.AddComponent<Meteor>();
    m->layerTarget = enemies;
    m->explosiveObj = blast;
    m->fireballSource = fireBall;
    root.AddComponent<engine::Animator>(meteor);
  });
  const Controller boom = SuperBoomController();
  Templates::Register("SuperBoom", [enemies, boom](GameObject& root) {
    root.layer(StageLayers::Bullet);
    auto* b = root.AddComponent<SuperBoom>();
    b->layerTarget = enemies;
    // The same child that the blast clip fades, handed over so the component can reach it.
    b->explosiveObj = Blast(root, kBurstOrder);
    root.AddComponent<engine::Animator>(boom);
  });
  Templates::Register("SoundWave", [enemies](GameObject& root) {
    root.layer(StageLayers::Bullet);
    Look(root, "area_soundwave", kBurstOrder);
    root.AddComponent<SoundWave>()->layerTarget = enemies;
  });
  Templates::Register("ImmortalCircle", [](GameObject& root) {
    // Its trigger meets the hero; the circle is two units across at scale 1.
    root.AddComponent<engine::CircleCollider2D>(1.0f)->isTrigger(true);
    Look(root, "area_immortal", kPuddleOrder);
    auto* ring = GameObject::Create("Loader", &root.transform());
    auto* line = ring->AddComponent<engine::LineRenderer>();
    line->SetWidth(0.08f, 0.08f);
    line->SetColors(Color::FromBytes(255, 228, 138), Color::FromBytes(255, 228, 138));
    line->sortingOrder = kPuddleOrder + 1;
    auto* loader = ring->AddComponent<LoaderArc>();
    loader->radius = 1.05f;
    root.AddComponent<ImmortalCircle>()->loader = loader;
  });
  Templates::Register("TornadoStorm", [enemies](GameObject& root) {
    root.layer(StageLayers::Bullet);
    root.AddComponent<engine::CircleCollider2D>(0.6f)->isTrigger(true);
    Look(root, "area_tornado", kBurstOrder);
    auto* mover = root.AddComponent<PointerMovement>();
    mover->speed = 6.0f;
    mover->useBlock = false;  // a blocked tornado would never end
    auto* t = root.AddComponent<TornadoStorm>();
    t->layerTarget = enemies;
    // The storm gets the mover added above, so both work on the same movement component.
    t->pointerMovement = mover;
  });

  const Controller gun = MiniGunController();
  const engine::Template* bullet = Templates::Find("Bullet");
  const engine::Template* landing = Templates::Find("Explosive_Area");
  Templates::Register("MiniGun", [enemies, gun, bullet, landing](GameObject& root) {
    root.layer(StageLayers::Bullet);
    root.AddComponent<ObjectInit>();
    auto* base = GameObject::Create("Base", &root.transform());
    Look(*base, "minigun_base", kPuddleOrder + 2);
    auto* body = GameObject::Create("Body", &root.transform());
    Look(*body, "minigun_body", kBurstOrder);
    // A child of the body, so the muzzle turns with it and shots keep leaving from the barrel's
    // end, 0.7 units ahead of the body's centre.
    auto* muzzle = GameObject::Create("Muzzle", &body->transform());
    muzzle->transform().localPosition({0.0f, 0.7f, 0.0f});
    // Added before the attack and life components because both are given this pointer: one
    // animator serves the shots and the fade-out.
    auto* anim = root.AddComponent<engine::Animator>(gun);
    auto* drop = root.AddComponent<MiniGun_Drop>();
    drop->layerTarget = enemies;
    // The landing blast is a template of its own, not a child like the meteor's, so it is not tied
    // to the gun's clips.
    drop->explosiveSource = landing;
    auto* attack = root.AddComponent<MiniGun_Attack>();
    attack->layerTarget = enemies;
    attack->bodyRotate = &body->transform();
    attack->anim = anim;
    attack->bulletSource = bullet;
    attack->posAttack = &muzzle->transform();
    root.AddComponent<MiniGun_Life>()->anim = anim;
  });
}

}  // namespace templates
