/*
 * Moves the save between the device and the player's own cloud node. Backup, Recover and
 * GetLastBackup all pass through WithPlayerPath, which settles the sign-in and the path before any
 * request is made. Each failure on the way ends in the same callback as success, with false or the
 * zero date, so a caller waiting on it has one place to finish.
 */
#include "Scripts/Others/Backup/GameCloud.h"

#include <engine/core/Log.h>
#include <engine/services/CloudPath.h>
#include <nlohmann/json.hpp>

#include "Scripts/Others/Backup/BackupStruct.h"
#include "Scripts/Others/Cloud/RealtimeDatabaseManager.h"
#include "Scripts/Others/GameService.h"
#include "Scripts/Others/ServiceManager.h"
#include "Scripts/SavePrefs/Variables/JsonParse.h"

namespace {

using Snap = std::optional<engine::CloudSnapshot>;

// Runs `then` with the player's node once signed in: at once when the player
// is, else after the sign-in flow. `fail` when the flow gives up, when the
// player is still not signed in (offline) after it, or when the id names no
// node.
void WithPlayerPath(std::function<void(const std::string&)> then, std::function<void()> fail) {
  // Shared by both routes below. It holds copies of the callbacks because the sign-in flow may
  // finish after this function has returned.
  auto step2 = [then, fail] {
    // Asked again because the flow can end without a signed-in player; the path must not be built
    // from such a user.
    if (!ServiceManager::IsSignInService()) {
      fail();
      return;
    }
    const std::string path = GameCloud::PlayerPath();
    if (path.empty()) {
      fail();
      return;
    }
    then(path);
  };
  if (!ServiceManager::IsSignInService()) {
    GameService::SignInService(step2, fail);
    return;
  }
  step2();
}

// Invoking an empty std::function throws, so an absent callback is skipped here.
template <typename F, typename... Args>
void Call(const F& f, Args&&... args) {
  if (f) f(std::forward<Args>(args)...);
}

}  // namespace

std::string GameCloud::id() { return ServiceManager::GetUser().id; }

bool GameCloud::IsSignin() { return ServiceManager::IsSignInService(); }

std::string GameCloud::PlayerPath() {
  const std::string user = id();
  // An empty problem text means the id is usable as a key. Otherwise the empty path returned here
  // makes WithPlayerPath fail before any request.
  if (std::string problem = engine::CloudPath::KeyProblem(user); !problem.empty()) {
    engine::Log::Warning("backup: the player's id is no key of the tree (" + problem + ")");
    return {};
  }
  return packupPath + user;
}

void GameCloud::Backup(std::function<void(bool)> complete) {
  WithPlayerPath(
      [complete](const std::string& path) {
        // Gathered inside the callback, after sign-in, so the record holds the save as it is when
        // the upload starts.
        BackupStruct record;
        record.LoadData();
        JsonParse::Json node = record.ToNode();
        // Put into the same node as the maps, so one upload carries both. BackupStruct::FromJson
        // ignores this member when the record is read back.
        node["LastBackup"] = DateTime::Now().ToIsoText();
        RealtimeDatabaseManager::UploadDatabaseJson(path, JsonParse::ToJson(node), [complete](bool ok) { Call(complete, ok); });
      },
      [complete] { Call(complete, false); });
}

void GameCloud::Recover(std::function<void(bool)> complete) {
  WithPlayerPath(
      [complete](const std::string& path) {
        RealtimeDatabaseManager::DownloadDatabase(path, [complete](Snap snapshot) {
          // Stays empty when the download fails, the node is absent or the text is unreadable; the
          // && below then answers false without calling ForceData.
          std::optional<BackupStruct> record;
          if (snapshot && snapshot->Exists()) record = BackupStruct::FromJson(snapshot->rawJson);
          Call(complete, record && record->ForceData());
        });
      },
      [complete] { Call(complete, false); });
}

void GameCloud::GetLastBackup(std::function<void(DateTime)> complete) {
  WithPlayerPath(
      [complete](const std::string& path) {
        // Reads only the date's child, not the whole save: for the id "abc" that is
        // "Backup/abc/LastBackup".
        RealtimeDatabaseManager::DownloadDatabase(path + "/LastBackup", [complete](Snap snapshot) {
          DateTime date = DateTime::MinValue();
          if (snapshot && snapshot->Exists()) {
            // With exceptions off, malformed text parses to a discarded value, which is no string,
            // so the date stays at MinValue.
            const auto text = JsonParse::Json::parse(snapshot->rawJson, nullptr, false);
            if (text.is_string())
              date = DateTime::FromIsoText(text.get_ref<const std::string&>()).value_or(DateTime::MinValue());
          }
          Call(complete, date);
        });
      },
      [complete] { Call(complete, DateTime::MinValue()); });
}
