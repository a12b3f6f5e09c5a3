#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ICollisionListener.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

constexpr float kDead = -1e30f;  // half extent of a dead grid entry: fails every bounds test
constexpr int kPushIterations = 3;

const b2Transform& Identity() {
  static const b2Transform xf(b2Vec2(0.0f, 0.0f), b2Rot(0.0f));
  return xf;
}

bool IsDynamic(const Rigidbody2D* b) { return b && b->bodyType() == RigidbodyType2D::Dynamic; }

// Normal (from a to b) and penetration depth of two shapes; false when they do not touch.
bool ShapeContact(const b2Shape& a, const b2Shape& b, b2Vec2& normal, float& depth) {
  const b2Shape* sa = &a;
  const b2Shape* sb = &b;
  // Box2D's functions take the "higher" kind first: edge, then polygon, then circle.
  auto rank = [](const b2Shape* s) {
    switch (s->GetType()) {
      case b2Shape::e_edge: return 2;
      case b2Shape::e_polygon: return 1;
      default: return 0;
    }
  };
  bool swapped = false;
  if (rank(sa) < rank(sb)) {
    std::swap(sa, sb);
    swapped = true;
  }
  b2Manifold m;
  m.pointCount = 0;
  const b2Transform& xf = Identity();
  const int ra = rank(sa), rb = rank(sb);
  if (ra == 2 && rb == 2) return false;  // edges never meet edges
  if (ra == 2 && rb == 1)
    b2CollideEdgeAndPolygon(&m, static_cast<const b2EdgeShape*>(sa), xf, static_cast<const b2PolygonShape*>(sb), xf);
  else if (ra == 2)
    b2CollideEdgeAndCircle(&m, static_cast<const b2EdgeShape*>(sa), xf, static_cast<const b2CircleShape*>(sb), xf);
  else if (ra == 1 && rb == 1)
    b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(sa), xf, static_cast<const b2PolygonShape*>(sb), xf);
  else if (ra == 1)
    b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(sa), xf, static_cast<const b2CircleShape*>(sb), xf);
  else
    b2CollideCircles(&m, static_cast<const b2CircleShape*>(sa), xf, static_cast<const b2CircleShape*>(sb), xf);
  if (m.pointCount == 0) return false;
  b2WorldManifold wm;
  wm.Initialize(&m, xf, sa->m_radius, xf, sb->m_radius);
  float d = 0.0f;
  for (int i = 0; i < m.pointCount; ++i) d = std::max(d, -wm.separations[i]);
  normal = swapped ? -wm.normal : wm.normal;
  depth = d;
  return true;
}

}  // namespace

PhysicsWorld2D::PhysicsWorld2D() {
  for (auto& row : matrix_) row = 0xFFFFFFFFu;
  if (Engine::HasCurrent() && !Engine::Current().GetSystem<PhysicsSystem2D>())
    Log::Warning("a PhysicsWorld2D exists but no PhysicsSystem2D steps it (Engine::AddSystem<PhysicsSystem2D>())");
}

PhysicsWorld2D::~PhysicsWorld2D() {
  // Colliders and bodies still here belong to objects that moved to another
  // scene (DontDestroyOnLoad): they leave (with their exits) and join that scene's world.
  for (std::size_t i = 0; i < proxies_.size(); ++i) {
    Collider2D* c = proxies_[i].collider;
    if (!c) continue;
    Unregister(*c);
    Scene* s = c->gameObject()->scene();
    if (s && s != scene_ && c->isActiveAndEnabled()) s->Extension<PhysicsWorld2D>().Register(*c);
  }
  for (std::size_t i = 0; i < bodies_.size(); ++i) {
    Rigidbody2D* b = bodies_[i];
    if (!b) continue;
    Unregister(*b);
    Scene* s = b->gameObject()->scene();
    if (s && s != scene_ && b->isActiveAndEnabled()) s->Extension<PhysicsWorld2D>().Register(*b);
  }
}

// ---------------------------------------------------------------- matrix and settings

void PhysicsWorld2D::SetLayerCollision(int a, int b, bool meet) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
  const auto ua = static_cast<unsigned>(a), ub = static_cast<unsigned>(b);
  if (meet) {
    matrix_[ua] |= 1u << ub;
    matrix_[ub] |= 1u << ua;
  } else {
    matrix_[ua] &= ~(1u << ub);
    matrix_[ub] &= ~(1u << ua);
  }
}

bool PhysicsWorld2D::GetLayerCollision(int a, int b) const {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
  return Meets(a, b);
}

void PhysicsWorld2D::SetLayerCollisionMask(int layer, LayerMask mask) {
  if (layer < 0 || layer >= 32) return;
  for (int other = 0; other < 32; ++other) SetLayerCollision(layer, other, mask.Contains(other));
}

LayerMask PhysicsWorld2D::GetLayerCollisionMask(int layer) const {
  if (layer < 0 || layer >= 32) return LayerMask();
  return LayerMask(matrix_[static_cast<unsigned>(layer)]);
}

void PhysicsWorld2D::SetCellSize(float size) {
  if (!(size > 0.0f) || !std::isfinite(size)) return;
  cellSize_ = size;
  gridBuilt_ = false;  // rebuilt before the next query
}

// ---------------------------------------------------------------- registration

void PhysicsWorld2D::AdoptScene(Scene* s) {
  if (!scene_) scene_ = s;
}

void PhysicsWorld2D::Register(Collider2D& c) {
  if (c.world_) return;
  AdoptScene(c.gameObject()->scene());
  c.world_ = this;
  c.serial_ = nextSerial_++;
  if (nextSerial_ == 0) nextSerial_ = 1;
  c.proxy_ = static_cast<std::uint32_t>(proxies_.size());
  c.pairCount_ = 0;
  c.queued_ = false;
  Proxy p;
  p.collider = &c;
  p.where = kLoose;
  proxies_.push_back(p);
  stamp_.push_back(0);
  loose_.push_back(c.proxy_);
  c.ResolveBody();
  // A pooled shot may meet nothing for many uses and hear its first hit long
  // after the pool has grown: its listener lists get their room when it first
  // joins, so that the first hit does not allocate in a steady frame.
  auto room = [](Collider2D::ListenerCache& cache) {
    if (cache.triggers.capacity() == 0) cache.triggers.reserve(4);
    if (cache.collisions.capacity() == 0) cache.collisions.reserve(2);
  };
  room(c.ownListeners_);
  if (const Rigidbody2D* body = c.attachedRigidbody(); body && body->gameObject() != c.gameObject()) room(c.bodyListeners_);
  if (!c.watching_) {
    c.transform()->AddWatcher(&c);
    c.watching_ = true;
  }
  c.Sync();  // reading the pose arms the transform's change report
  ++liveColliders_;
}

