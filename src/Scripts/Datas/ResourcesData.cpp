/*
 * Reads the game's JSON content into one registry and answers lookups on it. Instance loads the
 * registry on first use and the static getters go through it, while Use puts another in its place.
 * Loader does the reading: pending templates first, gifts before the files whose packs point at
 * them, and the cross-checks last. A fault does not stop the load; it is collected as a report,
 * the faulty part is left out, and Load logs all reports at the end.
 */
#include "Scripts/Datas/ResourcesData.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include <engine/core/Log.h>
#include <engine/core/Paths.h>
#include <engine/core/StaticState.h>
#include <engine/scene/Template.h>

#include "Scripts/Arena/ArenaSetup.h"
#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Datas/GameDatas.h"

namespace {

// Whether the registry in Loaded() was installed by Use rather than read from the assets.
bool g_installed = false;

// The static inside the function is built on the first call, so the order in which source files
// initialise does not matter. Returning a reference lets Instance and Use replace the pointer
// itself.
std::unique_ptr<ResourcesData>& Loaded() {
  static std::unique_ptr<ResourcesData> instance;
  return instance;
}

// Skips the gaps of positional lists and returns the first match, so of two records with one id
// the earlier wins. The list still owns the record, and the pointer ends with the registry.
template <typename T, typename Match>
const T* First(const ResourcesData::List<T>& list, Match match) {
  for (const auto& record : list)
    if (record && match(*record)) return record.get();
  return nullptr;
}

template <typename T>
const T* At(const ResourcesData::List<T>& list, std::int32_t position) {
  // Positions count from 0. A position outside the list gives null, and so does a gap left by a
  // faulty entry.
  if (position < 0 || static_cast<std::size_t>(position) >= list.size()) return nullptr;
  return list[static_cast<std::size_t>(position)].get();
}

}  // namespace

// Reads the data files of one folder into a registry.
class ResourcesData::Loader {
 public:
  using Json = nlohmann::json;

  // Holds the registry by reference, so it must outlive the loader.
  Loader(ResourcesData& out, std::string assetsDir) : out_(out), assetsDir_(std::move(assetsDir)) {}

