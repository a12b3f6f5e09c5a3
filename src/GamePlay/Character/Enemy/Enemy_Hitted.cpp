#include "GamePlay/Character/Enemy/Enemy_Hitted.h"

#include <engine/render/SpriteRenderer.h>

#include "GamePlay/Character/Base_TakeDamage.h"

void Enemy_Hitted::OnCreate() {
  if (auto* receiver = GetComponent<Base_TakeDamage>()) receiver->onHitted.Add([this] { OnHitted(); });
}

void Enemy_Hitted::OnHitted() {
  for (auto* e : elements) e->color = engine::Color{1, 0, 0, 1};
  CancelInvoke();
  Invoke("ResetLight", 0.1f, [this] { ResetLight(); });
}

void Enemy_Hitted::ResetLight() {
  for (auto* e : elements) e->color = engine::Color{1, 1, 1, 1};
}
