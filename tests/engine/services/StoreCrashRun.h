#pragma once
// The crash suite of the preference store: a child process writes through the
// store API and reports each write once its setter returned; the parent kills
// it with SIGKILL at a random moment, then opens the store and checks that
// SQLite's full check passes and that every reported write reads back. The
// tests run a few dozen kills; bench/store_crash runs the long mode.
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <random>
#include <string>

#include "engine/services/SqlitePrefStore.h"

namespace engine::testing {

struct CrashRunResult {
  int kills = 0;
  int acknowledged = 0;  // writes reported by the children, summed
  int corrupt = 0;       // opens that failed the full check or found damage
  int lost = 0;          // acknowledged writes that did not read back
  std::string firstFault;
};

// Keys the child cycles through, of the three kinds.
inline constexpr int kCrashKeys = 48;

inline std::string CrashKey(int k) { return "key" + std::to_string(k); }

// The value step i writes: under key i % kCrashKeys, as an integer, a float or a text.
inline bool CrashWrite(SqlitePrefStore& store, std::int64_t i) {
  const int k = static_cast<int>(i % kCrashKeys);
  switch (k % 3) {
    case 0: return store.SetInt(CrashKey(k), i);
    case 1: return store.SetFloat(CrashKey(k), static_cast<double>(i) + 0.5);
    default: return store.SetString(CrashKey(k), std::string(static_cast<std::size_t>(k), 'x') + std::to_string(i));
  }
}

// Whether key k holds step i's value.
inline bool CrashHolds(const SqlitePrefStore& store, int k, std::int64_t i) {
  switch (k % 3) {
    case 0: return store.FindInt(CrashKey(k)) == i;
    case 1: return store.FindFloat(CrashKey(k)) == static_cast<double>(i) + 0.5;
    default: return store.FindString(CrashKey(k)) == std::string(static_cast<std::size_t>(k), 'x') + std::to_string(i);
  }
}

inline bool PassesFullCheck(const std::string& path) {
  sqlite3* db = nullptr;
  bool ok = false;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
      ok = std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) == "ok";
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return ok;
}

// `kills` rounds on the store at `path`; each child resumes from the last
// step the store holds and is killed after 1 to `maxReports` reports.
inline CrashRunResult RunStoreCrashes(const std::string& path, int kills, std::uint32_t seed, int maxReports = 400) {
  CrashRunResult r;
  std::mt19937 rng(seed);
  std::int64_t next = 0;  // the first step of the next child
  for (int round = 0; round < kills; ++round) {
    int fds[2];
    if (::pipe(fds) != 0) break;
    const pid_t pid = ::fork();
    if (pid < 0) break;
    if (pid == 0) {
      ::close(fds[0]);
      SqlitePrefStore store(path);
      for (std::int64_t i = next;; ++i) {
        if (!CrashWrite(store, i)) ::_exit(3);
        if (::write(fds[1], &i, sizeof i) != sizeof i) ::_exit(4);
      }
    }
    ::close(fds[1]);
    const int reportsBeforeKill = std::uniform_int_distribution<int>(1, maxReports)(rng);
    // Sometimes a short sleep instead, so kills also land inside a write's first steps.
    const bool sleepKill = std::uniform_int_distribution<int>(0, 3)(rng) == 0;
    std::int64_t last = next - 1, value = 0;
    if (sleepKill) {
      ::usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(0, 3000)(rng)));
    } else {
      for (int n = 0; n < reportsBeforeKill && ::read(fds[0], &value, sizeof value) == sizeof value; ++n) last = value;
    }
    ::kill(pid, SIGKILL);
    while (::read(fds[0], &value, sizeof value) == sizeof value) last = value;
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ++r.kills;
    r.acknowledged += static_cast<int>(last - (next - 1));

    if (!PassesFullCheck(path)) {
      ++r.corrupt;
      if (r.firstFault.empty()) r.firstFault = "round " + std::to_string(round) + ": integrity_check failed";
    }
    SqlitePrefStore store(path);
    if (store.health() != IPrefStore::Health::Sound) {
      ++r.corrupt;
      if (r.firstFault.empty()) r.firstFault = "round " + std::to_string(round) + ": the store opened damaged";
    }
    // Every key holds its last acknowledged step; the one after `last` may have landed too.
    for (int k = 0; k < kCrashKeys; ++k) {
      std::int64_t acked = last - ((last % kCrashKeys) - k + kCrashKeys) % kCrashKeys;
      if (acked < 0) continue;
      const std::int64_t inFlight = last + 1;
      if (CrashHolds(store, k, acked) || (inFlight % kCrashKeys == k && CrashHolds(store, k, inFlight))) continue;
      ++r.lost;
      if (r.firstFault.empty())
        r.firstFault = "round " + std::to_string(round) + ": key " + std::to_string(k) + " lost step " +
                       std::to_string(acked);
    }
    // The step after `last` may or may not have landed; writing it again gives the same value.
    next = last + 1;
  }
  return r;
}

}  // namespace engine::testing
