#pragma once
// The engine: scenes, the frame loop, routines, delayed calls and systems.
// One Engine exists at a time (Engine::Current()).
//
// The frame, in this order (Step):
//   1. time advances (real frame time capped at Time::maximumDeltaTime; scaled by timeScale)
//   2. systems' BeginFrame (input, service pumps)
//   3. pending first-frame hooks (OnStart)
//   4. fixed steps at 50 Hz of scaled time: OnFixedUpdate, then systems' FixedStep
//      (physics and its trigger notifications); none while timeScale is 0
//   5. systems' AfterFixed
//   6. OnUpdate
//   7. routines resumed
//   8. delayed calls due (Invoke)
//   9. OnLateUpdate
//  10. systems' Animate (animation, with its events)
//  11. pending first-frame hooks again
//  12. systems' Render
//  13. end-of-frame routines
//  14. deferred destruction
//  15. a requested scene change
//  16. systems' EndFrame
// At time scale 0 steps 6 to 13 still run each frame with a deltaTime of 0.
//
// A scene change (step 15): the old scene's objects are disabled and
// destroyed -> scene-unloaded notification -> the new scene's objects are built
// (creation and enable hooks) -> [first load only: the start-up hooks] ->
// scene-loaded notification -> first-frame hooks at the next frame's step 3.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/System.h"

namespace engine {

struct EngineOptions {
  // Real-time source; null means a TestClock owned by the engine (tests, headless runs).
  std::shared_ptr<IClock> clock;
  std::uint64_t seed = 1;
};

class Engine {
 public:
  using SceneBuilder = std::function<void(Scene&)>;

  explicit Engine(EngineOptions options = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& Current();
  static bool HasCurrent();

  // ---- scenes
  static void RegisterScene(std::string name, SceneBuilder builder);
  static bool HasScene(std::string_view name);
  // Asks for a scene change at the end of this frame (single mode). Returns false for an unknown name.
  bool LoadScene(std::string_view name);
  // Loads a scene at once; for the first scene, before the first frame.
  bool LoadSceneNow(std::string_view name);
  Scene* ActiveScene() const { return active_.get(); }
  Scene& PersistentScene() { return *persistent_; }
  const std::string& ActiveSceneName() const;
  Event<const std::string&> sceneUnloaded;
  Event<const std::string&> sceneLoaded;

  // Start-up hooks: called once after the first scene's objects exist and before their first-frame hooks.
  static void RegisterStartupHook(std::string name, std::function<void()> hook);

  // ---- frame
  // Runs one frame, reading real time from the clock.
  void Step();
  // Advances the engine's TestClock by `realSeconds` and runs one frame.
  void StepFor(double realSeconds);
  // Runs `frames` frames of `realSeconds` each.
  void StepFrames(int frames, double realSeconds = 1.0 / 60.0);
  TestClock* testClock() const { return testClock_; }
  IClock& clock() const { return *clock_; }
  void RequestQuit() { quit_ = true; }
  bool QuitRequested() const { return quit_; }

  // ---- systems (owned, called in the order added)
  template <typename T, typename... Args>
  T& AddSystem(Args&&... args) {
    auto s = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *s;
    systems_.push_back(std::move(s));
    return ref;
  }
  // The engine's T, added with `args` when it has none yet.
  template <typename T, typename... Args>
  T& EnsureSystem(Args&&... args) {
    if (T* existing = GetSystem<T>()) return *existing;
    return AddSystem<T>(std::forward<Args>(args)...);
  }
  template <typename T>
  T* GetSystem() const {
    for (const auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  RoutineScheduler& routines() { return routines_; }

  // Every component of a type in the loaded scenes, depth first; inactive ones only with includeInactive.
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Scene* s : {active_.get(), persistent_.get()})
      if (s)
        for (Transform* t : s->RootTransforms()) t->gameObject()->GetComponentsInChildren(out, includeInactive);
    return out;
  }
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }

  // Counters for tests and benchmarks.
  std::size_t PendingDestroyCount() const { return destroyQueue_.size(); }
  std::size_t InvokeCount() const;

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;
  friend GameObject* Instantiate(const Template*, Transform*);
  friend GameObject* Instantiate(const Template*, Vector3, Quaternion, Transform*);

  static constexpr std::uint32_t kNoInvoke = 0xFFFFFFFFu;
  struct InvokeEntry {
    Ref<Component> owner;
    std::string name;
    double due = 0.0;
    float rate = -1.0f;  // < 0: once
    long long frame = 0;
    std::function<void()> fn;
    bool dead = false;
    // Links of the owner's own pending calls (while not dead and the owner lives).
    std::uint32_t prevOfOwner = kNoInvoke, nextOfOwner = kNoInvoke;
  };
  std::uint32_t AddInvoke(Component* owner, const std::string& name, double due, float rate, std::function<void()> fn);
  // Ends a pending call: dead, off its owner's list; its slot is freed at the next pass.
  void KillInvoke(std::uint32_t slot);

  // Objects made while a builder runs are created (OnCreate/OnEnable) together at its end.
  void BeginBuild();
  void EndBuild();
  bool Building() const { return buildDepth_ > 0; }
  Scene* SceneForNewObjects() const;
  void NoteCreated(GameObject* o);

  void ComponentAdded(Component* c);
  void MarkTree(GameObject* o, bool on);
  void ActivateTree(GameObject* root);
  void DeactivateTree(GameObject* root);
  void WakeObject(GameObject* o);
  void EnableComponent(Component* c);
  void DisableComponent(Component* c);
  void QueueStart(Component* c);
  void RunPendingStarts();
  void RunList(int which);
  void AddToLists(Component* c);
  void RemoveFromLists(Component* c);
  void CompactLists();
  void RunInvokes();
  void QueueDestroy(GameObject* o);
  void QueueDestroy(Component* c);
  void RunDestruction();
  void DestroyNow(GameObject* o);
  void DestroyComponentNow(Component* c);
  void FreeTree(GameObject* o);
  void UnloadScene();
  void DestroyAllIn(Scene& scene);
  void BuildScene(const std::string& name);
  void RunStartupHooksOnce();

  std::shared_ptr<IClock> clock_;
  TestClock* testClock_ = nullptr;
  double lastClock_ = 0.0;
  double fixedAccumulator_ = 0.0;
  bool quit_ = false;

  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::string pendingScene_;
  Scene* unloading_ = nullptr;
  bool startupDone_ = false;

  int buildDepth_ = 0;
  Scene* buildScene_ = nullptr;
  std::vector<Ref<GameObject>> built_;

  std::vector<GameObject*> treeScratch_;
  std::vector<Component*> lists_[3];
  bool listsDirty_ = false;
  int listPassDepth_ = 0;
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<Ref<Component>> startsScratch_;
  RoutineScheduler routines_;
  // Delayed calls live in slots that are reused (no allocation per call once
  // warm); invokeOrder_ lists the live ones in the order they were made, which
  // is the order they run in. Each component heads a list of its own pending
  // calls, so cancelling by owner or by name walks only those.
  std::vector<InvokeEntry> invokes_;
  std::vector<std::uint32_t> invokeOrder_;
  std::vector<std::uint32_t> freeInvokes_;
  bool invokesDirty_ = false;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> destroyComponentQueue_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
};

}  // namespace engine
