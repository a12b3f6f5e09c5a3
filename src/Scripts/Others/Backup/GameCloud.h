#pragma once
// The player's cloud backup: the save (BackupStruct) under "Backup/" + id,
// with the time of the backup beside it in "LastBackup". Each operation signs
// in first when needed (the sign-in flow with its retry prompt) and answers
// through its callback, which may be empty.
//
// A backup is one whole-node replace of the record together with its date, so
// the previous copy stays until the new one is complete, and the date never
// names a backup that was not written. A recover applies only a record that
// is a save (BackupStruct::IsSave), in one change of the store.
#include <functional>
#include <string>

#include "Scripts/Others/DateTime.h"

class GameCloud {
 public:
  static inline const std::string packupPath = "Backup/";

  // The signed-in user's id.
  static std::string id();
  static bool IsSignin();

  // Gathers the save at that moment and writes it with the local now as its date.
  static void Backup(std::function<void(bool)> complete);
  // Reads the player's record and applies it: true once the save was replaced.
  // No record, offline, a failed read, an unreadable record or one that is no
  // save: false, and the device's save is untouched.
  static void Recover(std::function<void(bool)> complete);
  // The date of the last backup; the zero date when there is none.
  static void GetLastBackup(std::function<void(DateTime)> complete);

  // "Backup/" + the player's id, or nothing when that id is no single key of
  // the tree (empty, or holding a character keys may not have): nothing may
  // be read or written for such an id.
  static std::string PlayerPath();
};
