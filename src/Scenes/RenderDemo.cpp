#include "Scenes/RenderDemo.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

using namespace engine;

namespace scenes {
namespace {

// Turns its object about z.
class Spin : public Component {
 public:
  explicit Spin(float degreesPerSecond) : speed_(degreesPerSecond) {}

 protected:
  void OnUpdate() override { transform()->RotateZ(speed_ * Time::deltaTime()); }

 private:
  float speed_;
};

GameObject* MakeSprite(const char* name, const char* sprite, Vector3 pos, Color color, int order = 0) {
  GameObject* o = GameObject::Create(name);
  o->transform().position(pos);
  auto* r = o->AddComponent<SpriteRenderer>(sprite);
  r->color = color;
  r->sortingOrder = order;
  return o;
}

void Build(Scene&) {
  GameObject* camObj = GameObject::Create("Main Camera");
  camObj->transform().position({0, 0, -10});
  auto* cam = camObj->AddComponent<Camera>("main");
  cam->orthographicSize = 5.0f;
  cam->backgroundColor = Color::FromBytes(24, 30, 48);

  MakeSprite("Panel", "rounded_panel", {0, 3.6f, 0}, Color::FromBytes(70, 90, 140), -1)
      ->transform().localScale({4.0f, 1.2f, 1.0f});
  MakeSprite("Circle", "circle", {-6, 1.5f, 0}, Color::FromBytes(230, 70, 60));
  MakeSprite("Square", "square", {-3.5f, 1.5f, 0}, Color::FromBytes(80, 200, 120))->AddComponent<Spin>(45.0f);
  MakeSprite("Ring", "ring", {-1, 1.5f, 0}, Color::FromBytes(90, 170, 250));
  MakeSprite("Star", "star", {1.5f, 1.5f, 0}, Color::FromBytes(250, 210, 70))->AddComponent<Spin>(-30.0f);
  GameObject* arrow = MakeSprite("Arrow", "arrow", {4, 1.5f, 0}, Color::white());
  arrow->transform().localEulerAngles({0, 0, -90});
  // The grey copy through the per-instance material, and a missing name's placeholder.
  auto* grey = MakeSprite("Grey Star", "star", {6.2f, 1.5f, 0}, Color::FromBytes(250, 210, 70))->GetComponent<SpriteRenderer>();
  grey->material.SetFloat(MaterialValues::kEffectAmount, 1.0f);
  MakeSprite("Missing", "no_such_sprite", {7.6f, -3.9f, 0}, Color::white());
}

}  // namespace

void RegisterRenderDemo() { Engine::RegisterScene(kRenderDemo, Build); }

}  // namespace scenes
