// The content registry: the shipped content, lookups, and strict loading.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include <engine/core/Paths.h>

#include "Scripts/Datas/GameDatas.h"
#include "game/Datas/ContentTestSupport.h"

namespace {

namespace fs = std::filesystem;

// Loads the shipped data files, or a damaged copy of them, into a ResourcesData registry and
// checks both the tables and the reports that come out. A test that needs a defect copies the
// files, edits the parsed JSON, writes it back and loads again, so the shipped files stay
// untouched. Results are read in two ways: straight from the registry that Load returns, or
// through the static getters once Use has handed that registry over. The expected counts and
// record positions refer to the shipped content, so a change there has to be followed here.
std::string AssetsDir() {
  // Trailing slashes are cut so that appending "/data" gives exactly one separator: "assets//"
  // becomes "assets".
  std::string dir = engine::Paths::AssetsDir();
  while (!dir.empty() && dir.back() == '/') dir.pop_back();
  return dir;
}

class ResourcesDataTest : public contenttest::ContentTest {
 public:
  // A copy of the shipped data files in a temporary assets folder.
  std::string CopyAssets() {
    // The copy sits under the test's own data folder, and create_directories makes both missing
    // levels, "assets" and "data", in one call.
    const std::string dir = dataDir_ + "/assets";
    fs::create_directories(dir + "/data");
    // The iterator does not descend, and copy_file throws on a subfolder or an existing target. So
    // the data folder has to stay flat, and a test can call this once per data folder.
    for (const auto& file : fs::directory_iterator(AssetsDir() + "/data"))
      fs::copy_file(file.path(), dir + "/data/" + file.path().filename().string());
    return dir;
  }
  // The temporary stream truncates the old file and closes at the end of the statement, so the
  // text is on disk before a following Load reads it.
  static void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
  // Returns the error texts rather than a count, so that a failed comparison with an empty list
  // prints each fault. Warnings are left out.
  static std::vector<std::string> Errors(const ResourcesData& registry) {
    std::vector<std::string> out;
    for (const auto& r : registry.reports())
      if (r.IsError()) out.push_back(r.ToString());
    return out;
  }
  // File and entry must match exactly, while the message only has to contain the given part. An
  // empty entry therefore finds only reports about a file as a whole, and a warning never counts.
  static bool HasReport(const ResourcesData& registry, const std::string& file, const std::string& entry,
                        const std::string& part) {
    for (const auto& r : registry.reports())
      if (r.IsError() && r.file == file && r.entry == entry && r.message.find(part) != std::string::npos) return true;
    return false;
  }
};

TEST_F(ResourcesDataTest, ShippedContentLoadsWithoutFaults) {
  auto registry = ResourcesData::Load(AssetsDir());
  EXPECT_EQ(Errors(*registry), std::vector<std::string>{});
  // Exact numbers, so adding or removing a shipped record means changing them here. Maps have only
  // a lower bound and may grow freely.
  EXPECT_EQ(registry->heroDatabases.size(), 9u);
  EXPECT_EQ(registry->droneDatabases.size(), 9u);
  EXPECT_EQ(registry->vehicleDatabases.size(), 6u);
  EXPECT_EQ(registry->equipmentDatabases.size(), 6u);
  EXPECT_EQ(registry->itemDatabases.size(), 4u);
  EXPECT_EQ(registry->talentDatabases.size(), 31u);
  EXPECT_GE(registry->mapDatabases.size(), 30u);
  // These two tables are looked up by stage position, where a dropped record shows up as a null
  // gap; shipped content must have none.
  for (const auto& table : registry->dataSpawnEnemies) EXPECT_NE(table, nullptr);
  for (const auto& reward : registry->victoryRewards) EXPECT_NE(reward, nullptr);
}

TEST_F(ResourcesDataTest, ShippedTextsExistAndTakeTheirValuesInEveryLanguage) {
  language::LanguageManager::Reload();
  for (const char* lang : {"English", "Vietnamese"}) {
  // The language is read back before the texts are checked. If the switch did not take, the second
  // pass would only check the first language again.
  language::LanguageManager::language(lang);
  ASSERT_EQ(language::LanguageManager::language(), lang);
  // Matches a numbered placeholder that no value replaced, such as "{0}" or "{12}"; braces around
  // letters do not count.
  const std::regex leftover(R"(\{\d+\})");
  std::vector<std::string> faults;
  // Collects faults instead of failing at once, so one run lists them all. rfind with position 0
  // is a prefix test: only a text that starts with "Have no key" counts as a missing key.
  auto check = [&](const std::string& what, const std::string& text) {
    if (text.rfind("Have no key", 0) == 0 || std::regex_search(text, leftover))
      faults.push_back(std::string(lang) + ": " + what + ": " + text);
  };
  for (const auto& hero : ResourcesData::GetHeroDatabases())
    for (int s = 1; s <= 3; ++s) check(hero->heroName + " skill " + std::to_string(s), hero->GetDescribeSkill(s));
  for (const auto& drone : ResourcesData::GetDroneDatabases()) {
    // A drone marked as coming soon may lack a skill description, but its skill name is checked
    // all the same.
    if (!drone->commingSoon()) check(drone->droneName, drone->describeSkill());
    check(drone->droneName + " name", drone->nameSkill());
  }
  for (const auto& vehicle : ResourcesData::GetVehicleDatabases())
    check(ToString(vehicle->vehicleID), vehicle->GetDescribe(1));
  for (const auto& item : ResourcesData::GetItemDatabases()) check(item->itemName(), item->describe());
  for (const auto& kind : ResourcesData::GetEquipmentDatabases()) check(kind->equipmentName, kind->GetDescribes({6, 30, -1}, true));
  for (const auto& talent : ResourcesData::GetTalentDatabases()) {
    check(ToString(talent->talentID) + " name", talent->talentName());
    for (int level = 1; level <= 6; ++level)
      check(ToString(talent->talentID) + " level " + std::to_string(level), talent->GetTalentDescribe(level));
  }
  // Still inside the language loop: the list starts empty for each language and is compared before
  // the next one is set.
  EXPECT_EQ(faults, std::vector<std::string>{});
  }
}

// Each hero's own talents (its main gun and the talents that work on it) are
// offered to that hero only; every other talent to every hero.
TEST_F(ResourcesDataTest, EveryTalentBelongsToItsHero) {
  const std::map<TalentID, HeroID> own = {
      {TalentID::cannon, HeroID::raphen},          {TalentID::superCannon, HeroID::raphen},
      {TalentID::chainSaw, HeroID::megan},         {TalentID::slashVortex, HeroID::megan},
      {TalentID::missile, HeroID::zane},           {TalentID::laser, HeroID::brucy},
      {TalentID::laserVortex, HeroID::brucy},      {TalentID::penetrating, HeroID::mike},
      {TalentID::autobotAttack, HeroID::autobot},  {TalentID::bomb, HeroID::autobot},
      {TalentID::throneAttack, HeroID::throne},    {TalentID::bigGun, HeroID::throne},
      {TalentID::scythe, HeroID::deathGod},        {TalentID::cube, HeroID::matrix},
  };
  // Stops the test when the table is empty or short, since the loop below would pass without
  // checking anything.
  ASSERT_EQ(ResourcesData::GetTalentDatabases().size(), 31u);
  for (const auto& talent : ResourcesData::GetTalentDatabases()) {
    const auto it = own.find(talent->talentID);
    // A talent that is not in the map must carry HeroID::none. For example, laserVortex expects
    // brucy, while magnetic, which is not listed, expects none.
    EXPECT_EQ(talent->heroID, it == own.end() ? HeroID::none : it->second) << ToString(talent->talentID);
  }
}

TEST_F(ResourcesDataTest, TheStageCountComesFromTheMaps) {
  // The registry is requested before the stage count is read, because that count has to follow
  // from the loaded maps.
  ResourcesData::Instance();
  EXPECT_EQ(GameDatas::maxMap(), static_cast<std::int32_t>(ResourcesData::GetMapDatabases().size()));
  // Stages count from 1, so the valid range is 1 to maxMap. The numbers just outside it, 0 and
  // maxMap + 1, give null rather than the nearest table.
  EXPECT_EQ(ResourcesData::GetDataSpawnEnemies(GameDatas::maxMap() + 1), nullptr);
  EXPECT_EQ(ResourcesData::GetDataSpawnEnemies(0), nullptr);
  EXPECT_NE(ResourcesData::GetDataSpawnEnemiesArena(), nullptr);
  EXPECT_NE(ResourcesData::GetDataSpawnEnemiesTryHero(), nullptr);
}

TEST_F(ResourcesDataTest, LookupsTakeTheFirstMatchAndMapsByTheirStageField) {
  auto registry = std::make_unique<ResourcesData>();
  // Two records share one hero ID and differ only in name, so the name tells which of them a
  // lookup picked.
  auto first = HeroDatabase::Create(HeroID::mike);
  first->heroName = "first";
  auto second = HeroDatabase::Create(HeroID::mike);
  second->heroName = "second";
  registry->heroDatabases.push_back(std::move(first));
  registry->heroDatabases.push_back(std::move(second));
  // The stages are added as 2, 3, 1 so that field and position disagree. Stage 3 by field is the
  // second map, while position 3 holds the table added for stage 1. If both orders were the same,
  // the test could not tell the two kinds of lookup apart.
  for (int stage : {2, 3, 1}) {
    auto map = std::make_unique<MapDatabase>();
    map->stage = stage;
    map->source = "Map" + std::to_string(stage);
    registry->mapDatabases.push_back(std::move(map));
    auto table = std::make_unique<DataSpawnEnemies>();
    // The number serves only as a tag that shows which pass of the loop made the table.
    table->maxEnemies = stage;
    registry->dataSpawnEnemies.push_back(std::move(table));
  }
  // Ownership moves to ResourcesData here, so the local pointer is empty afterwards and the checks
  // have to go through the static getters.
  ResourcesData::Use(std::move(registry));
  EXPECT_EQ(ResourcesData::GetHeroDatabase(HeroID::mike)->heroName, "first");
  // A hero without a record gives null; there is no fallback to another hero.
  EXPECT_EQ(ResourcesData::GetHeroDatabase(HeroID::zane), nullptr);
  EXPECT_EQ(ResourcesData::GetMapDatabase(3)->source, "Map3");        // by field: the second element
  EXPECT_EQ(ResourcesData::GetDataSpawnEnemies(3)->maxEnemies, 1);    // by position: the third element
  EXPECT_EQ(ResourcesData::GetMapDatabase(4), nullptr);
}

TEST_F(ResourcesDataTest, BrokenQuestsAreReportedAndLeftOut) {
  const std::string dir = CopyAssets();
  auto quests = nlohmann::json::parse(std::ifstream(dir + "/data/quests.json"));
  // Taken before any edit, because it later serves as the index of the appended record and as the
  // base of the expected count.
  const std::size_t shipped = quests.size();
  // One defect: the field to overwrite, the bad value, and a piece of the message that the loader
  // must report for it.
  struct Case {
    const char* field;
    nlohmann::json value;
    const char* message;
  };
  const Case cases[] = {
      {"kind", "QuestFlyData", "unknown quest kind \"QuestFlyData\""},
      {"questType", "none", "names no tab"},
      {"max", 0, "\"max\" must be above 0"},
      {"name", "Bad.Name", "without . # $ [ ] /"},
  };
  std::vector<std::string> names;
  // Case i damages record i, so each record has a single defect and its report can be found by
  // index. The name is read after the edit because the last case changes the name itself, and the
  // report shows the name as it stands in the file.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    quests[i][cases[i].field] = cases[i].value;
    names.push_back(quests[i]["name"].get<std::string>());
  }
  // A second record of a tab under a name the tab has already.
  nlohmann::json copy = quests[shipped - 1];
  // The last shipped record has no other defect, so its copy can be refused only for the repeated
  // name. Appended at the end, it gets the zero-based index "shipped".
  quests.push_back(copy);
  Write(dir + "/data/quests.json", quests.dump());
  auto registry = ResourcesData::Load(dir);
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_TRUE(HasReport(*registry, "data/quests.json", "entry " + std::to_string(i) + " (" + names[i] + ")",
                          cases[i].message))
        << cases[i].field;
  EXPECT_TRUE(HasReport(*registry, "data/quests.json",
                        "entry " + std::to_string(shipped) + " (" + copy["name"].get<std::string>() + ")",
                        "is already listed"));
  // The file holds shipped + 1 records; four broken ones and the duplicate drop out. With 20
  // shipped records that would be 21 - 5 = 16, the same as 20 - 4. The first holder of the
  // repeated name stays.
  EXPECT_EQ(registry->questDatas.size(), shipped - std::size(cases));
}

