/*
 * Setup both fills the row and redraws it: the drone events call it again with the stored drone.
 * Select opens the details board for that same drone.
 */
#include "GameMenu/Tabs/TabHeroes/DroneInventoryItem.h"

#include <string>

#include "GameMenu/Boards/BoardDroneInfomation/BoardDroneInfomation.h"
#include "GameMenu/UIs/ShowObject.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/BoardUIs/Boards/GameNotice.h"
#include "Scripts/Datas/Characters/DroneDatabase.h"
#include "Scripts/Others/StringFormat.h"

void DroneInventoryItem::OnStart() {
  // Each row answers these events whichever drone they concern. The callback reads `database` when
  // it runs, so it draws the drone the row holds by then.
  events_.Listen({EventID::DroneUnlocked, EventID::DroneLevelChanged, EventID::DroneUsedChanged},
                 [this] { Setup(database); });
}

void DroneInventoryItem::Setup(const DroneDatabase* drone) {
  // Stored before the null check: a null drone leaves the old picture in place but makes Select do
  // nothing.
  database = drone;
  if (!drone) return;
  if (icon) {
    icon->sprite(drone->icon);
    icon->SetNativeSize();
  }
  if (levelText)
    levelText->text(drone->commingSoon() ? std::string()
                                         : StringFormat::Format("Lv.{0}", {std::to_string(drone->level())}));
  ShowObject(selectedObj, drone->used());
  ShowObject(lockObj, !drone->unlocked());
}

void DroneInventoryItem::Select() {
  if (!database) return;
  if (database->commingSoon()) {
    GameNotice::PushNoticeCommingSoon();
    return;
  }
  Board_UIs* boards = Board_UIs::Instance();
  engine::GameObject* board = boards ? boards->OpenAndReturnBoard("BoardDroneInfomation") : nullptr;
  if (auto* info = board ? board->GetComponent<BoardDroneInfomation>() : nullptr) info->Setup(database);
}