void PhysicsWorld2D::Unregister(Collider2D& c) {
  if (c.world_ != this) return;
  Proxy& p = proxies_[c.proxy_];
  if (p.where == kInGrid && p.slot != kNone) entries_[p.slot].hx = kDead;
  p.collider = nullptr;
  if (c.watching_) {
    c.transform()->RemoveWatcher(&c);
    c.watching_ = false;
  }
  // Its pairs end now: collect their exits before the collider is gone.
  // A step delivers its events one level deep, so the first leave inside a
  // handler may need two buffers at once.
  while (exitBuffers_.size() <= exitDepth_) exitBuffers_.emplace_back();
  std::vector<Event>& exits = exitBuffers_[exitDepth_];
  exits.clear();
  if (c.pairCount_ > 0) {
    // A pair that ends here stays in its list, marked ended (both sides null),
    // until the next step: its neighbours keep their places in the index.
    auto end = [&](Pair& pair, EventKind kind) {
      Collider2D* other = pair.a == &c ? pair.b : pair.a;
      if (other->pairCount_ > 0) --other->pairCount_;
      exits.push_back({kind, 0, pair.key, pair.a, pair.b, pair.a->serial_, pair.b->serial_});
      pair.a = pair.b = nullptr;
    };
    // Its pairs in key order, triggers first: those in which it is the high
    // side (keys below its own serial's) from the index, built at the first
    // leave after a step or a rebuild (they renumber the proxies); then those
    // in which it is the low side, one run of keys in the sorted list.
    if (!pairIndexValid_ || c.proxy_ + 1 >= pairsOfStart_.size()) IndexPairs();
    for (const bool contact : {false, true}) {
      std::vector<Pair>& list = contact ? contactPairs_ : triggerPairs_;
      const EventKind kind = contact ? EventKind::CollisionExit : EventKind::TriggerExit;
      std::size_t& ended = contact ? endedContactPairs_ : endedTriggerPairs_;
      for (std::uint32_t k = pairsOfStart_[c.proxy_]; k < pairsOfStart_[c.proxy_ + 1]; ++k) {
        if (((pairsOf_[k] & kContactBit) != 0) != contact) continue;
        Pair& pair = list[pairsOf_[k] & ~kContactBit];
        if (!pair.a) continue;
        end(pair, kind);
        ++ended;
      }
      const std::uint64_t low = static_cast<std::uint64_t>(c.serial_) << 32;
      auto it = std::lower_bound(list.begin(), list.end(), low, [](const Pair& q, std::uint64_t key) { return q.key < key; });
      for (; it != list.end() && it->key >> 32 == c.serial_; ++it) {
        if (!it->a) continue;
        end(*it, kind);
        ++ended;
      }
    }
  }
  c.world_ = nullptr;
  c.serial_ = 0;
  c.queued_ = false;
  c.pairCount_ = 0;
  --liveColliders_;
  if (!exits.empty()) {
    ++exitDepth_;
    Deliver(exits);  // the body link is kept for this, so the body's object hears it too
    --exitDepth_;
  }
  if (!c.world_) {  // unless a handler enabled it again
    c.body_ = nullptr;
    c.bodyObject_ = nullptr;
  }
}

void PhysicsWorld2D::Register(Rigidbody2D& b) {
  if (b.world_) return;
  AdoptScene(b.gameObject()->scene());
  b.world_ = this;
  b.index_ = static_cast<std::uint32_t>(bodies_.size());
  bodies_.push_back(&b);
  ++liveBodies_;
  // Colliders below it now belong to it (unless a nearer body holds them).
  subtreeScratch_.clear();
  b.gameObject()->GetComponentsInChildren(subtreeScratch_, false);
  for (Collider2D* c : subtreeScratch_)
    if (c->world_) c->ResolveBody();
}

void PhysicsWorld2D::Unregister(Rigidbody2D& b) {
  if (b.world_ != this) return;
  bodies_[b.index_] = nullptr;
  b.world_ = nullptr;
  b.hasMove_ = false;
  --liveBodies_;
  subtreeScratch_.clear();
  b.gameObject()->GetComponentsInChildren(subtreeScratch_, true);
  for (Collider2D* c : subtreeScratch_)
    if (c->body_ == &b) c->ResolveBody();
  // Keep the body list short: drop the holes once they are many.
  if (bodies_.size() > 64 && liveBodies_ * 2 < bodies_.size() && !stepping_) {
    std::size_t w = 0;
    for (Rigidbody2D* r : bodies_)
      if (r) {
        r->index_ = static_cast<std::uint32_t>(w);
        bodies_[w++] = r;
      }
    bodies_.resize(w);
  }
}

void PhysicsWorld2D::NoteMoved(Collider2D& c) {
  if (c.queued_ || c.world_ != this) return;
  c.queued_ = true;
  moved_.push_back(c.proxy_);
}

// ---------------------------------------------------------------- broad phase

void PhysicsWorld2D::WriteEntry(Entry& e, const Collider2D& c, std::uint32_t proxy) const {
  e.proxy = proxy;
  if (!c.valid_) {
    e.cx = e.cy = 0.0f;
    e.hx = e.hy = kDead;
    e.circle = 0;
    return;
  }
  if (c.isCircle_) {
    e.cx = c.circleX_;
    e.cy = c.circleY_;
    e.hx = e.hy = c.circleR_;
    e.circle = 1;
  } else {
    e.cx = 0.5f * (c.minX_ + c.maxX_);
    e.cy = 0.5f * (c.minY_ + c.maxY_);
    e.hx = 0.5f * (c.maxX_ - c.minX_);
    e.hy = 0.5f * (c.maxY_ - c.minY_);
    e.circle = 0;
  }
}

void PhysicsWorld2D::SyncOne(Collider2D& c) {
  c.queued_ = false;
  c.Sync();
  Proxy& p = proxies_[c.proxy_];
  if (p.where != kInGrid) return;
  Entry& e = entries_[p.slot];
  WriteEntry(e, c, c.proxy_);
  if (e.hx == kDead) return;  // degenerate for now; stays in its cell
  const bool sameLayer = c.layer() == p.table >> 1;
  const float d =
      std::max(std::fabs(e.cx - p.gx), std::fabs(e.cy - p.gy)) + std::max(0.0f, std::max(e.hx, e.hy) - maxHalfOf_[p.table]);
  if (d <= 0.5f * gridCell_ && sameLayer) {
    drift_ = std::max(drift_, d);
  } else {
    // Moved far from its cell, or to another layer's table: test it from the loose list until the next rebuild.
    e.hx = e.hy = kDead;
    p.where = kLoose;
    p.slot = kNone;
    loose_.push_back(c.proxy_);
  }
}

void PhysicsWorld2D::SyncMoved() {
  // Index loop: syncing reads poses only, but keep it robust to growth.
  for (std::size_t i = 0; i < moved_.size(); ++i) {
    Collider2D* c = proxies_[moved_[i]].collider;
    if (c && c->queued_) SyncOne(*c);
  }
  moved_.clear();
}

