#pragma once
// The 2D physics world of one scene: scene.Extension<PhysicsWorld2D>(). It
// holds the scene's enabled colliders and bodies, answers queries and, stepped
// by PhysicsSystem2D in the engine's fixed step (50 Hz of scaled time, none
// while the time scale is 0), moves bodies, pushes solids apart and reports
// trigger and collision contacts. Each rule below has a test in
// tests/engine/physics/.
//
// Collision matrix (set by the scene, usually in its builder):
//   scene.Extension<PhysicsWorld2D>().IgnoreLayerCollision(a, b);
//   ...SetLayerCollisionMask(layer, mask);   // symmetric: sets row and column
// Every pair of layers meets until told otherwise. The matrix decides which
// pairs make contacts (triggers and solids); queries use only their own mask.
//
// World order: colliders are kept in registration order, i.e. the order in
// which they were last enabled (a collider disabled and enabled again moves to
// the end). Every query that returns several colliders returns them in this
// order, never sorted by distance; two colliders of one object are two
// results. The same sequence of events gives the same order in every run.
//
// Queries (each takes a layer mask; a collider matches when its object's layer,
// read at the time of the query, is in the mask):
//  - see current transforms: an object moved by a script since the last step
//    is found where it is now (colliders tell the world when their transform
//    changes; the world re-reads only those);
//  - never return colliders that are disabled or whose object is inactive;
//  - count touching as overlapping (a point on a circle's rim is inside);
//  - include triggers while queriesHitTriggers is true (the default);
//  - ray and line casts: a cast starting inside a collider hits it at its
//    origin, distance 0, normal -direction, while queriesStartInColliders is
//    true (the default; edges contain no points). Otherwise the hit is where
//    the ray enters the outline.
//
// Contacts (found at each step, from the poses after bodies moved):
//  - a pair is two registered colliders whose layers meet in the matrix, not
//    on the same object and not attached to the same body, whose shapes
//    overlap (touching counts). It is a trigger pair when either is a trigger,
//    else a solid pair; solid pairs are reported (and pushed) only when at
//    least one side is on a dynamic body. Trigger pairs between two colliders
//    without bodies count unless SetBodilessTriggerPairs(false).
//  - enter: at the first step at which the pair overlaps (so a collider enabled
//    or spawned already overlapping gets its enter at the next step);
//    stay: at every later step while it overlaps; exit: at the first step at
//    which it no longer does (separation, a layer change that makes the layers
//    no longer meet, the matrix changed, a trigger turned solid: the pair kind
//    changed, which is an exit of the old kind and an enter of the new).
//  - Exits: when either collider leaves the world (disabled, its object or an
//    ancestor deactivated, destroyed, its world ended), the exits of all its
//    pairs are delivered AT ONCE, from inside that call (inside
//    enabled(false), SetActive(false), or the end-of-frame destruction), to
//    both sides, the leaving side included.
//  - Step notifications are delivered after the step has finished, never
//    inside it: first all exits, then all enters, then all stays, each group
//    in pair order (the lower registration serial first). Handlers may destroy,
//    deactivate, enable or spawn objects freely: a pair one of whose colliders
//    has left (or re-registered) in the meantime gets no enter or stay; exits
//    of the step are still delivered. So when side a's enter handler makes b
//    leave, a hears enter then exit, and b hears only the exit.
//  - Trigger stays go only to pairs one of whose receivers hears them
//    (ITriggerListener::HearsTriggerStay).
//  - Receivers: every component implementing ITriggerListener (trigger pairs)
//    or ICollisionListener (solid pairs) on the collider's object, then on the
//    object of its attached body when that is another object, each called with
//    the other collider. The list of receivers is copied before the calls.
//  - Do not load a scene with Engine::LoadSceneNow from inside a handler.
//
// Broad phase: a uniform grid (cell size 2 by default) rebuilt from the
// current poses at each step, with one table of cells per layer and kind
// (triggers, solids), so that a query or a pair search visits only the
// tables of the layers it asks for (a crowd of enemies that do not meet one
// another costs nothing to their own pair search). A pair of triggers is
// searched from one side only, the lower layer's (on one layer, the earlier
// collider's): that side's search skips the trigger tables of lower layers,
// and the search for solid contacts skips every trigger table. Between
// steps moved colliders are updated in place, and
// the grid is rebuilt lazily before a query when many moved far. Colliders
// larger than a cell, and those whose object changed layer since the build,
// are kept in a side list tested by every query on their layer.
// Narrow phase and ray casts: Box2D 2.4's shape functions (b2TestOverlap,
// b2Collide*, b2Shape::RayCast); circle against circle is tested directly.
// No heap allocation per step once the buffers have grown to the scene's size.
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"

