/*
 * Moves a pooled drill by hand each frame and reflects it inside the camera's rectangle, while
 * trigger entries deal the damage. Fire sets the heading and starts the life timer, so timeLife
 * and damager have to be filled in before it is called. SetDirection keeps the travel vector and
 * the sprite's up axis in step, both at launch and after a bounce.
 */
#include "GamePlay/Character/Hero/Weapon/DrillShot/Drill.h"

#include <engine/core/Time.h>
#include <engine/physics/Collider2D.h>
#include <engine/render/Camera.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Camera/CameraManager.h"
#include "GamePlay/Character/IDamageable.h"

void Drill::OnEnable() { camView = CameraManager::GetCamera("main"); }

void Drill::Fire(engine::Vector2 dir) {
  SetDirection(dir);
  // The object is reused, so a timer left from an earlier flight must not end this one early.
  CancelInvoke("DestroyDrill");
  Invoke("DestroyDrill", timeLife, [this] { DestroyDrill(); });
}

void Drill::SetDirection(engine::Vector2 dir) {
  direction = {dir.x, dir.y, 0.0f};
  // A near-zero vector cannot be normalized, so the old rotation stays. The stored direction keeps
  // its length, which scales the speed.
  if (dir.sqrMagnitude() > 1e-12f) transform()->up(engine::Vector3(dir.normalized()));
}

void Drill::DestroyDrill() { gameObject()->SetActive(false); }

void Drill::OnUpdate() {
  engine::Vector3 p = transform()->position() + direction * (speed * engine::Time::deltaTime());
  if (camView) {
    const engine::Vector3 c = camView->transform()->position();
    const float h = camView->orthographicSize;
    const int ph = camView->pixelHeight();
    // Half the view's width: a half height of 5 at 1920 by 1080 gives about 8.9.
    const float w = ph > 0 ? h * static_cast<float>(camView->pixelWidth()) / static_cast<float>(ph) : h;
    engine::Vector2 d{direction.x, direction.y};
    bool turned = false;
    // Putting the drill back on the edge stops the overshoot from carrying over. The two axes are
    // tested separately, so a corner hit flips both.
    if (p.x > c.x + w) {
      p.x = c.x + w;
      d.x = -d.x;
      turned = true;
    } else if (p.x < c.x - w) {
      p.x = c.x - w;
      d.x = -d.x;
      turned = true;
    }
    if (p.y > c.y + h) {
      p.y = c.y + h;
      d.y = -d.y;
      turned = true;
    } else if (p.y < c.y - h) {
      p.y = c.y - h;
      d.y = -d.y;
      turned = true;
    }
    if (turned) SetDirection(d);
  }
  transform()->position(p);
}

void Drill::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject* o = other.gameObject();
  if (!layerTarget.Contains(o->layer())) return;
  if (auto* target = o->GetComponent<IDamageable>()) target->TakeDamage(damager);
}
