/*
 * Drives the frame loop and the life of scenes, objects and components. Step() advances time, then
 * runs starts, fixed steps, updates, routines, delayed calls, late updates, rendering, destruction
 * and a requested scene change, in that order. Hooks may change almost anything while a loop is
 * running, so removal from the lists is only marked and swept up later, loops go by index, and
 * objects that a hook might destroy are held through Ref. State flags are set before the matching
 * hook runs, which keeps nested calls from running it twice.
 */
#include "engine/scene/Engine.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {
Engine* g_current = nullptr;

// A function-local static exists from its first use, so scenes can be registered during static
// initialisation in whatever order. The transparent comparator lets HasScene search by string_view
// without making a string.
std::map<std::string, Engine::SceneBuilder, std::less<>>& SceneRegistry() {
  static std::map<std::string, Engine::SceneBuilder, std::less<>> r;
  return r;
}
std::vector<std::pair<std::string, std::function<void()>>>& StartupHooks() {
  static std::vector<std::pair<std::string, std::function<void()>>> h;
  return h;
}
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

Engine::Engine(EngineOptions options) {
  if (g_current) {
    Log::Error("a second Engine was made while one exists");
    std::abort();
  }
  g_current = this;
  if (options.clock) {
    clock_ = std::move(options.clock);
  } else {
    auto tc = std::make_shared<TestClock>();
    testClock_ = tc.get();
    clock_ = tc;
  }
  // The first Step() measures its time from here.
  lastClock_ = clock_->Now();
  Time::Reset();
  Random::InitState(options.seed);
  // The empty name marks a placeholder, for which UnloadScene sends no notice.
  active_ = std::make_unique<Scene>("");
  persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
  for (auto& l : lists_) l.reserve(1024);
}

Engine::~Engine() {
  // Hooks run by this teardown may call Engine::Current(), so g_current is cleared last. The
  // systems outlive the scenes because UnloadScene still notifies them.
  UnloadScene();
  // The persistent scene ends last, as at the end of the app.
  DestroyAllIn(*persistent_);
  routines_.Clear();
  invokes_.clear();
  invokeOrder_.clear();
  freeInvokes_.clear();
  systems_.clear();
  g_current = nullptr;
}

