// Lifecycle order of components: each case builds a few objects, acts, and
// compares the hooks that ran with the expected sequence.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
// Log shared by all probes, so hooks of different objects can be compared as one sequence. Tests
// also push markers such as "--frame" into it to show on which side of a step a hook ran.
std::vector<std::string> g_log;

// Records every hook as "<tag>.<hook>".
class Probe : public Component {
 public:
  explicit Probe(std::string tag) : tag_(std::move(tag)) {}
  // Optional actions for a test to run inside a hook. Each runs after its hook is logged, so
  // whatever it triggers appears behind that entry. The hooks test for an empty function first,
  // because calling one throws.
  std::function<void()> onUpdate;
  std::function<void()> onCreate;
  std::function<void()> onStart;

 protected:
  void OnCreate() override {
    g_log.push_back(tag_ + ".create");
    if (onCreate) onCreate();
  }
  void OnEnable() override { g_log.push_back(tag_ + ".enable"); }
  void OnStart() override {
    g_log.push_back(tag_ + ".start");
    if (onStart) onStart();
  }
  void OnUpdate() override {
    g_log.push_back(tag_ + ".update");
    if (onUpdate) onUpdate();
  }
  void OnLateUpdate() override { g_log.push_back(tag_ + ".late"); }
  void OnDisable() override { g_log.push_back(tag_ + ".disable"); }
  void OnDestroy() override { g_log.push_back(tag_ + ".destroy"); }

 private:
  std::string tag_;
};

// Has no per-frame hooks: must not join the per-frame lists.
class Quiet : public Component {};

using Steps = std::vector<std::string>;

class LifecycleTest : public testsupport::EngineFixture {
 public:
  void SetUp() override {
    EngineFixture::SetUp();
    g_log.clear();
  }
  // Hands over the log and leaves it empty, so the next comparison sees just what happened since.
  // Called without using the result, it discards the hooks of the set-up.
  Steps Take() {
    Steps s;
    s.swap(g_log);
    return s;
  }
};

// One row of the table: the name labels a failure, act drives the fixture, and expected is what
// must be in the log afterwards, counting from act's last Take().
struct Case {
  const char* name;
  std::function<void(LifecycleTest&)> act;
  Steps expected;
};

}  // namespace