  void Run() {
    // Must run first: every later reader gets the pending set through Context and has to find it
    // filled.
    ReadPending();
    ReadArray("heroes.json", "heroID", [this](ContentReader& r, const Json& j) { Hero(r, j); });
    ReadArray("drones.json", "droneID", [this](ContentReader& r, const Json& j) { Drone(r, j); });
    ReadArray("vehicles.json", "vehicleID", [this](ContentReader& r, const Json& j) { Vehicle(r, j); });
    // All equipment shares one record class, so no id has to be read first to choose a class, as
    // heroes need.
    ReadArray("equipment.json", "equipmentID", [this](ContentReader& r, const Json&) {
      auto record = std::make_unique<EquipmentDatabase>();
      record->Read(r);
      Keep(r, out_.equipmentDatabases, std::move(record));
    });
    ReadArray("items.json", "itemID", [this](ContentReader& r, const Json& j) { Item(r, j); });
    ReadArray("talents.json", "talentID", [this](ContentReader& r, const Json& j) { Talent(r, j); });
    ReadArray("maps.json", "stage", [this](ContentReader& r, const Json&) {
      auto record = std::make_unique<MapDatabase>();
      record->Read(r);
      Keep(r, out_.mapDatabases, std::move(record));
    });
    ReadSpawns("spawn_normal.json", out_.dataSpawnEnemies);
    ReadSpawns("spawn_arena.json", out_.dataSpawnEnemiesArena);
    ReadSpawns("spawn_tournament.json", out_.dataSpawnEnemiesTournament);
    ReadSpawns("spawn_tryhero.json", out_.dataSpawnEnemiesTryHero);
    // Must come before the victory, zone, arena, quest and tournament files: Packs looks each gift
    // name up among the gifts already read, and would report every one as unknown if this ran
    // later.
    ReadArray("gifts.json", "name", [this](ContentReader& r, const Json& j) { GiftAsset(r, j); });
    ReadArray("victory_rewards.json", "", [this](ContentReader& r, const Json&) {
      auto record = std::make_unique<VictoryReward>();
      record->giftPacksEasy = Packs(r, "giftPacksEasy");
      record->giftPacksHard = Packs(r, "giftPacksHard");
      record->giftPacksVeryHard = Packs(r, "giftPacksVeryHard");
      // Finish comes before the ok test because its unknown-field pass can still add a fault.
      r.Finish();
      // Positional: a faulty stage leaves a gap so later stages keep their places.
      out_.victoryRewards.push_back(r.ok() ? std::move(record) : nullptr);
    }, true);
    ReadZoneRewards();
    ReadArray("arena_rewards.json", "", [this](ContentReader& r, const Json&) {
      ArenaReward::RewardRank row;
      row.top1 = Packs(r, "top1");
      row.top2 = Packs(r, "top2");
      row.top3 = Packs(r, "top3");
      row.top4_10 = Packs(r, "top4_10");
      row.top11_39 = Packs(r, "top11_39");
      row.top40_50 = Packs(r, "top40_50");
      // As in the other positional files, Finish has to precede the test of ok.
      r.Finish();
      // Positional: a faulty rank keeps its place with no reward.
      out_.arenaReward.rewardRanks.push_back(r.ok() ? std::move(row) : ArenaReward::RewardRank{});
    }, true);
    ReadArray("quests.json", "name", [this](ContentReader& r, const Json& j) { Quest(r, j); });
    // The registry holds a single tournament table: each entry that reads well replaces the one
    // before, and a faulty entry leaves the earlier table in place.
    ReadArray("tournament_rewards.json", "", [this](ContentReader& r, const Json&) {
      RewardTournament table;
      r.Objects("rewardTops", [&](ContentReader& top, std::size_t) {
        table.rewardTops.push_back({Packs(top, "giftPacks")});
      });
      table.rewardNormal = Packs(r, "rewardNormal");
      r.Finish();
      if (r.ok()) out_.rewardTournament = std::move(table);
    });
    // Needs every list filled, since it compares them with each other and with the id tables.
    CheckCompleteness();
    // Comes last because the used names gather while the readers run.
    ReportPending();
  }

 private:
  using Read = std::function<void(ContentReader&, const Json&)>;

  // All readers of one load write to the same report list and share both pending sets, so none of
  // them may outlive the loader.
  ContentReader::Context Context(const std::string& file) {
    return {file, &out_.reports_, &pending_, &pendingUsed_};
  }
  void FileReport(const std::string& file, const std::string& message,
                  ContentReport::Severity severity = ContentReport::Severity::error) {
    out_.reports_.push_back({severity, file, "", message});
  }

  // The parsed file, or a discarded value (reported) when it is missing or not JSON.
  Json Parse(const std::string& file) {
    const std::string path = assetsDir_ + "/" + file;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      FileReport(file, "cannot be read");
      return Json(Json::value_t::discarded);
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The last argument turns exceptions off: a syntax error, or an empty file, gives a discarded
    // value that callers must test for.
    Json json = Json::parse(text.str(), nullptr, false);
    if (json.is_discarded()) FileReport(file, "is not JSON");
    return json;
  }

  // Names an entry for the reports, counting from 0: the second map, with stage 2, becomes "entry
  // 1 (2)". With an empty idKey, or an id that is neither text nor an integer, only "entry 1"
  // remains.
  static std::string Label(const Json& entry, std::size_t index, const char* idKey) {
    std::string label = "entry " + std::to_string(index);
    // The key must be known to exist before the lookup, because operator[] on a const JSON object
    // does not insert a missing one and its behaviour is then undefined.
    if (*idKey && entry.is_object() && entry.contains(idKey)) {
      const Json& id = entry[idKey];
      if (id.is_string()) label += " (" + id.get<std::string>() + ")";
      else if (id.is_number_integer()) label += " (" + std::to_string(id.get<std::int64_t>()) + ")";
    }
    return label;
  }

