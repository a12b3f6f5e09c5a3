// The in-process backend: the shared contract, then what only it offers
// (scripted faults and latency, the tree kept in a file).
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/services/AtomicFile.h"
#include "engine/services/MemoryCloudClient.h"
#include "engine/services/MemoryCloudTree.h"
#include "CloudTreeContract.h"
#include "ServiceTestSupport.h"

namespace engine::testing {

// Plugs the in-process tree into the shared typed tests. Clients from NewClient connect to the one
// tree this object holds, so they see each other's writes, while another backend object starts
// with its own tree.
struct MemoryCloudBackend {
  std::shared_ptr<MemoryCloudTree> tree = MemoryCloudTree::Create();
  std::unique_ptr<ICloudTree> NewClient() { return tree->Connect(); }
  void Idle() {}
};

INSTANTIATE_TYPED_TEST_SUITE_P(Memory, CloudTreeContract, MemoryCloudBackend);

}  // namespace engine::testing

namespace engine {
namespace {

using engine::testing::LogCapture;
using engine::testing::TempDir;
using json = nlohmann::json;

// Polls one client until the task ends and returns the number of polls used, 0 if it had already
// ended. A task that never ends stops the loop at the limit without reporting it, so callers must
// check the task or the count afterwards.
template <typename T>
int PollsUntilDone(MemoryCloudClient& client, const Task<T>& task, int limit = 100) {
  int polls = 0;
  while (!task.IsDone() && polls < limit) {
    client.Poll();
    ++polls;
  }
  return polls;
}

TEST(MemoryCloudClient, ScriptedFaultsTakeTheNextOperationsInOrder) {
  auto tree = MemoryCloudTree::Create();
  auto client = tree->Connect();
  const auto ref = client->Reference("Profile/p1");

  // Faults are set before the operations and matched to them in order: the first write fails, the
  // second is cancelled, the third is delayed, and the read has no fault of its own.
  client->FailNext("server says no");
  client->CancelNext();
  client->DelayNext(5);
  auto failed = client->SetValue(ref, "a");
  auto cancelled = client->SetValue(ref, "b");
  auto delayed = client->SetValue(ref, "c");
  auto plain = client->Read(ref);

  client->Poll();
  ASSERT_TRUE(failed.IsFailed());
  EXPECT_NE(failed.Error().find("server says no"), std::string::npos);
  EXPECT_TRUE(cancelled.IsCancelled());
  EXPECT_TRUE(tree->Data().Root().empty()) << "a failed or cancelled write reached the tree";
  EXPECT_FALSE(delayed.IsDone());
  EXPECT_FALSE(plain.IsDone()) << "a read overtook a delayed write";
  // One poll has already passed, so the read ends on the sixth. It waits behind the delayed write
  // although it has no delay itself, and its value "c" proves that it ran after that write.
  EXPECT_EQ(PollsUntilDone(*client, plain), 5);
  EXPECT_TRUE(delayed.IsCompleted());
  ASSERT_TRUE(plain.IsCompleted());
  EXPECT_EQ(plain.Result()->value, json("c"));
}

TEST(MemoryCloudClient, LatencyIsCountedInPolls) {
  auto tree = MemoryCloudTree::Create();
  auto client = tree->Connect();
  // The same client is used throughout, so a new latency must apply to operations started after
  // the change.
  for (int latency : {1, 3, 10}) {
    SCOPED_TRACE(latency);
    client->SetLatencyPolls(latency);
    auto task = client->Read(client->Reference("x"));
    EXPECT_EQ(PollsUntilDone(*client, task), latency);
  }
}

// A commit counts only if the node did not change since the update function saw it. Here the rival
// writes a new number on each run, so the commit keeps being refused until the run limit turns the
// task into a failure.
TEST(MemoryCloudClient, TransactionThatNeverSeesAStableNodeGivesUp) {
  auto tree = MemoryCloudTree::Create();
  auto client = tree->Connect();
  auto rival = tree->Connect();
  int runs = 0;
  auto task = client->RunTransaction(client->Reference("lock"), [&](const std::optional<json>&) {
    ++runs;
    rival->SetValue(rival->Reference("lock"), runs);  // someone else always writes in between
    return CloudTransactionStep::Commit("mine");
  });
  // The rival polls first, so that a write queued during an earlier run can reach the tree before
  // the client gets its turn. The bound of 200 keeps the test from hanging if the transaction
  // never gives up.
  for (int i = 0; i < 200 && !task.IsDone(); ++i) {
    rival->Poll();
    client->Poll();
  }
  ASSERT_TRUE(task.IsFailed());
  EXPECT_EQ(runs, MemoryCloudClient::kMaxTransactionRuns);
}

TEST(MemoryCloudClient, UpdateFunctionThatThrowsFailsTheTransaction) {
  auto tree = MemoryCloudTree::Create();
  auto client = tree->Connect();
  auto task = client->RunTransaction(client->Reference("n"), [](const std::optional<json>&) -> CloudTransactionStep {
    // The conversion throws before Commit is called. The exception must end up as a failed task
    // and not escape through the client's Poll, and the node must stay absent.
    return CloudTransactionStep::Commit(json("text").get<int>());  // a type error, as hostile data would cause
  });
  PollsUntilDone(*client, task);
  EXPECT_TRUE(task.IsFailed());
  EXPECT_FALSE(tree->Data().Get(*CloudPath::Parse("n")));
}

TEST(MemoryCloudClient, ClosingAHandleCancelsWhatItStillHeld) {
  auto tree = MemoryCloudTree::Create();
  auto client = tree->Connect();
  // Being offline keeps the write pending, so there is something left to cancel when the handle
  // goes away.
  client->SetOnline(false);
  auto write = client->SetValue(client->Reference("a"), 1);
  // No poll follows: destroying the client must settle the task by itself, and the task object
  // stays readable after the client is gone.
  client.reset();
  EXPECT_TRUE(write.IsCancelled());
  EXPECT_TRUE(tree->Data().Root().empty());
}

TEST(MemoryCloudTree, TreeIsSavedToItsFileAndReadBackExactly) {
  TempDir dir;
  const std::string file = dir.File("cloud-tree.json");
  // This is above 2^53, and doubles of this size are 128 apart, so a value that passed through a
  // double on its way to the file or back would come out changed.
  const std::int64_t ticks = 638'400'000'000'000'007;
  {
    auto tree = MemoryCloudTree::Create(file);
    auto client = tree->Connect();
    auto a = client->SetRawJson(client->Reference("Backup/p1"), R"({"ticks": )" + std::to_string(ticks) + "}");
    auto b = client->SetValue(client->Reference("Profile/p1/heroes"), json::array({1, 2, 3}));
    // Waiting for the second write is enough, because operations on one client finish in order.
    // The assert below confirms it for both.
    PollsUntilDone(*client, b);
    ASSERT_TRUE(a.IsCompleted() && b.IsCompleted());
    // Saved as soon as the poll applied the writes, not only at shutdown.
    const auto saved = json::parse(AtomicFile::ReadText(file).value_or("null"), nullptr, false);
    EXPECT_EQ(saved["Backup"]["p1"]["ticks"].get<std::int64_t>(), ticks);
  }
  // The first tree and its client are gone by now, so what is read here can come only from the
  // file.
  auto reopened = MemoryCloudTree::Create(file);
  auto client = reopened->Connect();
  auto read = client->Read(client->Reference("/"));
  PollsUntilDone(*client, read);
  ASSERT_TRUE(read.IsCompleted());
  EXPECT_EQ(read.Result()->value, json::parse(R"({"Backup": {"p1": {"ticks": )" + std::to_string(ticks) +
                                               R"(}}, "Profile": {"p1": {"heroes": [1, 2, 3]}}})"));
  EXPECT_TRUE(dir.FilesStartingWith("cloud-tree.json.tmp").empty()) << "a temporary file was left behind";
}

TEST(MemoryCloudTree, FileThatIsNotATreeIsKeptAsideAndTheTreeStartsEmpty) {
  // Only the first text is broken JSON. The others parse but are no valid tree: an array or a
  // plain string at the root, a key with a dot, and arrays nested 200 deep.
  const std::string contents[] = {"{\"unfinished\": ", "[1, 2, 3]", "{\"bad.key\": 1}", "\"just text\"",
                                  "{\"a\": " + std::string(200, '[') + std::string(200, ']') + "}"};
  for (const std::string& content : contents) {
    SCOPED_TRACE(content);
    TempDir dir;
    const std::string file = dir.File("cloud-tree.json");
    std::ofstream(file) << content;
    // The capture must exist before Create, because the warning is logged while the file is being
    // loaded.
    LogCapture log;
    auto tree = MemoryCloudTree::Create(file);
    EXPECT_TRUE(tree->Data().Root().empty());
    const auto kept = dir.FilesStartingWith("cloud-tree.json.broken-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(AtomicFile::ReadText(dir.File(kept[0])), content);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "kept as"));
  }
}

TEST(MemoryCloudTree, FileOverTheSizeLimitIsKeptAsideUnread) {
  constexpr std::size_t kLimit = 4096;
  // Tests both sides of the limit: 4096 bytes must load, 4097 must be moved aside.
  for (const std::size_t textBytes : {kLimit, kLimit + 1}) {
    SCOPED_TRACE(textBytes);
    TempDir dir;
    const std::string file = dir.File("cloud-tree.json");
    // The 9 is the text around the filler: 7 characters before it and 2 after it.
    const std::string content = "{\"a\": \"" + std::string(textBytes - 9, 'x') + "\"}";
    ASSERT_EQ(content.size(), textBytes);
    std::ofstream(file) << content;
    LogCapture log;
    auto tree = MemoryCloudTree::Create(file, kLimit);
    const bool over = textBytes > kLimit;
    EXPECT_EQ(tree->Data().Root().empty(), over);
    EXPECT_EQ(dir.FilesStartingWith("cloud-tree.json.broken-").size(), over ? 1u : 0u);
    EXPECT_EQ(log.Contains(LogLevel::Warning, "over the limit"), over);
  }
  // The default limit is the tree's own.
  TempDir dir;
  const std::string file = dir.File("cloud-tree.json");
  // The filler alone reaches the maximum, so the 9 characters around it push the file over. The
  // temporary stream closes at the end of the statement, before Create opens the file.
  std::ofstream(file) << "{\"a\": \"" << std::string(CloudJsonTree::kMaxTreeBytes, 'x') << "\"}";
  auto tree = MemoryCloudTree::Create(file);
  EXPECT_TRUE(tree->Data().Root().empty());
  EXPECT_EQ(dir.FilesStartingWith("cloud-tree.json.broken-").size(), 1u);
}

// The limit applies to the size of the current tree, not to the bytes written over time: fifty
// rewrites of one 1200-byte value add up to 60000 bytes and must still pass.
TEST(MemoryCloudTree, WritesThatWouldOutgrowTheTreeAreRefusedAndRemovalsMakeRoom) {
  constexpr std::size_t kLimit = 4096;
  auto tree = MemoryCloudTree::Create({}, kLimit);
  auto client = tree->Connect();
  // Three values take 3600 of the 4096 bytes and leave room for keys and punctuation; a fourth
  // would need 4800.
  const std::string big(1200, 'x');  // three fit, four do not
  // Returns the finished task, so callers can check both success and the error text.
  auto write = [&](const std::string& path, const json& value) {
    auto task = client->SetValue(client->Reference(path), value);
    PollsUntilDone(*client, task);
    return task;
  };
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(write("Backup/p" + std::to_string(i), big).IsCompleted()) << i;
  auto over = write("Backup/one-too-many", big);
  ASSERT_TRUE(over.IsFailed());
  EXPECT_NE(over.Error().find("limit"), std::string::npos) << over.Error();
  EXPECT_FALSE(tree->Data().Get(*CloudPath::Parse("Backup/one-too-many")));
  // An array that a write turns into an object grows by its indices: counted too.
  EXPECT_TRUE(write("list", json::array({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})).IsCompleted());
  // Rewriting a node in place, many times over, and writing after a removal still fit.
  for (int i = 0; i < 50; ++i) EXPECT_TRUE(write("Backup/p0", big).IsCompleted());
  // Frees about 1200 bytes, so the same write that was refused above must now succeed.
  auto removal = client->Remove(client->Reference("Backup/p1"));
  PollsUntilDone(*client, removal);
  EXPECT_TRUE(write("Backup/one-too-many", big).IsCompleted());
  // Whether or not it still fits, a write that turns the array into an object
  // never leaves a tree over its limit.
  (void)write("list/x", 1);
  // Measures the dumped text, keys and punctuation included, since that is what the limit is
  // about.
  EXPECT_LE(CloudJsonTree::Dump(tree->Data().Root()).size(), kLimit);
}

}  // namespace
}  // namespace engine
