// Our physics world against a b2World doing the same work, per fixed step:
// 5,000 trigger circles (radius 0.4-0.6, 1-4 units/s, bouncing in a square),
// then 5,000 circle-overlap queries (radius 0.5-3) with a six-layer mask and
// 256 rays of length 8 with the same mask.
//
//  - ours: circles moved by a "script" setting their transforms, world.Step(),
//    OverlapCircleAll and Raycast (queriesStartInColliders off: a Box2D ray
//    ignores a shape that contains its origin). The bench layers do not meet in the
//    collision matrix, as kinematic bodies do not meet in a b2World, so both
//    do the same work (a third line shows ours with every layer meeting, i.e.
//    with the trigger pairs a b2World would not find between kinematic bodies).
//  - Box2D: kinematic bodies with one circle sensor each, moved by velocity,
//    b2World::Step, QueryAABB + category filter + b2TestOverlap, RayCast with
//    a filtering closest-hit callback.
// The hit sets of the two are compared at every step of the checked run (a
// difference is accepted only on a rim, within 1e-4), and ours counts heap
// allocations per warm step (the goal is none). The last lines print the
// per-step cost of each and their ratio.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <random>
#include <unordered_map>
#include <vector>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/scene/Engine.h"

#include "bench/support/AllocationCounter.h"

