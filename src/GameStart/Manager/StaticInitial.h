#pragma once
// Start-up: the frame rate, the first-open time, and the notification permission.
class StaticInitial {
 public:
  // Start-up hook.
  static void Init();
};
