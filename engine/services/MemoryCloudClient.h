#pragma once
// A client handle on a MemoryCloudTree. Each operation waits in this client's
// queue and is applied when polled, in issue order, at the earliest on the poll
// after the one it was issued in (the latency, in polls, is settable). A
// transaction reads the node on one poll and commits on the next, provided the
// node is still as it read it; otherwise the update function runs again on the
// new value. So two handles that run transactions on one node in the same frames
// race like two devices would.
//
// Faults for tests are scripted per client and taken, in order, by the next
// operations issued: fail, cancel or delay by some polls. SetOnline(false)
// holds every queued operation until SetOnline(true).
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "engine/services/ICloudTree.h"

namespace engine {

class MemoryCloudTree;

class MemoryCloudClient : public ICloudTree {
 public:
  // A transaction gives up (fails) after this many runs of its update function.
  static constexpr int kMaxTransactionRuns = 25;

  ~MemoryCloudClient() override;  // cancels what is still queued
  MemoryCloudClient(const MemoryCloudClient&) = delete;
  MemoryCloudClient& operator=(const MemoryCloudClient&) = delete;

  Task<CloudSnapshot> Read(const CloudReference& ref) override;
  Task<Unit> SetValue(const CloudReference& ref, const nlohmann::json& value) override;
  Task<Unit> Remove(const CloudReference& ref) override;
  Task<CloudTransactionResult> RunTransaction(const CloudReference& ref, CloudUpdateFunction update) override;
  void SetOnline(bool online) override { online_ = online; }
  bool IsOnline() const override { return online_; }
  std::size_t PendingCount() const override { return queue_.size(); }
  void Poll() override;

  // Scripted faults, taken by the next `count` operations issued.
  void FailNext(std::string message = "injected failure", int count = 1);
  void CancelNext(int count = 1);
  void DelayNext(int polls, int count = 1);
  // Polls from issue to the earliest apply (at least 1).
  void SetLatencyPolls(int polls) { latency_ = polls < 1 ? 1 : polls; }

  MemoryCloudTree& Tree() { return *tree_; }

 private:
  friend class MemoryCloudTree;
  explicit MemoryCloudClient(std::shared_ptr<MemoryCloudTree> tree);

  struct Fault {
    enum class Kind { Fail, Cancel, Delay } kind;
    std::string message;
    int polls = 0;
  };
  struct Op {
    enum class Kind { Read, Write, Transaction } kind;
    CloudReference ref;
    nlohmann::json value;  // Write: the new value (null removes)
    CloudUpdateFunction update;
    Task<CloudSnapshot> readTask;
    Task<Unit> writeTask;
    Task<CloudTransactionResult> transactionTask;
    std::optional<Fault> fault;
    std::uint64_t readyPoll = 0;
    // Transactions: what the last run saw and answered.
    bool proposed = false;
    std::optional<nlohmann::json> seen;
    nlohmann::json proposal;
    int runs = 0;
  };

  Op& Enqueue(Op::Kind kind, const CloudReference& ref);
  Task<Unit> EnqueueWrite(const CloudReference& ref, nlohmann::json value);
  void FailOp(Op& op, const std::string& message);
  void CancelOp(Op& op);
  // Runs one step of the op at the head; true when it ended.
  bool Step(Op& op, bool& changed);

  std::shared_ptr<MemoryCloudTree> tree_;
  std::deque<Op> queue_;
  std::deque<Fault> faults_;
  std::uint64_t poll_ = 0;
  int latency_ = 1;
  bool online_ = true;
};

}  // namespace engine
