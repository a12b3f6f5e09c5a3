#pragma once
// The one gateway between the game and the cloud JSON-tree database. Each
// request runs as a routine on the gateway's persistent object and answers on
// the main thread through its callback:
//
//   outcome                      reads            writes, deletes   transactions
//   offline when called          nothing, at once (no test)          (no test)
//   completed                    the snapshot     true              true when the node exists after the commit
//   update aborted               -                -                 false
//   failed or cancelled          nothing          false             false
//   refused path                 nothing, at once false, at once    false, at once
//   StopProcess on the handle    never called
//   no gateway                   no handle, never called
//
// The routine's first step runs inside the call; every other answer comes on
// a later frame. No retries and no cache. A write, removal or transaction
// given a time-out (real seconds, above 0) that has not ended by then answers
// false, like a failed one; what was issued is not withdrawn (an offline
// client still applies it once online). Without one it waits for the
// client: an offline in-process client holds writes until it is online
// again, the HTTP client ends each request within its own time-outs. A path holding a
// character the database refuses in keys (. # $ [ ]) is refused here, before
// anything is issued, with a log line; so is a write, removal or transaction
// at the root or on a path with an empty piece ("Backup//x", "/x": an empty id
// went into it), which would land on a parent node or wipe the whole tree.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/scene/Singleton.h>
#include <engine/services/ICloudTree.h>
#include <nlohmann/json.hpp>

class RealtimeDatabaseManager : public engine::PersistentSingleton<RealtimeDatabaseManager> {
 public:
  using SnapshotCallback = std::function<void(std::optional<engine::CloudSnapshot>)>;
  using BoolCallback = std::function<void(bool)>;

  // Start-up hook: makes the gateway's persistent object unless one exists.
  static void Init();

  static engine::RoutineHandle DownloadDatabase(std::string_view path, SnapshotCallback callback);
  static engine::RoutineHandle DownloadQuery(const std::optional<engine::CloudReference>& query,
                                             SnapshotCallback callback);
  static engine::RoutineHandle UploadDatabaseJson(std::string_view path, std::string_view json,
                                                  BoolCallback callback = {}, float timeoutSeconds = 0);
  // A text, number, boolean or map of such values; null removes the node.
  static engine::RoutineHandle UploadDatabase(std::string_view path, const nlohmann::json& value,
                                              BoolCallback callback = {}, float timeoutSeconds = 0);
  static engine::RoutineHandle DeleteDatabase(std::string_view path, BoolCallback callback = {},
                                              float timeoutSeconds = 0);
  static engine::RoutineHandle RunTransaction(std::string_view path, engine::CloudUpdateFunction function,
                                              BoolCallback callback = {}, float timeoutSeconds = 0);
  // The node reference to build queries on; nothing without a gateway or for a refused path.
  static std::optional<engine::CloudReference> GetReference(std::string_view path);
  // Stops waiting: the callback never comes; what was issued is not withdrawn.
  static void StopProcess(const engine::RoutineHandle& handle);

  // The database client's default instance, taken by the gateway when it is
  // made; without one set, the embedded in-process tree in the data folder.
  static void UseDatabase(std::shared_ptr<engine::ICloudTree> client);
  static std::shared_ptr<engine::ICloudTree> DefaultDatabase();

  engine::ICloudTree* database = nullptr;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  static std::optional<engine::CloudReference> Reference(std::string_view path);
  // As Reference, and refuses the root and paths with an empty piece.
  static std::optional<engine::CloudReference> WriteReference(std::string_view path);
  std::shared_ptr<engine::ICloudTree> client_;
  bool pumped_ = false;
};