TEST_F(ResourcesDataTest, BrokenEntriesAreReportedWithFileAndEntryAndLeftOut) {
  const std::string dir = CopyAssets();
  // heroes: a mistyped number, an unknown identifier, a misspelt field, a template that does not resolve.
  auto heroes = nlohmann::json::parse(std::ifstream(dir + "/data/heroes.json"));
  // Each defect goes into a different hero record, so that every report can be traced to one
  // cause.
  heroes[1]["data"]["damage"] = "lots";
  heroes[2]["heroID"] = "nobody";
  heroes[3]["levelStrat"] = 2;
  heroes[4]["source"] = "Hero_NoSuchTemplate";
  Write(dir + "/data/heroes.json", heroes.dump());
  // talents: a level array one short; spawn table of stage 2: a wave whose weights are all 0.
  auto talents = nlohmann::json::parse(std::ifstream(dir + "/data/talents.json"));
  talents[0]["ranges"] = {1, 2, 3, 4, 5};
  Write(dir + "/data/talents.json", talents.dump());
  auto spawns = nlohmann::json::parse(std::ifstream(dir + "/data/spawn_normal.json"));
  // The loop variable has to be a reference, or only copies would be set to 0. Every weight of the
  // wave must be 0, because the rule concerns their sum.
  for (auto& e : spawns[1]["sourcesWaves"][0]["enemySpawns"]) e["percentage"] = 0;
  Write(dir + "/data/spawn_normal.json", spawns.dump());
  // victory rewards of stage 3: a gift that is not listed.
  auto rewards = nlohmann::json::parse(std::ifstream(dir + "/data/victory_rewards.json"));
  rewards[2]["giftPacksEasy"][0]["gift"] = "Gift_Nothing";
  Write(dir + "/data/victory_rewards.json", rewards.dump());
  // The array is cut off in the middle, so the parser rejects the whole file and no single entry
  // can be named.
  Write(dir + "/data/items.json", "[{\"itemID\": \"meteor\",");

  auto registry = ResourcesData::Load(dir);
  // The label holds the zero-based index and the identifier as written in the file, which is why
  // entry 2 shows "nobody".
  EXPECT_TRUE(HasReport(*registry, "data/heroes.json", "entry 1 (megan)", "\"data.damage\" is not a number"));
  EXPECT_TRUE(HasReport(*registry, "data/heroes.json", "entry 2 (nobody)", "unknown identifier \"nobody\""));
  EXPECT_TRUE(HasReport(*registry, "data/heroes.json", "entry 3 (brucy)", "unknown field \"levelStrat\""));
  EXPECT_TRUE(HasReport(*registry, "data/heroes.json", "entry 4 (mike)", "\"Hero_NoSuchTemplate\""));
  // A follow-up fault: once entry 1 is dropped, megan has no record left. That is reported for the
  // file, with an empty entry.
  EXPECT_TRUE(HasReport(*registry, "data/heroes.json", "", "no record for megan"));
  EXPECT_TRUE(HasReport(*registry, "data/talents.json", "entry 0 (magnetic)", "\"ranges\" holds 5 values"));
  // Entries count from 0 but waves from 1, so this names sourcesWaves[0] of the second table,
  // which is stage 2.
  EXPECT_TRUE(HasReport(*registry, "data/spawn_normal.json", "entry 1", "wave 1 has no positive total weight"));
  EXPECT_TRUE(HasReport(*registry, "data/victory_rewards.json", "entry 2", "\"Gift_Nothing\""));
  EXPECT_TRUE(HasReport(*registry, "data/items.json", "", "is not JSON"));

  // Nine shipped heroes less the four damaged ones.
  EXPECT_EQ(registry->heroDatabases.size(), 5u);
  // The registry is handed over only after the direct checks, since the move leaves the local
  // pointer empty.
  ResourcesData::Use(std::move(registry));
  EXPECT_EQ(ResourcesData::GetHeroDatabase(HeroID::megan), nullptr);
  EXPECT_NE(ResourcesData::GetHeroDatabase(HeroID::raphen), nullptr);
  EXPECT_EQ(ResourcesData::GetTalentDatabase(TalentID::magnetic), nullptr);
  EXPECT_EQ(ResourcesData::GetDataSpawnEnemies(2), nullptr);  // a gap: stage 3 keeps its place
  EXPECT_NE(ResourcesData::GetDataSpawnEnemies(3), nullptr);
  EXPECT_EQ(ResourcesData::GetVictoryReward(3), nullptr);
  // An unreadable file leaves its table empty but does not stop the load: the other tables are
  // still filled.
  EXPECT_TRUE(ResourcesData::GetItemDatabases().empty());
}

