// The pairs the world reports, against a brute-force list. Each case builds a
// seeded scene of circles and axis-aligned boxes (on their own, two on one
// object, or two children of one body), sets a collision matrix, and plays
// forty steps of random moves, jumps, layer changes, trigger flips, colliders
// disabled and enabled again, and queries between steps (which may rebuild
// the grid). Every call the listeners hear, in order, must be what the rules
// in PhysicsWorld2D.h give from every pair of colliders tested one by one:
// exits at once when a collider leaves; at each step exits, enters, stays,
// triggers before solids, each in key order, the lower serial first.
#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "PhysicsTestSupport.h"

namespace physicstest {
namespace {

using Log = std::vector<std::string>;

// Hears everything; logs "<own object>.<call>:<other collider's number>".
class Recorder : public Component, public ITriggerListener, public ICollisionListener {
 public:
  Recorder(Log* log, const std::unordered_map<const Collider2D*, int>* ids, bool filtering)
      : log_(log), ids_(ids), filtering_(filtering) {}
  void OnTriggerEnter2D(Collider2D& o) override { Add("enter", o); }
  void OnTriggerStay2D(Collider2D& o) override { Add("stay", o); }
  void OnTriggerExit2D(Collider2D& o) override { Add("exit", o); }
  void OnCollisionEnter2D(Collider2D& o) override { Add("center", o); }
  void OnCollisionStay2D(Collider2D& o) override { Add("cstay", o); }
  void OnCollisionExit2D(Collider2D& o) override { Add("cexit", o); }
  // A filtering recorder hears no stays, and enters only from even layers.
  bool HearsTriggerStay() const override { return !filtering_; }
  bool HearsTriggerFrom(int layer) const override { return !filtering_ || layer % 2 == 0; }

 private:
  void Add(const char* what, Collider2D& o) { log_->push_back(gameObject()->name() + "." + what + ":" + std::to_string(ids_->at(&o))); }
  Log* log_;
  const std::unordered_map<const Collider2D*, int>* ids_;
  bool filtering_;
};

struct PairCase {
  const char* what;
  int layers;      // layers drawn from 0 .. layers - 1
  double meet;     // chance that two layers (or a layer and itself) meet
  double trigger;  // share of triggers
  double dynamic;  // share of bodies that are dynamic (the others kinematic)
  double bodied;   // share of single colliders with a body of their own
  bool bodiless;   // SetBodilessTriggerPairs
  float cell;      // broad-phase cell size (larger colliders are kept aside)
  int singles, doubles, compounds;
  double boxes;  // share of boxes
  float side;    // the square they stand in
  // Share of colliders on layer 0 that meets itself never (a crowd); 0: none.
  double crowd = 0.0;
};

struct Obj {
  GameObject* o;
  Recorder* rec = nullptr;  // null: it hears nothing
  Rigidbody2D* body = nullptr;
  bool filtering = false;
};

struct Col {
  Collider2D* c;
  int obj;           // its object
  int bodyObj = -1;  // the object of its attached body (-1: none)
  bool circle;
  float r = 0;
  Vector2 half;
  std::uint32_t serial = 0;  // as the world numbers registrations; 0: not registered
};

struct Pose {
  float x, y;
};

struct Pair {
  int a, b;  // a has the lower serial
};
using PairSet = std::map<std::uint64_t, Pair>;

class PairSetTest : public PhysicsFixture, public ::testing::WithParamInterface<PairCase> {
 public:
  Log log, expected;
  std::unordered_map<const Collider2D*, int> ids;
  std::vector<Obj> objs;
  std::vector<Col> cols;
  std::uint32_t nextSerial = 1;
  std::uint32_t meets[32] = {};
  PairSet triggers, contacts;  // as of the last step (minus those ended since)
  const PairCase* pc = nullptr;

  bool Meets(int a, int b) const { return (meets[a] >> b & 1u) != 0; }
  int Layer(const Col& c) const { return objs[static_cast<std::size_t>(c.obj)].o->layer(); }
  Rigidbody2D* BodyOf(const Col& c) const {
    return c.bodyObj < 0 ? nullptr : objs[static_cast<std::size_t>(c.bodyObj)].body;
  }
  Pose PoseOf(const Col& c) const {
    const Vector3 p = c.c->transform()->position();
    return {p.x, p.y};
  }

