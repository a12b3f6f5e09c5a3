#pragma once
// The device's vibrator, only while the player's "IsVibration" setting is on.
class Vibration {
 public:
  static void Vibrate(int milliseconds);
};
