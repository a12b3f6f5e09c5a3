#pragma once
// The stage's hit effects (the spark where a shot meets a target) as one
// particle system per kind instead of a pooled object each: a hit adds a
// particle at rest to its kind's emitter, which ages it out after the kind's
// life and draws all of them in one batch. Each kind holds at most `cap`
// sparks at once (more are dropped: nobody sees ninety thousand sparks), and
// one target shows at most one spark of a kind per `spacing` seconds, however
// many shots pass through it.
//
// A kind is a template registered with RegisterKind (its look: sprite, life,
// order); Play with any other template takes that template from the pool, as
// before. The host object is made in the active scene at the first hit.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <engine/math/Vector3.h>
#include <engine/scene/Singleton.h>
#include <engine/scene/Template.h>

namespace engine {
class ParticleEmitter;
}

class HitEffects : public engine::SceneSingleton<HitEffects> {
 public:
  struct Look {
    std::string sprite;
    float life = 0.2f;
    bool fade = false;  // its alpha falls to 0 over its life
    int sortingOrder = 20;
  };
  static constexpr int cap = 256;
  static constexpr float spacing = 0.1f;

  // Makes the template of that name a particle kind (idempotent; the last look is kept).
  static void RegisterKind(const std::string& templateName, Look look);
  static bool IsKind(std::string_view templateName);

  // The effect at `at`: a spark of its kind at `scale` times its sprite's size
  // (unless `target` showed one of the kind less than `spacing` ago, or the
  // kind is full), or the template taken from the pool, scaled, when it is no
  // kind. Null effect: nothing.
  static void Play(const engine::Template* effect, engine::Vector3 at, const engine::GameObject* target = nullptr,
                   float scale = 1.0f);

  // Sparks alive now, of every kind or of the kind of that template name.
  int alive() const;
  int alive(std::string_view templateName) const;
  // The emitter of a kind once it has shown a spark, else null.
  const engine::ParticleEmitter* emitter(std::string_view templateName) const;

 protected:
  void OnCreate() override;

 private:
  struct Kind {
    const engine::Template* source = nullptr;
    engine::ParticleEmitter* emitter = nullptr;  // null: not a kind, taken from the pool
    float life = 0.2f;
    float size = 0.5f;
  };
  struct Recent {  // the last spark a target showed of a kind
    const engine::GameObject* target = nullptr;
    const Kind* kind = nullptr;
    double until = 0.0;
  };
  Kind& KindOf(const engine::Template* source);
  bool Spaced(const engine::GameObject* target, const Kind& kind);

  std::vector<Kind> kinds_;  // a handful, scanned per hit
  std::array<Recent, 2048> recent_{};
};