  // Every element of a file holding an array. `read` reads and finishes the
  // element; in a positional file it also gets the elements that are no
  // objects, so that each leaves its gap.
  void ReadArray(const std::string& name, const char* idKey, const Read& read, bool positional = false) {
    const std::string file = std::string("data/") + name;
    const Json json = Parse(file);
    if (json.is_discarded()) return;
    if (!json.is_array()) {
      FileReport(file, "is not a JSON array");
      return;
    }
    for (std::size_t i = 0; i < json.size(); ++i) {
      ContentReader reader(json[i], Context(file), Label(json[i], i, idKey));
      if (json[i].is_object() || positional) read(reader, json[i]);
    }
  }

  // Keeps a record that read without a fault (checked after the unknown-field pass).
  template <typename T>
  void Keep(ContentReader& reader, List<T>& list, std::unique_ptr<T> record) {
    // The list takes over a good record; a faulty one is destroyed on return. For lists keyed by
    // id, CheckCompleteness then also reports that id as having no record.
    reader.Finish();
    if (reader.ok()) list.push_back(std::move(record));
  }

  void Hero(ContentReader& r, const Json&) {
    // The id is read ahead of the record because it decides which class Create makes. An entry
    // with a bad id stops here, so its other fields are not looked at.
    const HeroID id = r.Enum(kHeroIDNames, "heroID");
    if (!r.ok()) return;
    auto record = HeroDatabase::Create(id);
    if (!record) {
      r.Error("field \"heroID\" names no hero");
      return;
    }
    record->Read(r);
    Keep(r, out_.heroDatabases, std::move(record));
  }
  // Follows the same steps as Hero: id, class, fields, then Keep.
  void Drone(ContentReader& r, const Json&) {
    const DroneID id = r.Enum(kDroneIDNames, "droneID");
    if (!r.ok()) return;
    auto record = DroneDatabase::Create(id);
    if (!record) {
      r.Error("field \"droneID\" names no drone");
      return;
    }
    record->Read(r);
    Keep(r, out_.droneDatabases, std::move(record));
  }
  void Vehicle(ContentReader& r, const Json&) {
    const VehicleID id = r.Enum(kVehicleIDNames, "vehicleID");
    if (!r.ok()) return;
    auto record = VehicleDatabase::Create(id);
    if (!record) {
      r.Error("field \"vehicleID\" names no vehicle");
      return;
    }
    record->Read(r);
    Keep(r, out_.vehicleDatabases, std::move(record));
  }
  void Item(ContentReader& r, const Json&) {
    const ItemID id = r.Enum(kItemIDNames, "itemID");
    if (!r.ok()) return;
    auto record = ItemDatabase::Create(id);
    record->Read(r);
    Keep(r, out_.itemDatabases, std::move(record));
  }
  void Talent(ContentReader& r, const Json&) {
    const TalentID id = r.Enum(kTalentIDNames, "talentID");
    if (!r.ok()) return;
    auto record = TalentDatabase::Create(id);
    record->Read(r);
    Keep(r, out_.talentDatabases, std::move(record));
  }
  void GiftAsset(ContentReader& r, const Json&) {
    // Gifts are chosen by a kind text instead of an enum, so an unknown kind shows only when
    // Create returns null.
    const std::string kind = r.Text("kind");
    if (!r.ok()) return;
    auto gift = Gift::Create(kind);
    if (!gift) {
      r.Error("unknown gift kind \"" + kind + "\" in field \"kind\"");
      return;
    }
    gift->Read(r);
    // The name is known only after Read. Names must be unique because packs refer to gifts by
    // name; the first gift stays and the later one is refused.
    if (r.ok() && FindGift(gift->name)) r.Error("a gift named \"" + gift->name + "\" is already listed");
    Keep(r, out_.gifts, std::move(gift));
  }

