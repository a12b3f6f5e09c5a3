/*
 * Turns static calls into routines on one persistent object that talk to a cloud tree and answer
 * through callbacks. A call finds the gateway, has its path checked by Reference or
 * WriteReference, then starts IERead, IEWrite or IETransaction, or IERefused when there is no
 * usable reference. OnCreate takes the client from the slot that UseDatabase fills, so a client
 * has to be set before Init for the gateway to use it. Reads are issued inside their routine,
 * while writes, removals and transactions are issued before theirs starts.
 */
#include "Scripts/Others/Cloud/RealtimeDatabaseManager.h"

#include <engine/core/Log.h>
#include <engine/core/Time.h>
#include <engine/core/StaticState.h>
#include <engine/scene/GameObject.h>
#include <engine/services/CloudJsonTree.h>
#include <engine/services/CloudPath.h>
#include <engine/services/MemoryCloudClient.h>
#include <engine/services/MemoryCloudTree.h>

#include "Scripts/Others/ServiceManager.h"
#include "Scripts/Others/ServicePolling.h"
#include "Scripts/Others/WaitTask.h"

namespace {
// A function-local static is built on first use, so the slot is ready even for code that runs
// during static initialisation.
std::shared_ptr<engine::ICloudTree>& Slot() {
  static std::shared_ptr<engine::ICloudTree> client;
  return client;
}

using SnapshotCallback = RealtimeDatabaseManager::SnapshotCallback;
using BoolCallback = RealtimeDatabaseManager::BoolCallback;

engine::Routine IERead(engine::ICloudTree* database, engine::CloudReference ref, SnapshotCallback callback) {
  // Only reads test the connection: an offline read answers at once and issues nothing, and the
  // same call can succeed when repeated online.
  if (!ServiceManager::Device().IsInternetReachable()) {
    if (callback) callback(std::nullopt);
    co_return;
  }
  engine::Task<engine::CloudSnapshot> task = database->Read(ref);
  co_await WaitTask(task);
  // The read has already been issued by now; without a callback its result is simply dropped.
  if (!callback) co_return;
  if (const engine::CloudSnapshot* snapshot = task.Result())
    callback(*snapshot);
  else
    callback(std::nullopt);
}

// Until the task ends, or until `timeout` real seconds have passed when it is above 0.
template <typename T>
engine::WaitAwaiter Bounded(const engine::Task<T>& task, float timeout) {
  // Zero or a negative timeout means no limit, so the routine then waits as long as the task
  // takes.
  if (timeout <= 0) return engine::Wait::ForTask(task);
  // Real time keeps running at time scale 0. A timeout of 5 taken at 100 s gives a deadline of 105
  // s.
  const float deadline = engine::Time::realtimeSinceStartup() + timeout;
  // The lambda holds its own copies of task and deadline because it is still evaluated after this
  // function has returned.
  return engine::Wait::Until([task, deadline] { return task.IsDone() || engine::Time::realtimeSinceStartup() >= deadline; });
}

// The task arrives already issued, so this routine only waits and reports. Stopping it silences
// the callback but leaves the write under way.
engine::Routine IEWrite(engine::Task<engine::Unit> task, BoolCallback callback, float timeout) {
  co_await Bounded(task, timeout);
  // This is also reached at the deadline, where a task that has not completed yields false even
  // though its write may still take effect later.
  if (callback) callback(task.IsCompleted());
}

engine::Routine IETransaction(engine::Task<engine::CloudTransactionResult> task, BoolCallback callback,
                              float timeout) {
  co_await Bounded(task, timeout);
  if (!callback) co_return;
  // There is no result to read after a failure or at an early deadline, so the pointer is tested
  // before its fields.
  const engine::CloudTransactionResult* result = task.Result();
  // Committing is not enough for true: a transaction that commits null, and so removes the node,
  // answers false.
  callback(result && result->committed && result->value.has_value() && !result->value->is_null());
}

// A refused path answers like a failed request, inside the call.
engine::Routine IERefused(SnapshotCallback read, BoolCallback write) {
  // Callers fill one callback and leave the other empty, which lets one routine serve refused
  // reads and refused writes.
  if (read) read(std::nullopt);
  if (write) write(false);
  // With no co_await in the body, this co_return is what makes the function a coroutine.
  co_return;
}
}  // namespace