Engine& Engine::Current() {
  if (!g_current) {
    Log::Error("no Engine exists");
    std::abort();
  }
  return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(std::string name, SceneBuilder builder) { SceneRegistry()[std::move(name)] = std::move(builder); }

bool Engine::HasScene(std::string_view name) { return SceneRegistry().find(name) != SceneRegistry().end(); }

void Engine::RegisterStartupHook(std::string name, std::function<void()> hook) {
  // A hook registered again under the same name replaces the old one and keeps its place in the
  // order.
  for (auto& [n, h] : StartupHooks())
    if (n == name) {
      h = std::move(hook);
      return;
    }
  StartupHooks().emplace_back(std::move(name), std::move(hook));
}

const std::string& Engine::ActiveSceneName() const { return active_->name(); }

bool Engine::LoadScene(std::string_view name) {
  if (!HasScene(name)) {
    Log::Error("scene '" + std::string(name) + "' is not registered");
    return false;
  }
  // Only noted here; Step() makes the change after destruction. If called several times in a
  // frame, the last name wins.
  pendingScene_ = std::string(name);
  return true;
}

bool Engine::LoadSceneNow(std::string_view name) {
  if (!HasScene(name)) {
    Log::Error("scene '" + std::string(name) + "' is not registered");
    return false;
  }
  // Copy the name before unloading: the view may point into the active scene's own name, which
  // dies with that scene.
  const std::string n(name);
  UnloadScene();
  BuildScene(n);
  return true;
}

void Engine::UnloadScene() {
  if (!active_) return;
  const std::string oldName = active_->name();
  DestroyAllIn(*active_);
  active_.reset();
  if (oldName.empty()) return;  // the engine's placeholder before the first scene
  sceneUnloaded.Invoke(oldName);
  for (auto& s : systems_) s->OnSceneUnloaded(oldName);
}

void Engine::DestroyAllIn(Scene& scene) {
  // Take the root list as a whole; objects that OnDestroy handlers make meanwhile
  // land in a fresh list and end in the next round.
  unloading_ = &scene;
  while (!scene.roots_.empty()) {
    std::vector<Transform*> roots;
    roots.swap(scene.roots_);
    for (Transform* t : roots) DestroyNow(t->gameObject());
  }
  unloading_ = nullptr;
}

void Engine::BuildScene(const std::string& name) {
  active_ = std::make_unique<Scene>(name);
  auto it = SceneRegistry().find(name);
  // While the builder runs, new objects go to this scene. Hooks stay back until EndBuild, so the
  // scene is complete when they run, and sceneLoaded follows after them.
  buildScene_ = active_.get();
  BeginBuild();
  if (it != SceneRegistry().end() && it->second) it->second(*active_);
  buildScene_ = nullptr;
  EndBuild();
  RunStartupHooksOnce();
  sceneLoaded.Invoke(name);
  for (auto& s : systems_) s->OnSceneLoaded(name);
}

void Engine::RunStartupHooksOnce() {
  if (startupDone_) return;
  // Set before the hooks run, so that a hook which loads a scene does not start them all again.
  // The copy below lets hooks register others without disturbing the loop.
  startupDone_ = true;
  const auto hooks = StartupHooks();
  for (const auto& [name, hook] : hooks)
    if (hook) hook();
}

Scene* Engine::SceneForNewObjects() const { return buildScene_ ? buildScene_ : active_.get(); }

// ---------------------------------------------------------------- building and activation

void Engine::BeginBuild() { ++buildDepth_; }

void Engine::EndBuild() {
  // Only the outermost build wakes objects; a nested one leaves its objects in built_ for it.
  if (--buildDepth_ > 0) return;
  // Index loop: waking may build more objects, which wake themselves.
  std::vector<Ref<GameObject>> built;
  built.swap(built_);
  // Clear every building_ flag before any hook runs, so that a component which a hook adds to a
  // sibling object is created at once. A Ref that reads null was destroyed by an earlier hook.
  for (auto& r : built)
    if (GameObject* o = r.get()) o->building_ = false;
  for (auto& r : built)
    if (GameObject* o = r.get(); o && o->activeInHierarchy_) WakeObject(o);
}

void Engine::NoteCreated(GameObject* o) {
  if (!Building()) return;
  o->building_ = true;
  built_.emplace_back(o);
}

void Engine::ComponentAdded(Component* c) {
  GameObject* o = c->owner_;
  // Left for WakeObject, which creates the component when its object is first woken.
  if (o->building_ || !o->activeInHierarchy_) return;
  c->created_ = true;
  c->OnCreate();
  // OnCreate may have disabled the component, deactivated its object or queued its destruction, so
  // all three are checked again.
  if (c->enabled_ && o->activeInHierarchy_ && !c->destroyQueued_) EnableComponent(c);
}

// Creates what has not been created and enables what should be live. Components that a hook adds
// meanwhile pass through ComponentAdded, and the created_ and live_ checks keep them from running
// twice.
void Engine::WakeObject(GameObject* o) {
  for (std::size_t i = 0; i < o->components_.size(); ++i) {
    if (!o->activeInHierarchy_) return;
    Component* c = o->components_[i].get();
    if (c->destroyQueued_) continue;
    if (!c->created_) {
      c->created_ = true;
      c->OnCreate();
    }
    if (c->enabled_ && !c->live_ && o->activeInHierarchy_ && !c->destroyQueued_) EnableComponent(c);
  }
}

void Engine::MarkTree(GameObject* o, bool on) {
  const bool want = on ? (o->activeSelf_ && o->ParentActive()) : false;
  // A branch that already has the wanted state is not entered. When activating, this also stops at
  // a child whose own flag is off, so treeScratch_ receives just the objects that changed.
  if (o->activeInHierarchy_ == want) return;
  o->activeInHierarchy_ = want;
  treeScratch_.push_back(o);
  for (std::size_t i = 0; i < o->transform_.children_.size(); ++i) MarkTree(o->transform_.children_[i]->owner_, on);
}

void Engine::ActivateTree(GameObject* root) {
  // Mark first, so that every hook of the subtree sees the whole subtree active.
  // The scratch list is a stack: nested activations from hooks use the part above ours.
  const std::size_t base = treeScratch_.size();
  MarkTree(root, true);
  const std::size_t end = treeScratch_.size();
  for (std::size_t i = base; i < end; ++i) {
    GameObject* o = treeScratch_[i];
    // A hook of an earlier object may have deactivated this one again.
    if (o->activeInHierarchy_ && !o->building_) WakeObject(o);
  }
  treeScratch_.resize(base);
}

void Engine::DeactivateTree(GameObject* root) {
  const std::size_t base = treeScratch_.size();
  MarkTree(root, false);
  const std::size_t end = treeScratch_.size();
  for (std::size_t i = base; i < end; ++i) {
    GameObject* o = treeScratch_[i];
    for (std::size_t k = 0; k < o->components_.size(); ++k) {
      Component* c = o->components_[k].get();
      if (c->live_) DisableComponent(c);
      // Stop routines even on components that were not live, since disabling a component alone
      // leaves its routines running.
      routines_.StopAll(c);
    }
  }
  treeScratch_.resize(base);
}

void Engine::EnableComponent(Component* c) {
  if (c->live_) return;
  // The flag, the lists and the queued start come before OnEnable, so a hook that disables its own
  // component finds complete state to undo.
  c->live_ = true;
  AddToLists(c);
  if (!c->started_) QueueStart(c);
  c->OnEnable();
}

void Engine::DisableComponent(Component* c) {
  if (!c->live_) return;
  c->live_ = false;
  RemoveFromLists(c);
  c->OnDisable();
}

// ---------------------------------------------------------------- per-frame lists

void Engine::AddToLists(Component* c) {
  for (int k = 0; k < 3; ++k) {
    // Bit k of hooks_ belongs to list k: a value of 5 joins the fixed list (0) and the late list
    // (2).
    if (!(c->hooks_ & (1u << k)) || c->listIndex_[k] >= 0) continue;
    auto& list = lists_[k];
    c->listIndex_[k] = static_cast<int>(list.size());
    list.push_back(c);
  }
}

void Engine::RemoveFromLists(Component* c) {
  for (int k = 0; k < 3; ++k) {
    const int idx = c->listIndex_[k];
    if (idx < 0) continue;
    // Leave a hole instead of erasing: a pass may be walking this list, and the other components'
    // stored indices must stay valid.
    lists_[k][static_cast<std::size_t>(idx)] = nullptr;
    c->listIndex_[k] = -1;
    listsDirty_ = true;
  }
}

void Engine::CompactLists() {
  // Moving entries during a pass would make RunList skip some or run them twice.
  if (!listsDirty_ || listPassDepth_ > 0) return;
  for (int k = 0; k < 3; ++k) {
    auto& list = lists_[k];
    std::size_t w = 0;
    for (std::size_t r = 0; r < list.size(); ++r) {
      Component* c = list[r];
      if (!c) continue;
      // Entries only move towards the front, as w never exceeds r, so their order is kept and the
      // stored index follows each move.
      c->listIndex_[k] = static_cast<int>(w);
      list[w++] = c;
    }
    list.resize(w);
  }
  listsDirty_ = false;
}

void Engine::RunList(int which) {
  CompactLists();
  ++listPassDepth_;
  auto& list = lists_[which];
  const std::size_t n = list.size();  // components added during the pass wait for the next one
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    // Holes are components removed since the last compaction. One that is enabled but not yet
    // started gets no update.
    if (!c || !c->started_) continue;
    switch (which) {
      case 0: c->OnFixedUpdate(); break;
      case 1: c->OnUpdate(); break;
      default: c->OnLateUpdate(); break;
    }
  }
  --listPassDepth_;
}

