/*
 * Checks how game data reaches the disk and, apart from that, how services are polled.
 * DataFolderFiles reads and writes whole files by names relative to a root folder, AtomicFile
 * replaces a file so that readers see the old or the new version, and ServicePump calls Poll on
 * its registered objects once per frame. The file tests each work in their own TempDir, so they
 * share no state and can run in any order.
 */
#include "engine/services/DataFolderFiles.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/services/AtomicFile.h"
#include "engine/services/ServicePump.h"
#include "ServiceTestSupport.h"

namespace engine {
namespace {

using engine::testing::TempDir;

TEST(DataFolderFiles, ReadsAndWritesWholeFilesUnderTheRoot) {
  TempDir dir;
  DataFolderFiles files(dir.Path());
  // The zero byte and 255 would expose any handling of the data as text.
  const std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', 0, 1, 2, 255};
  EXPECT_FALSE(files.Exists("NationalIcon/Vietnam.png"));
  EXPECT_FALSE(files.ReadAllBytes("NationalIcon/Vietnam.png"));
  ASSERT_TRUE(files.WriteAllBytes("NationalIcon/Vietnam.png", png));  // makes the folder
  EXPECT_TRUE(files.Exists("NationalIcon/Vietnam.png"));
  EXPECT_EQ(files.ReadAllBytes("NationalIcon/Vietnam.png"), png);
  // One byte over an older file of eight: the read below would show a leftover tail if the old
  // content were not replaced as a whole.
  ASSERT_TRUE(files.WriteAllBytes("NationalIcon/Vietnam.png", std::vector<std::uint8_t>{7}));
  EXPECT_EQ(files.ReadAllBytes("NationalIcon/Vietnam.png"), std::vector<std::uint8_t>{7});
  ASSERT_TRUE(files.WriteAllBytes("empty", {}));
  // An empty file reads as an empty vector, which differs from the missing file above, where there
  // is no vector at all.
  EXPECT_EQ(files.ReadAllBytes("empty"), std::vector<std::uint8_t>{});
  EXPECT_TRUE(files.CreateFolder("Cache/Banners"));
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("Cache/Banners")));
  EXPECT_TRUE(files.Delete("empty"));
  EXPECT_FALSE(files.Exists("empty"));
  // Only the files written are there: no temporary files left.
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir.File("NationalIcon")))
    names.push_back(e.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"Vietnam.png"});
}

TEST(DataFolderFiles, NamesThatLeaveTheRootAreRefused) {
  TempDir dir;
  // The root is a subfolder of the temporary folder, so that "../outside" would land in a place
  // the test can look at afterwards.
  DataFolderFiles files(dir.File("data"));
  // "a/../../outside" climbs out only on its second step, so looking at the start of a name is not
  // enough. Backslashes are refused as separators as well.
  for (const char* name : {"../outside", "a/../../outside", "/etc/passwd", "", "..", "a\\..\\b"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(files.WriteAllBytes(name, std::vector<std::uint8_t>{1}));
    EXPECT_FALSE(files.ReadAllBytes(name));
    EXPECT_FALSE(files.CreateFolder(name));
    EXPECT_EQ(files.FullPath(name), "");
  }
  EXPECT_FALSE(std::filesystem::exists(dir.File("outside")));
  EXPECT_NE(files.FullPath("a..b/c"), "") << "dots inside a name are fine";
}

// A writer killed at random moments never leaves a mixed or shortened file:
// the target always holds one whole version.
TEST(AtomicFile, WriterKilledMidWriteLeavesOneWholeVersion) {
  TempDir dir;
  const std::string path = dir.File("save.bin");
  // At 1 MiB a write takes long enough that a kill has a fair chance of landing inside it.
  constexpr std::size_t kSize = 1 << 20;
  ASSERT_TRUE(AtomicFile::WriteAll(path, std::vector<std::uint8_t>(kSize, 0)));
  // The delay before the kill grows by 4 ms each round, from 3 ms to 31 ms, so the writer is
  // stopped at different points.
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE(round);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // The child never leaves this loop and so never runs the test code below. The fill value
      // goes 1, 2, ... 250 and back to 1, so it never equals the 0 of the first version.
      for (std::uint8_t k = 1;; k = static_cast<std::uint8_t>(k % 250 + 1))
        AtomicFile::WriteAll(path, std::vector<std::uint8_t>(kSize, k));
    }
    ::usleep(static_cast<useconds_t>(3000 + round * 4000));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    // Read only after waitpid, when the writer is surely gone and nothing can change the file any
    // more.
    const auto bytes = AtomicFile::ReadAll(path);
    ASSERT_TRUE(bytes);
    ASSERT_EQ(bytes->size(), kSize);
    // Each version is filled with a single value, so a mix of two versions would give a count
    // below kSize.
    EXPECT_EQ(std::count(bytes->begin(), bytes->end(), (*bytes)[0]), static_cast<std::ptrdiff_t>(kSize));
  }
}

TEST(AtomicFile, WriteIntoAMissingFolderFailsWithAReason) {
  TempDir dir;
  std::string error;
  EXPECT_FALSE(AtomicFile::WriteText(dir.File("no/such/folder/file"), "x", &error));
  EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
}

TEST(ServicePump, PollsEachServiceOncePerFrameInOrder) {
  struct Counter : Pollable {
    std::vector<int>* log;
    int id;
    Counter(std::vector<int>* l, int i) : log(l), id(i) {}
    void Poll() override { log->push_back(id); }
  };
  std::vector<int> log;
  Counter a(&log, 1), b(&log, 2);
  // The pump is given plain pointers; being declared after the counters, it is destroyed before
  // them.
  ServicePump pump;
  pump.Add(&a);
  pump.Add(&b);
  pump.Add(&a);  // added once only
  pump.BeginFrame();
  pump.Remove(&a);
  pump.BeginFrame();
  // The first frame logs 1, 2. With a removed the second logs only 2, which also shows that one
  // Remove undoes both Add calls.
  EXPECT_EQ(log, (std::vector<int>{1, 2, 2}));
}

}  // namespace
}  // namespace engine
