/*
 * Picks one locked drone from a list, shows it and sells it with a bonus. The saved index and the
 * saved change time decide the offer: Setup may move both, and database() then reads the index
 * afresh. OnBegin runs Setup before it asks onSale, so the board closes only when Setup has found
 * nothing locked to move to. Buy fixes what is sold at the click and leaves the grant to the store
 * callback.
 */
#include "GameMenu/Boards/BoardSale/BoardSaleDrone.h"

#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>

#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/BonusEffect/EffectManager.h"
#include "Scripts/Datas/Characters/DroneDatabase.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextIcon.h"
#include "Scripts/Purchaser/GamePurchaser.h"

// The index comes from saved data and may not fit the current list, so callers must handle null.
const DroneDatabase* BoardSaleDrone::database() const {
  const std::int32_t at = GameDatas::droneSale();
  if (at < 0 || at >= static_cast<std::int32_t>(databases.size())) return nullptr;
  return databases[static_cast<std::size_t>(at)];
}

// Searches from the start of the list, not from the current offer: with drones 0 and 2 locked and
// 2 on offer, it returns 0. Null entries are skipped.
int BoardSaleDrone::FirstOtherLocked() const {
  const std::int32_t current = GameDatas::droneSale();
  for (std::size_t i = 0; i < databases.size(); ++i)
    if (static_cast<std::int32_t>(i) != current && databases[i] && !databases[i]->unlocked()) return static_cast<int>(i);
  return -1;
}

bool BoardSaleDrone::onSale() const {
  const DroneDatabase* drone = database();
  return (drone && !drone->unlocked()) || FirstOtherLocked() >= 0;
}

void BoardSaleDrone::OnBegin() {
  Setup();
  // Nothing to sell: the board goes once the stack has taken it.
  if (!onSale()) StartRoutine(IECloseEmpty());
}

engine::Routine BoardSaleDrone::IECloseEmpty() {
  co_await engine::Wait::NextFrame();
  if (Board_UIs* boards = Board_UIs::Instance()) boards->CloseBoard(gameObject()->name());
}

void BoardSaleDrone::Setup() {
  const DroneDatabase* offered = database();
  const bool due = GameDatas::timeChangeDroneSale() < DateTime::Now();
  // An owned or missing offer is replaced at once without touching the 12 hours; a due change
  // restarts them even if no other drone is locked, and then the current offer stays.
  if (due || !offered || offered->unlocked()) {
    if (due) GameDatas::timeChangeDroneSale(DateTime::Now().AddHours(12));
    if (const int next = FirstOtherLocked(); next >= 0) GameDatas::droneSale(next);
  }
  const DroneDatabase* drone = database();
  if (!drone) return;
  if (droneNameText) droneNameText->text(drone->droneName);
  if (describeText) describeText->text(drone->describeSkill());
  if (preview) {
    preview->sprite(drone->largeImage);
    preview->SetNativeSize();
  }
  if (bonusText)
    bonusText->text(StringFormat::Format("+ {0}{1}\n+ {2}{3}", {TextIcon::gem, std::to_string(gemBonus), TextIcon::gold,
                                                               std::to_string(goldBonus)}));
}

void BoardSaleDrone::Buy() {
  const DroneDatabase* drone = database();
  if (!drone || drone->unlocked()) return;
  // The drone and the bonus are captured now, so the grant matches the offer as clicked even if
  // the offer moves on before the callback runs.
  const std::int32_t gem = gemBonus, gold = goldBonus;
  engine::Ref<BoardSaleDrone> self = this;
  GamePurchaser::BuyProduct(productID, [self, drone, gem, gold] {
    drone->Unlock();
    GameDatas::Gem(engine::SatAdd(GameDatas::Gem(), gem));
    GameDatas::Gold(engine::SatAdd(GameDatas::Gold(), gold));
    GameDatas::ActivateBoard(BoardID::saleDrone, false);
    // The grant above needs no board; from here on it is display, skipped when the board is gone.
    BoardSaleDrone* board = self.get();
    if (!board) return;
    EffectManager::GemPop(board->transform());
    EffectManager::GoldPop(board->transform());
    if (Board_UIs* boards = Board_UIs::Instance()) boards->CloseBoard(board->gameObject()->name());
  });
}
