/*
 * Sends the text of one input box down one of three paths: the test entry, the support entry or a
 * gift code. The gift path needs a user id, so GetCode signs in when there is none and then runs
 * again. It fetches the code's record, Redeem checks it, InsertId writes the receipt, and
 * ApplyActions pays out after a granted answer. Callbacks that need the board hold it through a
 * Ref, as it may be gone when the answer comes.
 */
#include "GameMenu/Boards/BoardGiftCode/BoardGiftCode.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include <engine/math/Saturate.h>
#include <engine/scene/Object.h>

#include "Scripts/BoardUIs/Boards/GameLayout.h"
#include "Scripts/BoardUIs/Boards/GameNotice.h"
#include "Scripts/BonusEffect/EffectManager.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/GameSettings.h"
#include "Scripts/Loading/LoadingManager.h"
#include "Scripts/Others/Backup/BackupStruct.h"
#include "Scripts/Others/Backup/GameCloud.h"
#include "Scripts/Others/Cloud/GiftCodeAPI.h"
#include "Scripts/Others/Cloud/RealtimeDatabaseManager.h"
#include "Scripts/Others/GameService.h"
#include "Scripts/Others/ServiceManager.h"

namespace {

// A decimal integer and nothing else.
std::optional<std::int32_t> Amount(const std::string& text) {
  // from_chars accepts no leading space or plus sign, and the end check refuses leftovers: "50"
  // gives 50 and "-5" gives -5, while "+5", "5x" and a number too big for 32 bits give nothing.
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// The balance with a gift added: saturating, never below nothing.
std::int32_t Added(std::int32_t balance, std::int32_t amount) { return std::max(0, engine::SatAdd(balance, amount)); }

std::string Removed(std::string text, const std::string& part) {
  // An empty part would be found at the same place again and again with nothing erased, and the
  // loop would not end.
  if (part.empty()) return text;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
  return text;
}

}  // namespace

std::string BoardGiftCode::id() { return ServiceManager::GetUser().id; }

void BoardGiftCode::OnBegin() {
  if (inputField) inputField->text("");
}

void BoardGiftCode::GetCode() {
  const std::string typed = inputField ? inputField->text() : std::string();
  // Both hidden entries are tested before the sign-in step, so neither waits for it.
  if (typed == testCode) {
    GameSettings::SetValue(true, true);
    LoadingManager::Reload();
    return;
  }
  // The prefix may stand anywhere in the text; what remains once it is cut out is the player's id.
  // If nothing remains, the entry ends without a notice.
  if (!supportPrefix.empty() && typed.find(supportPrefix) != std::string::npos) {
    const std::string player = Removed(typed, supportPrefix);
    if (!player.empty()) Support(player);
    return;
  }
  engine::Ref<BoardGiftCode> self(this);
  if (id().empty()) {
    GameService::SignInService(
        [self] {
          // This starts over and reads the box again, so text changed during the sign-in is what
          // gets looked up.
          if (BoardGiftCode* board = self.get()) board->GetCode();
        },
        {});
    return;
  }
  GiftCodeAPI::Get(typed, [self, typed](std::optional<GiftCode> code) {
    BoardGiftCode* board = self.get();
    if (!code) {
      GameNotice::PushNotice("Gift code not available.");
      return;
    }
    // No receipt exists yet, so a board that is gone simply drops the code without using it up.
    if (board) board->Redeem(typed, *code);
  });
}

void BoardGiftCode::Support(const std::string& player) {
  if (!GiftCodeAPI::IsKey(player)) {
    GameNotice::PushNotice("No data backup!");
    return;
  }
  GameLayout::ShowProcess(true);
  RealtimeDatabaseManager::DownloadDatabase(GameCloud::packupPath + player, [](std::optional<engine::CloudSnapshot> snapshot) {
    // Taken down before the answer is examined, so a failed download ends the waiting display too.
    GameLayout::ShowProcess(false);
    std::optional<BackupStruct> record;
    if (snapshot && snapshot->Exists()) record = BackupStruct::FromJson(snapshot->rawJson);
    // A node that is no save (only a date, say) is refused: the device's save stays.
    if (!record || !record->ForceData()) GameNotice::PushNotice("No data backup!");
  });
}

void BoardGiftCode::Redeem(const std::string& typed, const GiftCode& code) {
  const std::string me = id();
  // These two checks use the copy fetched a moment ago. Other players may redeem in between, so
  // InsertId gets the limit as well and its answer decides.
  if (code.received.contains(me)) {
    GameNotice::PushNotice("You have already received!");
    return;
  }
  // With a limit of 100, 99 receipts still let this player through and 100 do not.
  if (static_cast<std::int64_t>(code.received.size()) >= code.max) {
    GameNotice::PushNotice("Gift code has expired.");
    return;
  }
  // Recorded under the key the code was read from: the record's own codeId
  // may be empty or stale, and a receipt elsewhere would never count.
  engine::Ref<BoardGiftCode> self(this);
  // The code is captured by value, because the referenced record may be gone before the answer
  // arrives.
  GiftCodeAPI::InsertId(typed, me, code.max, [self, code](GiftCodeAPI::Receipt receipt) {
    switch (receipt) {
      case GiftCodeAPI::Receipt::granted: {
        BoardGiftCode* board = self.get();
        ApplyActions(code, board ? board->transform() : nullptr);
        break;
      }
      case GiftCodeAPI::Receipt::received:
        GameNotice::PushNotice("You have already received!");
        break;
      case GiftCodeAPI::Receipt::expired:
        GameNotice::PushNotice("Gift code has expired.");
        break;
      case GiftCodeAPI::Receipt::failed:
        GameNotice::PushNotice("Have something errors!");
        break;
    }
  });
}

void BoardGiftCode::ApplyActions(const GiftCode& code, engine::Transform* from) {
  // An action with any other key grants nothing, but its value must still be a number or the loop
  // ends there.
  for (const GiftCode::Action& action : code.actions) {
    const std::optional<std::int32_t> amount = Amount(action.value);
    if (!amount) return;  // this action and the ones after it grant nothing
    if (action.key == "gold") {
      // With 30 gold, an amount of -50 leaves 0.
      GameDatas::Gold(Added(GameDatas::Gold(), *amount));
      if (from) EffectManager::GoldPop(from);
    } else if (action.key == "gem") {
      GameDatas::Gem(Added(GameDatas::Gem(), *amount));
      if (from) EffectManager::GemPop(from);
    }
  }
}