  void Quest(ContentReader& r, const Json&) {
    const std::string kind = r.Text("kind");
    if (!r.ok()) return;
    auto quest = QuestData::Create(kind);
    if (!quest) {
      r.Error("unknown quest kind \"" + kind + "\" in field \"kind\"");
      return;
    }
    // The packs are resolved here and handed over, since looking up gift names needs the loader's
    // registry. Being an argument, Packs runs before Read does.
    quest->Read(r, Packs(r, "giftPacks"));
    // Two records of one tab with one name would share their saved state.
    if (r.ok())
      for (const auto& other : out_.questDatas)
        if (other->questType == quest->questType && other->name == quest->name)
          r.Error("a " + ToString(quest->questType) + " quest named \"" + quest->name + "\" is already listed");
    Keep(r, out_.questDatas, std::move(quest));
  }

  // Sees only the gifts kept so far, which is why a duplicate check can use it before the new gift
  // is added.
  const Gift* FindGift(const std::string& name) const {
    for (const auto& gift : out_.gifts)
      if (gift->name == name) return gift.get();
    return nullptr;
  }

  // A list of {"gift": name, "count": n}; each name must be a gift of gifts.json.
  std::vector<GiftPack> Packs(ContentReader& r, const char* key) {
    std::vector<GiftPack> packs;
    r.Objects(key, [&](ContentReader& p, std::size_t) {
      GiftPack pack;
      const std::string name = p.Text("gift");
      pack.count = p.Int("count");
      // An empty name is not looked up, so the report below always quotes an actual name.
      if (!name.empty()) {
        // A plain pointer to a gift the registry owns. It stays valid while the list grows, since
        // only the owning pointers move, but not beyond the life of the registry.
        pack.gift = FindGift(name);
        if (!pack.gift) p.Error("gift \"" + name + "\" is not in data/gifts.json");
      }
      packs.push_back(pack);
    });
    return packs;
  }

  void ReadSpawns(const std::string& name, List<DataSpawnEnemies>& list) {
    ReadArray(name, "", [&list](ContentReader& r, const Json& j) {
      auto table = std::make_unique<DataSpawnEnemies>();
      // An entry that is no object skips Read but still reaches the push, so it takes up its place
      // and the third entry still serves stage 3.
      if (j.is_object()) table->Read(r);
      r.Finish();
      list.push_back(r.ok() ? std::move(table) : nullptr);
    }, true);
  }

  void ReadZoneRewards() {
    const std::string file = "data/zone_rewards.json";
    const Json json = Parse(file);
    if (json.is_discarded()) return;
    // This file is read directly, not through ReadArray, because its top level is one object with
    // a list inside.
    ContentReader r(json, Context(file), "");
    auto reward = std::make_unique<ZoneReward>();
    r.Objects("zoneRewardStructs", [&](ContentReader& zone, std::size_t) {
      reward->zoneRewardStructs.push_back({Packs(zone, "giftPacks")});
    });
    r.Finish();
    // After a fault the pointer stays null, which is what GetZoneReward then returns.
    if (r.ok()) out_.zoneReward = std::move(reward);
  }

  void ReadPending() {
    const std::string file = "data/pending_templates.json";
    const Json json = Parse(file);
    if (json.is_discarded()) return;
    ContentReader r(json, Context(file), "");
    // Being a set, it folds repeated names into one.
    for (auto& name : r.Texts("templates")) pending_.insert(std::move(name));
    r.Finish();
  }

  void ReportPending() {
    const std::string file = "data/pending_templates.json";
    // Filed as a warning, so templates that are still awaited do not raise CountErrors.
    if (!pendingUsed_.empty()) {
      std::string names;
      for (const auto& name : pendingUsed_) names += (names.empty() ? "" : ", ") + name;
      FileReport(file,
                 std::to_string(pendingUsed_.size()) + " templates named by content are not registered yet: " + names,
                 ContentReport::Severity::warning);
    }
    // The opposite check: a listed template that exists by now is reported so that the list
    // shrinks. It sees only templates registered before the load.
    for (const auto& name : pending_)
      if (engine::Templates::Find(name))
        FileReport(file, "template \"" + name + "\" is registered now; take it off the pending list",
                   ContentReport::Severity::warning);
  }

