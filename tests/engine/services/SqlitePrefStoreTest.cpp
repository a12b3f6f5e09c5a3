#include "engine/services/SqlitePrefStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include "engine/services/AtomicFile.h"
#include "ServiceTestSupport.h"
#include "StoreCrashRun.h"

namespace engine {
namespace {

using engine::testing::LogCapture;
using engine::testing::TempDir;

TEST(SqlitePrefStore, ValuesRoundTripByKindAndSurviveReopening) {
  TempDir dir;
  const std::string path = dir.File("prefs.db");
  struct Case {
    std::string key;
    std::int64_t i;
    double f;
    std::string s;
  };
  const Case cases[] = {
      {"Gold", 1234, 0.75, "hero"},
      {"", -1, -0.0, ""},  // an empty key and an empty text are ordinary values
      {"VolumeMusic", std::numeric_limits<std::int64_t>::max(), 1e300, std::string("nul\0inside", 10)},
      {"Unicode-\xc3\xa9\xe2\x82\xac", std::numeric_limits<std::int64_t>::min(),
       std::numeric_limits<double>::infinity(), "\xf0\x9f\x98\x80 smile"},
      {"quote'\"; DROP TABLE prefs; --", 0, 3.14159265358979, "{\"json\": [1,2]}"},
  };
  {
    SqlitePrefStore store(path);
    ASSERT_TRUE(store.IsOpen());
    for (const auto& c : cases) {
      ASSERT_TRUE(store.SetInt(c.key, c.i));
      ASSERT_TRUE(store.SetFloat(c.key, c.f));
      ASSERT_TRUE(store.SetString(c.key, c.s));
    }
  }
  SqlitePrefStore store(path);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(store.FindInt(c.key), c.i);
    EXPECT_EQ(store.FindFloat(c.key), c.f);
    EXPECT_EQ(store.FindString(c.key), c.s);
    EXPECT_TRUE(store.Has(c.key));
    for (PrefType t : {PrefType::Int, PrefType::Float, PrefType::String}) EXPECT_TRUE(store.Has(c.key, t));
  }
}

TEST(SqlitePrefStore, KindsAreIndependentAndAbsentValuesReadAsFallback) {
  TempDir dir;
  SqlitePrefStore store(dir.File("prefs.db"));
  ASSERT_TRUE(store.SetInt("Level", 7));
  EXPECT_FALSE(store.FindFloat("Level"));
  EXPECT_FALSE(store.FindString("Level"));
  EXPECT_EQ(store.GetFloat("Level", 2.5), 2.5);
  EXPECT_EQ(store.GetString("Level", "none"), "none");
  EXPECT_TRUE(store.Has("Level", PrefType::Int));
  EXPECT_FALSE(store.Has("Level", PrefType::String));
  EXPECT_FALSE(store.Has("Missing"));
  EXPECT_EQ(store.GetInt("Missing", 42), 42);
  // Overwriting one kind leaves the others.
  ASSERT_TRUE(store.SetString("Level", "seven"));
  ASSERT_TRUE(store.SetInt("Level", 8));
  EXPECT_EQ(store.GetInt("Level"), 8);
  EXPECT_EQ(store.GetString("Level"), "seven");
  // NaN cannot be kept; the previous value stays.
  ASSERT_TRUE(store.SetFloat("Level", 1.5));
  EXPECT_FALSE(store.SetFloat("Level", std::nan("")));
  EXPECT_EQ(store.GetFloat("Level"), 1.5);
}

TEST(SqlitePrefStore, DeleteOneKindOneKeyAndAll) {
  TempDir dir;
  const std::string path = dir.File("prefs.db");
  SqlitePrefStore store(path);
  for (const char* key : {"a", "b"}) {
    store.SetInt(key, 1);
    store.SetFloat(key, 2.0);
    store.SetString(key, "3");
  }
  ASSERT_TRUE(store.Delete("a", PrefType::Float));
  EXPECT_FALSE(store.Has("a", PrefType::Float));
  EXPECT_TRUE(store.Has("a", PrefType::Int));
  EXPECT_TRUE(store.Has("a", PrefType::String));

  ASSERT_TRUE(store.Delete("a"));
  EXPECT_FALSE(store.Has("a"));
  EXPECT_EQ(store.GetInt("b"), 1);
  EXPECT_TRUE(store.Delete("never-set"));  // deleting nothing is not an error

  ASSERT_TRUE(store.DeleteAll());
  EXPECT_FALSE(store.Has("b"));
  SqlitePrefStore reopened(path + "");  // a second connection sees the committed deletes
  EXPECT_FALSE(reopened.Has("b"));
  EXPECT_FALSE(reopened.Has("a"));
}

TEST(SqlitePrefStore, RunsInWalModeWithNormalSync) {
  TempDir dir;
  const std::string path = dir.File("prefs.db");
  SqlitePrefStore store(path);
  ASSERT_TRUE(store.SetInt("x", 1));
  // A committed write in WAL mode lives in the -wal file until a checkpoint.
  EXPECT_EQ(::access((path + "-wal").c_str(), F_OK), 0);
}

// Kills a writer at random moments; the store must open with the last values it
// had committed (the child reports each value after its setter returned).
TEST(SqlitePrefStore, WriterKilledMidLoopLeavesLastCommittedValues) {
  TempDir dir;
  const std::string path = dir.File("prefs.db");
  std::mt19937 rng(12345);
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      SqlitePrefStore store(path);
      std::int64_t i = store.GetInt("counter");
      for (;;) {
        ++i;
        if (!store.SetString("text", std::to_string(i)) || !store.SetFloat("half", static_cast<double>(i) / 2) ||
            !store.SetInt("counter", i))
          ::_exit(3);
        if (::write(fds[1], &i, sizeof i) != sizeof i) ::_exit(4);
      }
    }
    ::close(fds[1]);
    const int reportsBeforeKill = std::uniform_int_distribution<int>(1, 300)(rng);
    std::int64_t last = -1;
    std::int64_t value = 0;
    for (int n = 0; n < reportsBeforeKill && ::read(fds[0], &value, sizeof value) == sizeof value; ++n) last = value;
    ::kill(pid, SIGKILL);
    while (::read(fds[0], &value, sizeof value) == sizeof value) last = value;
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended by itself, status " << status;
    ASSERT_GT(last, 0);

