#include "Templates/SpawnerTemplates.h"

#include <cmath>
#include <memory>
#include <string>

#include <engine/anim/AnimationClip.h>
#include <engine/anim/Animator.h>
#include <engine/anim/AnimatorController.h>
#include <engine/math/Quaternion.h>
#include <engine/render/SpriteRenderer.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>

#include "GamePlay/Managers/EnemyDirectionSpawner.h"
#include "GamePlay/Managers/StageLayers.h"

using engine::GameObject;
using engine::Templates;

namespace templates {
namespace {

// The children are the formation: each one runner, by its place and its up axis.
GameObject& Formation(GameObject& root, const engine::Template* runner) {
  root.AddComponent<EnemyDirectionSpawner>()->enemySource = runner;
  return root;
}

void Child(GameObject& root, int index, engine::Vector3 at) {
  auto* o = GameObject::Create("Enemy" + std::to_string(index), &root.transform());
  o->transform().localPosition(at);
}

}  // namespace

void RegisterSpawnerTemplates() {
  const engine::Template* runner = Templates::Find("Enemy_Runner");
  Templates::Register("EnemySpawner_Line", [runner](GameObject& root) {
    Formation(root, runner);
    for (int i = 0; i < 7; ++i) Child(root, i, {(static_cast<float>(i) - 3.0f) * 1.2f, 0.0f, 0.0f});
  });
  Templates::Register("EnemySpawner_Circle", [runner](GameObject& root) {
    // Turned so that its up axis, and its children's, points right: it comes in from the left.
    root.transform().rotation(engine::Quaternion::Euler(0.0f, 0.0f, -90.0f));
    Formation(root, runner);
    for (int i = 0; i < 10; ++i) {
      const float a = static_cast<float>(i) * 6.2831853f / 10.0f;
      Child(root, i, {2.2f * std::cos(a), 2.2f * std::sin(a), 0.0f});
    }
  });

  auto blink = std::make_shared<engine::AnimationClip>("warning_blink", 0.5f);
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
}

}  // namespace templates