void PhysicsWorld2D::EnsureCurrent() {
  if (!moved_.empty()) SyncMoved();
  if (!gridBuilt_ || loose_.size() > looseAtBuild_ + 32 + proxies_.size() / 16) Rebuild();
}

void PhysicsWorld2D::Rebuild() {
  SyncMoved();
  ++rebuilds_;
  pairIndexValid_ = false;  // proxies are renumbered
  // Drop the proxies of colliders that left; order is kept.
  std::size_t w = 0;
  for (std::size_t r = 0; r < proxies_.size(); ++r) {
    Collider2D* c = proxies_[r].collider;
    if (!c) continue;
    c->proxy_ = static_cast<std::uint32_t>(w);
    proxies_[w++] = proxies_[r];
  }
  proxies_.resize(w);
  hot_.resize(w);
  stamp_.assign(w, 0);
  stampNow_ = 0;
  loose_.clear();
  gridCell_ = cellSize_;
  float minX = std::numeric_limits<float>::max(), minY = minX;
  float maxX = -minX, maxY = -minX;
  std::size_t gridded = 0;
  float maxHalf = 0.0f;
  float maxHalfOf[64] = {};
  std::uint64_t present = 0;
  for (std::size_t i = 0; i < w; ++i) {
    Proxy& p = proxies_[i];
    const Collider2D& c = *p.collider;
    hot_[i] = {c.gameObject(), c.body_, c.serial_, c.valid_ ? 1u << static_cast<unsigned>(c.layer()) : 0u,
               static_cast<std::uint8_t>(c.isTrigger_ ? 1 : 0)};
    Entry e;
    WriteEntry(e, c, static_cast<std::uint32_t>(i));
    const float half = std::max(e.hx, e.hy);
    p.slot = kNone;
    if (e.hx == kDead || half > cellSize_ || !std::isfinite(e.cx) || !std::isfinite(e.cy)) {
      p.where = kLoose;
      loose_.push_back(static_cast<std::uint32_t>(i));
      continue;
    }
    p.where = kInGrid;
    p.gx = e.cx;
    p.gy = e.cy;
    p.table = static_cast<std::uint8_t>(c.layer() * 2 + (c.isTrigger_ ? 1 : 0));
    present |= std::uint64_t{1} << p.table;
    minX = std::min(minX, e.cx);
    minY = std::min(minY, e.cy);
    maxX = std::max(maxX, e.cx);
    maxY = std::max(maxY, e.cy);
    maxHalf = std::max(maxHalf, half);
    maxHalfOf[p.table] = std::max(maxHalfOf[p.table], half);
    ++gridded;
  }
  looseAtBuild_ = loose_.size();
  maxHalf_ = maxHalf;
  std::copy(std::begin(maxHalfOf), std::end(maxHalfOf), std::begin(maxHalfOf_));
  // One table of cells per layer and kind that has colliders.
  gridTables_ = present;
  slots_ = 0;
  for (unsigned t = 0; t < 64; ++t) slotOf_[t] = (present >> t & 1u) ? static_cast<std::uint32_t>(slots_++) : 0u;
  drift_ = 0.0f;
  entries_.resize(gridded);
  gridBuilt_ = true;
  if (gridded == 0) {
    dimX_ = dimY_ = 0;
    cellStart_.assign(1, 0);
    return;
  }
  // Grid dimensions; a very spread-out scene gets larger cells rather than a huge table.
  const double cap = std::max<double>(4096.0, 4.0 * static_cast<double>(gridded));
  for (;;) {
    invCell_ = 1.0f / gridCell_;
    const double nx = std::floor(static_cast<double>(maxX - minX) * invCell_) + 1.0;
    const double ny = std::floor(static_cast<double>(maxY - minY) * invCell_) + 1.0;
    if (nx * ny <= cap) {
      dimX_ = static_cast<int>(nx);
      dimY_ = static_cast<int>(ny);
      break;
    }
    gridCell_ *= 1.5f;
  }
  originX_ = minX;
  originY_ = minY;
  const std::size_t cells = static_cast<std::size_t>(dimX_) * static_cast<std::size_t>(dimY_);
  layerCells_ = cells;
  const std::size_t tables = cells * slots_;
  cellStart_.assign(tables + 1, 0);
  auto tableCell = [&](const Proxy& p) { return slotOf_[p.table] * cells + CellIndex(p.gx, p.gy); };
  for (std::size_t i = 0; i < w; ++i)
    if (proxies_[i].where == kInGrid) ++cellStart_[tableCell(proxies_[i]) + 1];
  for (std::size_t c = 0; c < tables; ++c) cellStart_[c + 1] += cellStart_[c];
  for (std::size_t i = 0; i < w; ++i) {
    Proxy& p = proxies_[i];
    if (p.where != kInGrid) continue;
    const std::uint32_t slot = cellStart_[tableCell(p)]++;
    p.slot = slot;
    WriteEntry(entries_[slot], *p.collider, static_cast<std::uint32_t>(i));
  }
  for (std::size_t c = tables; c > 0; --c) cellStart_[c] = cellStart_[c - 1];
  cellStart_[0] = 0;
}

std::size_t PhysicsWorld2D::CellIndex(float x, float y) const {
  int ix = static_cast<int>((x - originX_) * invCell_);
  int iy = static_cast<int>((y - originY_) * invCell_);
  ix = std::clamp(ix, 0, dimX_ - 1);
  iy = std::clamp(iy, 0, dimY_ - 1);
  return static_cast<std::size_t>(iy) * static_cast<std::size_t>(dimX_) + static_cast<std::size_t>(ix);
}

namespace {
// Bit l of `layers` at bit 2l: the layers' tables of one kind.
std::uint64_t Spread(std::uint32_t layers) {
  std::uint64_t x = layers;
  x = (x | x << 16) & 0x0000FFFF0000FFFFull;
  x = (x | x << 8) & 0x00FF00FF00FF00FFull;
  x = (x | x << 4) & 0x0F0F0F0F0F0F0F0Full;
  x = (x | x << 2) & 0x3333333333333333ull;
  x = (x | x << 1) & 0x5555555555555555ull;
  return x;
}
}  // namespace

