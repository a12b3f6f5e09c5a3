/*
 * Imitates a cloud database client on a tree held in memory. Calls check their arguments, queue an
 * operation and return its task; the tree is touched only from Poll, which takes due operations
 * from the head of the queue and runs them through Step. While the client is offline new reads
 * fail at once, but writes and transactions wait in the queue. Scripted faults are attached one
 * per operation as it is queued.
 */
#include "engine/services/MemoryCloudClient.h"

#include <exception>

#include "engine/services/MemoryCloudTree.h"

namespace engine {

using json = nlohmann::json;

MemoryCloudClient::MemoryCloudClient(std::shared_ptr<MemoryCloudTree> tree) : tree_(std::move(tree)) {}

// Whatever is still queued ends cancelled, so no caller waits on a task that nobody will settle.
MemoryCloudClient::~MemoryCloudClient() {
  for (Op& op : queue_) CancelOp(op);
}

// Faults are used up in the order scripted, by operations that reach the queue; a call refused
// before that uses none.
void MemoryCloudClient::FailNext(std::string message, int count) {
  for (int i = 0; i < count; ++i) faults_.push_back({Fault::Kind::Fail, message, 0});
}

void MemoryCloudClient::CancelNext(int count) {
  for (int i = 0; i < count; ++i) faults_.push_back({Fault::Kind::Cancel, {}, 0});
}

void MemoryCloudClient::DelayNext(int polls, int count) {
  for (int i = 0; i < count; ++i) faults_.push_back({Fault::Kind::Delay, {}, polls});
}

// The reference stays valid while others are queued, because a deque does not move its elements
// when it grows at the end. Callers fill in the value or update through it.
MemoryCloudClient::Op& MemoryCloudClient::Enqueue(Op::Kind kind, const CloudReference& ref) {
  Op& op = queue_.emplace_back();
  op.kind = kind;
  op.ref = ref;
  // With a latency of 1, an operation queued at poll 5 is due at poll 6.
  op.readyPoll = poll_ + static_cast<std::uint64_t>(latency_);
  if (!faults_.empty()) {
    op.fault = std::move(faults_.front());
    faults_.pop_front();
    // A delay only moves the due poll and is then dropped, so the operation runs normally: latency
    // 1 and delay 3 at poll 5 make it due at poll 9. Fail and Cancel stay attached for Step.
    if (op.fault->kind == Fault::Kind::Delay) {
      op.readyPoll += static_cast<std::uint64_t>(op.fault->polls > 0 ? op.fault->polls : 0);
      op.fault.reset();
    }
  }
  return op;
}

Task<CloudSnapshot> MemoryCloudClient::Read(const CloudReference& ref) {
  if (!ref.IsValid()) return Task<CloudSnapshot>::FromError(ref.Error());
  if (!online_) return Task<CloudSnapshot>::FromError("cloud tree: offline");
  return Enqueue(Op::Kind::Read, ref).readTask;
}

Task<Unit> MemoryCloudClient::EnqueueWrite(const CloudReference& ref, json value) {
  if (std::string why = ref.ChangeRefusal(CloudReference::Change::Write); !why.empty())
    return Task<Unit>::FromError(why);
  // Only the value itself is judged here. Whether it fits the tree is asked in Step, since the
  // tree may change before then.
  if (std::string problem = CloudJsonTree::ValueProblem(value); !problem.empty())
    return Task<Unit>::FromError("cloud tree: refused value for '" + ref.Path().ToString() + "': " + problem);
  Op& op = Enqueue(Op::Kind::Write, ref);
  op.value = std::move(value);
  return op.writeTask;
}

Task<Unit> MemoryCloudClient::SetValue(const CloudReference& ref, const json& value) {
  return EnqueueWrite(ref, value);
}

// Removal is a write of null, and so takes the same checks, queue and faults as SetValue.
Task<Unit> MemoryCloudClient::Remove(const CloudReference& ref) { return EnqueueWrite(ref, nullptr); }

Task<CloudTransactionResult> MemoryCloudClient::RunTransaction(const CloudReference& ref,
                                                               CloudUpdateFunction update) {
  if (std::string why = ref.ChangeRefusal(CloudReference::Change::Transaction); !why.empty())
    return Task<CloudTransactionResult>::FromError(why);
  if (!update) return Task<CloudTransactionResult>::FromError("cloud tree: transaction without an update function");
  Op& op = Enqueue(Op::Kind::Transaction, ref);
  op.update = std::move(update);
  return op.transactionTask;
}

// Settles all three tasks without asking for the kind; only the one handed out by the call has
// someone waiting on it.
void MemoryCloudClient::FailOp(Op& op, const std::string& message) {
  op.readTask.Fail(message);
  op.writeTask.Fail(message);
  op.transactionTask.Fail(message);
}

void MemoryCloudClient::CancelOp(Op& op) {
  op.readTask.Cancel();
  op.writeTask.Cancel();
  op.transactionTask.Cancel();
}

// Answers true when the operation is settled and may leave the queue, false when it must stay at
// the head. The changed flag is only ever set here, so it gathers over several operations.
bool MemoryCloudClient::Step(Op& op, bool& changed) {
  // A scripted failure or cancellation settles the operation before the tree is looked at, so it
  // leaves no trace in the data.
  if (op.fault) {
    if (op.fault->kind == Fault::Kind::Fail) FailOp(op, "cloud tree: " + op.fault->message);
    else CancelOp(op);
    return true;
  }
  CloudJsonTree& data = tree_->Data();
  const CloudPath& path = op.ref.Path();
  switch (op.kind) {
    case Op::Kind::Read: {
      CloudSnapshot snapshot;
      snapshot.key = path.Key();
      snapshot.value = op.ref.IsQuery() ? data.Query(path, op.ref.OrderBy(), op.ref.Limit()) : data.Get(path);
      if (snapshot.value) snapshot.rawJson = CloudJsonTree::Dump(*snapshot.value);
      op.readTask.Complete(std::move(snapshot));
      return true;
    }
    case Op::Kind::Write:
      if (std::string problem = tree_->FitProblem(path, op.value); !problem.empty()) {
        FailOp(op, "cloud tree: refused write at '" + path.ToString() + "': " + problem);
        return true;
      }
      tree_->Apply(path, std::move(op.value));
      changed = true;
      op.writeTask.Complete();
      return true;
    case Op::Kind::Transaction: {
      std::optional<json> current = data.Get(path);
      // The proposal is applied only if the node still holds what the update saw. Say it held 5
      // and the update proposed 6: if another client sharing the tree has written 7 by the next
      // poll, the proposal is set aside and the update runs again with 7.
      if (op.proposed && current == op.seen) {
        if (std::string problem = tree_->FitProblem(path, op.proposal); !problem.empty()) {
          FailOp(op, "cloud tree: refused transaction at '" + path.ToString() + "': " + problem);
          return true;
        }
        tree_->Apply(path, std::move(op.proposal));
        changed = true;
        op.transactionTask.Complete({true, data.Get(path)});
        return true;
      }
      // First run, or the node changed since the last run: run the update again.
      if (++op.runs > kMaxTransactionRuns) {
        FailOp(op, "cloud tree: transaction on '" + path.ToString() + "' gave up after " +
                       std::to_string(kMaxTransactionRuns) + " runs");
        return true;
      }
      CloudTransactionStep step;
      try {
        step = op.update(current);
      } catch (const std::exception& e) {
        FailOp(op, std::string("cloud tree: transaction update failed: ") + e.what());
        return true;
      }
      if (step.abort) {
        // An abort is a normal ending, not a failure: the result says false and carries the value
        // the update was shown.
        op.transactionTask.Complete({false, std::move(current)});
        return true;
      }
      if (std::string problem = CloudJsonTree::ValueProblem(step.value); !problem.empty()) {
        FailOp(op, "cloud tree: refused transaction value for '" + path.ToString() + "': " + problem);
        return true;
      }
      // Moved only now, after the last use of current, and kept for the comparison on the next
      // step.
      op.seen = std::move(current);
      op.proposal = std::move(step.value);
      op.proposed = true;
      // The operation stays at the head meanwhile, so this client's later operations wait behind
      // it and order is kept.
      op.readyPoll = poll_ + 1;  // the answer reaches the tree on the next poll
      return false;
    }
  }
  return true;
}

void MemoryCloudClient::Poll() {
  // Counts while offline too, so latency runs out there and waiting operations may be due on the
  // first poll back online.
  ++poll_;
  if (!online_ || queue_.empty()) return;
  bool changed = false;
  // The queue may grow while a task's owner reacts; deque keeps the head in place.
  while (!queue_.empty() && queue_.front().readyPoll <= poll_) {
    // Step answers false for a transaction that has just made its proposal. A delayed head
    // likewise holds back those behind it, even if they are due.
    if (!Step(queue_.front(), changed)) break;
    // Removed only after Step returns, since Step works on the element in place.
    queue_.pop_front();
  }
  // One notice for all the writes of this poll, given after the queue has been worked through.
  if (changed) tree_->Changed();
}

}  // namespace engine