class b2Shape;

namespace engine {

class Collider2D;
class Component;
class ICollisionListener;
class ITriggerListener;
class Rigidbody2D;

class PhysicsWorld2D final : public SceneExtension {
 public:
  PhysicsWorld2D();
  ~PhysicsWorld2D() override;
  PhysicsWorld2D(const PhysicsWorld2D&) = delete;
  PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

  // ---- collision matrix (symmetric)
  void SetLayerCollision(int layerA, int layerB, bool meet);
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true) { SetLayerCollision(layerA, layerB, !ignore); }
  bool GetLayerCollision(int layerA, int layerB) const;
  // Sets which layers `layer` meets (its row and column).
  void SetLayerCollisionMask(int layer, LayerMask mask);
  LayerMask GetLayerCollisionMask(int layer) const;

  // ---- settings
  bool queriesHitTriggers = true;
  bool queriesStartInColliders = true;
  void SetBodilessTriggerPairs(bool value) { bodilessTriggerPairs_ = value; }
  bool bodilessTriggerPairs() const { return bodilessTriggerPairs_; }
  // Broad-phase cell size (> 0); about twice the usual collider's radius is good.
  void SetCellSize(float size);
  float cellSize() const { return cellSize_; }

  // ---- queries
  // Every collider of `mask` overlapping the circle, in world order, into
  // `results` (cleared first; its capacity is reused). Returns the count.
  int OverlapCircleAll(Vector2 center, float radius, LayerMask mask, std::vector<Collider2D*>& results);
  // The first collider that OverlapCircleAll would return, or null.
  Collider2D* OverlapCircle(Vector2 center, float radius, LayerMask mask);
  // The first collider of `mask` containing the point, or null.
  Collider2D* OverlapPoint(Vector2 point, LayerMask mask) { return OverlapCircle(point, 0.0f, mask); }
  // Every collider of `mask` overlapping `collider` (itself excluded; triggers
  // included regardless of queriesHitTriggers), each once, in world order.
  // A collider that is not registered (disabled, inactive) overlaps nothing.
  int OverlapCollider(const Collider2D& collider, LayerMask mask, std::vector<Collider2D*>& results);
  // The first hit along origin + direction * t, 0 <= t <= distance (direction
  // need not be unit length; a zero direction hits nothing unless starting inside).
  RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask);
  // The first hit on the segment from -> to.
  RaycastHit2D Linecast(Vector2 from, Vector2 to, LayerMask mask);

  // ---- stepping (PhysicsSystem2D calls this once per fixed step)
  // Moves bodies, resolves solid contacts, finds contacts and delivers the notifications.
  void Step(float fixedDeltaTime);

  // ---- counters for tests and benchmarks
  std::size_t colliderCount() const { return liveColliders_; }
  std::size_t bodyCount() const { return liveBodies_; }
  std::uint64_t stepCount() const { return stepCount_; }
  std::size_t triggerPairCount() const { return triggerPairs_.size() - endedTriggerPairs_; }
  std::size_t contactPairCount() const { return contactPairs_.size() - endedContactPairs_; }
  std::uint64_t gridRebuildCount() const { return rebuilds_; }
  // The scene whose colliders this world holds (set by the first collider or body).
  Scene* scene() const { return scene_; }

 private:
  friend class Collider2D;
  friend class Rigidbody2D;

  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
  enum Where : std::uint8_t { kInGrid, kLoose };

  struct Proxy {
    Collider2D* collider = nullptr;  // null: left the world (dropped at the next rebuild)
    float gx = 0, gy = 0;            // centre when the grid was built
    std::uint32_t slot = kNone;      // entry in entries_ while kInGrid
    Where where = kLoose;
    std::uint8_t table = 0;          // while kInGrid: the table holding it, layer * 2 + (1 if a trigger)
  };
  struct Entry {  // grid entry, kept equal to its collider's current bounds
    float cx, cy, hx, hy;  // hx < 0: dead entry
    std::uint32_t proxy;
    std::uint32_t circle;  // 1: exact circle test with radius hx
  };
  struct Pair {
    std::uint64_t key;  // serial of a << 32 | serial of b, serial(a) < serial(b)
    Collider2D* a;
    Collider2D* b;
    std::uint32_t pa, pb;  // their proxies when the pair was found
    bool operator<(const Pair& o) const { return key < o.key; }
  };
  // What the pair search reads of every candidate, per proxy, written by the
  // grid's build: dense, so that a crowd's candidates are rejected without
  // reaching their colliders and objects.
  struct Hot {
    const GameObject* object;
    const Rigidbody2D* body;
    std::uint32_t serial;
    std::uint32_t layerBit;  // 0: no usable shape
    std::uint8_t trigger;
  };
  enum class EventKind : std::uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };
  struct Event {
    EventKind kind;
    std::uint8_t group;  // 0 exits, 1 enters, 2 stays
    std::uint64_t key;
    Collider2D* a;
    Collider2D* b;
    std::uint32_t serialA, serialB;
  };
  struct Contact {
    Collider2D* a;
    Collider2D* b;
    std::uint64_t order;
  };

  // Registration (from the components' hooks).
  void Register(Collider2D& c);
  void Unregister(Collider2D& c);
  void Register(Rigidbody2D& b);
  void Unregister(Rigidbody2D& b);
  void NoteMoved(Collider2D& c);
  void AdoptScene(Scene* s);

  // Broad phase.
  void SyncMoved();
  void SyncOne(Collider2D& c);
  void EnsureCurrent();
  void Rebuild();
  // Every solid collider on a layer of `solidLayers` and every trigger on a
  // layer of `triggerLayers` (a bit per layer), in the grid or loose, whose
  // bounds meet the box.
  template <typename Fn>
  void ForEachCandidate(float minX, float minY, float maxX, float maxY, std::uint32_t solidLayers, std::uint32_t triggerLayers,
                        Fn&& fn);
  std::size_t CellIndex(float x, float y) const;
  void WriteEntry(Entry& e, const Collider2D& c, std::uint32_t proxy) const;

  // Narrow phase.
  static bool Overlap(const Collider2D& a, const Collider2D& b);
  static bool OverlapCircleShape(const Collider2D& c, float x, float y, float r);
  bool Meets(int layerA, int layerB) const {
    return (matrix_[static_cast<unsigned>(layerA)] >> static_cast<unsigned>(layerB) & 1u) != 0;
  }
  bool CanPair(const Collider2D& a, const Collider2D& b) const;

  // Step parts.
  void MoveBodies(float dt);
  void PushOut();
  bool ResolveContact(Collider2D& a, Collider2D& b);
  void FindPairs();
  void IndexPairs();
  // The exits, enters and stays of one kind of pair into groupEvents_, each in key order.
  void Diff(const std::vector<Pair>& old, const std::vector<Pair>& now, bool trigger);
  // The collider's listener caches, brought up to date.
  static void Refresh(GameObject* o, Collider2D::ListenerCache& cache);
  static bool HearsTriggerStay(Collider2D& c);
  // HearsTriggerStay of proxy p's collider, looked up once per step.
  bool StaysHeard(std::uint32_t p);
  void Deliver(const std::vector<Event>& events);
  void Notify(Collider2D& self, Collider2D& other, EventKind kind);

  Scene* scene_ = nullptr;
  std::uint32_t matrix_[32];
  bool bodilessTriggerPairs_ = true;
  float cellSize_ = 2.0f;
  std::uint64_t stepCount_ = 0;
  std::uint64_t rebuilds_ = 0;
  std::uint32_t nextSerial_ = 1;
  std::size_t liveColliders_ = 0;
  std::size_t liveBodies_ = 0;
  bool stepping_ = false;

  std::vector<Hot> hot_;  // per proxy, as of the last build
  // Per proxy: whether a receiver of its trigger calls hears stays (2: not
  // looked up yet this step). Read by the trigger diff.
  std::vector<std::uint8_t> staysOf_;
  std::vector<Proxy> proxies_;          // registration order
  std::vector<std::uint32_t> moved_;    // proxies whose transform or shape changed since their last sync
  std::vector<std::uint32_t> loose_;    // proxies outside the grid (new, moved far, large)
  std::vector<Rigidbody2D*> bodies_;    // registration order; null: left

  // Grid.
  std::vector<Entry> entries_;
  // One table of dimX_ * dimY_ cells per layer and kind present at the build
  // (table layer * 2 + 1 holds a layer's triggers, layer * 2 its solids);
  // cellStart_[slot * layerCells_ + cell] opens a cell's run.
  std::vector<std::uint32_t> cellStart_;
  std::uint64_t gridTables_ = 0;  // tables present, a bit per table
  std::uint32_t slotOf_[64] = {};
  std::size_t slots_ = 0, layerCells_ = 0;
  std::vector<std::uint32_t> cellOf_;   // scratch: cell of each gridded proxy during a rebuild
  float originX_ = 0, originY_ = 0, gridCell_ = 2.0f, invCell_ = 0.5f;
  int dimX_ = 0, dimY_ = 0;
  float maxHalf_ = 0;      // largest half extent among grid entries at the build
  float maxHalfOf_[64] = {};  // the same per table
  float drift_ = 0;        // largest move (+ growth) of a grid entry since the build
  std::size_t looseAtBuild_ = 0;
  bool gridBuilt_ = false;

  // Query scratch.
  std::vector<std::uint32_t> hits_;
  std::vector<std::uint32_t> stamp_;  // per proxy: last query that saw it (ray casts)
  std::uint32_t stampNow_ = 0;

  // Contacts.
  std::vector<Contact> contacts_;
  std::vector<Pair> triggerPairs_, contactPairs_;  // current, sorted by key; a = b = null: ended
  std::size_t endedTriggerPairs_ = 0, endedContactPairs_ = 0;
  // The pairs of each proxy in which it has the higher serial (indices into
  // the lists, solids marked), built when a collider first leaves with pairs
  // after a step or a rebuild: a collider that leaves finds its pairs
  // without a walk over all (those in which it is the lower serial are one
  // run of the sorted list).
  static constexpr std::uint32_t kContactBit = 0x80000000u;
  std::vector<std::uint32_t> pairsOfStart_, pairsOf_;
  bool pairIndexValid_ = false;
  std::vector<Pair> newTriggerPairs_, newContactPairs_;
  std::vector<Pair> latePairs_, mergedPairs_;  // FindPairs scratch
  std::vector<std::uint32_t> groupHits_;       // FindPairs scratch: the later proxies one collider pairs with
  std::vector<Event> groupEvents_[3];          // exits, enters, stays
  // Scratch per nesting depth of delivery (a handler may make a collider leave,
  // which delivers its exits inside the handler). Deques keep references stable.
  std::deque<std::vector<Event>> exitBuffers_;
  std::deque<std::vector<ITriggerListener*>> triggerReceivers_;
  std::deque<std::vector<ICollisionListener*>> collisionReceivers_;
  std::size_t exitDepth_ = 0;
  std::size_t notifyDepth_ = 0;
  std::vector<Rigidbody2D*> pushed_;
  std::vector<Collider2D*> subtreeScratch_;
};

}  // namespace engine