template <typename Fn>
void PhysicsWorld2D::ForEachCandidate(float minX, float minY, float maxX, float maxY, std::uint32_t solidLayers,
                                      std::uint32_t triggerLayers, Fn&& fn) {
  const float qcx = 0.5f * (minX + maxX), qcy = 0.5f * (minY + maxY);
  const float qhx = 0.5f * (maxX - minX), qhy = 0.5f * (maxY - minY);
  if (dimX_ > 0) {
    // Only the tables of the asked layers: a crowd on a layer that is not
    // asked for costs nothing. Each table is searched as far as its own
    // largest collider reaches, so that the small colliders of a crowd are
    // not searched over the reach of one large area on another layer.
    for (std::uint64_t todo = (Spread(solidLayers) | Spread(triggerLayers) << 1) & gridTables_; todo != 0; todo &= todo - 1) {
      const int table = std::countr_zero(todo);
      const float expand = maxHalfOf_[table] + drift_;
      const float fx0 = (minX - expand - originX_) * invCell_, fx1 = (maxX + expand - originX_) * invCell_;
      const float fy0 = (minY - expand - originY_) * invCell_, fy1 = (maxY + expand - originY_) * invCell_;
      if (fx1 < 0.0f || fy1 < 0.0f || fx0 >= static_cast<float>(dimX_) || fy0 >= static_cast<float>(dimY_)) continue;
      // Clamped before the cast: a query of any size (a radius of FLT_MAX clears the whole map)
      // reaches cell indices far beyond int.
      const int x0 = fx0 > 0.0f ? static_cast<int>(fx0) : 0;
      const int y0 = fy0 > 0.0f ? static_cast<int>(fy0) : 0;
      const int x1 = fx1 < static_cast<float>(dimX_ - 1) ? static_cast<int>(fx1) : dimX_ - 1;
      const int y1 = fy1 < static_cast<float>(dimY_ - 1) ? static_cast<int>(fy1) : dimY_ - 1;
      {
        const std::size_t base = slotOf_[table] * layerCells_;
        for (int y = y0; y <= y1; ++y) {
          const std::size_t row = base + static_cast<std::size_t>(y) * static_cast<std::size_t>(dimX_);
          const std::uint32_t begin = cellStart_[row + static_cast<std::size_t>(x0)];
          const std::uint32_t end = cellStart_[row + static_cast<std::size_t>(x1) + 1];
          for (std::uint32_t k = begin; k < end; ++k) {
            const Entry& e = entries_[k];
            if (std::fabs(e.cx - qcx) > e.hx + qhx || std::fabs(e.cy - qcy) > e.hy + qhy) continue;
            fn(e.proxy, &e);
          }
        }
      }
    }
  }
  for (std::size_t k = 0; k < loose_.size(); ++k) {
    const std::uint32_t idx = loose_[k];
    const Proxy& p = proxies_[idx];
    const Collider2D* c = p.collider;
    if (!c || p.where != kLoose || !c->valid_ ||
        ((c->isTrigger_ ? triggerLayers : solidLayers) >> static_cast<unsigned>(c->layer()) & 1u) == 0)
      continue;
    if (c->minX_ > maxX || c->maxX_ < minX || c->minY_ > maxY || c->maxY_ < minY) continue;
    fn(idx, static_cast<const Entry*>(nullptr));
  }
}

// ---------------------------------------------------------------- narrow phase

bool PhysicsWorld2D::OverlapCircleShape(const Collider2D& c, float x, float y, float r) {
  if (!c.valid_) return false;
  if (c.isCircle_) {
    const float dx = c.circleX_ - x, dy = c.circleY_ - y, rr = c.circleR_ + r;
    return dx * dx + dy * dy <= rr * rr;
  }
  b2CircleShape q;
  q.m_p.Set(x, y);
  q.m_radius = r;
  for (int i = 0; i < c.ShapeCount(); ++i)
    if (b2TestOverlap(&q, 0, &c.ShapeAt(i), 0, Identity(), Identity())) return true;
  return false;
}

bool PhysicsWorld2D::Overlap(const Collider2D& a, const Collider2D& b) {
  if (!a.valid_ || !b.valid_) return false;
  if (a.isCircle_) return OverlapCircleShape(b, a.circleX_, a.circleY_, a.circleR_);
  if (b.isCircle_) return OverlapCircleShape(a, b.circleX_, b.circleY_, b.circleR_);
  if (a.minX_ > b.maxX_ || a.maxX_ < b.minX_ || a.minY_ > b.maxY_ || a.maxY_ < b.minY_) return false;
  for (int i = 0; i < a.ShapeCount(); ++i)
    for (int j = 0; j < b.ShapeCount(); ++j) {
      const b2Shape& sa = a.ShapeAt(i);
      const b2Shape& sb = b.ShapeAt(j);
      if (sa.GetType() == b2Shape::e_edge && sb.GetType() == b2Shape::e_edge) {
        // b2TestOverlap works on solid shapes; two segments meet when they cross or touch.
        const auto& ea = static_cast<const b2EdgeShape&>(sa);
        const auto& eb = static_cast<const b2EdgeShape&>(sb);
        auto orient = [](b2Vec2 p, b2Vec2 q, b2Vec2 r) { return b2Cross(q - p, r - p); };
        const float d1 = orient(ea.m_vertex1, ea.m_vertex2, eb.m_vertex1);
        const float d2 = orient(ea.m_vertex1, ea.m_vertex2, eb.m_vertex2);
        const float d3 = orient(eb.m_vertex1, eb.m_vertex2, ea.m_vertex1);
        const float d4 = orient(eb.m_vertex1, eb.m_vertex2, ea.m_vertex2);
        if (((d1 <= 0 && d2 >= 0) || (d1 >= 0 && d2 <= 0)) && ((d3 <= 0 && d4 >= 0) || (d3 >= 0 && d4 <= 0))) return true;
        continue;
      }
      if (b2TestOverlap(&sa, 0, &sb, 0, Identity(), Identity())) return true;
    }
  return false;
}

bool PhysicsWorld2D::CanPair(const Collider2D& a, const Collider2D& b) const {
  if (!b.valid_) return false;
  if (a.gameObject() == b.gameObject()) return false;
  if (a.body_ && a.body_ == b.body_) return false;
  if (!Meets(a.layer(), b.layer())) return false;
  if (!bodilessTriggerPairs_ && !a.body_ && !b.body_) return false;
  return true;
}

// ---------------------------------------------------------------- queries

int PhysicsWorld2D::OverlapCircleAll(Vector2 center, float radius, LayerMask mask, std::vector<Collider2D*>& results) {
  results.clear();
  if (!(radius >= 0.0f)) return 0;
  EnsureCurrent();
  hits_.clear();
  const float x = center.x, y = center.y, r = radius;
  ForEachCandidate(x - r, y - r, x + r, y + r, mask.value, mask.value, [&](std::uint32_t idx, const Entry* e) {
    const Collider2D* c = proxies_[idx].collider;
    bool hit;
    if (e && e->circle) {
      const float dx = e->cx - x, dy = e->cy - y, rr = e->hx + r;
      hit = dx * dx + dy * dy <= rr * rr;
    } else {
      hit = OverlapCircleShape(*c, x, y, r);
    }
    if (!hit || (!queriesHitTriggers && c->isTrigger_) || !mask.Contains(c->gameObject()->layer())) return;
    hits_.push_back(idx);
  });
  std::sort(hits_.begin(), hits_.end());
  for (std::uint32_t idx : hits_) results.push_back(proxies_[idx].collider);
  return static_cast<int>(results.size());
}

