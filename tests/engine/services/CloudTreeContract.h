/*
 * Tests a cloud tree backend purely through its client handles, so that different backends are
 * held to the same results. Requests return tasks that end during later polls; the fixture polls
 * all its handles in turn until a task is done or a time limit passes. Most tests write a subtree
 * as JSON, act on it through one or two handles, and read it back to compare value, raw text or
 * absence. Refusals are tested as strictly as successes: a refused request must fail its task and
 * leave the tree unchanged. The backend object lives as long as one test, so each test starts with
 * an empty tree.
 */
#pragma once
// The behaviour every cloud tree backend must show, written once over a backend
// factory. A backend type is default-constructible (it sets up one empty tree,
// and a server if it needs one) and provides
//   std::unique_ptr<ICloudTree> NewClient();  // a fresh client handle on that tree
//   void Idle();                               // called between polls; a networked backend sleeps there
// and may provide
//   std::string Unavailable() const;           // why the backend cannot run here; the tests are then skipped
// Each backend's test file instantiates the suite:
//   INSTANTIATE_TYPED_TEST_SUITE_P(Name, CloudTreeContract, TheBackend);
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/services/CloudJsonTree.h"
#include "engine/services/ICloudTree.h"

namespace engine::testing {

using json = nlohmann::json;

// Owns one backend and the client handles made from it. Handles are created on first use, and the
// helpers take a client index so that a test can write through one handle and observe through
// another.
template <typename Backend>
class CloudTreeContract : public ::testing::Test {
 protected:
  // The requires check lets a backend leave Unavailable out altogether; where it exists it must be
  // callable on a const backend. An empty reason means the tests run, and a skip here also keeps
  // the test body from running.
  void SetUp() override {
    if constexpr (requires(const Backend& b) { b.Unavailable(); }) {
      if (std::string why = backend_.Unavailable(); !why.empty()) GTEST_SKIP() << why;
    }
  }
  // Makes the handles up to index i, so asking for 1 also creates 0. The vector holds pointers, so
  // a reference returned earlier stays valid when a later call makes it grow.
  ICloudTree& Client(std::size_t i = 0) {
    while (clients_.size() <= i) clients_.push_back(backend_.NewClient());
    return *clients_[i];
  }
  // Polls every handle and not only the one waited for, because one client's request may depend on
  // another making progress.
  void PollAll() {
    for (auto& c : clients_) c->Poll();
    backend_.Idle();
  }
  // Bounded in time, not in polls: a loaded machine (sanitizers, a busy database) answers a
  // large write later, not never.
  template <typename T>
  void Await(const Task<T>& task) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!task.IsDone() && std::chrono::steady_clock::now() < deadline) PollAll();
    // An ASSERT in a helper leaves only the helper. The calling test goes on, which is why callers
    // check the task's state again before they use its result.
    ASSERT_TRUE(task.IsDone()) << "request never ended (30 s)";
  }
  template <typename T>
  static void ExpectOk(const Task<T>& task) {
    // The error text is asked for only when the task failed, and is cut to 500 characters in case
    // it is very long.
    EXPECT_TRUE(task.IsCompleted()) << (task.IsFailed() ? task.Error().substr(0, 500) : std::string("cancelled or pending"));
  }
  // Waits for the read and returns its snapshot. A function with a return value cannot use ASSERT,
  // so a failure is recorded with ADD_FAILURE and an empty snapshot is returned, which looks like
  // an absent node to the caller.
  CloudSnapshot Read(const CloudReference& ref, std::size_t client = 0) {
    auto task = Client(client).Read(ref);
    Await(task);
    if (!task.IsCompleted()) {
      ADD_FAILURE() << "read failed: " << task.Error();
      return {};
    }
    return *task.Result();
  }
  CloudSnapshot Read(const std::string& path, std::size_t client = 0) { return Read(Client(client).Reference(path), client); }
  // Returns only after the write has ended, so a following read sees it, through another handle
  // too.
  void SetJson(const std::string& path, const std::string& text, std::size_t client = 0) {
    auto task = Client(client).SetRawJson(Client(client).Reference(path), text);
    Await(task);
    ExpectOk(task);
  }

  // Declared before the clients so that it is destroyed after them; a handle never outlives the
  // tree it works on.
  Backend backend_;
  std::vector<std::unique_ptr<ICloudTree>> clients_;
};