TEST_F(ResourcesDataTest, UnregisteredTemplatesAreWarningsOnlyWhileListedAsPending) {
  const std::string dir = CopyAssets();
  // A listed name that is registered by now asks to be taken off the list.
  auto pending = nlohmann::json::parse(std::ifstream(dir + "/data/pending_templates.json"));
  pending["templates"].push_back("Enemy_Slime");
  Write(dir + "/data/pending_templates.json", pending.dump());
  auto registry = ResourcesData::Load(dir);
  // Neither a pending template nor an outdated entry on the list may count as an error.
  EXPECT_TRUE(Errors(*registry).empty());
  bool warned = false;
  for (const auto& r : registry->reports())
    if (!r.IsError() && r.file == "data/pending_templates.json" && r.message.find("Enemy_Slime") != std::string::npos)
      warned = true;
  EXPECT_TRUE(warned);

  // Off the list, a template nobody registered is an error and its record is dropped.
  Write(dir + "/data/pending_templates.json", "{\"templates\": []}");
  auto maps = nlohmann::json::parse(std::ifstream(dir + "/data/maps.json"));
  maps[0]["source"] = "Map_NeverRegistered";
  Write(dir + "/data/maps.json", maps.dump());
  // Load reads the files again, and the assignment frees the first registry along with its
  // reports.
  registry = ResourcesData::Load(dir);
  // A map is labelled with its stage number, so the first record appears as "entry 0 (1)".
  EXPECT_TRUE(HasReport(*registry, "data/maps.json", "entry 0 (1)", "template \"Map_NeverRegistered\""));
  // Maps are found by their stage field, so a dropped one is simply absent. The list holds no null
  // gaps, unlike the spawn tables, and each element can be dereferenced.
  for (const auto& map : registry->mapDatabases) EXPECT_NE(map->stage, 1);
}

}  // namespace
