#pragma once
// The record of one hero: templates, icons, sounds, prices and base
// statistics, and what the player's saved progress makes of them (the price
// of the next level, the statistics with the skill upgrades applied, the
// skill texts of the hero board). Each hero has its own subclass.
//
// Templates, sprites and sounds are held by name: templates resolve through
// engine::Templates::Find, sprites are names of the sprite library, sounds
// are sound keys of the audio service.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Datas/Characters/HeroData.h"
#include "Scripts/Datas/HeroID.h"
#include "Scripts/SavePrefs/Variables/CodeInt.h"

class ContentReader;

class HeroDatabase {
 public:
  virtual ~HeroDatabase() = default;
  // The record class of a hero, with its statistics class in `data`; null for none.
  static std::unique_ptr<HeroDatabase> Create(HeroID heroID);

  HeroID heroID = HeroID::none;
  std::string heroName;  // shown as written, not localised
  std::string source;      // template: the hero actor of a stage
  std::string sourceAuto;  // template: the self-steering team companion
  std::string preview;     // template: the figure of menus and the revive board
  std::string icon;        // sprites
  std::string damageIcon;
  std::string hpIcon;
  std::string mainSkillIcon;
  bool unlockAwake = false;
  bool commingSoon = false;
  std::int32_t order = 0;
  std::string productID;
  CodeInt priceUnlock;  // gems
  std::unique_ptr<BaseData> data;
  std::string voiceSkill;           // sound key
  std::vector<std::string> voices;  // sound keys
  std::int32_t levelStart = 1;

  // Saved progress.
  std::int32_t level() const;  // never below levelStart, no upper clamp
  void level(std::int32_t value) const;
  std::int32_t rank() const;
  void rank(std::int32_t value) const;
  bool isMaxLevel() const { return level() >= 60; }
  bool unlocked() const;
  void Unlock() const;
  bool used() const;
  std::int32_t GetLevelSkill(std::int32_t skillIndex) const;  // skills 1, 2 and 3
  void SetLevelSkill(std::int32_t skillIndex, std::int32_t value) const;
  // Every level grants one point for the three upgrades.
  std::int32_t upgradePoint() const;

  // Gold price of the next level; 0 for the base record.
  virtual std::int32_t priceUpgrade() const { return 0; }
  // A copy of the statistics with upgrades 1 (damage) and 2 (health) applied;
  // the hero classes add upgrade 3.
  virtual std::unique_ptr<HeroData> GetData() const;
  // The text of "describe_skill{1}_hero_{0}" with the upgrade's current value.
  virtual std::string GetDescribeSkill(std::int32_t skillIndex) const;

  // Reads the record's fields (the statistics as its own class).
  void Read(ContentReader& reader);

 protected:
  // Price tables of levels 1 to 10; from level 10 on every level costs the last entry.
  using PriceTable = std::array<std::int32_t, 10>;
  static constexpr PriceTable kPriceTableA = {4000, 4800, 5800, 7000, 8400, 10100, 12200, 14700, 17700, 21300};
  static constexpr PriceTable kPriceTableB = {5000, 6000, 7200, 8700, 10500, 12600, 15200, 18300, 22000, 26400};
  static constexpr PriceTable kPriceTableC = {3000, 3600, 4400, 5300, 6400, 7700, 9300, 11200, 13500, 16200};
  static constexpr PriceTable kPriceTableD = {2000, 2400, 2900, 3500, 4200, 5100, 6200, 7500, 9000, 10800};
  std::int32_t PriceOf(const PriceTable& table) const;
  std::string SkillText(std::int32_t skillIndex) const;
  // Upgrade 3's factor, 1 + step x s3, in single precision.
  float Skill3Factor(float step) const;
  virtual std::unique_ptr<BaseData> NewData() const { return std::make_unique<HeroData>(); }
};
