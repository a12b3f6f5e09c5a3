/*
 * Simulates a store: a purchase is queued with its outcome fixed at the moment of buying, and Poll
 * later settles its task. Scripted outcomes are used up in order, one per purchase.
 */
#include "engine/services/StorePurchaseStandIn.h"

#include "engine/core/Log.h"

namespace engine {

Task<PurchaseReceipt> StorePurchaseStandIn::Buy(const std::string& productId) {
  Pending p{productId, {}, PurchaseOutcome::Success, {}};
  if (!script_.empty()) {
    p.outcome = script_.front().first;
    p.reason = std::move(script_.front().second);
    script_.pop_front();
  }
  // Taken before the move below, which leaves p.task moved-from.
  Task<PurchaseReceipt> task = p.task;
  pending_.push_back(std::move(p));
  return task;
}

void StorePurchaseStandIn::ScriptNext(PurchaseOutcome outcome, std::string failureReason) {
  script_.emplace_back(outcome, std::move(failureReason));
}

void StorePurchaseStandIn::Poll() {
  if (pending_.empty()) return;
  // The queue is emptied before any task settles, so a Buy made during this loop waits for the
  // next poll instead of growing the vector being iterated.
  std::vector<Pending> due = std::move(pending_);
  pending_.clear();
  for (auto& p : due) {
    switch (p.outcome) {
      case PurchaseOutcome::Success:
        Log::Info("store stand-in: bought '" + p.productId + "'");
        bought_.push_back(p.productId);
        p.task.Complete({p.productId, "stand-in-" + std::to_string(nextTransaction_++)});
        break;
      case PurchaseOutcome::Failure:
        p.task.Fail("purchase of '" + p.productId + "' failed: " + p.reason);
        break;
      case PurchaseOutcome::Cancelled:
        p.task.Cancel();
        break;
    }
  }
}

}  // namespace engine