  // Every identifier has its record, and the per-stage lists match the maps.
  void CheckCompleteness() {
    // Every report made through this helper is an error, the default severity of FileReport.
    auto missing = [this](const char* file, const std::string& what) {
      FileReport(std::string("data/") + file, "no record for " + what);
    };
    // `id = id` copies the structured binding into the lambda, because capturing such a name
    // directly is not allowed before C++20. The entry `none` stands for no hero and needs no
    // record.
    for (const auto& [id, name] : kHeroIDNames)
      if (id != HeroID::none && !First(out_.heroDatabases, [id = id](const HeroDatabase& h) { return h.heroID == id; }))
        missing("heroes.json", std::string(name));
    for (const auto& [id, name] : kDroneIDNames)
      if (id != DroneID::none && !First(out_.droneDatabases, [id = id](const DroneDatabase& d) { return d.droneID == id; }))
        missing("drones.json", std::string(name));
    for (const auto& [id, name] : kVehicleIDNames)
      if (id != VehicleID::none &&
          !First(out_.vehicleDatabases, [id = id](const VehicleDatabase& v) { return v.vehicleID == id; }))
        missing("vehicles.json", std::string(name));
    for (const auto& [id, name] : kEquipmentIDNames)
      if (id != EquipmentID::none &&
          !First(out_.equipmentDatabases, [id = id](const EquipmentDatabase& e) { return e.equipmentID == id; }))
        missing("equipment.json", std::string(name));
    // Items, like the talents below, have no exempt entry: every name in the table needs a record.
    for (const auto& [id, name] : kItemIDNames)
      if (!First(out_.itemDatabases, [id = id](const ItemDatabase& i) { return i.itemID == id; }))
        missing("items.json", std::string(name));
    for (const auto& [id, name] : kTalentIDNames)
      if (!First(out_.talentDatabases, [id = id](const TalentDatabase& t) { return t.talentID == id; }))
        missing("talents.json", std::string(name));

    // The number of maps kept is taken as the number of stages. Maps for stages 1, 2 and 4 make 3,
    // and stage 3 is reported; if each of 1 to 3 is found among three maps, there is neither a gap
    // nor a duplicate.
    const auto stages = static_cast<std::int32_t>(out_.mapDatabases.size());
    for (std::int32_t s = 1; s <= stages; ++s)
      if (!First(out_.mapDatabases, [s](const MapDatabase& m) { return m.stage == s; }))
        missing("maps.json", "stage " + std::to_string(s) + " (stages run from 1 without gaps)");
    // Gaps count as entries here, so a faulty stage is not reported a second time as a short list.
    auto sameCount = [&](const char* file, std::size_t count) {
      if (count != static_cast<std::size_t>(stages))
        FileReport(std::string("data/") + file, "holds " + std::to_string(count) + " entries for " +
                                                    std::to_string(stages) + " stages");
    };
    sameCount("spawn_normal.json", out_.dataSpawnEnemies.size());
    sameCount("victory_rewards.json", out_.victoryRewards.size());
    // Only the first table matters, because the getters for these three modes read position 0
    // alone.
    auto oneTable = [&](const char* file, const List<DataSpawnEnemies>& list) {
      if (list.empty() || !list[0]) FileReport(std::string("data/") + file, "has no usable first table");
    };
    oneTable("spawn_arena.json", out_.dataSpawnEnemiesArena);
    oneTable("spawn_tournament.json", out_.dataSpawnEnemiesTournament);
    oneTable("spawn_tryhero.json", out_.dataSpawnEnemiesTryHero);
    // One row is expected per arena rank; rows that were faulty count too, since they were added
    // empty.
    if (out_.arenaReward.rewardRanks.size() != static_cast<std::size_t>(ArenaSetup::rankMax))
      FileReport("data/arena_rewards.json", "holds " + std::to_string(out_.arenaReward.rewardRanks.size()) +
                                                " rows for " + std::to_string(ArenaSetup::rankMax) + " ranks");
    // Without maps there is no last stage to derive the zones from.
    if (out_.zoneReward && stages > 0) {
      const std::int32_t zones = GameDatas::GetZoneOfStage(stages);
      // Zone 1 has no chest, so 5 zones need at least 4 entries; more are accepted.
      if (out_.zoneReward->zoneRewardStructs.size() < static_cast<std::size_t>(zones - 1))
        FileReport("data/zone_rewards.json", "holds " + std::to_string(out_.zoneReward->zoneRewardStructs.size()) +
                                                 " chests for zones 2 to " + std::to_string(zones));
    }
  }

