#pragma once
// The record of one support item: its price and base values, scaled by the
// item's saved level (up to 20), and the owned quantity. Every value grows
// with the level factor f = 1 + ((level - 1) x 0.5) / 20.
#include <cstdint>
#include <memory>
#include <string>

#include "Scripts/Datas/ItemID.h"

class ContentReader;
class IItemStage;

class ItemDatabase {
 public:
  virtual ~ItemDatabase() = default;
  static std::unique_ptr<ItemDatabase> Create(ItemID itemID);

  ItemID itemID = ItemID::meteor;
  std::string name;  // the asset's own name, the item's title in the shop
  std::string icon;  // sprite
  std::int32_t price = 0;  // gems for one item; also the base of the upgrade price

  const std::string& itemName() const { return name; }
  std::int32_t level() const;  // no clamp
  void level(std::int32_t value) const;
  static constexpr std::int32_t levelMax = 20;
  bool isMaxLevel() const { return level() >= levelMax; }
  std::int32_t quantity() const;
  void quantity(std::int32_t value) const;
  // Gems to reach the next level: price / 3 + (level x price) / 10, in whole numbers.
  std::int32_t priceUpgrade() const;
  float LevelFactor() const;
  // The text of "describe_item_{0}" with the scaled values.
  virtual std::string describe() const = 0;
  // Applies the item to the running stage; false when there is none to apply
  // it to (outside a stage, or no live hero), and then nothing was used.
  virtual bool Use() const = 0;

  // The stage that items apply to while it runs (none outside a stage).
  static void UseStage(IItemStage* stage);
  static IItemStage* Stage();

  void Read(ContentReader& reader);

 protected:
  virtual void ReadOwn(ContentReader& reader) = 0;
  std::string DescribeText() const;
};
