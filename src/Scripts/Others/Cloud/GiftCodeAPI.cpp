/*
 * Reads gift codes and records redemptions, turning away unusable keys before any request.
 * InsertId gives the transaction an update function made by Receive and shares a verdict with it:
 * the update notes why it stopped or went on, and the completion combines that note with the
 * transaction's result.
 */
#include "Scripts/Others/Cloud/GiftCodeAPI.h"

#include <engine/services/CloudPath.h>
#include <nlohmann/json.hpp>

#include "Scripts/BoardUIs/Boards/GameLayout.h"
#include "Scripts/Others/Cloud/RealtimeDatabaseManager.h"

bool GiftCodeAPI::IsKey(std::string_view text) { return engine::CloudPath::KeyProblem(text).empty(); }

void GiftCodeAPI::Get(const std::string& codeId, std::function<void(std::optional<GiftCode>)> complete) {
  if (!IsKey(codeId)) {
    if (complete) complete(std::nullopt);
    return;
  }
  GameLayout::ShowProcess(true);
  RealtimeDatabaseManager::DownloadDatabase(path + codeId, [complete](std::optional<engine::CloudSnapshot> snapshot) {
    GameLayout::ShowProcess(false);
    std::optional<GiftCode> code;
    // A failed read, a missing node and unreadable text all leave code empty, so the caller sees
    // one kind of failure.
    if (snapshot && snapshot->Exists()) code = GiftCode::FromJson(snapshot->rawJson);
    if (complete) complete(std::move(code));
  });
}

// The update may run more than once, so it works from the map it is handed and overwrites the
// verdict on each run.
engine::CloudUpdateFunction GiftCodeAPI::Receive(std::string id, std::int32_t max, std::shared_ptr<Receipt> verdict) {
  return [id = std::move(id), max, verdict](const std::optional<nlohmann::json>& current) {
    // A missing node counts as an empty map, as before the first redemption.
    nlohmann::json received = current && current->is_object() ? *current : nlohmann::json::object();
    // Tested before the limit, so a player already in a full map is told received, not expired.
    if (received.contains(id)) {
      *verdict = Receipt::received;
      return engine::CloudTransactionStep::Abort();
    }
    // With a max of 3, two entries let one more in and three do not; a max of 0 refuses everyone.
    if (static_cast<std::int64_t>(received.size()) >= max) {
      *verdict = Receipt::expired;
      return engine::CloudTransactionStep::Abort();
    }
    received[id] = id;
    *verdict = Receipt::granted;
    return engine::CloudTransactionStep::Commit(std::move(received));
  };
}

void GiftCodeAPI::InsertId(const std::string& codeId, const std::string& id, std::int32_t max,
                           std::function<void(Receipt)> complete) {
  auto finish = [complete](Receipt r) {
    if (complete) complete(r);
  };
  if (!IsKey(codeId) || !IsKey(id)) {
    finish(Receipt::failed);
    return;
  }
  // Starts as failed, which is the answer when the transaction ends without the update having run.
  auto verdict = std::make_shared<Receipt>(Receipt::failed);
  GameLayout::ShowProcess(true);
  RealtimeDatabaseManager::RunTransaction(path + codeId + "/received", Receive(id, max, verdict),
                                          [finish, verdict](bool ok) {
                                            GameLayout::ShowProcess(false);
                                            // Granted is only the update's intention until the
                                            // commit succeeds. When ok is false a granted verdict
                                            // becomes failed, while received and expired pass
                                            // through as the reason for the abort.
                                            if (ok)
                                              finish(Receipt::granted);
                                            else
                                              finish(*verdict == Receipt::granted ? Receipt::failed : *verdict);
                                          });
}