namespace {
using namespace engine;

constexpr int kCircles = 5000;
constexpr int kQueries = 5000;
constexpr int kRays = 256;
constexpr float kRayLength = 8.0f;
constexpr float kSide = 120.0f;  // the square the circles move in
constexpr int kLayers = 12;
constexpr float kDt = 0.02f;
const LayerMask kMask(0b010101010101u);  // six of the twelve layers

struct Query {
  float x, y, r;
};
struct Ray {
  float x, y, dx, dy;
};

// The same circles, queries and rays for both worlds.
struct Scenario {
  std::vector<float> x, y, vx, vy, r;
  std::vector<int> layer;
  std::vector<std::vector<Query>> queries;  // per step
  std::vector<std::vector<Ray>> rays;
  explicit Scenario(int steps) {
    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    for (int i = 0; i < kCircles; ++i) {
      x.push_back(u(rng) * kSide);
      y.push_back(u(rng) * kSide);
      const float a = u(rng) * 6.2831853f, s = 1.0f + 3.0f * u(rng);
      vx.push_back(std::cos(a) * s);
      vy.push_back(std::sin(a) * s);
      r.push_back(0.4f + 0.2f * u(rng));
      layer.push_back(i % kLayers);
    }
    for (int s = 0; s < steps; ++s) {
      std::vector<Query> qs;
      for (int q = 0; q < kQueries; ++q) qs.push_back({u(rng) * kSide, u(rng) * kSide, 0.5f + 2.5f * u(rng)});
      queries.push_back(std::move(qs));
      std::vector<Ray> rs;
      for (int k = 0; k < kRays; ++k) {
        const float a = u(rng) * 6.2831853f;
        rs.push_back({u(rng) * kSide, u(rng) * kSide, std::cos(a), std::sin(a)});
      }
      rays.push_back(std::move(rs));
    }
  }
};

// Bounces a circle's velocity off the square's sides; true when it changed.
bool Bounce(float px, float py, float& vx, float& vy) {
  bool changed = false;
  if ((px < 0.0f && vx < 0.0f) || (px > kSide && vx > 0.0f)) {
    vx = -vx;
    changed = true;
  }
  if ((py < 0.0f && vy < 0.0f) || (py > kSide && vy > 0.0f)) {
    vy = -vy;
    changed = true;
  }
  return changed;
}

struct StepResult {
  std::vector<std::vector<int>> overlaps;  // per query: circle indices, sorted
  std::vector<int> rayHit;                 // per ray: circle index or -1
  std::vector<float> rayDistance;
};

// ---------------------------------------------------------------- ours

struct Ours {
  Engine engine;
  PhysicsWorld2D* world = nullptr;
  std::vector<Transform*> transforms;
  std::vector<float> x, y, vx, vy;
  std::vector<Collider2D*> hits;
  const Scenario& sc;
  int step = 0;
  explicit Ours(const Scenario& s, bool layersMeet) : sc(s) {
    engine.AddSystem<PhysicsSystem2D>();
    world = &engine.ActiveScene()->Extension<PhysicsWorld2D>();
    if (!layersMeet)
      for (int l = 0; l < 32; ++l) world->SetLayerCollisionMask(l, LayerMask(0));
    // Box2D's ray casts ignore shapes that contain the ray's origin.
    world->queriesStartInColliders = false;
    x = s.x;
    y = s.y;
    vx = s.vx;
    vy = s.vy;
    for (int i = 0; i < kCircles; ++i) {
      GameObject* o = GameObject::Create("c");
      o->layer(s.layer[static_cast<std::size_t>(i)]);
      o->transform().position(Vector3(x[static_cast<std::size_t>(i)], y[static_cast<std::size_t>(i)], 0.0f));
      auto* c = o->AddComponent<CircleCollider2D>(s.r[static_cast<std::size_t>(i)]);
      c->isTrigger(true);
      transforms.push_back(&o->transform());
      index[c] = i;
    }
    hits.reserve(256);
  }
  std::unordered_map<const Collider2D*, int> index;
  int IndexOf(const Collider2D* c) const { return index.at(c); }
  void Move() {
    for (std::size_t i = 0; i < transforms.size(); ++i) {
      Bounce(x[i], y[i], vx[i], vy[i]);
      x[i] += vx[i] * kDt;
      y[i] += vy[i] * kDt;
      transforms[i]->position(Vector3(x[i], y[i], 0.0f));
    }
  }
  // One step's work; with `out` the hits are recorded (not timed).
  void Step(StepResult* out) {
    const auto& qs = sc.queries[static_cast<std::size_t>(step) % sc.queries.size()];
    const auto& rs = sc.rays[static_cast<std::size_t>(step) % sc.rays.size()];
    ++step;
    Move();
    world->Step(kDt);
    long long sum = 0;
    for (const Query& q : qs) {
      sum += world->OverlapCircleAll({q.x, q.y}, q.r, kMask, hits);
      if (out) {
        std::vector<int> ids;
        for (Collider2D* c : hits) ids.push_back(IndexOf(c));
        std::sort(ids.begin(), ids.end());
        out->overlaps.push_back(std::move(ids));
      }
    }
    for (const Ray& r : rs) {
      const RaycastHit2D h = world->Raycast({r.x, r.y}, {r.dx, r.dy}, kRayLength, kMask);
      if (out) {
        out->rayHit.push_back(h ? IndexOf(h.collider) : -1);
        out->rayDistance.push_back(h.distance);
      }
    }
    benchmark::DoNotOptimize(sum);
  }
};

// ---------------------------------------------------------------- Box2D

struct Box2D {
  b2World world{b2Vec2(0.0f, 0.0f)};
  std::vector<b2Body*> bodies;
  std::vector<float> vx, vy;
  const Scenario& sc;
  int step = 0;
  std::vector<int> found;

  struct OverlapCallback : b2QueryCallback {
    b2CircleShape shape;
    b2Transform identity{b2Vec2(0, 0), b2Rot(0)};
    std::uint16_t mask = 0;
    std::vector<int>* out = nullptr;
    bool ReportFixture(b2Fixture* f) override {
      if ((f->GetFilterData().categoryBits & mask) == 0) return true;
      if (b2TestOverlap(&shape, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform()))
        out->push_back(static_cast<int>(f->GetBody()->GetUserData().pointer));
      return true;
    }
  };
  struct RayCallback : b2RayCastCallback {
    std::uint16_t mask = 0;
    int hit = -1;
    float fraction = 1.0f;
    float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fr) override {
      if ((f->GetFilterData().categoryBits & mask) == 0) return -1.0f;  // filtered: go on as if not there
      hit = static_cast<int>(f->GetBody()->GetUserData().pointer);
      fraction = fr;
      return fr;  // clip: only closer hits from here on
    }
  };

