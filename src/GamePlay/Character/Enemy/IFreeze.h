#pragma once
// Enemies that freezing shots and skills can stop.
class IFreeze {
 public:
  virtual ~IFreeze() = default;
  virtual void Freeze(float time) = 0;
};