TYPED_TEST_SUITE_P(CloudTreeContract);

// The fixture is a template base, so its members are found only through this-> in every test of
// the suite.
TYPED_TEST_P(CloudTreeContract, PathsFoldEmptySegmentsAndRefuseForbiddenCharacters) {
  struct Case {
    const char* path;
    const char* normalised;  // nullptr: refused
  };
  // Leading, trailing and doubled slashes fold away, and a path of slashes alone becomes the root,
  // written as an empty path. Refusal covers the whole path as soon as one segment has a bad
  // character.
  const Case cases[] = {
      {"Backup/abc", "Backup/abc"},   {"/Backup//abc/", "Backup/abc"}, {"", ""},      {"///", ""},
      {"Version/Android/", "Version/Android"}, {"GiftCode/a.b", nullptr},      {"Gift#1", nullptr},
      {"Profile/$id", nullptr},       {"a/[0]", nullptr},              {"a]", nullptr}, {"tab\there", nullptr},
      // Keys that are not UTF-8 (a stray byte, a cut sequence, an overlong form, a surrogate half).
      {"Profile/\xff", nullptr},     {"Profile/ab\xc3", nullptr},      {"a/\xc0\xaf", nullptr}, {"a/\xed\xa0\x80", nullptr},
      {"Profile/J\xc3\xbcrgen", "Profile/J\xc3\xbcrgen"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const CloudReference ref = this->Client().Reference(c.path);
    ASSERT_EQ(ref.IsValid(), c.normalised != nullptr) << ref.Error();
    if (c.normalised) {
      EXPECT_EQ(ref.Path().ToString(), c.normalised);
      continue;
    }
    EXPECT_FALSE(ref.Error().empty());
    // Every operation on a refused reference fails at once, without reaching the tree.
    EXPECT_TRUE(this->Client().Read(ref).IsFailed());
    // None of these tasks is awaited: the failure has to be there when the call returns.
    EXPECT_TRUE(this->Client().SetValue(ref, 1).IsFailed());
    EXPECT_TRUE(this->Client().SetRawJson(ref, "1").IsFailed());
    EXPECT_TRUE(this->Client().Remove(ref).IsFailed());
    EXPECT_TRUE(this->Client().RunTransaction(ref, [](const auto&) { return CloudTransactionStep::Commit(1); })
                    .IsFailed());
  }
  // A refused request must not stay queued either, or it would be sent or waited for later.
  EXPECT_EQ(this->Client().PendingCount(), 0u);
  // The same path written with and without extra slashes names one node.
  this->SetJson("/a//b/", "5");
  EXPECT_EQ(this->Read("a/b").value, json(5));
}

TYPED_TEST_P(CloudTreeContract, ReadGivesValueAndRawJsonOrASnapshotWithoutValue) {
  const std::int64_t ticks = 638'400'000'000'000'007;  // not exact in a double
  // The value is written with spaces after colons and commas, while the raw text expected below is
  // compact. Raw JSON is thus the stored value written out again, not the text that was sent.
  this->SetJson("n", R"({"text": "25-01-02 10:11:12", "ticks": )" + std::to_string(ticks) +
                         R"(, "neg": -3, "f": 0.5, "yes": true, "list": ["a", 2, false], "obj": {"k": "v"}})");
  struct Case {
    const char* path;
    std::optional<json> value;
    std::string raw;
  };
  // Reading below a leaf or along a path that was never written is no error: the read succeeds
  // with no value and empty raw text.
  const Case cases[] = {
      {"n/text", json("25-01-02 10:11:12"), "\"25-01-02 10:11:12\""},
      {"n/ticks", json(ticks), std::to_string(ticks)},
      {"n/neg", json(-3), "-3"},
      {"n/f", json(0.5), "0.5"},
      {"n/yes", json(true), "true"},
      {"n/list", json::array({"a", 2, false}), R"(["a",2,false])"},
      {"n/obj", json({{"k", "v"}}), R"({"k":"v"})"},
      {"n/missing", std::nullopt, ""},
      {"n/text/below-a-leaf", std::nullopt, ""},
      {"nothing/here/at/all", std::nullopt, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const CloudSnapshot snap = this->Read(c.path);
    EXPECT_EQ(snap.value, c.value);
    EXPECT_EQ(snap.rawJson, c.raw);
    EXPECT_EQ(snap.Exists(), c.value.has_value());
  }
  const CloudSnapshot whole = this->Read("n");
  ASSERT_TRUE(whole.value);
  EXPECT_EQ(whole.key, "n");
  // Near 6.4e17 neighbouring doubles are 128 apart, so a backend that passed numbers through a
  // double would lose the final 7.
  EXPECT_EQ((*whole.value)["ticks"].get<std::int64_t>(), ticks);
  EXPECT_TRUE((*whole.value)["ticks"].is_number_integer());
  // Compared after parsing, so the order of members in the raw text is left open to the backend.
  EXPECT_EQ(json::parse(whole.rawJson), *whole.value);
}

TYPED_TEST_P(CloudTreeContract, SetValueStoresEachKindAndNullRemoves) {
  // The stored member is what a read must give afterwards, which differs from the value written
  // where nulls and empty maps are dropped; nullopt means that no node is left.
  struct Case {
    const char* name;
    json value;
    std::optional<json> stored;
  };
  const Case cases[] = {
      {"text", "player-1", json("player-1")},
      {"integer", 42, json(42)},
      {"int64", std::int64_t{-9'000'000'000'000'000'001}, json(std::int64_t{-9'000'000'000'000'000'001})},
      {"float", 2.25, json(2.25)},
      {"boolean", false, json(false)},
      {"map", json({{"a", 1}, {"b", "x"}}), json({{"a", 1}, {"b", "x"}})},
      {"map with null and empty members", json({{"a", 1}, {"gone", nullptr}, {"empty", json::object()}}),
       json({{"a", 1}})},
      {"empty map stores nothing", json::object(), std::nullopt},
      {"null removes", nullptr, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& client = this->Client();
    // Every case starts from a map with another member. A backend that merged instead of replacing
    // would leave "old" behind, and the removing cases have something to remove.
    this->SetJson("slot", R"({"old": "value"})");
    auto task = client.SetValue(client.Reference("slot"), c.value);
    this->Await(task);
    this->ExpectOk(task);
    EXPECT_EQ(this->Read("slot").value, c.stored);
  }
  // Values the tree cannot hold are refused, and the node keeps its value.
  auto& client = this->Client();
  this->SetJson("slot", R"({"old": "value"})");
  // Covers a forbidden character in a top-level and in a nested key, a number JSON cannot express,
  // and broken UTF-8 in a key, in a text and in an array element. The check therefore has to walk
  // the whole value.
  const json refused[] = {json({{"a.b", 1}}),          json({{"ok", {{"$x", 1}}}}), json(std::nan("")),
                          json({{"bad\xff key", 1}}), json({{"ok", "text \xc3"}}),  json::array({"\xe2\x82"})};
  for (const auto& value : refused) {
    // By default dump throws on invalid UTF-8, which some of these values hold on purpose; the
    // replace handler keeps the trace message from ending the test.
    SCOPED_TRACE(value.dump(-1, ' ', false, json::error_handler_t::replace));
    auto task = client.SetValue(client.Reference("slot"), value);
    this->Await(task);
    EXPECT_TRUE(task.IsFailed());
  }
  EXPECT_EQ(this->Read("slot").value, json({{"old", "value"}}));
  // Removing a node that is not there succeeds, through both forms of removal.
  auto absentNull = client.SetValue(client.Reference("never/was"), nullptr);
  auto absentRemove = client.Remove(client.Reference("never/was/either"));
  this->Await(absentNull);
  this->Await(absentRemove);
  this->ExpectOk(absentNull);
  this->ExpectOk(absentRemove);
}

TYPED_TEST_P(CloudTreeContract, RawJsonReplacesTheSubtreeAndParentsOfRemovedNodesGo) {
  this->SetJson("Backup/p1", R"({"keysInt": {"Gold": 5, "Gem": 1}, "LastBackup": "\"old\""})");
  // The second write names only Gold. Gem and LastBackup must be gone afterwards, because a raw
  // write replaces the subtree and does not merge into it.
  this->SetJson("Backup/p1", R"({"keysInt": {"Gold": 7}})");
  EXPECT_EQ(this->Read("Backup/p1").value, json::parse(R"({"keysInt": {"Gold": 7}})"));
  EXPECT_EQ(this->Read("Backup/p1/keysInt/Gold").value, json(7));  // objects became child nodes

  auto& client = this->Client();
  // Two texts that do not parse, then two that parse but hold a forbidden key, at the top and one
  // level down.
  for (const char* bad : {"{not json", "", R"({"a.b": 1})", R"({"ok": {"$bad": 2}})"}) {
    SCOPED_TRACE(bad);
    auto task = client.SetRawJson(client.Reference("Backup/p1"), bad);
    this->Await(task);
    EXPECT_TRUE(task.IsFailed());
  }
  EXPECT_EQ(this->Read("Backup/p1/keysInt/Gold").value, json(7)) << "a refused write changed the tree";

  // Removing the last child removes the emptied parents too.
  auto removal = client.Remove(client.Reference("Backup/p1/keysInt/Gold"));
  this->Await(removal);
  this->ExpectOk(removal);
  // Gold was the only value left, so its removal empties keysInt, then p1, then Backup. A node
  // exists only while something below it has a value.
  EXPECT_FALSE(this->Read("Backup/p1").Exists());
  EXPECT_FALSE(this->Read("Backup").Exists());
}

TYPED_TEST_P(CloudTreeContract, OneClientsWritesApplyInIssueOrderAndReadsSeeThem) {
  auto& client = this->Client();
  // Issued in one frame without waiting: the record, then its date under it.
  auto record = client.SetRawJson(client.Reference("Backup/p2"), R"({"keysString": {"PlayerName": "Ann"}})");
  auto date = client.SetRawJson(client.Reference("Backup/p2/LastBackup"), "\"25-03-04 05:06:07\"");
  // Sits between the writes and the removal: it must see both writes, yet still find keysString,
  // which the removal issued after it takes away.
  auto read = client.Read(client.Reference("Backup/p2"));
  auto removal = client.Remove(client.Reference("Backup/p2/keysString"));
  auto after = client.Read(client.Reference("Backup/p2"));
  EXPECT_FALSE(record.IsDone()) << "results come on a later poll, not inside the call";
  // Waiting for the last request is enough, since one client's requests end in the order they were
  // issued; the others are then checked without a wait of their own.
  this->Await(after);
  for (const auto* t : {&record, &date, &removal}) this->ExpectOk(*t);
  ASSERT_TRUE(read.IsCompleted());
  EXPECT_EQ(read.Result()->value,
            json::parse(R"({"keysString": {"PlayerName": "Ann"}, "LastBackup": "25-03-04 05:06:07"})"));
  ASSERT_TRUE(after.IsCompleted());
  EXPECT_EQ(after.Result()->value, json::parse(R"({"LastBackup": "25-03-04 05:06:07"})"));
}

TYPED_TEST_P(CloudTreeContract, QueryOrdersByChildAndKeepsTheLastN) {
  // In ascending order the tail is p1, p3, p7 (all 5), p2 (9), p6 (12), p10, p9 and p8, whose text
  // comes after the numbers. p4 and p5 are the first to be cut. With a limit of 6 the cut falls
  // inside the tie on 5 and keeps p7, the highest key of the three.
  this->SetJson("T/playerDatas", R"({
      "p1": {"countRescued": 5}, "p2": {"countRescued": 9}, "p3": {"countRescued": 5},
      "p4": {"countRescued": 1}, "p5": {"name": "no count"}, "p6": {"countRescued": 12},
      "p7": {"countRescued": 5}, "p8": {"countRescued": "text sorts after numbers"},
      "p9": {"countRescued": 640000000000000001}, "p10": {"countRescued": 640000000000000000}})");
  struct Case {
    std::size_t limit;
    std::vector<std::string> keys;  // the result's keys, in any order
  };
  const Case cases[] = {
      {3, {"p8", "p9", "p10"}},
      {4, {"p6", "p8", "p9", "p10"}},
      // Ties on 5 are broken by key, so the cut is the same on every backend.
      {6, {"p7", "p2", "p6", "p8", "p9", "p10"}},
      {8, {"p1", "p3", "p7", "p2", "p6", "p8", "p9", "p10"}},
      {50, {"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9", "p10"}},  // fewer than N: all of them
  };
  auto& client = this->Client();
  for (const auto& c : cases) {
    SCOPED_TRACE("limit " + std::to_string(c.limit));
    const auto query = client.Reference("T/playerDatas").OrderByChild("countRescued").LimitToLast(c.limit);
    ASSERT_TRUE(query.IsValid());
    const CloudSnapshot snap = this->Read(query);
    ASSERT_TRUE(snap.value && snap.value->is_object()) << snap.rawJson;
    std::vector<std::string> keys;
    for (const auto& [key, child] : snap.value->items()) keys.push_back(key);
    std::vector<std::string> expected = c.keys;
    // Both lists are sorted because the result is a JSON object, whose members come in key order
    // (p10 before p2) and so say nothing about the query's order.
    std::sort(keys.begin(), keys.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(keys, expected);
    // p10 belongs to every expected result above, so this lookup finds it whatever the limit.
    EXPECT_EQ((*snap.value)["p10"]["countRescued"].template get<std::int64_t>(), 640000000000000000);
  }
  // A query on a missing node reads as no value; so does a limit of zero.
  EXPECT_FALSE(this->Read(client.Reference("T/none").OrderByChild("countRescued").LimitToLast(50)).Exists());
  EXPECT_FALSE(this->Read(client.Reference("T/playerDatas").OrderByChild("countRescued").LimitToLast(0)).Exists());
  // The child's name goes by the same character rules as a path segment, so the dot makes the
  // query invalid.
  EXPECT_FALSE(client.Reference("T/playerDatas").OrderByChild("count.Rescued").IsValid());
}

TYPED_TEST_P(CloudTreeContract, TransactionsCommitCreateIfAbsentLeaveAloneAndAbort) {
  auto& client = this->Client();
  const auto info = client.Reference("Arena/Rank1/rooms/Room3/info");
  std::vector<std::optional<json>> seen;
  // Follows the usual create-if-absent pattern: an existing value is committed unchanged, a
  // missing one is filled in. Each argument is recorded, since a backend may run the function more
  // than once.
  auto createIfAbsent = [&](const std::optional<json>& v) {
    seen.push_back(v);
    return v ? CloudTransactionStep::Commit(*v) : CloudTransactionStep::Commit({{"map", 2}, {"time", "t0"}});
  };
  auto first = client.RunTransaction(info, createIfAbsent);
  this->Await(first);
  ASSERT_TRUE(first.IsCompleted()) << first.Error();
  EXPECT_TRUE(first.Result()->committed);
  EXPECT_EQ(first.Result()->value, json({{"map", 2}, {"time", "t0"}}));
  // Stops the test here if the function never ran, because front on an empty vector is undefined.
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), std::nullopt) << "the first run sees the absent node as nothing";

  // Leaving the value as it is commits; it is not an abort.
  auto second = client.RunTransaction(info, createIfAbsent);
  this->Await(second);
  ASSERT_TRUE(second.IsCompleted());
  EXPECT_TRUE(second.Result()->committed);
  EXPECT_EQ(second.Result()->value, json({{"map", 2}, {"time", "t0"}}));

  const auto lock = client.Reference("T/resetToken");
  this->SetJson("T/resetToken", R"({"token": "abc", "lockedAt": 1})");
  // Aborts while someone else's token is in place. Should a run without the value commit "mine",
  // the read below would show it in place of the token.
  auto aborted = client.RunTransaction(lock, [](const std::optional<json>& v) {
    return v && (*v)["token"] == "abc" ? CloudTransactionStep::Abort() : CloudTransactionStep::Commit("mine");
  });
  this->Await(aborted);
  ASSERT_TRUE(aborted.IsCompleted());
  EXPECT_FALSE(aborted.Result()->committed);
  EXPECT_EQ(this->Read("T/resetToken").value, json({{"token", "abc"}, {"lockedAt", 1}}));

  // Committing null removes the node; the commit happened but nothing exists.
  auto removing = client.RunTransaction(lock, [](const auto&) { return CloudTransactionStep::Commit(nullptr); });
  this->Await(removing);
  ASSERT_TRUE(removing.IsCompleted());
  EXPECT_TRUE(removing.Result()->committed);
  // An absent result value does not mean an abort; only committed tells the two apart.
  EXPECT_FALSE(removing.Result()->value);
  EXPECT_FALSE(this->Read("T/resetToken").Exists());
}

