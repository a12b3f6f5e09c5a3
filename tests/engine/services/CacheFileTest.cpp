// Cache files of derived data: keys, round trips, dropping stale entries,
// writing nothing when nothing changed, and damaged files read as empty.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Paths.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/CacheFile.h"
#include "support/EngineFixture.h"
#include "support/TestCache.h"

using namespace engine;

namespace {

// Gives each test a cache folder of its own inside the fixture's data folder, so that files left
// by one test or by the shared cache are not picked up.
class CacheFileTest : public testsupport::EngineFixture {
 public:
  void SetUp() override {
    // The base set-up comes first because the next line builds on dataDir_.
    EngineFixture::SetUp();
    Paths::SetCacheDir(dataDir_ + "/cache");
  }
  void TearDown() override {
    EngineFixture::TearDown();
    // The cache folder is process-wide state; without this, later tests would go on using this
    // test's folder.
    Paths::SetCacheDir(testsupport::SharedCacheDir());
  }
  static std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }
  static std::string Text(std::span<const std::uint8_t> b) { return {b.begin(), b.end()}; }
};

TEST(HasherTest, TheSameBytesGiveTheSameKeyHoweverTheyAreFed) {
  const std::string text = "a sprite of three shapes, each with its colours and corners";
  const std::uint64_t whole = Hasher(7).Bytes(text.data(), text.size()).value();
  // The cuts at 7, 8 and 9 lie on both sides of an eight-byte boundary, and those at 0 and at the
  // full length feed one empty piece.
  for (std::size_t cut : {std::size_t{0}, std::size_t{1}, std::size_t{7}, std::size_t{8}, std::size_t{9}, text.size()}) {
    Hasher h(7);
    h.Bytes(text.data(), cut).Bytes(text.data() + cut, text.size() - cut);
    EXPECT_EQ(h.value(), whole) << "cut at " << cut;
  }
  EXPECT_NE(Hasher(8).Bytes(text.data(), text.size()).value(), whole) << "the seed (a version) changes the key";
  // Both sides feed the letters abc in all, yet the keys must differ: Text keeps the border
  // between strings, while Bytes does not.
  EXPECT_NE(Hasher(7).Text("ab").Text("c").value(), Hasher(7).Text("a").Text("bc").value());
  EXPECT_NE(Hasher().Add(1.0f).value(), Hasher().Add(-1.0f).value());
  EXPECT_NE(Hasher().Bytes("\0", 1).value(), Hasher().value()) << "a zero byte still counts";
}

TEST_F(CacheFileTest, EntriesComeBackAfterASaveAndUnusedOnesAreDropped) {
  {
    CacheFile c("t.cache");
    EXPECT_FALSE(c.Load()) << "no file yet";
    c.Put(1, Bytes("one"));
    c.Put(2, Bytes("two"));
    c.Put(3, Bytes(""));
    ASSERT_TRUE(c.Save());
  }
  ASSERT_TRUE(std::filesystem::exists(dataDir_ + "/cache/t.cache"));
  {
    CacheFile c("t.cache");
    ASSERT_TRUE(c.Load());
    std::span<const std::uint8_t> b;
    // Find does more than look up: it marks the entry as used. Save keeps the loaded entries that
    // were asked for plus those newly put, which is why 1 and 3 are looked up here and 2 is left
    // alone.
    ASSERT_TRUE(c.Find(1, b));
    EXPECT_EQ(Text(b), "one");
    ASSERT_TRUE(c.Find(3, b));
    EXPECT_TRUE(b.empty()) << "an empty entry is still an entry";
    EXPECT_FALSE(c.Find(4, b));
    c.Put(5, Bytes("five"));
    ASSERT_TRUE(c.Save());  // 2 was not asked for: its definition changed or went
  }
  CacheFile c("t.cache");
  ASSERT_TRUE(c.Load());
  std::span<const std::uint8_t> b;
  EXPECT_TRUE(c.Find(1, b) && Text(b) == "one");
  EXPECT_TRUE(c.Find(5, b) && Text(b) == "five");
  EXPECT_FALSE(c.Find(2, b));
  EXPECT_EQ(c.size(), 3u) << "1, 3 and 5; 2 is gone";
}

