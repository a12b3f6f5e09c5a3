#pragma once
// The whole saved progress as plain values, for the cloud backup: every key of
// a fixed list, gathered from the preference store in the list's order
// (integers decoded from the encoded store, texts as they are stored, null
// for a text the device does not have). Settings that belong to the device
// (name, language, volumes, consent) are not in the list.
//
// JSON form: {"keysInt": {...}, "keysFloat": {...}, "keysString": {...}},
// each map in gathering order. Reading one back ignores members it does not
// know ("LastBackup" beside the maps) and takes a missing map as empty; a map
// that is not an object, or an entry of the wrong kind, makes the whole text
// unreadable.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Scripts/SavePrefs/Variables/JsonParse.h"

class BackupStruct {
 public:
  std::vector<std::pair<std::string, std::int32_t>> keysInt;
  std::vector<std::pair<std::string, float>> keysFloat;
  std::vector<std::pair<std::string, std::optional<std::string>>> keysString;

  // Empties the maps and gathers every key from the store.
  void LoadData();
  // Replaces the device's save with this record: every entry of the store is
  // deleted, then the record's values are written, all as one change of the
  // store. Refused (false, nothing changed, one log line) when the record is
  // not a save (see IsSave); false too when the store could not take it, and
  // then the store is as it was.
  bool ForceData() const;
  // A record worth replacing a save with: it holds integer keys, among them
  // "StageCurrent". A node holding only the last-backup date reads as an
  // empty record and is no save.
  bool IsSave() const;

  JsonParse::Json ToNode() const;
  std::string ToJson() const;
  // Nothing when the text is not such a record.
  static std::optional<BackupStruct> FromJson(std::string_view json);

  // The gathered keys, in order, with the default each integer is read with.
  static std::vector<std::pair<std::string, std::int32_t>> IntKeys();
  static std::vector<std::string> StringKeys();
};