void Engine::QueueStart(Component* c) {
  if (c->startQueued_) return;
  c->startQueued_ = true;
  pendingStarts_.emplace_back(c);
}

void Engine::RunPendingStarts() {
  // Starts may enable more components; those queue behind and run in this same call.
  while (!pendingStarts_.empty()) {
    // Work on a swapped-out batch, so that OnStart can append to pendingStarts_ safely from the
    // loop's point of view; swapping also keeps the room of both vectors.
    startsScratch_.swap(pendingStarts_);
    for (auto& r : startsScratch_) {
      Component* c = r.get();
      if (!c) continue;
      c->startQueued_ = false;
      if (c->started_ || !c->live_ || c->destroyQueued_) continue;  // re-queued at its next enable
      c->started_ = true;
      c->OnStart();
    }
    startsScratch_.clear();
  }
}

// ---------------------------------------------------------------- delayed calls

std::uint32_t Engine::AddInvoke(Component* owner, const std::string& name, double due, float rate,
                                std::function<void()> fn) {
  std::uint32_t slot;
  if (!freeInvokes_.empty()) {
    slot = freeInvokes_.back();
    freeInvokes_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(invokes_.size());
    invokes_.emplace_back();
  }
  // Taken only after the table has grown, because emplace_back may move the entries.
  InvokeEntry& e = invokes_[slot];
  e.owner = owner;
  e.name = name;  // reuses the slot's room
  e.due = due;
  e.rate = rate;
  // RunInvokes skips entries made in the current frame, so even a zero delay waits for the next
  // frame.
  e.frame = Time::frameCount();
  e.fn = std::move(fn);
  e.dead = false;
  // Newest first on the owner's list.
  e.prevOfOwner = kNoInvoke;
  e.nextOfOwner = owner->invokeHead_;
  // With head 3 and new slot 5, entry 5 points on to 3, entry 3 points back to 5, and the head
  // becomes 5.
  if (e.nextOfOwner != kNoInvoke) invokes_[e.nextOfOwner].prevOfOwner = slot;
  owner->invokeHead_ = slot;
  invokeOrder_.push_back(slot);
  return slot;
}

