#pragma once
// The single door for spending. UseGold and UseGem take the amount from the
// saved wallet when the balance suffices and then run the caller's grant;
// otherwise they show the not-enough notice and change nothing. BuyProduct
// asks the store and runs the grant only once the purchase has gone through.
#include <functional>
#include <memory>
#include <string>

#include <engine/services/IStorePurchase.h>

class GamePurchaser {
 public:
  static void UseGold(int amount, const std::function<void()>& callback);
  static void UseGem(int amount, const std::function<void()>& callback);
  // The store's answer arrives in a later frame: the callback runs then, only
  // for a completed purchase. A failed purchase is logged; a cancelled one
  // ends quietly.
  static void BuyProduct(const std::string& productId, std::function<void()> callback);

  // The store behind BuyProduct; without one the first purchase makes the
  // desktop stand-in. It is polled by the engine's service pump.
  static void UseStore(std::shared_ptr<engine::IStorePurchase> store);
  static engine::IStorePurchase& Store();
};
