/*
 * Creates item records by id, reads their shared fields and derives their prices and scaling from
 * the saved level. The records hold only base values: level and quantity go through GameDatas
 * under the item's id. A single stage pointer, set by UseStage, is what the subclasses' Use
 * methods reach through Stage.
 */
#include "Scripts/Datas/Items/ItemDatabase.h"

#include <engine/core/StaticState.h>

#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/Items/AngelDatabase.h"
#include "Scripts/Datas/Items/MeteorDatabase.h"
#include "Scripts/Datas/Items/SoundWaveDatabase.h"
#include "Scripts/Datas/Items/SpeedupDatabase.h"
#include "Scripts/Language/LanguageManager.h"

namespace {

// Not owned: whoever sets it must clear it before the stage is destroyed.
IItemStage* stage_ = nullptr;
[[maybe_unused]] const bool kJoined = engine::StaticState::Join("ItemDatabase.stage", [] { stage_ = nullptr; });

}  // namespace

void ItemDatabase::UseStage(IItemStage* stage) { stage_ = stage; }
IItemStage* ItemDatabase::Stage() { return stage_; }

std::unique_ptr<ItemDatabase> ItemDatabase::Create(ItemID itemID) {
  std::unique_ptr<ItemDatabase> record;
  switch (itemID) {
    case ItemID::meteor: record = std::make_unique<MeteorDatabase>(); break;
    case ItemID::soundWave: record = std::make_unique<SoundWaveDatabase>(); break;
    case ItemID::speedup: record = std::make_unique<SpeedupDatabase>(); break;
    case ItemID::angel: record = std::make_unique<AngelDatabase>(); break;
  }
  // Set here because Read does not store the id; an integer outside the enum leaves the record
  // null.
  if (record) record->itemID = itemID;
  return record;
}

void ItemDatabase::Read(ContentReader& reader) {
  reader.Enum(kItemIDNames, "itemID");
  name = reader.Text("name");
  icon = reader.Text("icon");
  price = reader.Int("price");
  if (reader.ok() && price < 0) reader.Error("field \"price\" is below 0");
  ReadOwn(reader);
}

std::int32_t ItemDatabase::level() const { return GameDatas::GetLevelItem(itemID); }
void ItemDatabase::level(std::int32_t value) const { GameDatas::SetLevelItem(itemID, value); }
std::int32_t ItemDatabase::quantity() const { return GameDatas::GetQuantityItem(itemID); }
void ItemDatabase::quantity(std::int32_t value) const { GameDatas::SetQuantityItem(itemID, value); }
// Each division drops its fraction separately: price 50 at level 3 gives 16 + 15 = 31.
std::int32_t ItemDatabase::priceUpgrade() const { return price / 3 + (level() * price) / 10; }
// Level 1 gives 1.0, level 11 gives 1.25 and level 20 gives 1.475.
float ItemDatabase::LevelFactor() const { return 1.0f + (static_cast<float>(level() - 1) * 0.5f) / 20.0f; }
std::string ItemDatabase::DescribeText() const {
  // The id's name forms the language key, so renaming an enum name loses the text.
  return language::LanguageManager::GetText("describe_item_" + ToString(itemID));
}