// A gateway that already exists keeps the client it took in OnCreate. Passing null empties the
// slot, so the next DefaultDatabase call builds the embedded tree again.
void RealtimeDatabaseManager::UseDatabase(std::shared_ptr<engine::ICloudTree> client) { Slot() = std::move(client); }

std::shared_ptr<engine::ICloudTree> RealtimeDatabaseManager::DefaultDatabase() {
  auto& client = Slot();
  if (!client) {
    // The tree stays alive as long as its client: the client holds it.
    client = std::shared_ptr<engine::ICloudTree>(engine::MemoryCloudTree::CreateInDataFolder()->Connect());
  }
  return client;
}

void RealtimeDatabaseManager::Init() {
  if (Instance()) return;
  engine::GameObject::Create("RealtimeDatabase-System")->AddComponent<RealtimeDatabaseManager>();
}

void RealtimeDatabaseManager::OnCreate() {
  PersistentSingleton::OnCreate();
  // A duplicate stops here with database null and pumped_ false, which makes its OnUpdate do
  // nothing.
  if (IsDuplicate()) return;
  // client_ shares ownership and database is a plain pointer to the same object, so database stays
  // valid while client_ is held, whatever happens to the slot.
  client_ = DefaultDatabase();
  database = client_.get();
  // The client keeps no local copy of the tree, so there is no local
  // persistence to switch off; it only has to go online.
  database->SetOnline(true);
  // The result decides who polls: when Start returns false, OnUpdate calls Poll itself each frame.
  pumped_ = service_polling::Start(database);
}

void RealtimeDatabaseManager::OnUpdate() {
  if (!pumped_ && database) database->Poll();
}

void RealtimeDatabaseManager::OnDestroy() {
  // A duplicate never called Start, so it must not reach the Stop below.
  if (IsDuplicate()) return;
  // Stop comes before the object and its share of the client go away, and only if Start returned
  // true.
  if (pumped_) service_polling::Stop(database);
  PersistentSingleton::OnDestroy();
}

std::optional<engine::CloudReference> RealtimeDatabaseManager::Reference(std::string_view path) {
  std::string error;
  if (!engine::CloudPath::Parse(path, &error)) {
    engine::Log::Warning("Refused database path \"" + std::string(path) + "\": " + error);
    return std::nullopt;
  }
  // Instance() is used without a test, so callers must have checked it first, as GetReference and
  // the request methods do.
  engine::CloudReference ref = Instance()->database->Reference(path);
  if (!ref.IsValid()) return std::nullopt;
  return ref;
}

std::optional<engine::CloudReference> RealtimeDatabaseManager::WriteReference(std::string_view path) {
  // Paths are built as "Backup/" + id: an empty id leaves an empty piece ("a//b",
  // "/b"), or the root when every piece was empty. A write there would land on
  // a parent node, or wipe the whole tree.
  std::string problem;
  // The root is tested first because its message comes from WriteProblem. A path that does not
  // parse falls to the second test, which catches "/x" and "Backup//x".
  if (auto parsed = engine::CloudPath::Parse(path); parsed && parsed->IsRoot())
    problem = engine::CloudJsonTree::WriteProblem(*parsed);
  else if (path.starts_with('/') || path.find("//") != std::string_view::npos)
    problem = "a part of the path is empty";
  if (!problem.empty()) {
    engine::Log::Warning("Refused database path \"" + std::string(path) + "\" for a write: " + problem);
    return std::nullopt;
  }
  // A malformed path without an empty piece gets this far with no problem set, and Reference then
  // refuses and logs it, so it is logged once.
  return Reference(path);
}

std::optional<engine::CloudReference> RealtimeDatabaseManager::GetReference(std::string_view path) {
  if (!Instance()) return std::nullopt;
  return Reference(path);
}