TYPED_TEST_P(CloudTreeContract, ConcurrentTransactionsFromTwoHandlesBothCount) {
  auto& a = this->Client(0);
  auto& b = this->Client(1);
  // Counts the calls of the function over both handles, re-runs included, so it can exceed the
  // number of transactions.
  int runs = 0;
  auto increment = [&](const std::optional<json>& v) {
    ++runs;
    // A missing or non-integer node counts as 0, so the first commit writes 1.
    const std::int64_t n = v && v->is_number_integer() ? v->get<std::int64_t>() : 0;
    return CloudTransactionStep::Commit(n + 1);
  };
  constexpr int kEach = 5;
  std::vector<Task<CloudTransactionResult>> tasks;
  for (int i = 0; i < kEach; ++i) {
    // The handles take turns on the same node without waiting, so that their transactions overlap.
    // With five each the node must end at 10; an update that overwrote another's would leave it
    // lower.
    tasks.push_back(a.RunTransaction(a.Reference("Arena/Rank1/info/lastRoom"), increment));
    tasks.push_back(b.RunTransaction(b.Reference("Arena/Rank1/info/lastRoom"), increment));
  }
  for (const auto& t : tasks) {
    // The function refers to runs by reference, so all tasks have to end before the test returns.
    this->Await(t);
    ASSERT_TRUE(t.IsCompleted()) << t.Error();
    EXPECT_TRUE(t.Result()->committed);
  }
  EXPECT_EQ(this->Read("Arena/Rank1/info/lastRoom").value, json(2 * kEach));
  // A correct sum alone could come from transactions that happened to run one after another. More
  // than 10 calls prove that at least one was run again on a newer value.
  EXPECT_GT(runs, 2 * kEach) << "the handles never raced, so the re-run path was not exercised";
}

