/*
 * Base fixture, object builders and a recording listener for tests that drive the 2D physics
 * through whole engine frames. SetUp adds the physics system to the engine; a test then places
 * colliders, calls Step and reads the outcome from world() or from a string log. ContactLog
 * instances may share one log, so the order of its entries is the order of the calls across
 * objects.
 */
#pragma once
// Helpers of the physics tests: an engine with the physics system, objects
// with one collider each, and one fixed step per frame of 0.02 s.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/ICollisionListener.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace physicstest {

using namespace engine;

class PhysicsFixture : public testsupport::EngineFixture {
 public:
  void SetUp() override {
    EngineFixture::SetUp();
    eng().AddSystem<PhysicsSystem2D>();
  }
  PhysicsWorld2D& world() { return eng().ActiveScene()->Extension<PhysicsWorld2D>(); }
  // One frame of exactly one fixed step.
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) Frame(0.02);
  }

  static GameObject* Make(const std::string& name, Vector2 at, int layer = 0, Transform* parent = nullptr) {
    GameObject* o = GameObject::Create(name, parent);
    o->layer(layer);
    o->transform().position(Vector3(at.x, at.y, 0.0f));
    return o;
  }
  static CircleCollider2D* Circle(const std::string& name, Vector2 at, float r, int layer = 0, bool trigger = false) {
    GameObject* o = Make(name, at, layer);
    auto* c = o->AddComponent<CircleCollider2D>(r);
    c->isTrigger(trigger);
    return c;
  }
  static BoxCollider2D* Box(const std::string& name, Vector2 at, Vector2 size, int layer = 0, bool trigger = false) {
    GameObject* o = Make(name, at, layer);
    auto* c = o->AddComponent<BoxCollider2D>(size);
    c->isTrigger(trigger);
    return c;
  }
  // Keeps the input order, so comparing the names also checks the order of a query's results.
  static std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
    std::vector<std::string> out;
    for (Collider2D* c : cs) out.push_back(c->gameObject()->name());
    return out;
  }
};

// Records every trigger and collision call as "<own name>.<enter|stay|exit>:<other name>".
class ContactLog : public Component, public ITriggerListener, public ICollisionListener {
 public:
  // The log is borrowed and must outlive the component, because exits are also written when an
  // object is deactivated or destroyed.
  explicit ContactLog(std::vector<std::string>* log) : log_(log) {}
  std::function<void(Collider2D&)> onEnter;
  void OnTriggerEnter2D(Collider2D& other) override {
    Add("enter", other);
    // Runs after the entry is recorded, so exits caused by the handler follow their enter in the
    // log. Calling an empty std::function would throw.
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay2D(Collider2D& other) override { Add("stay", other); }
  void OnTriggerExit2D(Collider2D& other) override { Add("exit", other); }
  // The collision words carry a c prefix: center is c plus enter.
  void OnCollisionEnter2D(Collider2D& other) override { Add("center", other); }
  void OnCollisionStay2D(Collider2D& other) override { Add("cstay", other); }
  void OnCollisionExit2D(Collider2D& other) override { Add("cexit", other); }

 private:
  // The first name is the listener's object, the second the other collider's. A listener on a body
  // hears its child's contacts under the body's name, as in hero.enter:m.
  void Add(const char* what, Collider2D& other) {
    log_->push_back(gameObject()->name() + "." + what + ":" + other.gameObject()->name());
  }
  std::vector<std::string>* log_;
};

}  // namespace physicstest
