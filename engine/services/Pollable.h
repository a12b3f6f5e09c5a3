#pragma once
// A service that does its work in small steps on the main thread: it is polled
// once per frame (by ServicePump, or directly by tests). Poll must be cheap when
// the service has nothing in flight.

namespace engine {

class Pollable {
 public:
  virtual ~Pollable() = default;
  virtual void Poll() = 0;
};

}  // namespace engine