TYPED_TEST_P(CloudTreeContract, OfflineRefusesReadsAtOnceAndQueuesWritesInOrder) {
  auto& device = this->Client(0);
  auto& other = this->Client(1);
  // Takes only this handle offline. The second one stays connected and serves as the observer of
  // what really reached the tree.
  device.SetOnline(false);
  EXPECT_FALSE(device.IsOnline());
  auto read = device.Read(device.Reference("Version/Android"));
  EXPECT_TRUE(read.IsFailed()) << "an offline read must fail inside the call";

  auto first = device.SetValue(device.Reference("q/v"), "first");
  auto second = device.SetValue(device.Reference("q/v"), "second");
  auto tx = device.RunTransaction(device.Reference("q/count"), [](const std::optional<json>& v) {
    return CloudTransactionStep::Commit(v ? v->get<int>() + 1 : 1);
  });
  // Fifty rounds of polling give a wrongly sent write the chance to arrive before the checks.
  for (int i = 0; i < 50; ++i) this->PollAll();
  EXPECT_FALSE(first.IsDone());
  EXPECT_FALSE(tx.IsDone());
  // Two writes and one transaction; the refused read is not kept.
  EXPECT_EQ(device.PendingCount(), 3u);
  EXPECT_FALSE(this->Read("q", 1).Exists()) << "an offline write reached the tree";

  device.SetOnline(true);
  // The transaction was issued last and the queue is sent in order, so once it ends both writes
  // have ended too.
  this->Await(tx);
  this->ExpectOk(first);
  this->ExpectOk(second);
  ASSERT_TRUE(tx.IsCompleted());
  // "second" shows that the two writes kept their order, and a count of 1 that the transaction was
  // applied once.
  EXPECT_EQ(this->Read("q", 1).value, json({{"v", "second"}, {"count", 1}}));
  (void)other;
}