void Engine::KillInvoke(std::uint32_t slot) {
  InvokeEntry& e = invokes_[slot];
  if (e.dead) return;
  // The slot stays in invokeOrder_ until RunInvokes sweeps it. A cancel during the pass therefore
  // neither shifts the order nor frees the slot for reuse.
  e.dead = true;
  invokesDirty_ = true;
  // A gone owner's list is never walked again.
  if (Component* owner = e.owner.get()) {
    if (e.prevOfOwner != kNoInvoke)
      invokes_[e.prevOfOwner].nextOfOwner = e.nextOfOwner;
    else
      owner->invokeHead_ = e.nextOfOwner;
    if (e.nextOfOwner != kNoInvoke) invokes_[e.nextOfOwner].prevOfOwner = e.prevOfOwner;
  }
  e.prevOfOwner = e.nextOfOwner = kNoInvoke;
}

void Engine::RunInvokes() {
  // Calls may add entries (the slots may move): an entry is reached by its
  // slot again after each call, and its operation is called from a local.
  const std::size_t n = invokeOrder_.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint32_t slot = invokeOrder_[i];
    InvokeEntry& e = invokes_[slot];
    if (e.dead) continue;
    if (!e.owner) {
      KillInvoke(slot);
      continue;
    }
    if (Time::frameCount() <= e.frame || Time::timeAsDouble() + 1e-7 < e.due) continue;
    if (e.rate < 0.0f) {
      std::function<void()> fn = std::move(e.fn);
      // Killed before the call, so that inside it IsInvoking no longer counts this entry and the
      // same name can be scheduled again.
      KillInvoke(slot);
      if (fn) fn();
    } else {
      // Counted from the due time, not from now, so late frames cause no drift. With due 1.0 and
      // rate 0.5, a call made at 1.1 is next due at 1.5. An entry fires at most once a frame, and
      // a rate of zero fires every frame.
      e.due += e.rate > 0.0f ? e.rate : 0.0;
      e.frame = Time::frameCount();
      std::function<void()> fn = std::move(e.fn);
      if (fn) fn();
      // Unless cancelled by its own call (its slot is not reused before the pass ends).
      if (!invokes_[slot].dead) invokes_[slot].fn = std::move(fn);
    }
  }
  if (invokesDirty_) {
    std::erase_if(invokeOrder_, [this](std::uint32_t slot) {
      InvokeEntry& e = invokes_[slot];
      if (!e.dead) return false;
      // Dropping the function here also releases whatever it captured, rather than holding it
      // until the slot is reused.
      e.owner = nullptr;
      e.fn = nullptr;
      freeInvokes_.push_back(slot);
      return true;
    });
    invokesDirty_ = false;
  }
}

