/*
 * Gathers colliders on the target layers around the pickup, then damages those whose position lies
 * in the camera's rectangle. Without a camera nobody is hurt, yet the shake, flash and sound still
 * play.
 */
#include "GamePlay/Items/ItemBomb.h"

#include <engine/physics/Collider2D.h>
#include <engine/physics/Physics2D.h>
#include <engine/render/Camera.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Camera/CameraManager.h"
#include "GamePlay/Camera/CameraVibrate.h"
#include "GamePlay/Camera/LightScreen.h"
#include "GamePlay/Character/Damager.h"
#include "GamePlay/Character/Enemy/StageRules.h"
#include "GamePlay/Character/IDamageable.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Others/AudioManager.h"

void ItemBomb::OnStart() { camView = CameraManager::GetCamera("main"); }

void ItemBomb::Use() {
  engine::Physics2D::OverlapCircleAll(engine::Vector2(transform()->position()), 40.0f, layerTarget, cols_);
  if (camView) {
    const engine::Vector3 c = camView->gameObject()->transform().position();
    // The orthographic size is half the view's height: 5 with an aspect of 1.5 reaches 5 up and
    // down and 7.5 to each side.
    const float h = camView->orthographicSize;
    const float w = h * camView->aspect();
    for (engine::Collider2D* col : cols_) {
      const engine::Vector3 p = col->gameObject()->transform().position();
      if (!(p.x > c.x - w && p.x < c.x + w && p.y > c.y - h && p.y < c.y + h)) continue;
      if (auto* receiver = col->gameObject()->GetComponent<IDamageable>()) {
        // Each receiver gets a fresh Damager, since it is passed by reference and one receiver's
        // changes would otherwise reach the next.
        Damager hit(StageRules::BombDamage(), this);
        receiver->TakeDamage(hit);
      }
    }
  }
  CameraVibrate::Vibrate(2.0f);
  LightScreen::Action(1.0f);
  AudioManager::PlaySoundStatic("explosive_3");
}