TYPED_TEST_P(CloudTreeContract, WritesAtTheRootAreRefusedAndTheTreeStays) {
  this->SetJson("Backup/p1", R"({"Gold": 5})");
  this->SetJson("Profile/p1", R"({"name": "Ann"})");
  // The whole tree as one value, so that a change anywhere in it shows up in the comparison at the
  // end of each round.
  const json before = json::parse(R"({"Backup": {"p1": {"Gold": 5}}, "Profile": {"p1": {"name": "Ann"}}})");
  auto& client = this->Client();
  // "Backup/" + id + "/" with an empty id and no prefix at all folds to the root too.
  for (const char* root : {"", "/", "//", "///"}) {
    SCOPED_TRACE(std::string("'") + root + "'");
    const CloudReference ref = client.Reference(root);
    ASSERT_TRUE(ref.IsValid()) << "the root is a valid place to read";
    // All five forms of writing are tried. Each would replace or wipe every player's data if it
    // were applied to the root.
    auto value = client.SetValue(ref, json({{"x", 1}}));
    auto raw = client.SetRawJson(ref, "{}");
    auto removal = client.Remove(ref);
    auto nullWrite = client.SetValue(ref, nullptr);
    auto transaction = client.RunTransaction(ref, [](const auto&) { return CloudTransactionStep::Commit(nullptr); });
    // A refusal may come inside the call or on a later poll, so this polls until nothing is
    // pending. The bound of 2000 rounds ends the loop if a request never finishes; the checks
    // below then fail.
    for (int i = 0; i < 2000 && client.PendingCount() > 0; ++i) this->PollAll();
    for (const Task<Unit>* t : {&value, &raw, &removal, &nullWrite}) {
      EXPECT_TRUE(t->IsFailed());
      // The message has to name the root, so that a caller who built a path from an empty id can
      // tell what went wrong.
      EXPECT_NE(t->Error().find("root"), std::string::npos) << t->Error();
    }
    EXPECT_TRUE(transaction.IsFailed());
    EXPECT_NE(transaction.Error().find("root"), std::string::npos) << transaction.Error();
    EXPECT_EQ(this->Read(root).value, before) << "a refused root write changed the tree";
  }
}

