#pragma once
// A pickup: Pick sends it toward its collector (it bounces away, then flies in).
namespace engine {
class Transform;
}

class IPick {
 public:
  virtual ~IPick() = default;
  virtual void Pick(engine::Transform* target) = 0;
};