engine::RoutineHandle RealtimeDatabaseManager::DownloadDatabase(std::string_view path, SnapshotCallback callback) {
  RealtimeDatabaseManager* gateway = Instance();
  if (!gateway) return {};
  auto ref = Reference(path);
  // A refused path still gets a routine, so the callback is answered and the caller is not left
  // waiting.
  if (!ref) return gateway->StartRoutine(IERefused(std::move(callback), {}));
  return gateway->StartRoutine(IERead(gateway->database, *ref, std::move(callback)));
}

engine::RoutineHandle RealtimeDatabaseManager::DownloadQuery(const std::optional<engine::CloudReference>& query,
                                                            SnapshotCallback callback) {
  RealtimeDatabaseManager* gateway = Instance();
  if (!gateway) return {};
  // An empty query is accepted, so the result of GetReference can be passed straight in; a path
  // refused there ends here as an empty answer.
  if (!query || !query->IsValid()) return gateway->StartRoutine(IERefused(std::move(callback), {}));
  return gateway->StartRoutine(IERead(gateway->database, *query, std::move(callback)));
}

engine::RoutineHandle RealtimeDatabaseManager::UploadDatabaseJson(std::string_view path, std::string_view json,
                                                                 BoolCallback callback, float timeoutSeconds) {
  RealtimeDatabaseManager* gateway = Instance();
  if (!gateway) return {};
  auto ref = WriteReference(path);
  if (!ref) return gateway->StartRoutine(IERefused({}, std::move(callback)));
  // SetRawJson runs while the arguments are evaluated, so the write is issued before the routine
  // exists.
  return gateway->StartRoutine(
      IEWrite(gateway->database->SetRawJson(*ref, json), std::move(callback), timeoutSeconds));
}

engine::RoutineHandle RealtimeDatabaseManager::UploadDatabase(std::string_view path, const nlohmann::json& value,
                                                             BoolCallback callback, float timeoutSeconds) {
  RealtimeDatabaseManager* gateway = Instance();
  if (!gateway) return {};
  auto ref = WriteReference(path);
  if (!ref) return gateway->StartRoutine(IERefused({}, std::move(callback)));
  return gateway->StartRoutine(
      IEWrite(gateway->database->SetValue(*ref, value), std::move(callback), timeoutSeconds));
}

engine::RoutineHandle RealtimeDatabaseManager::DeleteDatabase(std::string_view path, BoolCallback callback,
                                                             float timeoutSeconds) {
  RealtimeDatabaseManager* gateway = Instance();
  if (!gateway) return {};
  auto ref = WriteReference(path);
  if (!ref) return gateway->StartRoutine(IERefused({}, std::move(callback)));
  return gateway->StartRoutine(IEWrite(gateway->database->Remove(*ref), std::move(callback), timeoutSeconds));
}

engine::RoutineHandle RealtimeDatabaseManager::RunTransaction(std::string_view path,
                                                             engine::CloudUpdateFunction function,
                                                             BoolCallback callback, float timeoutSeconds) {
  RealtimeDatabaseManager* gateway = Instance();
  if (!gateway) return {};
  auto ref = WriteReference(path);
  if (!ref) return gateway->StartRoutine(IERefused({}, std::move(callback)));
  // The update function goes to the client, and the routine sees just the resulting task.
  return gateway->StartRoutine(IETransaction(gateway->database->RunTransaction(*ref, std::move(function)),
                                             std::move(callback), timeoutSeconds));
}

void RealtimeDatabaseManager::StopProcess(const engine::RoutineHandle& handle) {
  RealtimeDatabaseManager* gateway = Instance();
  // Stopping a finished or empty handle does nothing, so callers may keep old handles.
  if (!gateway || !handle.IsRunning()) return;
  gateway->StopRoutine(handle);
}

namespace {
// Only the initialiser matters: it registers a reset that empties the slot along with the other
// joined static state.
[[maybe_unused]] const bool kJoined = engine::StaticState::Join("RealtimeDatabaseManager", [] { RealtimeDatabaseManager::UseDatabase(nullptr); });
}  // namespace