TYPED_TEST_P(CloudTreeContract, ArrayElementsAreWrittenInPlaceAndTheOthersStay) {
  // One write and what must be readable after it; check and expected are parallel lists of the
  // same length.
  struct Step {
    const char* path;
    json value;                      // null removes
    std::vector<std::string> check;  // paths read after the step
    std::vector<std::optional<json>> expected;
  };
  this->SetJson("arr", R"(["a", "b", "c"])");
  this->SetJson("list", R"([{"n": 1}, {"n": 2}])");
  // The steps build on each other, so their order matters: arr grows to four elements, loses the
  // last, then loses 1, 0 and 2. Writing at index 3 of a three-element array appends. Once there
  // is a hole, the elements are read one by one, which leaves open how a backend shows the whole
  // array. With the last element gone the node itself is gone.
  const Step steps[] = {
      {"arr/1", "B", {"arr", "arr/1"}, {json::array({"a", "B", "c"}), json("B")}},
      {"arr/3", "d", {"arr"}, {json::array({"a", "B", "c", "d"})}},
      {"list/0/n", 5, {"list"}, {json::parse(R"([{"n": 5}, {"n": 2}])")}},
      {"list/1/m", true, {"list/1"}, {json::parse(R"({"n": 2, "m": true})")}},
      {"arr/3", nullptr, {"arr"}, {json::array({"a", "B", "c"})}},
      // A removed element leaves the later ones at their indices.
      {"arr/1", nullptr, {"arr/0", "arr/1", "arr/2"}, {json("a"), std::nullopt, json("c")}},
      {"arr/0", nullptr, {"arr/0", "arr/2"}, {std::nullopt, json("c")}},
      {"arr/2", nullptr, {"arr"}, {std::nullopt}},
  };
  auto& client = this->Client();
  for (const auto& step : steps) {
    SCOPED_TRACE(std::string(step.path) + " = " + step.value.dump());
    // Removal goes through Remove here.
    auto task = step.value.is_null() ? client.Remove(client.Reference(step.path))
                                     : client.SetValue(client.Reference(step.path), step.value);
    this->Await(task);
    this->ExpectOk(task);
    for (std::size_t i = 0; i < step.check.size(); ++i)
      EXPECT_EQ(this->Read(step.check[i]).value, step.expected[i]) << step.check[i];
  }
  // Writing one member of an element must leave the other members and the other element as they
  // were.
  EXPECT_EQ(this->Read("list").value, json::parse(R"([{"n": 5}, {"n": 2, "m": true}])"));
}