std::size_t Engine::InvokeCount() const {
  std::size_t n = 0;
  // Entries whose owner is gone stay in the order until the next pass, so they are left out here.
  for (std::uint32_t slot : invokeOrder_)
    if (!invokes_[slot].dead && invokes_[slot].owner) ++n;
  return n;
}

// ---------------------------------------------------------------- destruction

void Engine::QueueDestroy(GameObject* o) {
  // The flag keeps an object from being queued twice.
  if (o->destroyQueued_) return;
  o->destroyQueued_ = true;
  destroyQueue_.emplace_back(o);
}

void Engine::QueueDestroy(Component* c) {
  if (c->destroyQueued_) return;
  c->destroyQueued_ = true;
  c->owner_->ComponentsChanged();  // lookups no longer find it
  destroyComponentQueue_.emplace_back(c);
}

void Engine::RunDestruction() {
  // Index loops: OnDestroy handlers may ask for more destruction, handled in this pass.
  for (std::size_t i = 0; i < destroyComponentQueue_.size(); ++i)
    if (Component* c = destroyComponentQueue_[i].get()) DestroyComponentNow(c);
  destroyComponentQueue_.clear();
  for (std::size_t i = 0; i < destroyQueue_.size(); ++i)
    if (GameObject* o = destroyQueue_[i].get()) DestroyNow(o);
  destroyQueue_.clear();
}

void Engine::DestroyComponentNow(Component* c) {
  GameObject* o = c->owner_;
  if (c->live_) DisableComponent(c);
  routines_.StopAll(c);
  RemoveFromLists(c);
  if (c->created_ && !c->destroyHookRun_) {
    c->destroyHookRun_ = true;
    c->OnDestroy();
  }
  // OnDestroy may have switched the component off and on again, which puts it back in the lists,
  // so the cleanup is repeated.
  routines_.StopAll(c);
  RemoveFromLists(c);
  auto& comps = o->components_;
  // Searched only now, because the hooks above may have changed the vector and moved the
  // component's position.
  auto it = std::find_if(comps.begin(), comps.end(), [c](const auto& p) { return p.get() == c; });
  if (it == comps.end()) return;
  // The local owner keeps the component alive until EndLife has run, after it has left the
  // object's list.
  std::unique_ptr<Component> owned = std::move(*it);
  comps.erase(it);
  o->ComponentsChanged();
  owned->EndLife();
}

// Ends a whole subtree in three rounds: OnDisable everywhere, then OnDestroy everywhere, then
// freeing. Every hook thus runs before FreeTree releases the first object.
void Engine::DestroyNow(GameObject* o) {
  o->destroyQueued_ = true;
  if (o->activeInHierarchy_) {
    // Disable hooks first, as a deactivation; the own flag stays.
    const std::size_t base = treeScratch_.size();
    MarkTree(o, false);
    const std::size_t end = treeScratch_.size();
    for (std::size_t i = base; i < end; ++i)
      for (std::size_t k = 0; k < treeScratch_[i]->components_.size(); ++k) {
        Component* c = treeScratch_[i]->components_[k].get();
        if (c->live_) DisableComponent(c);
      }
    treeScratch_.resize(base);
  }
  // Destroy hooks over the subtree, depth first, own components first.
  std::vector<GameObject*> order;
  std::vector<GameObject*> stack{o};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    g->destroyQueued_ = true;
    order.push_back(g);
    auto& ch = g->transform_.children_;
    // Pushed in reverse so that the first child is popped first. For A with children B and C, and
    // D under B, the order is A, B, D, C.
    for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back((*it)->owner_);
  }
  // A hook may destroy objects further down the order; their Refs then read null and are passed
  // over.
  std::vector<Ref<GameObject>> refs(order.begin(), order.end());
  for (auto& r : refs) {
    GameObject* g = r.get();
    if (!g) continue;
    for (std::size_t k = 0; k < g->components_.size(); ++k) {
      Component* c = g->components_[k].get();
      routines_.StopAll(c);
      RemoveFromLists(c);
      if (c->created_ && !c->destroyHookRun_) {
        c->destroyHookRun_ = true;
        c->OnDestroy();
      }
      routines_.StopAll(c);
      RemoveFromLists(c);
    }
  }
  if (GameObject* root = refs.front().get()) {
    // A root of the scene being unloaded is no longer in any list, since DestroyAllIn swapped the
    // list out. Everything else must be unlinked first.
    if (root->transform_.parent_ || root->scene_ != unloading_) root->DetachFromParentList();
    root->transform_.parent_ = nullptr;
    FreeTree(root);
  }
}

