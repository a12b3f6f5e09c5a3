#pragma once
// The only gateway to the preference store for saved values.
//
// Numbers (SetInt, SetFloat) are stored as text: the encoded number under the
// encoded key (EncodingData). Integers travel as binary32, so whole numbers
// are exact up to 2^24. A read falls back on a plain number under the plain
// key, as earlier versions wrote it, until the key is written once; the plain
// entry is never rewritten nor deleted. Texts are stored plainly.
//
// Values read are remembered until the store changes.
//
// Saved values come from outside the game (a hand-edited or restored save): a
// reader gives each its range. A value outside it (not a number, out of range,
// too long) reads as the key's default, and the first such read of a key logs
// one line naming it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <engine/services/IPrefStore.h>

class SavePrefs {
 public:
  // The store every later call uses. Without one, the first call opens
  // kStoreFile in the data folder.
  static void UseStore(std::shared_ptr<engine::IPrefStore> store);
  static engine::IPrefStore& Store();
  static constexpr const char* kStoreFile = "prefs.sqlite";

  // The setters answer false when the store could not save the value.
  static bool SetInt(std::string_view key, std::int32_t value);
  static std::int32_t GetInt(std::string_view key, std::int32_t valueDefault = 0);
  static bool SetFloat(std::string_view key, float value);
  static float GetFloat(std::string_view key, float valueDefault = 0.0f);
  static bool SetString(std::string_view key, std::string_view value);
  static std::string GetString(std::string_view key, std::string_view valueDefault = {});

  // Checked reads. A saved number that is not finite reads as -2^31 before the check.
  static std::int32_t GetInt(std::string_view key, std::int32_t valueDefault, std::int32_t min, std::int32_t max);
  static float GetFloat(std::string_view key, float valueDefault, float min, float max);
  static std::string GetString(std::string_view key, std::string_view valueDefault, std::size_t maxBytes);
  // A reader's own check failed (a selection naming no record, a list of the
  // wrong shape): logs "saved value of 'key' <why>; using its default" the
  // first time for this key and store.
  static void Reject(std::string_view key, std::string_view why);
  static constexpr std::size_t kMaxText = 4096;  // the longest saved text a reader takes by default

  // The encoded entry of a number.
  static void DeleteKey(std::string_view key);
  // A plain entry.
  static void DeleteKeyString(std::string_view key);
  static bool DeleteAll();
  // The writes of `writes` stay whole or not at all (IPrefStore::Batch).
  static bool Batch(const std::function<bool()>& writes);
};
