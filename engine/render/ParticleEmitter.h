#pragma once
// A small particle system.
//
// While playing it emits `rateOverTime` particles per second plus its bursts
// (at a time into the cycle); a cycle lasts `duration` seconds and repeats
// when `loop`, otherwise emission stops at its end and the system stays
// "playing" until the last particle dies. Particles start with a random
// lifetime, speed, size and rotation from their ranges, in a direction within
// `arc` degrees around `direction` (0 along +x, counter-clockwise), from a
// circle of `shapeRadius`; their size and colour follow the over-life factors.
// Times are game time (scaled) unless useUnscaledTime.
//
// Pool: room for maxParticles is allocated when the limit is set, never while
// playing; emission beyond it is dropped.
//
// As a system of many short effects (hit sparks: one emitter per kind,
// playOnEnable false): EmitAt places one particle at rest at a world point
// with its own size and lifetime and draws nothing from the random source, so
// effects leave a seeded run's outcome alone; all of a kind draw as one batch.
//
// scaleWithObject: the object's world scale (x) multiplies start speed, size
// and the shape's radius. worldSpace: particles stay where they were emitted;
// otherwise they move with the object.
//
// Collision: with a collisionQuery (std::function: which object a circle at a
// point with a radius hits on a layer mask, or null) and a non-empty
// collisionMask, each live particle is tested every step; a hit calls
// onCollision(other, point) and, with killOnCollision, ends the particle. The
// query is injected so that this module needs nothing of the physics module.
// A particle that lives on reports the object again at every step it stays
// in it, unless collideOncePerEntry: then once per entry (it must leave the
// object, or meet another one, to report it again).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layers.h"

namespace engine {

class GameObject;

class ParticleEmitter : public Renderer {
 public:
  struct Burst {
    float time = 0.0f;
    int count = 1;
  };
  struct Particle {
    Vector2 position;  // world, or local to the object when !worldSpace
    Vector2 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    float rotation = 0.0f;  // degrees
    Color color;
    const GameObject* touching = nullptr;  // what it met at its last step (compared only, never used)
  };
  using CollisionQuery = std::function<GameObject*(Vector2 point, float radius, LayerMask mask)>;
  using CollisionHandler = std::function<void(GameObject* other, Vector2 point)>;

  ParticleEmitter();
  explicit ParticleEmitter(int maxParticleCount);

  float duration = 1.0f;
  bool loop = true;
  bool playOnEnable = true;
  float rateOverTime = 10.0f;
  std::vector<Burst> bursts;
  float lifetimeMin = 1.0f, lifetimeMax = 1.0f;
  float speedMin = 1.0f, speedMax = 1.0f;
  float sizeMin = 0.2f, sizeMax = 0.2f;
  float rotationMin = 0.0f, rotationMax = 0.0f;  // start rotation, degrees
  float angularVelocity = 0.0f;                  // degrees per second
  Color startColor = Color::white();
  Color colorOverLifeStart = Color::white();  // multiplies startColor at birth ...
  Color colorOverLifeEnd = Color::white();    // ... and at death
  float sizeOverLifeStart = 1.0f;
  float sizeOverLifeEnd = 1.0f;
  float direction = 90.0f;  // degrees
  float arc = 360.0f;       // degrees
  float shapeRadius = 0.0f;
  float gravity = 0.0f;  // world units per second squared, downwards
  bool worldSpace = true;
  bool scaleWithObject = true;
  bool useUnscaledTime = false;

  LayerMask collisionMask;
  CollisionQuery collisionQuery;
  CollisionHandler onCollision;
  bool killOnCollision = true;
  bool collideOncePerEntry = false;

  void SetSprite(std::string_view name);
  const Sprite* sprite() const { return sprite_; }

  int maxParticles() const { return maxParticles_; }
  // Sets the limit and allocates the pool (live particles beyond it are dropped).
  void maxParticles(int count);
  int particleCount() const { return static_cast<int>(count_); }
  const Particle* particles() const { return pool_.data(); }
  std::size_t poolCapacity() const { return pool_.capacity(); }

  // Starts a cycle from the beginning (keeps live particles).
  void Play();
  // Stops emitting; live particles run out unless `clear`.
  void Stop(bool clear = false);
  void Clear() { count_ = 0; }
  // Emits `count` particles now.
  void Emit(int count);
  // One particle at rest at `point` (world; local to the object when !worldSpace)
  // with startColor, no turn, and the given size and lifetime; false when the pool is full.
  bool EmitAt(Vector2 point, float size, float lifetime);
  bool isPlaying() const { return emitting_ || count_ > 0; }
  bool isEmitting() const { return emitting_; }
  float time() const { return time_; }

  // Advances the system by dt seconds (the late step calls it with the frame time).
  void Simulate(float dt);

  void Submit(DrawList& list, const Camera* camera) override;

 protected:
  void OnEnable() override;
  void OnLateUpdate() override;

 private:
  void EmitBurstsBetween(float from, float to);
  float ObjectScale() const;

  std::vector<Particle> pool_;
  std::size_t count_ = 0;
  int maxParticles_ = 0;
  bool emitting_ = false;
  float time_ = 0.0f;
  float emitDebt_ = 0.0f;
  const Sprite* sprite_ = nullptr;
};

}  // namespace engine
