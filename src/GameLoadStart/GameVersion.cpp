/*
 * Reads the required version from the cloud database and hands it to the callback, with the busy
 * indicator shown until the answer arrives. Missing, non-text and malformed records all reach the
 * callback as nothing.
 */
#include "GameLoadStart/GameVersion.h"

#include "Scripts/BoardUIs/Boards/GameLayout.h"
#include "Scripts/Others/Cloud/RealtimeDatabaseManager.h"

void GameVersion::GetVersion(std::function<void(std::optional<Version>)> callback) {
  GameLayout::ShowProcess(true);
  RealtimeDatabaseManager::DownloadDatabase(
      versionPath, [callback = std::move(callback)](std::optional<engine::CloudSnapshot> snapshot) {
        GameLayout::ShowProcess(false);
        std::optional<Version> version;
        if (snapshot && snapshot->value && snapshot->value->is_string())
          version = Version::Parse(snapshot->value->get<std::string>());
        if (callback) callback(version);
      });
}