  static bool Overlap(const Col& a, Pose pa, const Col& b, Pose pb) {
    if (a.circle && b.circle) {
      const float dx = pb.x - pa.x, dy = pb.y - pa.y, rr = a.r + b.r;
      return dx * dx + dy * dy <= rr * rr;
    }
    if (!a.circle && !b.circle)
      return std::fabs(pa.x - pb.x) <= a.half.x + b.half.x && std::fabs(pa.y - pb.y) <= a.half.y + b.half.y;
    const Col& circle = a.circle ? a : b;
    const Col& box = a.circle ? b : a;
    const Pose pc = a.circle ? pa : pb, pbx = a.circle ? pb : pa;
    const float nx = std::clamp(pc.x, pbx.x - box.half.x, pbx.x + box.half.x);
    const float ny = std::clamp(pc.y, pbx.y - box.half.y, pbx.y + box.half.y);
    const float dx = pc.x - nx, dy = pc.y - ny;
    return dx * dx + dy * dy <= circle.r * circle.r;
  }

  // Every pair the rules make from the poses: triggers from `after`, solids from `before`.
  void BruteForce(const std::vector<Pose>& before, const std::vector<Pose>& after, PairSet& t, PairSet& s) const {
    t.clear();
    s.clear();
    for (std::size_t i = 0; i < cols.size(); ++i)
      for (std::size_t j = 0; j < cols.size(); ++j) {
        const Col& a = cols[i];
        const Col& b = cols[j];
        if (a.serial == 0 || b.serial == 0 || a.serial >= b.serial) continue;
        if (a.obj == b.obj || (BodyOf(a) && BodyOf(a) == BodyOf(b))) continue;
        if (!Meets(Layer(a), Layer(b))) continue;
        const std::uint64_t key = static_cast<std::uint64_t>(a.serial) << 32 | b.serial;
        const Pair p{static_cast<int>(i), static_cast<int>(j)};
        if (a.c->isTrigger() || b.c->isTrigger()) {
          if (!pc->bodiless && !BodyOf(a) && !BodyOf(b)) continue;
          if (Overlap(a, after[i], b, after[j])) t[key] = p;
        } else {
          auto dynamic = [&](const Col& c) { return BodyOf(c) && BodyOf(c)->bodyType() == RigidbodyType2D::Dynamic; };
          if (!dynamic(a) && !dynamic(b)) continue;
          if (Overlap(a, before[i], b, before[j])) s[key] = p;
        }
      }
  }

  // The receivers of collider `self`'s calls: its object's recorder, then its body object's.
  void Hear(int self, int other, const char* what, bool trigger, bool enterOrStay) {
    const Col& c = cols[static_cast<std::size_t>(self)];
    const int otherLayer = Layer(cols[static_cast<std::size_t>(other)]);
    auto one = [&](int obj) {
      const Obj& o = objs[static_cast<std::size_t>(obj)];
      if (!o.rec) return;
      if (trigger && enterOrStay && o.filtering && otherLayer % 2 != 0) return;
      expected.push_back(o.o->name() + "." + what + ":" + std::to_string(other));
    };
    one(c.obj);
    if (c.bodyObj >= 0 && c.bodyObj != c.obj) one(c.bodyObj);
  }
  bool HearsStay(int self) const {
    const Col& c = cols[static_cast<std::size_t>(self)];
    auto one = [&](int obj) { return obj >= 0 && objs[static_cast<std::size_t>(obj)].rec && !objs[static_cast<std::size_t>(obj)].filtering; };
    return one(c.obj) || (c.bodyObj != c.obj && one(c.bodyObj));
  }
  void Deliver(const Pair& p, const char* what, bool trigger, bool enterOrStay) {
    Hear(p.a, p.b, what, trigger, enterOrStay);
    Hear(p.b, p.a, what, trigger, enterOrStay);
  }

