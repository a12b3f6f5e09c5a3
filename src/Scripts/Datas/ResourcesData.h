#pragma once
// The content registry: every tuning record of the game, loaded on first use
// from the data files under assets/data/ (one JSON file per record family)
// and kept for the whole run. Lookups by identifier return the first match or
// null; per-stage lists are read by position (stage 1 is element 0).
//
// Files (each a JSON array of records, unless said otherwise):
//   heroes.json, drones.json, vehicles.json, equipment.json, items.json,
//   talents.json, maps.json, gifts.json (named gift assets),
//   spawn_normal.json (one table per stage, in stage order), spawn_arena.json,
//   spawn_tournament.json, spawn_tryhero.json,
//   victory_rewards.json (one per stage, in stage order),
//   zone_rewards.json (one object: {"zoneRewardStructs": [...]}),
//   arena_rewards.json (one row per Arena rank, from rank 1),
//   quests.json (each with its "kind": the quest record family),
//   pending_templates.json ({"templates": [names]}).
//
// Loading is strict (see ContentReader): a record with a fault is reported
// with its file and entry and left out; in a per-stage list it leaves a gap,
// so later stages keep their positions and its lookup returns null. Every
// finding is kept in reports() and written to the developer log.
//
// Pending templates: content names templates that later work registers
// (enemies, bosses, maps, vehicles ...). Until a name is registered with
// engine::Templates it must stand in pending_templates.json; the load then
// lists all such names in one warning. A name neither registered nor pending
// is an error. When a template gets registered, take its name off the list (a
// registered name still on it is reported as a warning); once the list is
// empty every unresolved name is an error. Templates must be registered before
// the registry loads.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Scripts/Arena/ArenaReward.h"
#include "Scripts/Tournament/RewardTournament.h"
#include "Scripts/Datas/Characters/DroneDatabase.h"
#include "Scripts/Datas/Characters/HeroDatabase.h"
#include "Scripts/Datas/Characters/VehicleDatabase.h"
#include "Scripts/Datas/ContentReport.h"
#include "Scripts/Datas/Equipments/EquipmentDatabase.h"
#include "Scripts/Datas/Gifts/Gift.h"
#include "Scripts/Datas/Gifts/VictoryReward.h"
#include "Scripts/Datas/Gifts/ZoneReward.h"
#include "Scripts/Datas/Items/ItemDatabase.h"
#include "Scripts/Datas/Maps/MapDatabase.h"
#include "Scripts/Datas/Quests/QuestData.h"
#include "Scripts/Datas/SpawnEnemies/DataSpawnEnemies.h"
#include "Scripts/Datas/Talents/TalentDatabase.h"

class ResourcesData {
 public:
  template <typename T>
  using List = std::vector<std::unique_ptr<T>>;

  // The loaded registry: loaded from the game's assets folder on first use.
  static ResourcesData& Instance();
  // Loads every data file from `assetsDir` + "/data/". Never fails: faults are in reports().
  static std::unique_ptr<ResourcesData> Load(const std::string& assetsDir);
  // Replaces the registry in use (tests); null forgets it, so the next use loads again.
  static void Use(std::unique_ptr<ResourcesData> registry);
  // Points GameDatas::maxMap at the number of map records. Instance() does it
  // when it loads; call it at start-up so maxMap is right before the first lookup.
  static void InstallMaxMap();

  const std::vector<ContentReport>& reports() const { return reports_; }
  std::int32_t CountErrors() const;

  // ---- lookups of the registry in use (Instance)
  static const TalentDatabase* GetTalentDatabase(TalentID talentID);
  static const List<TalentDatabase>& GetTalentDatabases();
  // Element stage - 1; null outside 1 to the list's size or for a table left out.
  static const DataSpawnEnemies* GetDataSpawnEnemies(std::int32_t stage);
  static const DataSpawnEnemies* GetDataSpawnEnemiesArena();
  static const DataSpawnEnemies* GetDataSpawnEnemiesTournament();
  static const DataSpawnEnemies* GetDataSpawnEnemiesTryHero();
  static const List<HeroDatabase>& GetHeroDatabases();
  static const HeroDatabase* GetHeroDatabase(HeroID heroID);
  static const List<EquipmentDatabase>& GetEquipmentDatabases();
  static const EquipmentDatabase* GetEquipmentDatabase(EquipmentID equipmentID);
  static const VictoryReward* GetVictoryReward(std::int32_t stage);
  static const List<MapDatabase>& GetMapDatabases();
  static const MapDatabase* GetMapDatabase(std::int32_t stage);  // by its stage field
  static const List<DroneDatabase>& GetDroneDatabases();
  static const DroneDatabase* GetDroneDatabase(DroneID droneID);
  static const List<VehicleDatabase>& GetVehicleDatabases();
  static const VehicleDatabase* GetVehicleDatabase(VehicleID vehicleID);
  static const List<ItemDatabase>& GetItemDatabases();
  static const ItemDatabase* GetItemDatabase(ItemID itemID);
  // The gift assets by name, and the zone rewards of the stage map.
  static const Gift* GetGift(const std::string& name);
  static const ZoneReward* GetZoneReward();
  // The Arena's rewards by rank and place (every rank has its row).
  static const ArenaReward& GetArenaReward();
  // The quests, in their authored order (the board lists them so).
  static const List<QuestData>& GetQuestDatas();
  static const RewardTournament& GetRewardTournament();

  List<TalentDatabase> talentDatabases;
  List<DataSpawnEnemies> dataSpawnEnemies;
  List<DataSpawnEnemies> dataSpawnEnemiesArena;
  List<DataSpawnEnemies> dataSpawnEnemiesTournament;
  List<DataSpawnEnemies> dataSpawnEnemiesTryHero;
  List<HeroDatabase> heroDatabases;
  List<EquipmentDatabase> equipmentDatabases;
  List<VictoryReward> victoryRewards;
  List<MapDatabase> mapDatabases;
  List<DroneDatabase> droneDatabases;
  List<VehicleDatabase> vehicleDatabases;
  List<ItemDatabase> itemDatabases;
  List<Gift> gifts;
  std::unique_ptr<ZoneReward> zoneReward;
  ArenaReward arenaReward;
  List<QuestData> questDatas;
  RewardTournament rewardTournament;

 private:
  class Loader;
  std::vector<ContentReport> reports_;
};
