/*
 * Reads the ban node once per call and hands its ids to the callback, with the busy display raised
 * for as long as the download runs.
 */
#include "Scripts/Account/AccountAPI.h"

#include <nlohmann/json.hpp>

#include "Scripts/BoardUIs/Boards/GameLayout.h"
#include "Scripts/Others/Cloud/RealtimeDatabaseManager.h"

void AccountAPI::GetListBanned(std::function<void(std::vector<std::string>)> callback) {
  if (!RealtimeDatabaseManager::Instance()) {
    if (callback) callback({});
    return;
  }
  GameLayout::ShowProcess(true);
  RealtimeDatabaseManager::DownloadDatabase(path, [callback](std::optional<engine::CloudSnapshot> snapshot) {
    GameLayout::ShowProcess(false);
    std::vector<std::string> banned;
    // The raw text keeps the node's order.
    const auto node = snapshot && snapshot->Exists() ? nlohmann::ordered_json::parse(snapshot->rawJson, nullptr, false)
                                                     : nlohmann::ordered_json();
    // Text that fails to parse gives a discarded value instead of throwing, and that is no object,
    // so it ends as an empty list too.
    if (node.is_object())
      for (auto it = node.begin(); it != node.end(); ++it)
        if (it.value().is_boolean() && it.value().get<bool>()) banned.push_back(it.key());
    if (callback) callback(std::move(banned));
  });
}
