/*
 * Drives one item button from its bound record: Setup repaints stock, icons and lock, Use picks
 * between the unlock tip, spending one item and opening the shop, and IELoad runs the cool-down.
 * Until Setup has bound a record, a tap does nothing. A QuantityItemChanged event naming this
 * record's ItemID runs Setup again, which reads the stock afresh instead of taking it from the
 * event.
 */
#include "GamePlay/UIs/SupportItemTableElement.h"

#include <any>
#include <string>

#include <engine/core/Time.h>
#include <engine/math/Saturate.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Managers/GamePlay_Controller.h"
#include "Scripts/BoardUIs/Boards/Description.h"
#include "Scripts/BoardUIs/Popup_UIs.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Datas/ItemID.h"
#include "Scripts/Datas/Items/ItemDatabase.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/EventDispatcher.h"
#include "Scripts/Others/StringFormat.h"

// Either condition locks alone: with require 2, stage 1 is locked and stage 2 open in normal mode,
// while another mode locks both.
bool SupportItemTableElement::Locked(int stage, GameMode mode, int require) {
  return stage < require || mode != GameMode::normal;
}

int SupportItemTableElement::quantity() const { return database ? database->quantity() : 0; }
void SupportItemTableElement::quantity(int value) const {
  if (database) database->quantity(value);
}

void SupportItemTableElement::OnStart() {
  if (loader) loader->fillAmount(0.0f);
  listener_ = EventListener([this](const std::any& obj) { OnQuantityChanged(obj); });
  EventDispatcher::AddEvent(EventID::QuantityItemChanged, listener_);
}

void SupportItemTableElement::OnDestroy() {
  // The listener captures this, so it must leave the dispatcher before the component is gone.
  if (listener_) EventDispatcher::RemoveEvent(EventID::QuantityItemChanged, listener_);
}

void SupportItemTableElement::Setup(const ItemDatabase* record) {
  database = record;
  if (!database) return;
  const int stock = quantity();
  if (quantityText) quantityText->text(std::to_string(stock));
  for (engine::ui::Image* image : {icon, iconGray}) {
    if (!image) continue;
    image->sprite(database->icon);
    image->SetNativeSize();
  }
  if (icon) icon->gameObject()->SetActive(stock > 0);
  if (iconGray) iconGray->gameObject()->SetActive(stock <= 0);
  if (engine::GameObject* add = addObj.get()) add->SetActive(stock <= 0);
  locked = Locked(GameSetup::stageSelected, GameSetup::gameMode, stageRequire);
  if (engine::GameObject* lock = lockObj.get()) lock->SetActive(locked);
}

void SupportItemTableElement::OnQuantityChanged(const std::any& obj) {
  // The pointer form of any_cast gives null for a payload of another type instead of throwing, so
  // such an event is ignored.
  const ItemID* id = std::any_cast<ItemID>(&obj);
  if (id && database && *id == database->itemID) Setup(database);
}

void SupportItemTableElement::Use() {
  if (!database) return;
  // The lock is tested before the stock, so a locked button with no stock shows the tip, not the
  // shop.
  if (locked) {
    if (auto* tip = Popup_UIs::OpenPopup<Description>("Description"))
      tip->Setup(transform()->position() + engine::Vector3{0.0f, 2.0f, 0.0f},
                 StringFormat::Format(language::LanguageManager::GetText("notice_unlockedAtStage"),
                                      {std::to_string(stageRequire)}));
    return;
  }
  const int stock = quantity();
  if (stock > 0) {
    // Only spending waits for the cool-down; with the stock at zero a tap still reaches the shop.
    if (busy) return;
    // An item that found nothing to act on in the stage stays in stock.
    if (!database->Use()) return;
    quantity(engine::SatSub(stock, 1));
    StartRoutine(IELoad());
    return;
  }
  if (GamePlay_Controller* controller = GamePlay_Controller::Instance()) controller->OpenAndReturnBoard("BoardShop");
}

engine::Routine SupportItemTableElement::IELoad() {
  busy = true;
  float t = timeLoad;
  while (t > 0.0f) {
    // The fill falls from 1 to 0: with timeLoad 0.5 and 0.2 s left it is 0.4. A timeLoad of zero
    // skips the loop, so the division never sees it.
    if (loader) loader->fillAmount(t / timeLoad);
    co_await engine::Wait::NextFrame();
    t -= engine::Time::deltaTime();
  }
  if (loader) loader->fillAmount(0.0f);
  busy = false;
}
