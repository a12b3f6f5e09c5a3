#pragma once
// Something with news for the player: a red dot shows while NoticeActivate holds.
class INotice {
 public:
  virtual ~INotice() = default;
  virtual bool NoticeActivate() = 0;
};