Collider2D* PhysicsWorld2D::OverlapCircle(Vector2 center, float radius, LayerMask mask) {
  if (!(radius >= 0.0f)) return nullptr;
  EnsureCurrent();
  std::uint32_t best = kNone;
  const float x = center.x, y = center.y, r = radius;
  ForEachCandidate(x - r, y - r, x + r, y + r, mask.value, mask.value, [&](std::uint32_t idx, const Entry* e) {
    if (idx >= best) return;
    const Collider2D* c = proxies_[idx].collider;
    bool hit;
    if (e && e->circle) {
      const float dx = e->cx - x, dy = e->cy - y, rr = e->hx + r;
      hit = dx * dx + dy * dy <= rr * rr;
    } else {
      hit = OverlapCircleShape(*c, x, y, r);
    }
    if (!hit || (!queriesHitTriggers && c->isTrigger_) || !mask.Contains(c->gameObject()->layer())) return;
    best = idx;
  });
  return best == kNone ? nullptr : proxies_[best].collider;
}

int PhysicsWorld2D::OverlapCollider(const Collider2D& collider, LayerMask mask, std::vector<Collider2D*>& results) {
  results.clear();
  if (collider.world_ != this) return 0;
  EnsureCurrent();
  if (!collider.valid_) return 0;
  hits_.clear();
  const std::uint32_t self = collider.proxy_;
  ForEachCandidate(collider.minX_, collider.minY_, collider.maxX_, collider.maxY_, mask.value, mask.value,
                   [&](std::uint32_t idx, const Entry*) {
    if (idx == self) return;
    const Collider2D* c = proxies_[idx].collider;
    if (!mask.Contains(c->gameObject()->layer()) || !Overlap(collider, *c)) return;
    hits_.push_back(idx);
  });
  std::sort(hits_.begin(), hits_.end());
  for (std::uint32_t idx : hits_) results.push_back(proxies_[idx].collider);
  return static_cast<int>(results.size());
}

RaycastHit2D PhysicsWorld2D::Linecast(Vector2 from, Vector2 to, LayerMask mask) {
  const Vector2 d = to - from;
  return Raycast(from, d, d.magnitude(), mask);
}

RaycastHit2D PhysicsWorld2D::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
  RaycastHit2D result;
  if (!(distance >= 0.0f) || !std::isfinite(origin.x) || !std::isfinite(origin.y)) return result;
  EnsureCurrent();
  const float len = direction.magnitude();
  const Vector2 dir = len > 1e-12f ? direction / len : Vector2{};
  if (len <= 1e-12f) distance = 0.0f;
  if (!std::isfinite(distance)) distance = 1e30f;
  if (++stampNow_ == 0) {
    std::fill(stamp_.begin(), stamp_.end(), 0u);
    stampNow_ = 1;
  }
  // Only the part of the ray inside the bounds of everything can hit.
  float bx0 = std::numeric_limits<float>::max(), by0 = bx0, bx1 = -bx0, by1 = -bx0;
  if (dimX_ > 0) {
    const float e = maxHalf_ + drift_;
    bx0 = originX_ - e;
    by0 = originY_ - e;
    bx1 = originX_ + static_cast<float>(dimX_) * gridCell_ + e;
    by1 = originY_ + static_cast<float>(dimY_) * gridCell_ + e;
  }
  for (std::uint32_t idx : loose_) {
    const Collider2D* c = proxies_[idx].collider;
    if (!c || proxies_[idx].where != kLoose || !c->valid_ || !mask.Contains(c->layer())) continue;
    bx0 = std::min(bx0, c->minX_);
    by0 = std::min(by0, c->minY_);
    bx1 = std::max(bx1, c->maxX_);
    by1 = std::max(by1, c->maxY_);
  }
  float tmin = 0.0f, tmax = distance;
  auto clip = [&](float o, float d, float lo, float hi) {
    if (std::fabs(d) < 1e-12f) {
      if (o < lo || o > hi) tmax = -1.0f;
      return;
    }
    float ta = (lo - o) / d, tb = (hi - o) / d;
    if (ta > tb) std::swap(ta, tb);
    tmin = std::max(tmin, ta);
    tmax = std::min(tmax, tb);
  };
  clip(origin.x, dir.x, bx0, bx1);
  clip(origin.y, dir.y, by0, by1);
  if (bx0 > bx1 || tmin > tmax) return result;
  // Box2D casts the segment origin .. origin + dir * reach; fractions are of reach.
  const float reach = std::max(tmax, 0.0f);
  float bestFraction = 2.0f;
  std::uint32_t best = kNone;
  Vector2 bestNormal;
  b2RayCastInput input;
  input.p1.Set(origin.x, origin.y);
  input.p2.Set(origin.x + dir.x * reach, origin.y + dir.y * reach);
  const bool hasLength = reach > 0.0f;

  auto test = [&](std::uint32_t idx, const Entry*) {
    if (stamp_[idx] == stampNow_) return;
    stamp_[idx] = stampNow_;
    Collider2D* c = proxies_[idx].collider;
    if ((!queriesHitTriggers && c->isTrigger_) || !mask.Contains(c->gameObject()->layer())) return;
    if (queriesStartInColliders && c->shapeType() != ColliderShape2D::Edge && c->ContainsPoint(origin)) {
      if (0.0f < bestFraction || (0.0f == bestFraction && idx < best)) {
        bestFraction = 0.0f;
        best = idx;
        bestNormal = -dir;
      }
      return;
    }
    if (!hasLength) return;
    input.maxFraction = std::min(1.0f, bestFraction);
    for (int i = 0; i < c->ShapeCount(); ++i) {
      b2RayCastOutput out;
      if (!c->ShapeAt(i).RayCast(&out, input, Identity(), 0)) continue;
      if (out.fraction < bestFraction || (out.fraction == bestFraction && idx < best)) {
        bestFraction = out.fraction;
        best = idx;
        bestNormal = {out.normal.x, out.normal.y};
      }
    }
  };

  // Walk that part in pieces of about two cells, so that a long ray visits
  // only the cells near it, and stop once a hit lies within the pieces done.
  const float span = tmax - tmin;
  const float piece = std::max(2.0f * gridCell_, 1e-3f);
  const int pieces = span > 0.0f ? std::max(1, static_cast<int>(std::ceil(std::min(span / piece, 1e6f)))) : 1;
  for (int k = 0; k < pieces; ++k) {
    const float t0 = tmin + span * static_cast<float>(k) / static_cast<float>(pieces);
    const float t1 = k + 1 == pieces ? tmax : tmin + span * static_cast<float>(k + 1) / static_cast<float>(pieces);
    const Vector2 a = origin + dir * t0, b = origin + dir * t1;
    ForEachCandidate(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y), mask.value, mask.value,
                     test);
    if (best != kNone && bestFraction * reach <= t1) break;
  }
  if (best == kNone) return result;
  result.collider = proxies_[best].collider;
  result.distance = bestFraction * reach;
  result.fraction = distance > 0.0f ? result.distance / distance : 0.0f;
  result.point = origin + dir * result.distance;
  result.normal = bestNormal;
  return result;
}

