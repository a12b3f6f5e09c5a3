/*
 * Spends gold and gems from the saved wallet and runs store purchases through a replaceable store.
 * Wallet spending finishes within the call, while BuyProduct starts a routine that waits for the
 * store's task and then grants or logs. One shared slot owns the store, and the engine's service
 * pump is given only a raw pointer to it, so the store must leave the pump before the slot lets
 * go.
 */
#include "Scripts/Purchaser/GamePurchaser.h"

#include <engine/core/Log.h>
#include <engine/core/StaticState.h>
#include <engine/routine/Routine.h>
#include <engine/scene/Engine.h>
#include <engine/services/ServicePump.h>
#include <engine/services/StorePurchaseStandIn.h>

#include "Scripts/BoardUIs/Boards/GameNotice.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Others/WaitTask.h"

namespace {
// A local static is built on first use, so the slot is ready even for calls made during static
// initialisation.
std::shared_ptr<engine::IStorePurchase>& Slot() {
  static std::shared_ptr<engine::IStorePurchase> store;
  return store;
}

engine::ServicePump* CurrentPump() {
  if (!engine::Engine::HasCurrent()) return nullptr;
  return engine::Engine::Current().GetSystem<engine::ServicePump>();
}

// The parameters are taken by value because the coroutine outlives the call that started it, and
// references would dangle after the first suspension.
engine::Routine AwaitPurchase(engine::Task<engine::PurchaseReceipt> task, std::string productId,
                              std::function<void()> callback) {
  co_await WaitTask(task);
  if (task.IsCompleted()) {
    if (callback) callback();
  } else if (task.IsFailed()) {
    engine::Log::Warning("purchase of " + productId + " not granted: " + task.Error());
  }
}
}  // namespace

void GamePurchaser::UseGold(int amount, const std::function<void()>& callback) {
  const std::int32_t gold = GameDatas::Gold();
  if (gold < amount) {
    GameNotice::PushNoticeNotEnoughGold();
    return;
  }
  // The reduced balance is saved before the grant runs, so a callback that reads or spends gold
  // sees the new amount: 100 gold less 30 leaves 70. Spending the exact balance is allowed and
  // leaves 0.
  GameDatas::Gold(gold - amount);
  if (callback) callback();
}

void GamePurchaser::UseGem(int amount, const std::function<void()>& callback) {
  const std::int32_t gem = GameDatas::Gem();
  if (gem < amount) {
    GameNotice::PushNoticeNotEnoughGem();
    return;
  }
  GameDatas::Gem(gem - amount);
  if (callback) callback();
}

void GamePurchaser::UseStore(std::shared_ptr<engine::IStorePurchase> store) {
  // Takes the old store out of the pump while the slot still keeps it alive. Passing null just
  // empties the slot, and the next Store call fills it again.
  if (Slot())
    if (engine::ServicePump* pump = CurrentPump()) pump->Remove(Slot().get());
  Slot() = std::move(store);
}

engine::IStorePurchase& GamePurchaser::Store() {
  auto& store = Slot();
  if (!store) store = std::make_shared<engine::StorePurchaseStandIn>();
  return *store;
}

void GamePurchaser::BuyProduct(const std::string& productId, std::function<void()> callback) {
  if (!engine::Engine::HasCurrent()) {
    engine::Log::Error("purchase of " + productId + " asked for without an engine");
    return;
  }
  engine::Engine& e = engine::Engine::Current();
  engine::ServicePump* pump = e.GetSystem<engine::ServicePump>();
  // The pump is added by the first purchase when the engine has none yet.
  if (!pump) pump = &e.AddSystem<engine::ServicePump>();
  engine::IStorePurchase& store = Store();
  pump->Add(&store);
  // Not owned by any scene object: a purchase the player has paid for is
  // granted even when the scene changes while the store answers.
  e.routines().Start(nullptr, AwaitPurchase(store.Buy(productId), productId, std::move(callback)));
}

namespace {
// The constant exists for the side effect of its initialiser, which hands StaticState a handler
// that empties the store slot.
[[maybe_unused]] const bool kJoined = engine::StaticState::Join("GamePurchaser", [] { GamePurchaser::UseStore(nullptr); });
}  // namespace