  // The calls of one step, from the pairs before and after it.
  void ExpectStep(const PairSet& t, const PairSet& s) {
    auto gone = [](const PairSet& old, const PairSet& now, auto&& fn) {
      for (const auto& [k, p] : old)
        if (!now.count(k)) fn(p);
    };
    gone(triggers, t, [&](const Pair& p) { Deliver(p, "exit", true, false); });
    gone(contacts, s, [&](const Pair& p) { Deliver(p, "cexit", false, false); });
    gone(t, triggers, [&](const Pair& p) { Deliver(p, "enter", true, true); });
    gone(s, contacts, [&](const Pair& p) { Deliver(p, "center", false, true); });
    for (const auto& [k, p] : t)
      if (triggers.count(k) && (HearsStay(p.a) || HearsStay(p.b))) Deliver(p, "stay", true, true);
    for (const auto& [k, p] : s)
      if (contacts.count(k)) Deliver(p, "cstay", false, true);
    triggers = t;
    contacts = s;
  }

  // Collider i leaves: the exits of its pairs at once, triggers then solids, each in key order.
  void Leave(int i) {
    auto end = [&](PairSet& set, const char* what, bool trigger) {
      for (auto it = set.begin(); it != set.end();) {
        if (it->second.a == i || it->second.b == i) {
          Deliver(it->second, what, trigger, false);
          it = set.erase(it);
        } else {
          ++it;
        }
      }
    };
    end(triggers, "exit", true);
    end(contacts, "cexit", false);
    cols[static_cast<std::size_t>(i)].c->enabled(false);
    cols[static_cast<std::size_t>(i)].serial = 0;
  }
  void Join(int i) {
    cols[static_cast<std::size_t>(i)].c->enabled(true);
    cols[static_cast<std::size_t>(i)].serial = nextSerial++;
  }

  void ExpectSame(const std::string& where) {
    if (log == expected) return;
    std::size_t k = 0;
    while (k < log.size() && k < expected.size() && log[k] == expected[k]) ++k;
    std::ostringstream s;
    s << where << ": " << log.size() << " calls heard, " << expected.size() << " expected; first difference at " << k
      << ": heard '" << (k < log.size() ? log[k] : "(none)") << "', expected '"
      << (k < expected.size() ? expected[k] : "(none)") << "'";
    ADD_FAILURE() << s.str();
  }

  Col& AddCollider(int obj, std::mt19937& rng, bool trigger) {
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    GameObject* o = objs[static_cast<std::size_t>(obj)].o;
    Col c{};
    c.obj = obj;
    c.circle = u(rng) >= pc->boxes;
    // Some larger than a cell: they are tested from the side list.
    const float scale = u(rng) < 0.1f ? 2.5f * pc->cell : 0.6f;
    if (c.circle) {
      c.r = 0.1f + scale * u(rng);
      c.c = o->AddComponent<CircleCollider2D>(c.r);
    } else {
      c.half = {0.1f + scale * u(rng), 0.1f + scale * u(rng)};
      c.c = o->AddComponent<BoxCollider2D>(Vector2{2.0f * c.half.x, 2.0f * c.half.y});
    }
    c.c->isTrigger(trigger);
    c.serial = nextSerial++;
    ids[c.c] = static_cast<int>(cols.size());
    cols.push_back(c);
    return cols.back();
  }

