#pragma once
// A target carrying this and answering false cannot be targeted (a boss while
// it enters, a hidden crate).
class IVisible {
 public:
  virtual ~IVisible() = default;
  virtual bool IsVisible() const = 0;
};