    SqlitePrefStore store(path);
    ASSERT_TRUE(store.IsOpen());
    const std::int64_t counter = store.GetInt("counter", -1);
    // The kill can land after the counter was committed but before it was
    // reported, so the store may be one step ahead of the last report.
    EXPECT_TRUE(counter == last || counter == last + 1) << counter << " after report " << last;
    const std::string text = store.GetString("text");
    // Text and float are written before the counter: they hold the counter's step or the next.
    EXPECT_TRUE(text == std::to_string(counter) || text == std::to_string(counter + 1)) << text;
    const double half = store.GetFloat("half");
    EXPECT_TRUE(half == static_cast<double>(counter) / 2 || half == static_cast<double>(counter + 1) / 2) << half;
  }
  EXPECT_TRUE(dir.FilesStartingWith("prefs.db.broken").empty());
}

// The crash suite's short run: writes of every kind, killed at random; the long run is bench/store_crash.
TEST(SqlitePrefStore, KilledWritersLeaveASoundStoreWithEveryAcknowledgedWrite) {
  TempDir dir;
  const auto r = testing::RunStoreCrashes(dir.File("prefs.db"), 40, 2024);
  EXPECT_EQ(r.kills, 40);
  EXPECT_GT(r.acknowledged, 40);
  EXPECT_EQ(r.corrupt, 0) << r.firstFault;
  EXPECT_EQ(r.lost, 0) << r.firstFault;
  EXPECT_TRUE(dir.FilesStartingWith("prefs.db.broken").empty());
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A valid SQLite file of another program: same engine, no preference table.
std::string OtherProgramsDatabase(const std::string& scratch) {
  sqlite3* db = nullptr;
  sqlite3_open(scratch.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('ann', 3);", nullptr,
               nullptr, nullptr);
  sqlite3_close(db);
  return AtomicFile::ReadText(scratch).value_or("");
}

TEST(SqlitePrefStore, FileThatIsNotAStoreIsKeptAsideAndAFreshStoreStarts) {
  TempDir dir;
  struct Case {
    const char* name;
    std::function<std::string()> bytes;
  };
  const Case cases[] = {
      {"text file", [] { return std::string("these are not the settings you are looking for\n"); }},
      {"random bytes",
       [] {
         std::string b(8192, '\0');
         std::mt19937 rng(7);
         for (char& c : b) c = static_cast<char>(rng());
         return b;
       }},
      {"another program's database", [&] { return OtherProgramsDatabase(dir.File("other.db")); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir here;
    const std::string path = here.File("prefs.db");
    const std::string original = c.bytes();
    WriteBytes(path, original);
    LogCapture log;
    {
      SqlitePrefStore store(path);
      ASSERT_TRUE(store.IsOpen());
      EXPECT_EQ(store.Path(), path);
      EXPECT_FALSE(store.Has("key1"));
      EXPECT_EQ(store.health(), IPrefStore::Health::Damaged);
      ASSERT_TRUE(store.SetInt("Gold", 5));
    }
    const auto kept = here.FilesStartingWith("prefs.db.broken-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(AtomicFile::ReadText(here.File(kept[0])), original);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "kept as")) << "no clear log line";
    // The fresh store is a good store: it reopens with its value and nothing more is moved.
    SqlitePrefStore again(path);
    EXPECT_EQ(again.GetInt("Gold"), 5);
    EXPECT_EQ(again.health(), IPrefStore::Health::Sound);
    EXPECT_EQ(here.FilesStartingWith("prefs.db.broken-").size(), 1u);
  }
}

// Whether the file at `path` passes SQLite's full check.
bool PassesIntegrityCheck(const std::string& path) {
  sqlite3* db = nullptr;
  bool ok = false;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
      ok = std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) == "ok";
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return ok;
}

// A damaged store of ours: its readable rows move into a fresh store, the
// damaged file is kept aside, and a write after the open is kept for good.
TEST(SqlitePrefStore, ADamagedStoreIsSalvagedIntoAFreshOne) {
  TempDir dir;
  struct Case {
    const char* name;
    std::function<std::string(const std::string&)> damage;  // the file's bytes -> the damaged bytes
    int atLeastKept;                                        // of the 400 values
    bool passesIntegrityCheck;  // SQLite's own check does not see every damage
  };
  const Case cases[] = {
      // quick_check and integrity_check pass this one (the lost bytes read as zeros), and
      // writes to its lost rows were acknowledged and lost.
      {"last 48 bytes cut off", [](const std::string& b) { return b.substr(0, b.size() - 48); }, 300, true},
      // A page holds about 18 of the values: the rows of every other page are read page by page.
      {"a page in the middle zeroed",
       [](const std::string& b) { return b.substr(0, 11 * 4096) + std::string(4096, '\0') + b.substr(12 * 4096); },
       380, false},
      // SQLite reads nothing of a file shorter than its header's page count; the pages left hold their rows.
      {"the last page cut off", [](const std::string& b) { return b.substr(0, b.size() - 4096); }, 380, false},
      // The list of tables on the first page is lost: no query can name the table.
      {"the table list on the first page garbled",
       [](std::string b) {
         for (std::size_t i = 100; i < 4096; ++i) b[i] = static_cast<char>(i * 31);
         return b;
       },
       380, false},
      // The header too: the file no longer says it is a database, its pages still hold the rows.
      {"the first page zeroed", [](const std::string& b) { return std::string(4096, '\0') + b.substr(4096); }, 380,
       false},
      {"garbled pages",
       [](std::string b) {
         for (std::size_t i = 4096; i + 1 < b.size(); i += 7) b[i] = static_cast<char>(i * 31);
         return b;
       },
       0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir here;
    const std::string path = here.File("prefs.db");
    {
      SqlitePrefStore store(path);
      for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(200, 'v'));
    }  // closing checkpoints the log into the file
    const std::string damaged = c.damage(AtomicFile::ReadText(path).value_or(""));
    WriteBytes(path, damaged);
    ASSERT_EQ(PassesIntegrityCheck(path), c.passesIntegrityCheck);
    LogCapture log;
    int kept = 0;
    {
      SqlitePrefStore store(path);
      ASSERT_TRUE(store.IsOpen());
      EXPECT_EQ(store.Path(), path);
      EXPECT_EQ(store.health(), IPrefStore::Health::Damaged);
      for (int i = 0; i < 400; ++i) {
        const auto v = store.FindString("key" + std::to_string(i));
        if (!v) continue;
        EXPECT_EQ(*v, std::string(200, 'v')) << i;  // a kept value is whole
        ++kept;
      }
      EXPECT_EQ(kept, store.salvagedRows());
      EXPECT_GE(kept, c.atLeastKept);
      // Every row written now is kept, the lost ones too.
      for (int i = 0; i < 400; i += 7) ASSERT_TRUE(store.SetInt("key" + std::to_string(i), i));
    }
    EXPECT_TRUE(PassesIntegrityCheck(path));
    const auto aside = here.FilesStartingWith("prefs.db.broken-");
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(AtomicFile::ReadText(here.File(aside[0])), damaged) << "the damaged file is kept as it was";
    EXPECT_TRUE(here.FilesStartingWith("prefs.db.salvage").empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "readable values kept"));
    SqlitePrefStore again(path);
    EXPECT_EQ(again.health(), IPrefStore::Health::Sound);
    for (int i = 0; i < 400; i += 7) EXPECT_EQ(again.GetInt("key" + std::to_string(i), -1), i) << i;
  }
}

// Page by page, without the table list: the values still only in the log are read from it, and rows
// deleted before the damage stay deleted.
TEST(SqlitePrefStore, ARowLostWithTheFirstPageIsReadFromTheLogAndDeletedRowsStayDeleted) {
  const auto garbleTableList = [](std::string b) {
    for (std::size_t i = 100; i < 4096 && i < b.size(); ++i) b[i] = static_cast<char>(i * 31);
    return b;
  };
  {
    SCOPED_TRACE("in the log");
    TempDir live, copy;
    {
      SqlitePrefStore first(live.File("prefs.db"));
      for (int i = 0; i < 300; ++i) first.SetString("key" + std::to_string(i), std::string(200, 'v'));
    }  // in the file
    SqlitePrefStore writer(live.File("prefs.db"));
    for (int i = 0; i < 300; ++i) ASSERT_TRUE(writer.SetString("key" + std::to_string(i), std::string(200, 'w')));
    // The files as a crash would leave them: the new values in the log, the old ones in the file.
    const std::string log = AtomicFile::ReadText(live.File("prefs.db-wal")).value_or("");
    ASSERT_GT(log.size(), 10u * 4096u) << "the values are in the log";
    WriteBytes(copy.File("prefs.db"), garbleTableList(AtomicFile::ReadText(live.File("prefs.db")).value_or("")));
    WriteBytes(copy.File("prefs.db-wal"), log);
    SqlitePrefStore store(copy.File("prefs.db"));
    int kept = 0;
    for (int i = 0; i < 300; ++i) kept += store.FindString("key" + std::to_string(i)) == std::string(200, 'w');
    EXPECT_EQ(store.health(), IPrefStore::Health::Damaged);
    EXPECT_GE(kept, 290) << "the log's values, not the older ones of the file";
  }
  {
    SCOPED_TRACE("deleted before the damage");
    TempDir here;
    const std::string path = here.File("prefs.db");
    {
      // As a restore from the cloud does it: everything deleted, then the restored values written.
      SqlitePrefStore store(path);
      for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(200, 'v'));
    }
    {
      // Without secure deletion (SQLite's own default) the freed pages keep their rows, on the free list.
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
      EXPECT_EQ(sqlite3_exec(db, "PRAGMA secure_delete=OFF; DELETE FROM prefs", nullptr, nullptr, nullptr), SQLITE_OK);
      sqlite3_close(db);
      SqlitePrefStore store(path);
      for (int i = 0; i < 50; ++i) store.SetString("new" + std::to_string(i), std::string(200, 'n'));
    }
    WriteBytes(path, garbleTableList(AtomicFile::ReadText(path).value_or("")));
    SqlitePrefStore store(path);
    EXPECT_EQ(store.health(), IPrefStore::Health::Damaged);
    int kept = 0;
    for (int i = 0; i < 50; ++i) kept += store.FindString("new" + std::to_string(i)) == std::string(200, 'n');
    EXPECT_GE(kept, 40);
    for (int i = 0; i < 400; ++i) EXPECT_FALSE(store.Has("key" + std::to_string(i))) << i;
  }
}

// No file can be made where the store should be: values live in memory, and the store says so.
// A batch stays whole or leaves the store as it was: when its body gives up,
// and when one of its statements fails in SQLite itself.
TEST(SqlitePrefStore, ABatchCommitsWholeOrNotAtAll) {
  TempDir dir;
  const std::string path = dir.File("prefs.db");
  struct Case {
    const char* what;
    bool bodyAnswer;
    bool statementFails;  // the write of "Gem" is refused by the database
    bool kept;
  };
  const Case cases[] = {
      {"a body that succeeds", true, false, true},
      {"a body that gives up", false, false, false},
      {"a statement that fails", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(path);
    SqlitePrefStore store(path);
    ASSERT_TRUE(store.SetInt("Gold", 5));
    ASSERT_TRUE(store.SetString("Name", "Ann"));
    if (c.statementFails) {
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(db,
                             "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'Gem' "
                             "BEGIN SELECT RAISE(ABORT, 'refused'); END;",
                             nullptr, nullptr, nullptr),
                SQLITE_OK);
      sqlite3_close(db);
    }
    LogCapture log;
    const std::uint64_t before = store.changeCount();
    const bool ok = store.Batch([&] {
      store.DeleteAll();
      store.SetInt("Gold", 9);
      store.SetInt("Gem", 4);
      // A batch inside the batch is part of it.
      store.Batch([&] { return store.SetString("Level", "7"); });
      return c.bodyAnswer;
    });
    EXPECT_EQ(ok, c.kept);
    EXPECT_GT(store.changeCount(), before) << "readers must read again either way";
    SqlitePrefStore reopened(path);
    for (SqlitePrefStore* s : {&store, &reopened}) {
      EXPECT_EQ(s->GetInt("Gold"), c.kept ? 9 : 5);
      EXPECT_EQ(s->GetString("Name"), c.kept ? "" : "Ann");
      EXPECT_EQ(s->Has("Level"), c.kept);
      EXPECT_EQ(s->Has("Gem"), c.kept);
    }
    // The store takes plain writes again afterwards.
    EXPECT_TRUE(store.SetInt("After", 1));
    EXPECT_EQ(SqlitePrefStore(path).GetInt("After"), 1);
  }
}

TEST(SqlitePrefStore, AStoreThatCannotBeOpenedKeepsValuesInMemoryAndSaysSo) {
  TempDir dir;
  WriteBytes(dir.File("file"), "x");
  for (const std::string& path : {dir.File("file/prefs.db"), dir.Path()}) {
    SCOPED_TRACE(path);
    LogCapture log;
    SqlitePrefStore store(path);
    EXPECT_EQ(store.health(), IPrefStore::Health::MemoryOnly);
    ASSERT_TRUE(store.IsOpen());
    ASSERT_TRUE(store.SetInt("Gold", 3));
    EXPECT_EQ(store.GetInt("Gold"), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "in memory"));
  }
}

}  // namespace
}  // namespace engine