TYPED_TEST_P(CloudTreeContract, ValuesOverTheSizeLimitAreRefused) {
  auto& client = this->Client();
  this->SetJson("banner", R"("old")");
  // The limit comes from the tree's own constant, so the sizes below follow it if it changes.
  const std::size_t limit = CloudJsonTree::kMaxValueBytes;
  const std::string overText(limit, 'x');  // with its quotes, two bytes over
  const std::string overJson = "\"" + overText + "\"";
  // The same oversized text is sent as a value, as raw JSON and from a transaction, since each is
  // a separate way into the tree.
  auto value = client.SetValue(client.Reference("banner"), overText);
  auto raw = client.SetRawJson(client.Reference("banner"), overJson);
  auto transaction = client.RunTransaction(client.Reference("banner"),
                                           [&](const auto&) { return CloudTransactionStep::Commit(overText); });
  for (const auto* t : {&value, &raw}) {
    this->Await(*t);
    EXPECT_TRUE(t->IsFailed());
  }
  this->Await(transaction);
  EXPECT_TRUE(transaction.IsFailed());
  EXPECT_EQ(this->Read("banner").value, json("old"));
  // Members add up the same way as one long text.
  json many = json::object();
  // The 64 texts together come to about the limit, and the keys, quotes and separators take the
  // map over it, although each member alone would fit.
  for (std::size_t i = 0; i < 64; ++i) many["k" + std::to_string(i)] = std::string(limit / 64, 'v');
  auto map = client.SetValue(client.Reference("banner"), many);
  this->Await(map);
  EXPECT_TRUE(map.IsFailed());
  EXPECT_EQ(this->Read("banner").value, json("old"));
  // Just under the limit is stored whole.
  const std::string under(limit - 2, 'y');
  // limit - 2 characters and two quotes make exactly the limit, so the limit itself is still
  // allowed.
  auto fits = client.SetValue(client.Reference("banner"), under);
  this->Await(fits);
  this->ExpectOk(fits);
  const CloudSnapshot stored = this->Read("banner");
  // Compared inside EXPECT_TRUE because EXPECT_EQ would print both huge texts on a failure.
  EXPECT_TRUE(stored.value == json(under)) << "the value just under the limit was not stored whole";
}

// A test of this suite runs for a backend only if it is named here, so a new TYPED_TEST_P has to
// be added to this list as well.
REGISTER_TYPED_TEST_SUITE_P(CloudTreeContract, PathsFoldEmptySegmentsAndRefuseForbiddenCharacters, ReadGivesValueAndRawJsonOrASnapshotWithoutValue, SetValueStoresEachKindAndNullRemoves, RawJsonReplacesTheSubtreeAndParentsOfRemovedNodesGo, OneClientsWritesApplyInIssueOrderAndReadsSeeThem, QueryOrdersByChildAndKeepsTheLastN, TransactionsCommitCreateIfAbsentLeaveAloneAndAbort, ConcurrentTransactionsFromTwoHandlesBothCount, OfflineRefusesReadsAtOnceAndQueuesWritesInOrder, WritesAtTheRootAreRefusedAndTheTreeStays, ArrayElementsAreWrittenInPlaceAndTheOthersStay, ValuesOverTheSizeLimitAreRefused);

}  // namespace engine::testing