  ResourcesData& out_;
  std::string assetsDir_;
  // Template names that content may use although they are not registered yet.
  std::set<std::string> pending_;
  // Filled by the readers through Context; the loader itself only reports it.
  std::set<std::string> pendingUsed_;
};

// Gives back a registry even when files are missing or faulty, so a caller who cares has to look
// at CountErrors. It does not install the result; that takes Use.
std::unique_ptr<ResourcesData> ResourcesData::Load(const std::string& assetsDir) {
  auto registry = std::make_unique<ResourcesData>();
  // The loader and its pending sets end with this statement, while the reports live on in the
  // registry.
  Loader(*registry, assetsDir).Run();
  for (const auto& report : registry->reports_) {
    if (report.IsError()) engine::Log::Error(report.ToString());
    else engine::Log::Warning(report.ToString());
  }
  return registry;
}

std::int32_t ResourcesData::CountErrors() const {
  return static_cast<std::int32_t>(
      std::count_if(reports_.begin(), reports_.end(), [](const ContentReport& r) { return r.IsError(); }));
}

// Loads on the first call, or on the next one after Use(nullptr). Nothing that runs during Load
// may call a static getter: the pointer is still null then, and Instance would start another load
// inside the first.
ResourcesData& ResourcesData::Instance() {
  auto& loaded = Loaded();
  if (!loaded) {
    // Parse puts its own slash after the folder, so trailing ones are cut first: "assets//"
    // becomes "assets".
    std::string dir = engine::Paths::AssetsDir();
    while (!dir.empty() && dir.back() == '/') dir.pop_back();
    loaded = Load(dir);
    InstallMaxMap();
  }
  return *loaded;
}

// Takes ownership of the given registry and destroys the previous one, so record pointers obtained
// before this call must not be used after it. Null leaves none installed, and the next Instance
// call reads the assets.
void ResourcesData::Use(std::unique_ptr<ResourcesData> registry) {
  // Done before the swap, while the old records still exist.
  VehicleDatabase::ClearTemplateBindings();
  Loaded() = std::move(registry);
  g_installed = Loaded() != nullptr;
  if (Loaded()) InstallMaxMap();
}

// The source asks Instance each time it is called, so it follows a later Use; it can also set off
// the first load.
void ResourcesData::InstallMaxMap() {
  GameDatas::SetMaxMapSource([] { return static_cast<std::int32_t>(Instance().mapDatabases.size()); });
}

