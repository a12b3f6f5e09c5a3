#pragma once
// The store stand-in: every purchase succeeds on the next poll unless an
// outcome was scripted for it.
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/services/IStorePurchase.h"

namespace engine {

enum class PurchaseOutcome { Success, Failure, Cancelled };

class StorePurchaseStandIn : public IStorePurchase {
 public:
  Task<PurchaseReceipt> Buy(const std::string& productId) override;
  void Poll() override;

  // The outcomes of the next purchases, in order.
  void ScriptNext(PurchaseOutcome outcome, std::string failureReason = "payment declined");
  // Product ids of the purchases that succeeded.
  const std::vector<std::string>& Bought() const { return bought_; }

 private:
  struct Pending {
    std::string productId;
    Task<PurchaseReceipt> task;
    PurchaseOutcome outcome;
    std::string reason;
  };
  std::deque<std::pair<PurchaseOutcome, std::string>> script_;
  std::vector<Pending> pending_;
  std::vector<std::string> bought_;
  std::uint64_t nextTransaction_ = 1;
};

}  // namespace engine