TEST_F(CacheFileTest, ASaveThatChangesNothingWritesNothing) {
  {
    CacheFile c("t.cache");
    c.Put(1, Bytes("one"));
    ASSERT_TRUE(c.Save());
  }
  const std::string path = dataDir_ + "/cache/t.cache";
  CacheFile c("t.cache");
  ASSERT_TRUE(c.Load());
  std::span<const std::uint8_t> b;
  // Without this lookup entry 1 would count as unused, and Save would have a change to write.
  ASSERT_TRUE(c.Find(1, b));
  // With the file gone, a write would show itself by bringing it back. Save still returns true,
  // since having nothing to write is no failure.
  std::filesystem::remove(path);
  EXPECT_TRUE(c.Save());
  EXPECT_FALSE(std::filesystem::exists(path)) << "every entry was used and none added";
}

TEST_F(CacheFileTest, ADamagedFileReadsAsEmptyAndIsWrittenAnew) {
  const std::string path = dataDir_ + "/cache/t.cache";
  std::vector<std::uint8_t> good;
  {
    CacheFile c("t.cache");
    c.Put(10, Bytes("ten ten ten"));
    c.Put(20, Bytes("twenty"));
    ASSERT_TRUE(c.Save());
    good = *AtomicFile::ReadAll(path);
  }
  // The offsets follow the file layout: the magic at the start, the format number from byte 8, an
  // entry over byte 30 and the checksum at the end. A change of layout has to move them, or a case
  // would damage something other than what its name says.
  struct Case {
    const char* what;
    std::function<void(std::vector<std::uint8_t>&)> damage;
  } cases[] = {
      {"empty", [](auto& b) { b.clear(); }},
      {"cut short", [](auto& b) { b.resize(b.size() - 5); }},
      {"cut in the header", [](auto& b) { b.resize(10); }},
      {"a flipped bit in an entry", [](auto& b) { b[30] ^= 0x10; }},
      {"a flipped bit in the checksum", [](auto& b) { b.back() ^= 0x01; }},
      {"another magic", [](auto& b) { b[0] = 'X'; }},
      {"another format", [](auto& b) { b[8] = 99; }},
      {"bytes appended", [](auto& b) { b.push_back(0); }},
      {"garbage of the right length", [](auto& b) { std::fill(b.begin(), b.end(), std::uint8_t{0xAB}); }},
  };
  // Each case starts from a fresh copy of the good bytes. Loading is all or nothing: even where
  // only the checksum is wrong, entry 10 must not be found. The same object must then still accept
  // entries and replace the bad file with one that loads.
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bad = good;
    c.damage(bad);
    ASSERT_TRUE(AtomicFile::WriteAll(path, bad));
    CacheFile cache("t.cache");
    EXPECT_FALSE(cache.Load()) << c.what;
    std::span<const std::uint8_t> b;
    EXPECT_FALSE(cache.Find(10, b)) << c.what;
    EXPECT_EQ(cache.size(), 0u) << c.what;
    cache.Put(10, Bytes("again"));
    ASSERT_TRUE(cache.Save()) << c.what;
    CacheFile reread("t.cache");
    ASSERT_TRUE(reread.Load()) << c.what << ": made anew";
    EXPECT_TRUE(reread.Find(10, b) && Text(b) == "again") << c.what;
  }
}

TEST_F(CacheFileTest, AnUnwritableFolderLosesTheCacheOnly) {
  // A file where the cache folder should be.
  std::ofstream(dataDir_ + "/blocked") << "x";
  // The folder path names a regular file, so nothing can be created below it, whatever rights the
  // user running the test has.
  Paths::SetCacheDir(dataDir_ + "/blocked");
  CacheFile c("t.cache");
  EXPECT_FALSE(c.Load());
  c.Put(1, Bytes("one"));
  EXPECT_FALSE(c.Save());
  std::span<const std::uint8_t> b;
  EXPECT_TRUE(c.Find(1, b)) << "what was put is still there for this run";
}

}  // namespace