// Null when no record has the id, for instance because its entry was faulty and dropped.
const TalentDatabase* ResourcesData::GetTalentDatabase(TalentID talentID) {
  return First(Instance().talentDatabases, [=](const TalentDatabase& t) { return t.talentID == talentID; });
}
const ResourcesData::List<TalentDatabase>& ResourcesData::GetTalentDatabases() { return Instance().talentDatabases; }
// Stages count from 1 and the list from 0, so stage 1 reads position 0. Stage 0 and stages past
// the end give null.
const DataSpawnEnemies* ResourcesData::GetDataSpawnEnemies(std::int32_t stage) {
  return At(Instance().dataSpawnEnemies, stage - 1);
}
const DataSpawnEnemies* ResourcesData::GetDataSpawnEnemiesArena() { return At(Instance().dataSpawnEnemiesArena, 0); }
const DataSpawnEnemies* ResourcesData::GetDataSpawnEnemiesTournament() {
  return At(Instance().dataSpawnEnemiesTournament, 0);
}
const DataSpawnEnemies* ResourcesData::GetDataSpawnEnemiesTryHero() { return At(Instance().dataSpawnEnemiesTryHero, 0); }
const ResourcesData::List<QuestData>& ResourcesData::GetQuestDatas() { return Instance().questDatas; }
const ResourcesData::List<HeroDatabase>& ResourcesData::GetHeroDatabases() { return Instance().heroDatabases; }
const HeroDatabase* ResourcesData::GetHeroDatabase(HeroID heroID) {
  return First(Instance().heroDatabases, [=](const HeroDatabase& h) { return h.heroID == heroID; });
}
const ResourcesData::List<EquipmentDatabase>& ResourcesData::GetEquipmentDatabases() {
  return Instance().equipmentDatabases;
}
const EquipmentDatabase* ResourcesData::GetEquipmentDatabase(EquipmentID equipmentID) {
  return First(Instance().equipmentDatabases, [=](const EquipmentDatabase& e) { return e.equipmentID == equipmentID; });
}
// Found by position like the spawn tables, so it relies on the gaps kept for faulty stages.
const VictoryReward* ResourcesData::GetVictoryReward(std::int32_t stage) {
  return At(Instance().victoryRewards, stage - 1);
}
const ResourcesData::List<MapDatabase>& ResourcesData::GetMapDatabases() { return Instance().mapDatabases; }
// Searched by the stage field, not by position, because a faulty map is dropped without leaving a
// gap.
const MapDatabase* ResourcesData::GetMapDatabase(std::int32_t stage) {
  return First(Instance().mapDatabases, [=](const MapDatabase& m) { return m.stage == stage; });
}
const ResourcesData::List<DroneDatabase>& ResourcesData::GetDroneDatabases() { return Instance().droneDatabases; }
const DroneDatabase* ResourcesData::GetDroneDatabase(DroneID droneID) {
  return First(Instance().droneDatabases, [=](const DroneDatabase& d) { return d.droneID == droneID; });
}
const ResourcesData::List<VehicleDatabase>& ResourcesData::GetVehicleDatabases() { return Instance().vehicleDatabases; }
const VehicleDatabase* ResourcesData::GetVehicleDatabase(VehicleID vehicleID) {
  return First(Instance().vehicleDatabases, [=](const VehicleDatabase& v) { return v.vehicleID == vehicleID; });
}
const ResourcesData::List<ItemDatabase>& ResourcesData::GetItemDatabases() { return Instance().itemDatabases; }
const ItemDatabase* ResourcesData::GetItemDatabase(ItemID itemID) {
  return First(Instance().itemDatabases, [=](const ItemDatabase& i) { return i.itemID == itemID; });
}
// Names are unique among the gifts kept, so at most one can match.
const Gift* ResourcesData::GetGift(const std::string& name) {
  return First(Instance().gifts, [&](const Gift& g) { return g.name == name; });
}
// Null when the file was missing or faulty. The arena and tournament rewards are held by value
// instead, so their getters return a reference that may be to an empty table.
const ZoneReward* ResourcesData::GetZoneReward() { return Instance().zoneReward.get(); }
const ArenaReward& ResourcesData::GetArenaReward() { return Instance().arenaReward; }
const RewardTournament& ResourcesData::GetRewardTournament() { return Instance().rewardTournament; }

namespace {
// An installed registry is dropped; the one read from the shipped assets is kept, as reading it again would give
// the same records.
[[maybe_unused]] const bool kJoined = engine::StaticState::Join("ResourcesData", [] {
  // Use(nullptr) also clears g_installed, so running this again does nothing until another
  // registry is installed.
  if (g_installed) ResourcesData::Use(nullptr);
});
}  // namespace
