// One saved setting: the game's store (WAL, synchronous=NORMAL) against SQLite's
// defaults (rollback journal, synchronous=FULL), each setter its own commit.
// Prints p50 and p99 of one write for both, and the ratio of the medians last.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/services/SqlitePrefStore.h"

namespace {

struct Latency {
  double p50 = 0;
  double p99 = 0;
};

Latency Measure(engine::SqlitePrefStore& store, int writes) {
  std::vector<double> micros;
  micros.reserve(static_cast<std::size_t>(writes));
  const std::string keys[] = {"Gold", "Gem", "PlayerExp", "VolumeMusic", "StageCurrent"};
  for (int i = 0; i < 50; ++i) store.SetInt(keys[i % 5], i);  // warm the cache and the statements
  for (int i = 0; i < writes; ++i) {
    const auto start = std::chrono::steady_clock::now();
    store.SetInt(keys[i % 5], i);
    const auto end = std::chrono::steady_clock::now();
    micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  std::sort(micros.begin(), micros.end());
  auto at = [&](double q) { return micros[static_cast<std::size_t>(q * static_cast<double>(micros.size() - 1))]; };
  return {at(0.50), at(0.99)};
}

}  // namespace

int main(int argc, char** argv) {
  const int writes = argc > 1 ? std::max(100, std::atoi(argv[1])) : 2000;
  std::string dir = (std::filesystem::temp_directory_path() / "bench-prefs-XXXXXX").string();
  if (!mkdtemp(dir.data())) {
    std::perror("mkdtemp");
    return 1;
  }
  Latency fast, slow;
  {
    engine::SqlitePrefStore store(dir + "/fast.db", engine::SqlitePrefStore::Durability::Fast);
    fast = Measure(store, writes);
  }
  {
    engine::SqlitePrefStore store(dir + "/default.db", engine::SqlitePrefStore::Durability::SqliteDefault);
    slow = Measure(store, writes);
  }
  std::filesystem::remove_all(dir);
  std::printf("one setter write, %d writes each\n", writes);
  std::printf("WAL + synchronous=NORMAL : p50 %9.1f us  p99 %9.1f us\n", fast.p50, fast.p99);
  std::printf("SQLite defaults          : p50 %9.1f us  p99 %9.1f us\n", slow.p50, slow.p99);
  std::printf("ratio (defaults / ours, p50): %.1f\n", slow.p50 / fast.p50);
  return fast.p99 < 500.0 ? 0 : 1;
}