void Engine::FreeTree(GameObject* o) {
  // Children first; each object leaves its scene's storage and its references read null.
  auto& ch = o->transform_.children_;
  while (!ch.empty()) {
    Transform* t = ch.back();
    // Unlink the child before descending, so that the loop moves on and the child holds no pointer
    // to a parent about to go.
    ch.pop_back();
    t->parent_ = nullptr;
    FreeTree(t->owner_);
  }
  for (auto& c : o->components_) {
    routines_.StopAll(c.get());
    RemoveFromLists(c.get());
    c->EndLife();
  }
  // Release hands over ownership, so the object stays valid for EndLife and dies at the closing
  // brace.
  std::unique_ptr<GameObject> owned = o->scene_->Release(o);
  o->EndLife();
  // `owned` (and with it the components) is freed here.
}

// ---------------------------------------------------------------- frame

void Engine::StepFor(double realSeconds) {
  // With a clock supplied by the caller there is no test clock, and the frame takes its length
  // from that clock.
  if (testClock_) testClock_->Advance(realSeconds);
  Step();
}

void Engine::StepFrames(int frames, double realSeconds) {
  for (int i = 0; i < frames && !quit_; ++i) StepFor(realSeconds);
}

void Engine::Step() {
  const double now = clock_->Now();
  double real = now - lastClock_;
  lastClock_ = now;
  // A clock that runs backwards counts as a frame of no length.
  if (real < 0.0) real = 0.0;
  // The cap keeps a long pause from becoming one huge step. It applies to both delta times, while
  // realtime_ follows the clock uncapped. A capped 0.1 s at time scale 0.5 gives a deltaTime of
  // 0.05.
  const double capped = std::min(real, static_cast<double>(Time::maximumDeltaTime));
  ++Time::frameCount_;
  Time::realtime_ = now;
  Time::unscaledDeltaTime_ = static_cast<float>(capped);
  Time::deltaTime_ = static_cast<float>(capped * Time::timeScale_);
  Time::time_ += capped * Time::timeScale_;

  for (auto& s : systems_) s->BeginFrame();
  RunPendingStarts();

  if (Time::timeScale_ > 0.0f) {
    fixedAccumulator_ += capped * Time::timeScale_;
    const double fixedDt = Time::fixedDeltaTime_;
    int steps = 0;
    // With a fixed step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over. The small
    // tolerance lets a sum that falls just short of a step still count.
    while (fixedAccumulator_ + 1e-9 >= fixedDt && steps < kMaxFixedStepsPerFrame) {
      Time::inFixed_ = true;
      RunList(0);
      for (auto& s : systems_) s->FixedStep(Time::fixedDeltaTime_);
      Time::inFixed_ = false;
      fixedAccumulator_ -= fixedDt;
      ++steps;
    }
    // At the step limit, a backlog of more than one step is dropped; otherwise slow frames would
    // pile up ever more work.
    if (steps == kMaxFixedStepsPerFrame && fixedAccumulator_ > fixedDt) fixedAccumulator_ = 0.0;
  }
  for (auto& s : systems_) s->AfterFixed();

  // Routines and delayed calls run between the updates and the late updates, so OnLateUpdate sees
  // what they changed.
  RunList(1);
  routines_.ResumeFramePass();
  RunInvokes();
  RunList(2);
  for (auto& s : systems_) s->Animate(Time::deltaTime_, Time::unscaledDeltaTime_);
  // Objects made during this frame start before it is rendered.
  RunPendingStarts();
  for (auto& s : systems_) s->Render();
  routines_.ResumeEndOfFramePass();
  RunDestruction();
  if (!pendingScene_.empty()) {
    std::string next;
    // Emptied before the change, so that a LoadScene call from a hook of the new scene is kept for
    // the next frame.
    next.swap(pendingScene_);
    UnloadScene();
    BuildScene(next);
  }
  for (auto& s : systems_) s->EndFrame();
  CompactLists();
}

}  // namespace engine