// ---------------------------------------------------------------- step

void PhysicsWorld2D::MoveBodies(float dt) {
  for (std::size_t i = 0; i < bodies_.size(); ++i) {
    Rigidbody2D* b = bodies_[i];
    if (!b) continue;
    Vector2 disp;
    bool place = false;
    Vector2 target;
    if (b->hasMove_) {
      place = true;
      target = b->moveTarget_;
      b->hasMove_ = false;
    } else if (b->type_ == RigidbodyType2D::Dynamic) {
      const float inv = 1.0f / b->mass_;
      b->velocity_ += b->force_ * (dt * inv) + b->impulse_ * inv;
      if (b->drag_ > 0.0f) b->velocity_ *= 1.0f / (1.0f + dt * b->drag_);
      disp = b->velocity_ * dt;
    } else if (b->type_ == RigidbodyType2D::Kinematic) {
      disp = b->velocity_ * dt;
    }
    b->force_ = {};
    b->impulse_ = {};
    if (place) {
      b->position(target);
    } else if (disp.x != 0.0f || disp.y != 0.0f) {
      b->position(b->position() + disp);
    }
  }
}

bool PhysicsWorld2D::ResolveContact(Collider2D& a, Collider2D& b) {
  b2Vec2 n(0.0f, 0.0f);
  float depth = 0.0f;
  bool touching = false;
  if (a.isCircle_ && b.isCircle_) {
    const float dx = b.circleX_ - a.circleX_, dy = b.circleY_ - a.circleY_;
    const float rr = a.circleR_ + b.circleR_;
    const float d2 = dx * dx + dy * dy;
    if (d2 > rr * rr) return false;
    const float d = std::sqrt(d2);
    touching = true;
    depth = rr - d;
    if (d > 1e-6f)
      n.Set(dx / d, dy / d);
    else
      n.Set(1.0f, 0.0f);  // same centre: push along x
  } else {
    for (int i = 0; i < a.ShapeCount(); ++i)
      for (int j = 0; j < b.ShapeCount(); ++j) {
        b2Vec2 ni;
        float di = 0.0f;
        if (!ShapeContact(a.ShapeAt(i), b.ShapeAt(j), ni, di)) continue;
        if (!touching || di > depth) {
          n = ni;
          depth = di;
        }
        touching = true;
      }
    if (!touching) return false;
  }
  if (depth <= 0.0f) return true;
  Rigidbody2D* ba = IsDynamic(a.body_) ? a.body_ : nullptr;
  Rigidbody2D* bb = IsDynamic(b.body_) ? b.body_ : nullptr;
  const float wa = ba ? 1.0f / ba->mass_ : 0.0f;
  const float wb = bb ? 1.0f / bb->mass_ : 0.0f;
  const float sum = wa + wb;
  if (sum <= 0.0f) return true;
  const Vector2 normal{n.x, n.y};
  auto push = [&](Rigidbody2D* body, Vector2 delta, Vector2 into) {
    body->push_ += delta;
    if (!body->pushQueued_) {
      body->pushQueued_ = true;
      pushed_.push_back(body);
    }
    // Lose the part of the velocity that points into the other side.
    const float vn = Vector2::Dot(body->velocity_, into);
    if (vn > 0.0f) body->velocity_ -= into * vn;
  };
  if (ba) push(ba, normal * (-depth * wa / sum), normal);
  if (bb) push(bb, normal * (depth * wb / sum), -normal);
  return true;
}

void PhysicsWorld2D::PushOut() {
  contacts_.clear();
  for (std::uint32_t i = 0; i < proxies_.size(); ++i) {
    Collider2D* c = proxies_[i].collider;
    if (!c || c->isTrigger_ || !c->valid_ || !IsDynamic(c->body_)) continue;
    const int layer = c->layer();
    const std::uint32_t meets = matrix_[static_cast<unsigned>(layer)];
    if (meets == 0) continue;
    const std::size_t first = contacts_.size();
    // Solids meet solids only: the trigger tables are not searched.
    ForEachCandidate(c->minX_, c->minY_, c->maxX_, c->maxY_, meets, 0u, [&](std::uint32_t j, const Entry* e) {
      if (j == i) return;
      Collider2D* o = proxies_[j].collider;
      if (o->isTrigger_) return;
      if (IsDynamic(o->body_) && j < i) return;  // found from the other side
      if (!CanPair(*c, *o)) return;
      // Solved in the order of a walk over one grid of all layers: cell by
      // cell, then by registration; the loose ones after, in their list's order.
      const std::uint64_t order = e ? (static_cast<std::uint64_t>(CellIndex(proxies_[j].gx, proxies_[j].gy)) << 32 | j)
                                    : (std::uint64_t{1} << 63) + contacts_.size();
      contacts_.push_back({c, o, order});
    });
    std::sort(contacts_.begin() + static_cast<std::ptrdiff_t>(first), contacts_.end(),
              [](const Contact& x, const Contact& y) { return x.order < y.order; });
  }
  newContactPairs_.clear();
  for (int iter = 0; iter < kPushIterations; ++iter) {
    for (const Contact& k : contacts_) {
      const bool touching = ResolveContact(*k.a, *k.b);
      if (iter == 0 && touching) {
        const bool lowA = k.a->serial_ < k.b->serial_;
        Collider2D* a = lowA ? k.a : k.b;
        Collider2D* b = lowA ? k.b : k.a;
        newContactPairs_.push_back({(static_cast<std::uint64_t>(a->serial_) << 32) | b->serial_, a, b, a->proxy_, b->proxy_});
      }
    }
    if (pushed_.empty()) break;
    for (Rigidbody2D* body : pushed_) {
      body->pushQueued_ = false;
      const Vector2 d = body->push_;
      body->push_ = {};
      body->position(body->position() + d);
    }
    pushed_.clear();
    SyncMoved();
  }
  std::sort(newContactPairs_.begin(), newContactPairs_.end());
}

