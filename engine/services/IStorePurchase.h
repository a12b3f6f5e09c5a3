#pragma once
// Store purchases. A purchase's task completes with the receipt, fails with the
// store's reason, or ends cancelled when the player backs out.
#include <string>

#include "engine/core/Task.h"
#include "engine/services/Pollable.h"

namespace engine {

struct PurchaseReceipt {
  std::string productId;
  std::string transactionId;
};

class IStorePurchase : public Pollable {
 public:
  virtual Task<PurchaseReceipt> Buy(const std::string& productId) = 0;
};

}  // namespace engine
