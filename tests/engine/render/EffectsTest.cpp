// Lines, trails and particles.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TrailRenderer.h"

using namespace engine;

namespace {

class EffectsTest : public testsupport::RenderFixture {
 public:
  void SetUp() override {
    RenderFixture::SetUp();
    // Seeding after the base setup gives each test the same random sequence, whichever tests ran
    // before it.
    Random::InitState(7);
  }
};

TEST_F(EffectsTest, LineDrawsThroughItsRuntimePointsInWorldOrLocalSpace) {
  GameObject* o = GameObject::Create("Line");
  // The object sits two units below its points, so reading the same points as world or as local
  // positions gives two different pictures.
  o->transform().position({0, -2, 0});
  auto* line = o->AddComponent<LineRenderer>();
  line->SetWidth(0.3f, 0.3f);
  line->SetColors(Color::green(), Color::green());
  line->SetPositions({{-4, 0, 0}, {0, 0, 0}, {0, 3, 0}});
  cam_->backgroundColor = Color::black();
  EXPECT_TRUE(testsupport::Near(PixelAtWorld({-2, 0}), 0, 255, 0)) << "on the first segment";
  // PixelAtWorld above rendered the picture; PixelAtTarget only reads it, so these two probes look
  // at the same scene without another render.
  EXPECT_TRUE(testsupport::Near(PixelAtTarget(cam_->WorldToTarget({0, 1.5f})), 0, 255, 0)) << "second segment";
  EXPECT_TRUE(testsupport::Near(PixelAtTarget(cam_->WorldToTarget({-2, 1})), 0, 0, 0)) << "off the line";
  // The change shows only in a new picture, which the next PixelAtWorld takes: the segment at y 0
  // moves to y -2 and leaves background behind.
  line->useWorldSpace = false;  // the same points now hang from the object at y -2
  EXPECT_TRUE(testsupport::Near(PixelAtWorld({-2, -2}), 0, 255, 0));
  EXPECT_TRUE(testsupport::Near(PixelAtTarget(cam_->WorldToTarget({-2, 0})), 0, 0, 0));
  line->positionCount(1);
  NullRenderDevice device(1280, 720);
  render_->DrawTo(device);
  EXPECT_EQ(render_->stats().items, 0) << "one point draws nothing";
  EXPECT_EQ(line->GetPosition(5), Vector3{}) << "out of range reads the origin";
}

TEST_F(EffectsTest, TrailRecordsMovesAndForgetsOldPoints) {
  GameObject* o = GameObject::Create("Mover");
  auto* trail = o->AddComponent<TrailRenderer>();
  trail->time = 0.5f;
  trail->minVertexDistance = 0.1f;
  // Frames last 0.1 s and the trail keeps 0.5 s, so after the fifth frame the first point is 0.4 s
  // old and all four recorded points are still there. The move to 0.05 is shorter than
  // minVertexDistance and adds nothing; the one to 0.2 is long enough.
  struct Step {
    float x;
    int expectedCount;
  } steps[] = {
      {0.0f, 1},   // the first point
      {0.05f, 1},  // too close to record
      {0.2f, 2},
      {0.4f, 3},
      {0.6f, 4},
  };
  for (const Step& s : steps) {
    o->transform().position({s.x, 0, 0});
    Frame(0.1);
    EXPECT_EQ(trail->positionCount(), s.expectedCount) << "at x " << s.x;
  }
  EXPECT_FLOAT_EQ(trail->GetPosition(1).x, 0.2f);
  Vector3 out[8];
  EXPECT_EQ(trail->GetPositions(out, 8), 4);
  // Standing still, points older than half a second go.
  Frames(3, 0.1);
  // No exact count here: three frames later the point at x 0 is 0.7 s old and gone, but the one at
  // 0.2 is 0.5 s old, right on the limit, where rounding decides.
  EXPECT_LT(trail->positionCount(), 4);
  Frames(5, 0.1);
  EXPECT_EQ(trail->positionCount(), 1) << "only the point where the object stands remains recorded";
  trail->Clear();
  // Read before another frame runs, because the next frame would record the object's place again.
  EXPECT_EQ(trail->positionCount(), 0);
  // Drawn as one item once it has two points.
  o->transform().position({2, 0, 0});
  Frame(0.1);
  o->transform().position({3, 0, 0});
  Frame(0.1);
  NullRenderDevice device(1280, 720);
  render_->DrawTo(device);
  EXPECT_EQ(render_->stats().items, 1);
}

TEST_F(EffectsTest, ParticlePoolNeverGrowsPastItsMax) {
  GameObject* o = GameObject::Create("Sparks");
  auto* ps = o->AddComponent<ParticleEmitter>(50);
  ps->rateOverTime = 10000.0f;
  ps->lifetimeMin = ps->lifetimeMax = 10.0f;
  ps->bursts = {{0.0f, 500}};
  // Taken before the first frame, so that growth at any later step, whether from the burst of 500
  // or from Emit(1000), shows in the comparison below.
  const std::size_t capacity = ps->poolCapacity();
  for (int i = 0; i < 20; ++i) {
    Frame();
    EXPECT_LE(ps->particleCount(), 50);
  }
  EXPECT_EQ(ps->particleCount(), 50);
  ps->Emit(1000);
  EXPECT_EQ(ps->particleCount(), 50);
  EXPECT_EQ(ps->poolCapacity(), capacity) << "no reallocation while playing";
  // Lowering the limit below the live count drops the surplus at once; no frame runs before the
  // check.
  ps->maxParticles(10);
  EXPECT_EQ(ps->particleCount(), 10);
}

TEST_F(EffectsTest, EmissionFollowsRateBurstsDurationAndLoop) {
  // Steps are 0.1 s, so a burst at 0.35 is still ahead after three steps (0.3) and passed after
  // four (0.4). With a duration of 0.5, eleven steps reach 1.1 s and see cycles begin at 0, 0.5
  // and 1.0: three bursts of 3 make 9. Without looping, a rate of 10 over 0.5 s gives 5, and the
  // emitter still counts as playing at 1.0 s while those particles live.
  struct Case {
    const char* what;
    float rate;
    std::vector<ParticleEmitter::Burst> bursts;
    bool loop;
    float duration;
    int frames;  // of 0.1 s
    int expected;
    bool playing;
  } cases[] = {
      {"rate only", 10, {}, true, 5, 10, 10, true},
      {"burst at start", 0, {{0, 7}}, true, 5, 1, 7, true},
      {"burst later", 0, {{0.35f, 4}}, true, 5, 3, 0, true},
      {"burst later, reached", 0, {{0.35f, 4}}, true, 5, 4, 4, true},
      {"bursts again each cycle", 0, {{0, 3}}, true, 0.5f, 11, 9, true},
      {"no loop: emission stops", 10, {}, false, 0.5f, 10, 5, true},
  };
  for (const Case& c : cases) {
    GameObject* o = GameObject::Create("PS");
    auto* ps = o->AddComponent<ParticleEmitter>();
    ps->playOnEnable = false;
    ps->rateOverTime = c.rate;
    ps->bursts = c.bursts;
    ps->loop = c.loop;
    ps->duration = c.duration;
    // Far longer than the 1.1 s of the longest case, so no particle dies and the live count equals
    // the number emitted.
    ps->lifetimeMin = ps->lifetimeMax = 100.0f;
    ps->Play();
    for (int i = 0; i < c.frames; ++i) ps->Simulate(0.1f);
    EXPECT_EQ(ps->particleCount(), c.expected) << c.what;
    EXPECT_EQ(ps->isPlaying(), c.playing) << c.what;
    GameObject::Destroy(o);
    Frame();
  }
}

TEST_F(EffectsTest, ParticlesAgeMoveScaleAndStop) {
  GameObject* o = GameObject::Create("PS");
  o->transform().position({1, 1, 0});
  o->transform().localScale({2, 2, 2});
  auto* ps = o->AddComponent<ParticleEmitter>();
  ps->playOnEnable = false;
  ps->rateOverTime = 0;
  // Equal minimum and maximum values take the chance out of each range, and a zero arc does so for
  // the direction, so exact results can be checked; direction 0 points along +x.
  ps->speedMin = ps->speedMax = 1.0f;
  ps->direction = 0.0f, ps->arc = 0.0f;
  ps->sizeMin = ps->sizeMax = 0.5f;
  ps->rotationMin = ps->rotationMax = 30.0f;
  ps->lifetimeMin = ps->lifetimeMax = 1.0f;
  ps->Emit(1);
  ASSERT_EQ(ps->particleCount(), 1);
  EXPECT_FLOAT_EQ(ps->particles()[0].size, 1.0f) << "scaled with the object";
  EXPECT_FLOAT_EQ(ps->particles()[0].rotation, 30.0f);
  ps->Simulate(0.5f);
  EXPECT_NEAR(ps->particles()[0].position.x, 2.0f, 1e-4f) << "speed 1 scaled by 2 for half a second";
  EXPECT_NEAR(ps->particles()[0].position.y, 1.0f, 1e-4f);
  // The age becomes 0.5 + 0.6 = 1.1 s against a lifetime of 1 s.
  ps->Simulate(0.6f);
  EXPECT_EQ(ps->particleCount(), 0) << "past its lifetime";
  ps->scaleWithObject = false;
  ps->Emit(3);
  EXPECT_FLOAT_EQ(ps->particles()[0].size, 0.5f);
  ps->Stop(true);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(EffectsTest, ParticleCollisionsCallBackThroughTheInjectedQuery) {
  GameObject* wall = GameObject::Create("Wall");
  GameObject* o = GameObject::Create("PS");
  auto* ps = o->AddComponent<ParticleEmitter>();
  ps->playOnEnable = false;
  ps->rateOverTime = 0;
  ps->direction = 0, ps->arc = 0;
  ps->speedMin = ps->speedMax = 10.0f;
  ps->lifetimeMin = ps->lifetimeMax = 5.0f;
  std::vector<LayerMask> masksAsked;
  // The query stands in for physics: a wall filling the half plane from x 3 on, which also notes
  // the mask it was asked with.
  ps->collisionQuery = [&](Vector2 p, float, LayerMask m) -> GameObject* {
    masksAsked.push_back(m);
    return p.x >= 3.0f ? wall : nullptr;
  };
  std::vector<std::pair<GameObject*, float>> hits;
  ps->onCollision = [&](GameObject* other, Vector2 p) { hits.emplace_back(other, p.x); };
  ps->Emit(2);
  ps->Simulate(0.1f);
  EXPECT_TRUE(masksAsked.empty()) << "no mask, no query";
  ps->collisionMask = LayerMask::Of(4);
  ps->Simulate(0.1f);  // x = 2
  EXPECT_TRUE(hits.empty());
  EXPECT_EQ(masksAsked.back(), LayerMask::Of(4));
  ps->Simulate(0.1f);  // x = 3: both hit and end
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].first, wall);
  EXPECT_NEAR(hits[0].second, 3.0f, 1e-4f);
  EXPECT_EQ(ps->particleCount(), 0);
  ps->killOnCollision = false;
  ps->Emit(1);
  // Without killOnCollision the particle is at 3.5 after this step and at 4.5 after the next,
  // inside the wall both times. Each step reports a hit, which takes the total from 2 to 4.
  ps->Simulate(0.35f);
  ps->Simulate(0.1f);
  EXPECT_EQ(hits.size(), 4u) << "a particle that lives on hits again";
  EXPECT_EQ(ps->particleCount(), 1);
}