void PhysicsWorld2D::FindPairs() {
  newTriggerPairs_.clear();
  latePairs_.clear();
  // Called right after the grid's build, so hot_ holds every proxy's layer,
  // kind, serial, object and body as they are now: in a crowd most
  // candidates are on layers that never meet, or the other side's trigger
  // that finds the pair itself, and are rejected from there.
  const std::size_t n = proxies_.size();
  staysOf_.assign(n, 2);
  // Proxies are in registration order, which is serial order: the pairs a
  // collider finds with later ones all have it as their low side, so they
  // come out grouped by their low side in key order and need sorting only
  // within that group (a few hundred in a crowd, against hundreds of
  // thousands for the whole list). Pairs found from their high side (a
  // trigger meeting an earlier solid, or an earlier trigger of a higher
  // layer) go to a side list merged in at the end.
  for (std::uint32_t i = 0; i < n; ++i) {
    const Hot me = hot_[i];
    if (!me.trigger || me.layerBit == 0) continue;
    const unsigned layer = static_cast<unsigned>(std::countr_zero(me.layerBit));
    const std::uint32_t meets = matrix_[layer];
    if (meets == 0) continue;
    Collider2D* c = proxies_[i].collider;
    // A circle in the grid from its entry (which follows its pose: the same
    // centre, radius and bounds), anything else from the collider.
    float minX, minY, maxX, maxY, cx = 0, cy = 0, cr = 0;
    bool circle;
    if (const Proxy& p = proxies_[i]; p.where == kInGrid && entries_[p.slot].circle) {
      const Entry& e = entries_[p.slot];
      minX = e.cx - e.hx;
      maxX = e.cx + e.hx;
      minY = e.cy - e.hx;
      maxY = e.cy + e.hx;
      circle = true;
      cx = e.cx;
      cy = e.cy;
      cr = e.hx;
    } else {
      minX = c->minX_;
      minY = c->minY_;
      maxX = c->maxX_;
      maxY = c->maxY_;
      circle = c->isCircle_;
      cx = c->circleX_;
      cy = c->circleY_;
      cr = c->circleR_;
    }
    groupHits_.clear();
    // Triggers of lower layers find their pairs with this one themselves.
    ForEachCandidate(minX, minY, maxX, maxY, meets, meets & ~(me.layerBit - 1u), [&](std::uint32_t j, const Entry* e) {
      if (j == i) return;
      const Hot& other = hot_[j];
      // The layers meet from here on (the bits are the matrix's row).
      if ((meets & other.layerBit) == 0) return;
      if (other.trigger && other.layerBit == me.layerBit && j < i) return;  // found from the other trigger
      // Two circles: the grid entry holds the other's circle, so the exact
      // test needs nothing of the other collider (most candidates of a
      // crowd fail it).
      const bool circles = e && e->circle && circle;
      if (circles) {
        const float dx = e->cx - cx, dy = e->cy - cy, rr = e->hx + cr;
        if (dx * dx + dy * dy > rr * rr) return;
      }
      if (me.object == other.object || (me.body && me.body == other.body)) return;
      if (!bodilessTriggerPairs_ && !me.body && !other.body) return;
      if (!circles && !Overlap(*c, *proxies_[j].collider)) return;
      if (me.serial < other.serial)
        groupHits_.push_back(j);
      else
        latePairs_.push_back({(static_cast<std::uint64_t>(other.serial) << 32) | me.serial, proxies_[j].collider, c, j, i});
    });
    // Later proxies have later serials: sorting the proxies sorts the group's keys.
    std::sort(groupHits_.begin(), groupHits_.end());
    for (const std::uint32_t j : groupHits_)
      newTriggerPairs_.push_back({(static_cast<std::uint64_t>(me.serial) << 32) | hot_[j].serial, c, proxies_[j].collider, i, j});
  }
  if (!latePairs_.empty()) {
    std::sort(latePairs_.begin(), latePairs_.end());
    mergedPairs_.resize(newTriggerPairs_.size() + latePairs_.size());
    std::merge(newTriggerPairs_.begin(), newTriggerPairs_.end(), latePairs_.begin(), latePairs_.end(), mergedPairs_.begin());
    newTriggerPairs_.swap(mergedPairs_);
  }
  // Serials wrap after four billion registrations; then the groups are out of order.
  if (!std::is_sorted(newTriggerPairs_.begin(), newTriggerPairs_.end()))
    std::sort(newTriggerPairs_.begin(), newTriggerPairs_.end());
}

bool PhysicsWorld2D::StaysHeard(std::uint32_t p) {
  std::uint8_t& known = staysOf_[p];
  if (known == 2) known = HearsTriggerStay(*proxies_[p].collider) ? 1 : 0;
  return known != 0;
}

void PhysicsWorld2D::Diff(const std::vector<Pair>& old, const std::vector<Pair>& now, bool trigger) {
  const EventKind enter = trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter;
  const EventKind stay = trigger ? EventKind::TriggerStay : EventKind::CollisionStay;
  const EventKind exit = trigger ? EventKind::TriggerExit : EventKind::CollisionExit;
  std::size_t i = 0, j = 0;
  auto emit = [&](const Pair& p, EventKind kind, std::uint8_t group) {
    groupEvents_[group].push_back({kind, group, p.key, p.a, p.b, p.a->serial_, p.b->serial_});
  };
  while (i < old.size() || j < now.size()) {
    if (i < old.size() && !old[i].a) {  // ended when a side left; its exit has come
      ++i;
      continue;
    }
    if (j == now.size() || (i < old.size() && old[i].key < now[j].key)) {
      emit(old[i], exit, 0);
      if (old[i].a->pairCount_ > 0) --old[i].a->pairCount_;
      if (old[i].b->pairCount_ > 0) --old[i].b->pairCount_;
      ++i;
    } else if (i == old.size() || now[j].key < old[i].key) {
      emit(now[j], enter, 1);
      ++now[j].a->pairCount_;
      ++now[j].b->pairCount_;
      ++j;
    } else {
      if (!trigger || StaysHeard(now[j].pa) || StaysHeard(now[j].pb)) emit(now[j], stay, 2);
      ++i;
      ++j;
    }
  }
}

void PhysicsWorld2D::IndexPairs() {
  // Counting sort of the pairs by their high side's proxy: each collider's
  // pairs in which it has the higher serial, triggers then solids, each in
  // key order. (Those in which it has the lower serial are one run of keys.)
  const std::size_t n = proxies_.size();
  pairsOfStart_.assign(n + 2, 0);
  // Pairs ended since the step (both sides null) are left out.
  auto count = [&](const std::vector<Pair>& list) {
    for (const Pair& p : list)
      if (p.a) ++pairsOfStart_[p.b->proxy_ + 2];
  };
  count(triggerPairs_);
  count(contactPairs_);
  for (std::size_t k = 2; k < n + 2; ++k) pairsOfStart_[k] += pairsOfStart_[k - 1];
  pairsOf_.resize(triggerPairs_.size() + contactPairs_.size());
  auto place = [&](const std::vector<Pair>& list, std::uint32_t bit) {
    for (std::size_t k = 0; k < list.size(); ++k)
      if (list[k].a) pairsOf_[pairsOfStart_[list[k].b->proxy_ + 1]++] = static_cast<std::uint32_t>(k) | bit;
  };
  place(triggerPairs_, 0);
  place(contactPairs_, kContactBit);
  pairsOfStart_.pop_back();  // pairsOfStart_[i] .. [i + 1] are proxy i's
  pairIndexValid_ = true;
}

