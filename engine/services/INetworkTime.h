#pragma once
// The network time: the raw reply of a daytime service (TCP port 13). The caller
// parses it; a failure (no connection, time-out, empty reply) gives no text.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Task.h"
#include "engine/services/Pollable.h"

namespace engine {

class INetworkTime : public Pollable {
 public:
  using Callback = std::function<void(const std::optional<std::string>& reply)>;

  // Blocks the caller until the reply, a failure or the time-outs (a few
  // seconds at worst). On failure returns nothing and puts the reason in *error.
  virtual std::optional<std::string> ReadBlocking(std::string* error = nullptr) = 0;
  // Reads off the main thread; the callback and the task's end come from Poll.
  virtual Task<std::string> ReadAsync(Callback callback = {}) = 0;
};

}  // namespace engine