  void Run(const PairCase& c, unsigned seed) {
    pc = &c;
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    auto chance = [&](double p) { return u(rng) < p; };
    auto layer = [&] {
      if (c.crowd > 0.0 && chance(c.crowd)) return 0;
      return static_cast<int>(rng() % static_cast<unsigned>(c.layers));
    };
    // The matrix: each pair of layers meets by chance; a crowd's layer never meets itself.
    for (int a = 0; a < 32; ++a) world().SetLayerCollisionMask(a, LayerMask());
    for (int a = 0; a < c.layers; ++a)
      for (int b = a; b < c.layers; ++b)
        if (chance(c.meet) && !(c.crowd > 0.0 && a == 0 && b == 0)) world().SetLayerCollision(a, b, true);
    for (int a = 0; a < 32; ++a) meets[a] = world().GetLayerCollisionMask(a).value;
    world().SetBodilessTriggerPairs(c.bodiless);
    world().SetCellSize(c.cell);

    auto place = [&] { return Vector2{c.side * u(rng), c.side * u(rng)}; };
    auto newObj = [&](const std::string& name, Vector2 at, Transform* parent) {
      Obj o;
      o.o = Make(name, at, layer(), parent);
      if (parent) o.o->transform().localPosition(Vector3(at.x, at.y, 0.0f));
      o.filtering = chance(0.3);
      if (chance(0.9)) o.rec = o.o->AddComponent<Recorder>(&log, &ids, o.filtering);
      objs.push_back(o);
      return static_cast<int>(objs.size() - 1);
    };
    auto bodyOn = [&](int obj) {
      auto* b = objs[static_cast<std::size_t>(obj)].o->AddComponent<Rigidbody2D>(
          chance(c.dynamic) ? RigidbodyType2D::Dynamic : RigidbodyType2D::Kinematic);
      objs[static_cast<std::size_t>(obj)].body = b;
    };
    for (int i = 0; i < c.singles; ++i) {
      const int o = newObj("s" + std::to_string(i), place(), nullptr);
      if (chance(c.bodied)) bodyOn(o);
      Col& col = AddCollider(o, rng, chance(c.trigger));
      col.bodyObj = objs[static_cast<std::size_t>(o)].body ? o : -1;
    }
    for (int i = 0; i < c.doubles; ++i) {
      const int o = newObj("d" + std::to_string(i), place(), nullptr);
      if (chance(c.bodied)) bodyOn(o);
      for (int k = 0; k < 2; ++k) {
        Col& col = AddCollider(o, rng, chance(c.trigger));
        col.bodyObj = objs[static_cast<std::size_t>(o)].body ? o : -1;
      }
    }
    for (int i = 0; i < c.compounds; ++i) {
      const int parent = newObj("p" + std::to_string(i), place(), nullptr);
      bodyOn(parent);
      for (int k = 0; k < 2; ++k) {
        const int child = newObj("p" + std::to_string(i) + "c" + std::to_string(k),
                                 {u(rng) - 0.5f, u(rng) - 0.5f}, &objs[static_cast<std::size_t>(parent)].o->transform());
        Col& col = AddCollider(child, rng, chance(c.trigger));
        col.bodyObj = parent;
      }
    }

    std::vector<Pose> before(cols.size()), after(cols.size());
    PairSet t, s;
    std::vector<Collider2D*> found;
    for (int step = 0; step < 40; ++step) {
      const std::string where = "step " + std::to_string(step);
      // Between steps: what scripts do.
      for (std::size_t i = 0; i < objs.size(); ++i) {
        Transform& tr = objs[i].o->transform();
        const bool child = tr.parent() != nullptr;
        // A body pushed out of a solid rests exactly on its rim, where the
        // shape functions' rounding, not the rule, decides: dynamic bodies
        // always move a little between steps, off that rim.
        const bool pushed = objs[i].body && objs[i].body->bodyType() == RigidbodyType2D::Dynamic;
        if (pushed || chance(0.3)) {
          const float reach = pushed && !chance(0.3) ? 0.1f : 1.2f;
          const Vector3 p = tr.localPosition();
          tr.localPosition(p + Vector3((u(rng) - 0.5f) * reach, (u(rng) - 0.5f) * reach, 0.0f));
        } else if (!child && chance(0.03)) {
          const Vector2 at = place();
          tr.position(Vector3(at.x, at.y, 0.0f));
        }
        if (chance(0.04)) objs[i].o->layer(layer());
      }
      // A query after the grid was dropped rebuilds it between steps: colliders then leave without the pair index.
      if (chance(0.25)) {
        world().SetCellSize(c.cell);
        world().OverlapCircleAll({c.side * 0.5f, c.side * 0.5f}, c.side, LayerMask::All(), found);
      }
      for (std::size_t i = 0; i < cols.size(); ++i) {
        if (cols[i].serial != 0 && chance(0.04)) {
          Leave(static_cast<int>(i));
        } else if (cols[i].serial == 0 && chance(0.3)) {
          Join(static_cast<int>(i));
        } else if (chance(0.02)) {
          cols[i].c->isTrigger(!cols[i].c->isTrigger());
        }
      }
      ExpectSame(where + ", leaving");
      // Queries between steps see the colliders where scripts put them (moved in their cells, or kept aside).
      for (int q = 0; q < 8; ++q) {
        const std::size_t i = rng() % cols.size();
        const LayerMask mask(static_cast<std::uint32_t>(rng()));
        std::vector<int> want;
        if (cols[i].serial != 0) {
          std::vector<std::pair<std::uint32_t, int>> bySerial;
          for (std::size_t j = 0; j < cols.size(); ++j)
            if (j != i && cols[j].serial != 0 && mask.Contains(Layer(cols[j])) &&
                Overlap(cols[i], PoseOf(cols[i]), cols[j], PoseOf(cols[j])))
              bySerial.emplace_back(cols[j].serial, static_cast<int>(j));
          std::sort(bySerial.begin(), bySerial.end());
          for (const auto& [serial, j] : bySerial) want.push_back(j);
        }
        world().OverlapCollider(*cols[i].c, mask, found);
        std::vector<int> got;
        for (Collider2D* f : found) got.push_back(ids.at(f));
        EXPECT_EQ(got, want) << where << ", overlaps of collider " << i;
      }
      log.clear();
      expected.clear();
      // The step.
      for (std::size_t i = 0; i < cols.size(); ++i) before[i] = PoseOf(cols[i]);
      Step();
      for (std::size_t i = 0; i < cols.size(); ++i) after[i] = PoseOf(cols[i]);
      BruteForce(before, after, t, s);
      ExpectStep(t, s);
      ExpectSame(where);
      EXPECT_EQ(world().triggerPairCount(), triggers.size()) << where;
      EXPECT_EQ(world().contactPairCount(), contacts.size()) << where;
      log.clear();
      expected.clear();
    }
  }
};

TEST_P(PairSetTest, CallsMatchEveryPairTestedOneByOne) {
  SCOPED_TRACE(GetParam().what);
  Run(GetParam(), 1234u);
}

// what, layers, meet, trigger, dynamic, bodied, bodiless, cell, singles, doubles, compounds, boxes, side, crowd
INSTANTIATE_TEST_SUITE_P(
    Scenes, PairSetTest,
    ::testing::Values(PairCase{"every layer meets: triggers only", 3, 1.0, 1.0, 0.0, 0.3, true, 2.0f, 60, 6, 4, 0.3, 8.0f},
                      PairCase{"a sparse matrix, triggers and solids without bodies", 6, 0.4, 0.6, 0.0, 0.0, true, 2.0f, 70,
                               6, 0, 0.3, 8.0f},
                      PairCase{"dynamic solids pushed apart beside triggers", 4, 0.7, 0.5, 0.8, 0.5, true, 2.0f, 60, 6, 6,
                               0.3, 9.0f},
                      PairCase{"bodiless trigger pairs switched off", 4, 0.8, 0.7, 0.5, 0.4, false, 2.0f, 60, 4, 4, 0.3, 8.0f},
                      PairCase{"small cells: many colliders kept aside", 4, 0.8, 0.7, 0.5, 0.3, true, 0.4f, 60, 4, 4, 0.4,
                               8.0f},
                      PairCase{"one large cell holds everyone", 5, 0.6, 0.7, 0.5, 0.3, true, 20.0f, 60, 4, 4, 0.3, 8.0f},
                      // The stage's shape: a crowd on a layer that does not meet itself, shots and a hero through it.
                      PairCase{"a crowd that does not meet itself", 3, 1.0, 0.9, 0.3, 0.6, true, 2.0f, 120, 0, 4, 0.1, 6.0f,
                               0.7}),
    [](const ::testing::TestParamInfo<PairCase>& p) { return "case" + std::to_string(p.index); });

}  // namespace
}  // namespace physicstest