  explicit Box2D(const Scenario& s) : sc(s) {
    vx = s.vx;
    vy = s.vy;
    for (int i = 0; i < kCircles; ++i) {
      const auto k = static_cast<std::size_t>(i);
      b2BodyDef def;
      def.type = b2_kinematicBody;
      def.position.Set(s.x[k], s.y[k]);
      def.linearVelocity.Set(vx[k], vy[k]);
      def.userData.pointer = static_cast<uintptr_t>(i);
      b2Body* b = world.CreateBody(&def);
      b2CircleShape shape;
      shape.m_radius = s.r[k];
      b2FixtureDef fd;
      fd.shape = &shape;
      fd.isSensor = true;
      fd.filter.categoryBits = static_cast<std::uint16_t>(1u << static_cast<unsigned>(s.layer[k]));
      fd.filter.maskBits = 0xFFFF;
      b->CreateFixture(&fd);
      bodies.push_back(b);
    }
    found.reserve(256);
  }
  void Step(StepResult* out) {
    const auto& qs = sc.queries[static_cast<std::size_t>(step) % sc.queries.size()];
    const auto& rs = sc.rays[static_cast<std::size_t>(step) % sc.rays.size()];
    ++step;
    // The same bounce rule, from the positions before this step's move.
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      const b2Vec2 p = bodies[i]->GetPosition();
      if (Bounce(p.x, p.y, vx[i], vy[i])) bodies[i]->SetLinearVelocity(b2Vec2(vx[i], vy[i]));
    }
    world.Step(kDt, 1, 1);
    OverlapCallback oc;
    oc.mask = static_cast<std::uint16_t>(kMask.value);
    oc.out = &found;
    long long sum = 0;
    for (const Query& q : qs) {
      found.clear();
      oc.shape.m_p.Set(q.x, q.y);
      oc.shape.m_radius = q.r;
      b2AABB box;
      box.lowerBound.Set(q.x - q.r, q.y - q.r);
      box.upperBound.Set(q.x + q.r, q.y + q.r);
      world.QueryAABB(&oc, box);
      sum += static_cast<long long>(found.size());
      if (out) {
        std::vector<int> ids = found;
        std::sort(ids.begin(), ids.end());
        out->overlaps.push_back(std::move(ids));
      }
    }
    for (const Ray& r : rs) {
      RayCallback rc;
      rc.mask = static_cast<std::uint16_t>(kMask.value);
      const b2Vec2 p1(r.x, r.y), p2(r.x + r.dx * kRayLength, r.y + r.dy * kRayLength);
      world.RayCast(&rc, p1, p2);
      if (out) {
        out->rayHit.push_back(rc.hit);
        out->rayDistance.push_back(rc.hit >= 0 ? rc.fraction * kRayLength : 0.0f);
      }
    }
    benchmark::DoNotOptimize(sum);
  }
};

// ---------------------------------------------------------------- check

// Distance from a query circle's rim to a circle's rim (0 = touching).
float RimGap(const Scenario& sc, const std::vector<float>& x, const std::vector<float>& y, const Query& q, int i) {
  const auto k = static_cast<std::size_t>(i);
  return std::fabs(std::hypot(x[k] - q.x, y[k] - q.y) - (q.r + sc.r[k]));
}