TEST_F(LifecycleTest, HookOrderTable) {
  const std::vector<Case> cases = {
      {"add to active object: create and enable at once, start and update next frame",
       [](LifecycleTest& t) {
         auto* o = GameObject::Create("a");
         o->AddComponent<Probe>("a");
         g_log.push_back("--frame");
         t.Frame();
       },
       {"a.create", "a.enable", "--frame", "a.start", "a.update", "a.late"}},
      {"add to inactive object: nothing until activation",
       [](LifecycleTest& t) {
         auto* o = GameObject::Create("a");
         // Switched off before the component is added; the other way round, create and enable
         // would run at once and land before "--activate".
         o->SetActive(false);
         o->AddComponent<Probe>("a");
         t.Frame();
         g_log.push_back("--activate");
         o->SetActive(true);
         t.Frame();
       },
       {"--activate", "a.create", "a.enable", "a.start", "a.update", "a.late"}},
      {"deactivate an ancestor disables the subtree at once, parent first",
       [](LifecycleTest& t) {
         auto* p = GameObject::Create("p");
         auto* c = GameObject::Create("c", &p->transform());
         p->AddComponent<Probe>("p");
         c->AddComponent<Probe>("c");
         t.Frame();
         // Drops the create, enable and first-frame entries, so the expected list begins with the
         // deactivation.
         t.Take();
         p->SetActive(false);
         g_log.push_back("--frame");
         t.Frame();
         // No frame follows, so the two enable entries show that activation, like deactivation,
         // reaches the subtree inside the call.
         p->SetActive(true);
       },
       {"p.disable", "c.disable", "--frame", "p.enable", "c.enable"}},
      {"inactive child stays quiet when the parent activates",
       [](LifecycleTest& t) {
         auto* p = GameObject::Create("p");
         auto* c = GameObject::Create("c", &p->transform());
         // The child is off by its own flag before it gets its probe, so the parent's activation
         // neither creates nor enables that probe.
         c->SetActive(false);
         p->AddComponent<Probe>("p");
         c->AddComponent<Probe>("c");
         p->SetActive(false);
         t.Take();
         p->SetActive(true);
       },
       {"p.enable"}},
      {"disable the component: disable hook, no updates, enable again without a second start",
       [](LifecycleTest& t) {
         auto* o = GameObject::Create("a");
         auto* pr = o->AddComponent<Probe>("a");
         t.Frame();
         t.Take();
         // Switches off the component, not the object. The frame that follows logs nothing, and
         // after enabling again the updates resume without a second create or start.
         pr->enabled(false);
         t.Frame();
         pr->enabled(true);
         t.Frame();
       },
       {"a.disable", "a.enable", "a.update", "a.late"}},
      {"destroy self: disable and destroy at the end of the frame",
       [](LifecycleTest& t) {
         auto* o = GameObject::Create("a");
         auto* pr = o->AddComponent<Probe>("a");
         t.Frame();
         t.Take();
         // Destroys the object from inside its own update. It still gets its late update, then
         // disable and destroy. The second frame below would expose any hook that ran after that.
         pr->onUpdate = [o] { GameObject::Destroy(o); };
         t.Frame();
         t.Frame();
       },
       {"a.update", "a.late", "a.disable", "a.destroy"}},
      {"destroy the parent ends the children too",
       [](LifecycleTest& t) {
         auto* p = GameObject::Create("p");
         auto* c = GameObject::Create("c", &p->transform());
         p->AddComponent<Probe>("p");
         c->AddComponent<Probe>("c");
         t.Frame();
         t.Take();
         // Requested between frames, so both objects still live through one whole frame. At its
         // end the entire tree is disabled before the first destroy hook runs, parent first in
         // both passes.
         GameObject::Destroy(p);
         t.Frame();
       },
       {"p.update", "c.update", "p.late", "c.late", "p.disable", "c.disable", "p.destroy", "c.destroy"}},
      {"never-activated component is destroyed without hooks",
       [](LifecycleTest& t) {
         auto* o = GameObject::Create("a");
         o->SetActive(false);
         o->AddComponent<Probe>("a");
         // The probe was never created in the hook sense, so there is nothing to undo and even
         // destroy stays silent.
         GameObject::Destroy(o);
         t.Frame();
       },
       {}},
      {"object made during an update: starts before the frame ends, first update next frame",
       [](LifecycleTest& t) {
         auto* o = GameObject::Create("a");
         auto* pr = o->AddComponent<Probe>("a");
         t.Frame();
         t.Take();
         pr->onUpdate = [pr] {
           // Makes the spawn happen once; otherwise the second frame would create another "b" and
           // add its hooks to the log.
           pr->onUpdate = nullptr;
           GameObject::Create("b")->AddComponent<Probe>("b");
         };
         // An end-of-frame routine on `a` sees b already started.
         pr->StartRoutine([]() -> Routine {
           co_await Wait::EndOfFrame();
           g_log.push_back("a.endOfFrame");
         }());
         t.Frame();
         g_log.push_back("--frame");
         t.Frame();
       },
       {"a.update", "b.create", "b.enable", "a.late", "b.start", "a.endOfFrame", "--frame", "a.update", "b.update",
        "a.late", "b.late"}},
      {"object destroyed during the update pass of another still finishes the pass safely",
       [](LifecycleTest& t) {
         auto* a = GameObject::Create("a");
         auto* b = GameObject::Create("b");
         auto* pa = a->AddComponent<Probe>("a");
         b->AddComponent<Probe>("b");
         t.Frame();
         t.Take();
         // Switches b off while it still awaits its turn in the same update pass, a being updated
         // first. b is disabled on the spot and gets neither update nor late update in this frame.
         pa->onUpdate = [b] { b->SetActive(false); };
         t.Frame();
       },
       {"a.update", "b.disable", "a.late"}},
      {"template builder: the whole tree exists before any create hook",
       [](LifecycleTest&) {
         // Registering only stores the builder; Instantiate below runs it. Components added inside
         // the builder hold back their create hooks until it returns.
         const Template* tpl = Templates::Register("probe-tree", [](GameObject& root) {
           auto* pr = root.AddComponent<Probe>("root");
           auto* child = GameObject::Create("child", &root.transform());
           child->AddComponent<Probe>("child");
           // Set after AddComponent and still in time, since the create hook is yet to run. When
           // it does, it counts the probes in the tree: two means the child was already there.
           pr->onCreate = [&root] {
             g_log.push_back(root.GetComponentsInChildren<Probe>().size() == 2 ? "sees-both" : "sees-one");
           };
         });
         Instantiate(tpl);
       },
       {"root.create", "sees-both", "root.enable", "child.create", "child.enable"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The test framework has run SetUp once before this body and will run TearDown once after it.
    // Tearing down first keeps the calls paired and gives each case a fresh fixture and an empty
    // log.
    TearDown();
    SetUp();
    c.act(*this);
    EXPECT_EQ(Take(), c.expected);
  }
}

TEST_F(LifecycleTest, ComponentsWithoutFrameHooksStayOffTheFrameLists) {
  // These components log nothing, so the list below must hold the one probe's hooks and each of
  // them once, however many neighbours it has.
  for (int i = 0; i < 100; ++i) GameObject::Create("q")->AddComponent<Quiet>();
  auto* o = GameObject::Create("a");
  o->AddComponent<Probe>("a");
  Frame();
  EXPECT_EQ(Take(), (Steps{"a.create", "a.enable", "a.start", "a.update", "a.late"}));
}

// The tree is root with children a and b, and a1 below a. The lookups run first with everything
// active, then with a switched off, which takes a1 out with it.
TEST_F(LifecycleTest, LookupsOnObjectChildrenAndParents) {
  auto* root = GameObject::Create("root");
  auto* a = GameObject::Create("a", &root->transform());
  auto* b = GameObject::Create("b", &root->transform());
  auto* a1 = GameObject::Create("a1", &a->transform());
  auto* pa = a->AddComponent<Probe>("a");
  auto* pa1 = a1->AddComponent<Probe>("a1");
  auto* pb = b->AddComponent<Probe>("b");
  // Added last although it sits on the top object, so the next lookups show that results follow
  // the tree and not the order of addition.
  auto* proot = root->AddComponent<Probe>("root");

  EXPECT_EQ(root->GetComponent<Probe>(), proot);
  // Depth first, parent before children, siblings in the order they were made: a's subtree is
  // finished before b.
  EXPECT_EQ(root->GetComponentsInChildren<Probe>(), (std::vector<Probe*>{proot, pa, pa1, pb}));
  // The search upwards begins at the object itself, so a1's own probe wins over those of a and
  // root.
  EXPECT_EQ(a1->GetComponentInParent<Probe>(), pa1);
  EXPECT_EQ(a1->transform().parent()->gameObject()->GetComponentInParent<Quiet>(), nullptr);

  a->SetActive(false);
  EXPECT_EQ(root->GetComponentsInChildren<Probe>(), (std::vector<Probe*>{proot, pb}));
  EXPECT_EQ(root->GetComponentsInChildren<Probe>(true), (std::vector<Probe*>{proot, pa, pa1, pb}));
  // a1 and a are both inactive in the hierarchy, so the search passes over their probes and ends
  // at the root's. With true, as in the next check, a1's own counts again.
  EXPECT_EQ(a1->GetComponentInParent<Probe>(), proot) << "inactive objects are skipped going up";
  EXPECT_EQ(a1->GetComponentInParent<Probe>(true), pa1);
  // Of the four probes, those on root and b are active; passing true counts all four.
  EXPECT_EQ(eng().FindObjectsOfType<Probe>().size(), 2u);
  EXPECT_EQ(eng().FindObjectsOfType<Probe>(true).size(), 4u);
  // The path is relative to the transform it is called on, and it reaches inactive objects, unlike
  // the search by name below.
  EXPECT_EQ(root->transform().Find("a/a1"), &a1->transform());
  EXPECT_EQ(GameObject::Find("a1"), nullptr) << "Find sees active objects only";
  EXPECT_EQ(GameObject::Find("b"), b);
}

// Lookups are remembered per object; adding, destroying and asking for more
// types than are remembered must never give a stale answer.
class Tagged {
 public:
  // The virtual destructor makes the class polymorphic, which a lookup through an interface
  // unrelated to Component needs in order to cast at run time.
  virtual ~Tagged() = default;
};
// Each N is a separate component type, an easy supply of distinct types to look up, all of which
// share the Tagged interface.
template <int N>
class Kind : public Component, public Tagged {};

TEST_F(LifecycleTest, LookupsFollowComponentsAddedAndDestroyed) {
  auto* o = GameObject::Create("o");
  // Asked before anything is added, so that a miss could be remembered; the lookups after each
  // addition must not be answered from it.
  EXPECT_EQ(o->GetComponent<Quiet>(), nullptr);
  EXPECT_EQ(o->GetComponent<Tagged>(), nullptr);
  auto* quiet = o->AddComponent<Quiet>();
  EXPECT_EQ(o->GetComponent<Quiet>(), quiet) << "a miss is not remembered past an addition";
  // Kind<2> goes on before Kind<1>, so the Tagged lookup shows that the order of addition decides
  // and not the number.
  auto* k2 = o->AddComponent<Kind<2>>();
  auto* k1 = o->AddComponent<Kind<1>>();
  EXPECT_EQ(o->GetComponent<Tagged>(), static_cast<Tagged*>(k2)) << "the first in component order, through an interface";
  // More types than the object remembers, twice over.
  for (int round = 0; round < 2; ++round) {
    // Six types are asked in turn, hits and misses mixed. The second round repeats them after the
    // others have had the chance to push their answers out.
    EXPECT_EQ(o->GetComponent<Kind<1>>(), k1);
    EXPECT_EQ(o->GetComponent<Kind<2>>(), k2);
    EXPECT_EQ(o->GetComponent<Kind<3>>(), nullptr);
    EXPECT_EQ(o->GetComponent<Kind<4>>(), nullptr);
    EXPECT_EQ(o->GetComponent<Quiet>(), quiet);
    EXPECT_EQ(o->GetComponent<Probe>(), nullptr);
  }
  // The component remains until the end of the frame, but lookups skip it at once, and the
  // interface lookup moves on to k1. The same check after Frame() covers its actual removal.
  GameObject::Destroy(k2);
  EXPECT_EQ(o->GetComponent<Kind<2>>(), nullptr) << "being destroyed, before the end of the frame";
  EXPECT_EQ(o->GetComponent<Tagged>(), static_cast<Tagged*>(k1));
  Frame();
  EXPECT_EQ(o->GetComponent<Tagged>(), static_cast<Tagged*>(k1));
  // Kind<3> was looked up and missed in both rounds above, so finding it now shows that the
  // addition overrides that miss.
  auto* k3 = o->AddComponent<Kind<3>>();
  EXPECT_EQ(o->GetComponent<Kind<3>>(), k3);
}

TEST_F(LifecycleTest, ReparentingFollowsTheNewParentsActivation) {
  auto* off = GameObject::Create("off");
  off->SetActive(false);
  auto* o = GameObject::Create("o");
  o->AddComponent<Probe>("o");
  Frame();
  Take();
  // Moving under an inactive parent disables the object inside the call, though its own active
  // flag is untouched. That is why moving it back to the top level is enough to enable it again,
  // with no frame in between.
  o->transform().SetParent(&off->transform());
  EXPECT_FALSE(o->activeInHierarchy());
  o->transform().SetParent(nullptr);
  EXPECT_TRUE(o->activeInHierarchy());
  EXPECT_EQ(Take(), (Steps{"o.disable", "o.enable"}));
}

TEST_F(LifecycleTest, DestroyedObjectReferencesReadAsGone) {
  auto* o = GameObject::Create("a");
  auto* pr = o->AddComponent<Probe>("a");
  // Ref is used instead of a plain pointer because it can still be asked once its target is gone.
  // A plain pointer would dangle after the frame below.
  Ref<GameObject> ro = o;
  Ref<Probe> rp = pr;
  GameObject::Destroy(o);
  EXPECT_TRUE(ro) << "destruction waits for the end of the frame";
  Frame();
  EXPECT_FALSE(ro);
  EXPECT_FALSE(rp);
  // New objects, possibly at the same addresses, are never mistaken for the old ones.
  for (int i = 0; i < 50; ++i) GameObject::Create("n")->AddComponent<Probe>("n");
  EXPECT_EQ(ro.get(), nullptr);
  EXPECT_EQ(rp.get(), nullptr);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
  auto* o = GameObject::Create("a");
  auto* pr = o->AddComponent<Probe>("a");
  o->AddComponent<Quiet>();
  Frame();
  Take();
  // Destroys the component and not its object. Lookups miss it immediately, yet it still gets
  // update and late update in the coming frame before its disable and destroy.
  GameObject::Destroy(pr);
  EXPECT_EQ(o->GetComponent<Probe>(), nullptr) << "a component being destroyed is no longer found";
  Frame();
  EXPECT_EQ(Take(), (Steps{"a.update", "a.late", "a.disable", "a.destroy"}));
  // The Quiet component is what remains, so the object and its other components were left alone.
  EXPECT_EQ(o->components().size(), 1u);
}
