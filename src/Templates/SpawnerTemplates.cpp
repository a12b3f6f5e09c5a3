/*
 * Builds the blueprints of two runner formations, the blinking edge warning and the hostage. A
 * formation's root carries a spawner that points at the runner template, and its bare children are
 * markers that give the places. The warning and the hostage are moved by animator controllers that
 * are built once at registration and captured by the builders, so their instances share them. The
 * runner template is looked up during registration, so the enemy templates have to be registered
 * before these.
 */
#include "Templates/SpawnerTemplates.h"

#include <cmath>
#include <memory>
#include <string>

#include <engine/anim/AnimationClip.h>
#include <engine/anim/Animator.h>
#include <engine/anim/AnimatorController.h>
#include <engine/math/Quaternion.h>
#include <engine/physics/CircleCollider2D.h>
#include <engine/render/LineRenderer.h>
#include <engine/render/SpriteRenderer.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Hostage/Hostage.h"
#include "GamePlay/Managers/EnemyDirectionSpawner.h"
#include "GamePlay/Managers/StageLayers.h"
#include "GamePlay/Others/LoaderArc.h"

using engine::GameObject;
using engine::Templates;

namespace templates {
namespace {

// The children are the formation: each one runner, by its place and its up axis.
GameObject& Formation(GameObject& root, const engine::Template* runner) {
  // The spawner goes on before the markers exist, so it cannot count on finding children at the
  // moment it is added.
  root.AddComponent<EnemyDirectionSpawner>()->enemySource = runner;
  return root;
}

// A marker has no components of its own. Its place is local, so it turns and moves with the root.
void Child(GameObject& root, int index, engine::Vector3 at) {
  auto* o = GameObject::Create("Enemy" + std::to_string(index), &root.transform());
  o->transform().localPosition(at);
}

// The hostage bobs while it waits; "rescued" lifts it off and its last frame
// raises "Off", which sends it back to the pool.
std::shared_ptr<const engine::AnimatorController> HostageController() {
  auto c = std::make_shared<engine::AnimatorController>("Hostage");
  auto idle = std::make_shared<engine::AnimationClip>("hostage_idle", 1.2f);
  // "Body" has to match the name of the child made in RegisterHostage. The first and last keys are
  // equal, so the loop closes without a jump.
  idle->AddChannel(engine::ChannelProperty::Scale, "Body")
      .Key(0.0f, engine::Vector3{1.0f, 1.0f, 1.0f})
      .Key(0.6f, engine::Vector3{1.06f, 0.95f, 1.0f})
      .Key(1.2f, engine::Vector3{1.0f, 1.0f, 1.0f});
  c->AddState("idle", idle, engine::StateEndAction::Loop);
  auto rescued = std::make_shared<engine::AnimationClip>("hostage_rescued", 0.8f);
  rescued->AddChannel(engine::ChannelProperty::Scale, "Body")
      .Key(0.0f, engine::Vector3{1.0f, 1.0f, 1.0f})
      .Key(0.8f, engine::Vector3{1.5f, 1.5f, 1.0f});
  rescued->AddChannel(engine::ChannelProperty::Alpha, "Body").Key(0.0f, 1.0f).Key(0.8f, 0.0f);
  rescued->AddEvent(1.0f, "Off");
  c->AddState("rescued", rescued);
  c->SetDefaultState("idle");
  // The states and the default are in place before this call; afterwards the controller is only
  // handed out as const.
  c->Finalize();
  return c;
}

void RegisterHostage() {
  // Built once, outside the builder, so that all hostages run on the same controller.
  const auto controller = HostageController();
  Templates::Register("Hostage", [controller](GameObject& root) {
    // On the default layer: the hero meets it, the hero's shots and finders do not.
    root.AddComponent<engine::CircleCollider2D>(1.1f)->isTrigger(true);
    auto* ring = GameObject::Create("Mark", &root.transform());
    // The drawing order is mark 2, body 7, loading arc 8, so the arc stays visible over the
    // hostage.
    ring->AddComponent<engine::SpriteRenderer>("hostage_mark")->sortingOrder = 2;
    auto* body = GameObject::Create("Body", &root.transform());
    body->AddComponent<engine::SpriteRenderer>("hostage")->sortingOrder = 7;
    auto* bar = GameObject::Create("Loader", &root.transform());
    auto* line = bar->AddComponent<engine::LineRenderer>();
    line->SetWidth(0.12f, 0.12f);
    line->SetColors(engine::Color::FromBytes(255, 224, 102), engine::Color::FromBytes(255, 224, 102));
    line->sortingOrder = 8;
    auto* arc = bar->AddComponent<LoaderArc>();
    arc->radius = 0.85f;
    // The arc starts hidden. Hostage is given both this object and the LoaderArc on it.
    bar->SetActive(false);
    root.AddComponent<engine::Animator>(controller);
    auto* hostage = root.AddComponent<Hostage>();
    hostage->loadObj = bar;
    hostage->loader = arc;
  });
}

}  // namespace

void RegisterSpawnerTemplates() {
  const engine::Template* runner = Templates::Find("Enemy_Runner");
  Templates::Register("EnemySpawner_Line", [runner](GameObject& root) {
    Formation(root, runner);
    // Centred on the root: i = 0 gives -3.6, i = 3 gives 0 and i = 6 gives 3.6.
    for (int i = 0; i < 7; ++i) Child(root, i, {(static_cast<float>(i) - 3.0f) * 1.2f, 0.0f, 0.0f});
  });
  Templates::Register("EnemySpawner_Circle", [runner](GameObject& root) {
    // Turned so that its up axis, and its children's, points right: it comes in from the left.
    root.transform().rotation(engine::Quaternion::Euler(0.0f, 0.0f, -90.0f));
    Formation(root, runner);
    for (int i = 0; i < 10; ++i) {
      // Ten steps of 36 degrees. Marker 0 is at local (2.2, 0), which the root's turn puts
      // straight below the centre.
      const float a = static_cast<float>(i) * 6.2831853f / 10.0f;
      Child(root, i, {2.2f * std::cos(a), 2.2f * std::sin(a), 0.0f});
    }
  });

  auto blink = std::make_shared<engine::AnimationClip>("warning_blink", 0.5f);
  // No child is named, so the channel acts on the root, where the sprite is. One dip to a quarter
  // alpha every half second makes two blinks a second.
  blink->AddChannel(engine::ChannelProperty::Alpha).Key(0.0f, 1.0f).Key(0.25f, 0.25f).Key(0.5f, 1.0f);
  auto controller = std::make_shared<engine::AnimatorController>("Warning_Formation");
  controller->AddState("blink", blink, engine::StateEndAction::Loop);
  controller->Finalize();
  std::shared_ptr<const engine::AnimatorController> c = controller;
  Templates::Register("Warning_Formation", [c](GameObject& root) {
    root.layer(StageLayers::UI);
    root.AddComponent<engine::SpriteRenderer>("area_warning")->sortingOrder = 30;
    root.AddComponent<engine::Animator>(c);
  });
  RegisterHostage();
}

}  // namespace templates
