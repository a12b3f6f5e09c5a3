#pragma once
// What the start screen tells the player about the save once a run: that part
// of it could not be read (the store was damaged and what was readable kept),
// or that progress will not be saved at all (no store could be opened).
#include <string>

class SaveHealthNotice {
 public:
  // The language key of the notice the store's state calls for; empty when none.
  static std::string TextKey();
  // Shows that notice unless it was shown already in this run.
  static void ShowOnce();
  // A fresh run (tests).
  static void Reset() { shown_ = false; }

 private:
  static inline bool shown_ = false;
};