// Runs both for `steps` steps and compares every hit set. Returns the number of
// differences that are not on a rim (0 expected).
int CheckSameHits(const Scenario& sc, int steps, long long& rimCases) {
  Ours ours(sc, false);
  Box2D box(sc);
  int bad = 0;
  for (int s = 0; s < steps; ++s) {
    StepResult a, b;
    ours.Step(&a);
    box.Step(&b);
    const auto& qs = sc.queries[static_cast<std::size_t>(s) % sc.queries.size()];
    for (std::size_t q = 0; q < a.overlaps.size(); ++q) {
      if (a.overlaps[q] == b.overlaps[q]) continue;
      std::vector<int> diff;
      std::set_symmetric_difference(a.overlaps[q].begin(), a.overlaps[q].end(), b.overlaps[q].begin(), b.overlaps[q].end(),
                                    std::back_inserter(diff));
      for (int i : diff) {
        if (RimGap(sc, ours.x, ours.y, qs[q], i) < 1e-4f) {
          ++rimCases;
        } else {
          if (bad < 5) {
            const bool inOurs = std::binary_search(a.overlaps[q].begin(), a.overlaps[q].end(), i);
            const b2Vec2 bp = box.bodies[static_cast<std::size_t>(i)]->GetPosition();
            std::printf("step %d query %zu circle %d only in %s: gap %f, ours at (%f, %f), box2d at (%f, %f)\n", s, q, i,
                        inOurs ? "ours" : "b2World", RimGap(sc, ours.x, ours.y, qs[q], i), ours.x[static_cast<std::size_t>(i)],
                        ours.y[static_cast<std::size_t>(i)], bp.x, bp.y);
          }
          ++bad;
        }
      }
    }
    for (std::size_t k = 0; k < a.rayHit.size(); ++k) {
      if (a.rayHit[k] == b.rayHit[k]) continue;
      if (a.rayHit[k] >= 0 && b.rayHit[k] >= 0 && std::fabs(a.rayDistance[k] - b.rayDistance[k]) < 1e-4f)
        ++rimCases;  // two circles hit at the same distance
      else {
        if (bad < 5) std::printf("step %d ray %zu: ours %d at %f, b2World %d at %f\n", s, k, a.rayHit[k], a.rayDistance[k], b.rayHit[k], b.rayDistance[k]);
        ++bad;
      }
    }
  }
  return bad;
}

template <typename W>
double MeasureMicrosPerStep(W& w, int steps) {
  for (int i = 0; i < 10; ++i) w.Step(nullptr);  // warm
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < steps; ++i) w.Step(nullptr);
  const auto t1 = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::micro>(t1 - t0).count() / steps;
}

const Scenario& TheScenario() {
  static const Scenario s(64);
  return s;
}

void BM_OurWorld(benchmark::State& state) {
  Ours w(TheScenario(), false);
  for (auto _ : state) w.Step(nullptr);
}
void BM_Box2DWorld(benchmark::State& state) {
  Box2D w(TheScenario());
  for (auto _ : state) w.Step(nullptr);
}
void BM_OurWorldWithTriggerPairs(benchmark::State& state) {
  Ours w(TheScenario(), true);
  for (auto _ : state) w.Step(nullptr);
}

}  // namespace

BENCHMARK(BM_OurWorld)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Box2DWorld)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OurWorldWithTriggerPairs)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  const Scenario& sc = TheScenario();
  long long rim = 0;
  const int bad = CheckSameHits(sc, 64, rim);
  std::printf("hit sets over 64 steps: %s (%d differences, %lld rim cases within 1e-4)\n", bad == 0 ? "same" : "DIFFERENT", bad, rim);

  long long allocsPerStep = 0;
  double ours = 0, box = 0, oursPairs = 0;
  {
    Ours w(sc, false);
    for (int i = 0; i < 20; ++i) w.Step(nullptr);
    const long long before = benchalloc::count.load();
    for (int i = 0; i < 50; ++i) w.Step(nullptr);
    allocsPerStep = (benchalloc::count.load() - before) / 50;
    ours = MeasureMicrosPerStep(w, 100);
  }
  {
    Box2D w(sc);
    box = MeasureMicrosPerStep(w, 100);
  }
  {
    Ours w(sc, true);
    oursPairs = MeasureMicrosPerStep(w, 100);
  }
  std::printf("heap allocations per warm step (ours): %lld\n", allocsPerStep);
  std::printf("per step: ours %.0f us, b2World %.0f us, ours with trigger pairs %.0f us\n", ours, box, oursPairs);
  std::printf("ratio b2World / ours: %.2fx (goal >= 3)\n", box / ours);
  return bad == 0 ? 0 : 1;
}