void PhysicsWorld2D::Step(float dt) {
  stepping_ = true;
  ++stepCount_;
  SyncMoved();
  MoveBodies(dt);
  SyncMoved();
  Rebuild();
  PushOut();
  FindPairs();
  // Exits, then enters, then stays; triggers before collisions; pair order
  // within. Each diff walks its pairs in key order, so the triggers' events of
  // a group come before the collisions' and each run is in key order already.
  for (auto& g : groupEvents_) g.clear();
  Diff(triggerPairs_, newTriggerPairs_, true);
  Diff(contactPairs_, newContactPairs_, false);
  triggerPairs_.swap(newTriggerPairs_);
  contactPairs_.swap(newContactPairs_);
  endedTriggerPairs_ = endedContactPairs_ = 0;
  // The pair index is built when a collider first leaves with pairs.
  pairIndexValid_ = false;
  stepping_ = false;
  // A handler may step nothing, but may make colliders leave: their exits use deeper buffers.
  ++exitDepth_;
  for (const auto& g : groupEvents_)
    if (!g.empty()) Deliver(g);
  --exitDepth_;
}

// ---------------------------------------------------------------- delivery

void PhysicsWorld2D::Deliver(const std::vector<Event>& events) {
  for (std::size_t i = 0; i < events.size(); ++i) {
    const Event& ev = events[i];
    const bool isExit = ev.kind == EventKind::TriggerExit || ev.kind == EventKind::CollisionExit;
    // Enters and stays only while both colliders are still registered as when the
    // pair was found; exits always (nothing is freed during a delivery).
    if (!isExit && (ev.a->serial_ != ev.serialA || ev.b->serial_ != ev.serialB)) continue;
    Notify(*ev.a, *ev.b, ev.kind);
    if (!isExit && (ev.a->serial_ != ev.serialA || ev.b->serial_ != ev.serialB)) continue;
    Notify(*ev.b, *ev.a, ev.kind);
  }
}

void PhysicsWorld2D::Refresh(GameObject* o, Collider2D::ListenerCache& cache) {
  // No component of any object has changed since: current, without a look at the object.
  const std::uint64_t any = GameObject::anyComponentsVersion();
  if (cache.object == o && cache.seen == any) return;
  cache.seen = any;
  if (cache.object == o && cache.version == o->componentsVersion()) return;
  cache.object = o;
  cache.version = o->componentsVersion();
  cache.triggers.clear();
  cache.collisions.clear();
  cache.triggerStay = false;
  for (const auto& comp : o->components()) {
    Component* cp = comp.get();
    if (auto* t = dynamic_cast<ITriggerListener*>(cp)) {
      cache.triggers.push_back(t);
      cache.triggerStay = cache.triggerStay || t->HearsTriggerStay();
    }
    if (auto* c = dynamic_cast<ICollisionListener*>(cp)) cache.collisions.push_back(c);
  }
  cache.firstTrigger = cache.triggers.empty() ? nullptr : cache.triggers[0];
  cache.firstCollision = cache.collisions.empty() ? nullptr : cache.collisions[0];
}

bool PhysicsWorld2D::HearsTriggerStay(Collider2D& c) {
  GameObject* own = c.gameObject();
  Refresh(own, c.ownListeners_);
  if (c.ownListeners_.triggerStay) return true;
  if (!c.bodyObject_) return false;
  Refresh(c.bodyObject_, c.bodyListeners_);
  return c.bodyListeners_.triggerStay;
}

namespace {
void Call(ITriggerListener& t, Collider2D& other, int kind) {
  switch (kind) {
    case 0: t.OnTriggerEnter2D(other); break;
    case 1: t.OnTriggerStay2D(other); break;
    default: t.OnTriggerExit2D(other); break;
  }
}
void Call(ICollisionListener& c, Collider2D& other, int kind) {
  switch (kind) {
    case 0: c.OnCollisionEnter2D(other); break;
    case 1: c.OnCollisionStay2D(other); break;
    default: c.OnCollisionExit2D(other); break;
  }
}
}  // namespace

void PhysicsWorld2D::Notify(Collider2D& self, Collider2D& other, EventKind kind) {
  const bool trigger = kind == EventKind::TriggerEnter || kind == EventKind::TriggerStay || kind == EventKind::TriggerExit;
  // 0 enter, 1 stay, 2 exit
  const int call = kind == EventKind::TriggerEnter || kind == EventKind::CollisionEnter  ? 0
                   : kind == EventKind::TriggerStay || kind == EventKind::CollisionStay ? 1
                                                                                         : 2;
  Refresh(self.gameObject(), self.ownListeners_);
  // The body's object: the one its collider was attached to when the pair was found
  // may have changed; the current attachment is used.
  GameObject* bodyObject = self.bodyObject_;
  if (bodyObject) Refresh(bodyObject, self.bodyListeners_);
  const Collider2D::ListenerCache& mine = self.ownListeners_;
  const Collider2D::ListenerCache* theirs = bodyObject ? &self.bodyListeners_ : nullptr;
  // Most calls of a crowd go to one receiver or none: it is called from the
  // cache itself (nothing after the call reads the cache, which the call may change).
  if (trigger) {
    ITriggerListener* t = mine.firstTrigger ? mine.firstTrigger : theirs ? theirs->firstTrigger : nullptr;
    if (!t) return;
    if (mine.triggers.size() + (theirs ? theirs->triggers.size() : 0) == 1) {
      if (call != 2 && !t->HearsTriggerFrom(other.gameObject()->layer())) return;
      ++notifyDepth_;
      Call(*t, other, call);
      --notifyDepth_;
      return;
    }
  } else {
    ICollisionListener* c = mine.firstCollision ? mine.firstCollision : theirs ? theirs->firstCollision : nullptr;
    if (!c) return;
    if (mine.collisions.size() + (theirs ? theirs->collisions.size() : 0) == 1) {
      ++notifyDepth_;
      Call(*c, other, call);
      --notifyDepth_;
      return;
    }
  }
  const int otherLayer = other.gameObject()->layer();
  // Several: the list of receivers is copied before the calls.
  while (triggerReceivers_.size() <= notifyDepth_) triggerReceivers_.emplace_back();
  while (collisionReceivers_.size() <= notifyDepth_) collisionReceivers_.emplace_back();
  std::vector<ITriggerListener*>& triggers = triggerReceivers_[notifyDepth_];
  std::vector<ICollisionListener*>& collisions = collisionReceivers_[notifyDepth_];
  triggers.clear();
  collisions.clear();
  auto collect = [&](const Collider2D::ListenerCache& cache) {
    if (trigger) {
      for (ITriggerListener* t : cache.triggers)
        if (call == 2 || t->HearsTriggerFrom(otherLayer)) triggers.push_back(t);
    } else {
      collisions.insert(collisions.end(), cache.collisions.begin(), cache.collisions.end());
    }
  };
  collect(mine);
  if (theirs) collect(*theirs);
  if (triggers.empty() && collisions.empty()) return;
  ++notifyDepth_;
  for (ITriggerListener* t : triggers) Call(*t, other, call);
  for (ICollisionListener* c : collisions) Call(*c, other, call);
  --notifyDepth_;
}

}  // namespace engine