TEST_F(EffectsTest, AParticleThatLivesOnReportsEachObjectOncePerEntryWhenAsked) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  GameObject* o = GameObject::Create("PS");
  auto* ps = o->AddComponent<ParticleEmitter>();
  ps->playOnEnable = false;
  ps->rateOverTime = 0;
  ps->direction = 0, ps->arc = 0;
  ps->speedMin = ps->speedMax = 10.0f;
  ps->lifetimeMin = ps->lifetimeMax = 5.0f;
  ps->killOnCollision = false;
  ps->collideOncePerEntry = true;
  ps->collisionMask = LayerMask::Of(4);
  // A over [2, 4), nothing over [4, 5), A again over [5, 6), then B right after it.
  ps->collisionQuery = [&](Vector2 p, float, LayerMask) -> GameObject* {
    // The gap from 4 to 5 ends the contact with A, so its second stretch counts as a new entry. B
    // follows A with no gap, which checks that a change of object is an entry too.
    if ((p.x >= 2.0f && p.x < 4.0f) || (p.x >= 5.0f && p.x < 6.0f)) return a;
    if (p.x >= 6.0f && p.x < 7.0f) return b;
    return nullptr;
  };
  std::vector<std::pair<GameObject*, float>> hits;
  ps->onCollision = [&](GameObject* other, Vector2 p) { hits.emplace_back(other, p.x); };
  ps->Emit(1);
  for (int i = 0; i < 70; ++i) ps->Simulate(0.01f);  // x = 0.1 .. 7.0
  ASSERT_EQ(hits.size(), 3u) << "A, A again after leaving it, then B";
  EXPECT_EQ(hits[0].first, a);
  // One step moves the particle 10 * 0.01 = 0.1 units, so an entry can be noticed up to one step
  // late; the extra 0.01 is for rounding.
  EXPECT_NEAR(hits[0].second, 2.0f, 0.11f);
  EXPECT_EQ(hits[1].first, a);
  EXPECT_NEAR(hits[1].second, 5.0f, 0.11f);
  EXPECT_EQ(hits[2].first, b);
  EXPECT_EQ(ps->particleCount(), 1) << "it lives on";
  // A new particle starts touching nothing, even in the pool slot of an old one.
  ps->Clear();
  ps->Emit(1);
  // B now answers everywhere and is also the last object the old particle reported. If that
  // contact carried over to the new particle, the fourth hit would not come.
  ps->collisionQuery = [&](Vector2, float, LayerMask) -> GameObject* { return b; };
  ps->Simulate(0.01f);
  EXPECT_EQ(hits.size(), 4u);
}

TEST_F(EffectsTest, ParticlesDrawAsOneItemOfTheAtlas) {
  GameObject* o = GameObject::Create("PS");
  auto* ps = o->AddComponent<ParticleEmitter>();
  ps->playOnEnable = false;
  ps->speedMin = ps->speedMax = 0.0f;
  ps->sizeMin = ps->sizeMax = 1.0f;
  ps->startColor = Color::yellow();
  ps->Emit(20);
  Sprite("Under", {3, 0}, Color::white());
  NullRenderDevice device(1280, 720);
  render_->DrawTo(device);
  EXPECT_EQ(device.drawCalls, 1);
  // Two triangles for each of the 20 particles and two for the sprite make 42, in a single call
  // because both draw from the atlas with the same blend.
  EXPECT_EQ(device.trianglesDrawn, 2 * 20 + 2);
  cam_->backgroundColor = Color::black();
  EXPECT_TRUE(testsupport::Near(PixelAtWorld({0, 0}), 255, 235, 4, 12));
}

}  // namespace
