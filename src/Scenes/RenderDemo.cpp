/*
 * Builds a demo scene in code: a camera, a few sprites, a waving line, a comet with a trail, a
 * particle fountain and two texts. RegisterRenderDemo hands Build to the engine under the scene's
 * name, and the objects are made when the engine runs it. Three small components then supply the
 * motion by reading the engine's clock in OnUpdate and writing to their own object's transform or
 * line. They share no state, so each object can be changed or removed alone.
 */
#include "Scenes/RenderDemo.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TrailRenderer.h"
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
  // Scaling by the frame time keeps the speed the same at every frame rate: 45 degrees per second
  // over a 0.02 s frame turns 0.9 degrees. A negative speed turns the other way.
  void OnUpdate() override { transform()->RotateZ(speed_ * Time::deltaTime()); }

 private:
  float speed_;
};

// Moves its object round a circle.
class Orbit : public Component {
 public:
  Orbit(Vector2 centre, float radius, float speed) : centre_(centre), radius_(radius), speed_(speed) {}

 protected:
  void OnUpdate() override {
    // The angle, in radians, comes from the total time and not from a sum of steps, so no error
    // builds up. At a speed of 2.5 one round takes 2π / 2.5, about 2.5 seconds.
    const float a = Time::time() * speed_;
    // This replaces the whole position, z included, so the place the object was created at is lost
    // on the first update.
    transform()->position({centre_.x + radius_ * std::cos(a), centre_.y + radius_ * std::sin(a), 0});
  }

 private:
  Vector2 centre_;
  float radius_, speed_;
};

// Sets its line's points each frame: a travelling sine wave.
class Wave : public Component {
 protected:
  void OnStart() override { line_ = GetComponent<LineRenderer>(); }
  void OnUpdate() override {
    // The line is looked up once in OnStart; an object without a LineRenderer simply does nothing.
    if (!line_) return;
    for (int i = 0; i < kPoints; ++i) {
      // Dividing by kPoints - 1 puts a point on both ends: i = 0 gives -7 and i = 47 gives 7.
      const float x = -7.0f + 14.0f * static_cast<float>(i) / (kPoints - 1);
      // Adding time to the phase moves the wave to the left, and y stays between -1.6 and -0.8.
      points_[i] = {x, -1.2f + 0.4f * std::sin(x * 1.3f + Time::time() * 3.0f), 0};
    }
    line_->SetPositions(points_, kPoints);
  }

 private:
  static constexpr int kPoints = 48;
  Vector3 points_[kPoints];
  LineRenderer* line_ = nullptr;
};

// Returns the object so that a caller can add components or change the transform in the same
// statement.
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

  // Order -1 puts the panel below the title, which is placed at the same point with order 5.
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

  GameObject* wave = GameObject::Create("Wave");
  auto* line = wave->AddComponent<LineRenderer>();
  line->SetWidth(0.12f, 0.12f);
  line->SetColors(Color::FromBytes(120, 220, 255), Color::FromBytes(255, 120, 220));
  wave->AddComponent<Wave>();

  // The start position hardly matters, since Orbit moves the comet onto its circle round (-4.5,
  // -3.2). Order 2 keeps the head above its trail, which has order 1.
  GameObject* comet = MakeSprite("Comet", "circle", {-4, -3.2f, 0}, Color::FromBytes(255, 180, 90), 2);
  comet->transform().localScale({0.35f, 0.35f, 1});
  comet->AddComponent<Orbit>(Vector2{-4.5f, -3.2f}, 1.0f, 2.5f);
  auto* trail = comet->AddComponent<TrailRenderer>();
  trail->time = 0.8f;
  trail->startWidth = 0.3f;
  trail->startColor = Color::FromBytes(255, 180, 90);
  // Alpha 0 at the end lets the tail fade out instead of stopping at a hard edge.
  trail->endColor = Color(1.0f, 0.4f, 0.2f, 0.0f);
  trail->sortingOrder = 1;

  GameObject* fountain = GameObject::Create("Fountain");
  fountain->transform().position({4.5f, -4.2f, 0});
  auto* ps = fountain->AddComponent<ParticleEmitter>(400);
  ps->rateOverTime = 60.0f;
  ps->bursts = {{0.0f, 40}};
  ps->duration = 2.0f;
  ps->direction = 90.0f;
  ps->arc = 50.0f;
  ps->speedMin = 2.5f, ps->speedMax = 4.5f;
  ps->gravity = 4.0f;
  ps->lifetimeMin = 0.8f, ps->lifetimeMax = 1.4f;
  ps->sizeMin = 0.12f, ps->sizeMax = 0.3f;
  ps->colorOverLifeStart = Color::FromBytes(255, 240, 140);
  // The alpha falls to 0 over a particle's life, so it has faded out by the time it is removed.
  ps->colorOverLifeEnd = Color(1.0f, 0.3f, 0.1f, 0.0f);
  ps->blendMode = BlendMode::Additive;
  // Let a frame or two of particles exist before the first picture.
  ps->Simulate(0.5f);

  GameObject* title = GameObject::Create("Title");
  title->transform().position({0, 3.6f, 0});
  auto* text = title->AddComponent<TextRenderer>("Render demo");
  text->fontSize = 0.6f;
  text->face = FontFace::Bold;
  text->sortingOrder = 5;
  GameObject* hud = GameObject::Create("Hud");
  hud->transform().position({16, 16, 0});
  auto* hint = hud->AddComponent<TextRenderer>("sprites, line, trail, particles, text  |  F11 full screen", true);
  hint->fontSize = 20.0f;
  hint->anchor = {0, 0};
  hint->color = Color(1, 1, 1, 0.7f);
}

}  // namespace

void RegisterRenderDemo() { Engine::RegisterScene(kRenderDemo, Build); }

}  // namespace scenes
