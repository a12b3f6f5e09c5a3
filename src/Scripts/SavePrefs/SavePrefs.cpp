#include "Scripts/SavePrefs/SavePrefs.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include <engine/core/Log.h>
#include <engine/core/Paths.h>
#include <engine/services/SqlitePrefStore.h>

#include "Scripts/SavePrefs/EncodingData.h"

namespace {

std::shared_ptr<engine::IPrefStore>& StoreSlot() {
  static std::shared_ptr<engine::IPrefStore> store;
  return store;
}

// The encoded number under the encoded key, or nothing when there is none. A
// text that is not an encoded number (only an outside edit makes one) is
// logged and treated as missing, so the read gives the fall-back.
std::optional<float> ReadStoredEncoded(std::string_view key) {
  const std::string storedKey = EncodingData::Encode(key);
  const auto text = SavePrefs::Store().FindString(storedKey);
  if (!text) {
    if (SavePrefs::Store().Has(storedKey, engine::PrefType::String)) SavePrefs::Reject(key, "is not stored as a text");
    return std::nullopt;
  }
  const auto value = EncodingData::TryDecode(*text);
  if (!value) SavePrefs::Reject(key, "is not an encoded number");
  return value;
}

// What the store held for a key when it was last read, kept until the store
// changes: settings read at every hit or sound (vibration, volumes) must not
// query the database and build encoded keys each time.
struct Remembered {
  std::optional<float> encoded;
  bool encodedRead = false;
  std::optional<std::int64_t> plainInt;
  bool plainIntRead = false;
  std::optional<double> plainFloat;
  bool plainFloatRead = false;
};
struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view k) const { return std::hash<std::string_view>{}(k); }
};
struct Memory {
  const engine::IPrefStore* store = nullptr;
  std::uint64_t changes = 0;
  std::unordered_map<std::string, Remembered, KeyHash, std::equal_to<>> byKey;
  // Keys whose saved value was refused; each is logged once per store.
  std::unordered_set<std::string, KeyHash, std::equal_to<>> rejected;
};

Memory& Mem() {
  static Memory memory;
  return memory;
}

// The memory of the current store, forgotten when the store changed.
Memory& Synced() {
  Memory& m = Mem();
  const engine::IPrefStore& store = SavePrefs::Store();
  if (m.store != &store) {
    m.rejected.clear();
    m.byKey.clear();
  } else if (m.changes != store.changeCount()) {
    // The keys stay (a counter saved at every kill is read again at the
    // next): only what they held is read anew.
    for (auto& [key, r] : m.byKey) r = Remembered{};
  }
  m.store = &store;
  m.changes = store.changeCount();
  return m;
}

Remembered& Remember(std::string_view key) {
  Memory& m = Synced();
  auto it = m.byKey.find(key);
  if (it == m.byKey.end()) it = m.byKey.emplace(std::string(key), Remembered{}).first;
  return it->second;
}

std::optional<float> ReadEncoded(std::string_view key) {
  Remembered& r = Remember(key);
  if (!r.encodedRead) {
    r.encoded = ReadStoredEncoded(key);
    r.encodedRead = true;
  }
  return r.encoded;
}

std::optional<std::int64_t> ReadPlainInt(std::string_view key) {
  Remembered& r = Remember(key);
  if (!r.plainIntRead) {
    r.plainInt = SavePrefs::Store().FindInt(key);
    r.plainIntRead = true;
  }
  return r.plainInt;
}

std::optional<double> ReadPlainFloat(std::string_view key) {
  Remembered& r = Remember(key);
  if (!r.plainFloatRead) {
    r.plainFloat = SavePrefs::Store().FindFloat(key);
    r.plainFloatRead = true;
  }
  return r.plainFloat;
}

}  // namespace

void SavePrefs::UseStore(std::shared_ptr<engine::IPrefStore> store) {
  StoreSlot() = std::move(store);
  Mem() = Memory{};  // a new store may sit where an old one was
}

engine::IPrefStore& SavePrefs::Store() {
  auto& store = StoreSlot();
  if (!store) store = std::make_shared<engine::SqlitePrefStore>(engine::Paths::DataFile(kStoreFile));
  return *store;
}

bool SavePrefs::SetInt(std::string_view key, std::int32_t value) {
  return Store().SetString(EncodingData::Encode(key), EncodingData::Encode(static_cast<float>(value)));
}

std::int32_t SavePrefs::GetInt(std::string_view key, std::int32_t valueDefault) {
  std::int32_t plain = valueDefault;
  if (const auto stored = ReadPlainInt(key)) {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    plain = static_cast<std::int32_t>(std::clamp<std::int64_t>(*stored, kMin, kMax));
  }
  // The fall-back travels through the number encoding too, like a stored value.
  const float value = ReadEncoded(key).value_or(static_cast<float>(plain));
  return EncodingData::ToInt(value);
}

bool SavePrefs::SetFloat(std::string_view key, float value) {
  return Store().SetString(EncodingData::Encode(key), EncodingData::Encode(value));
}

float SavePrefs::GetFloat(std::string_view key, float valueDefault) {
  float plain = valueDefault;
  if (const auto stored = ReadPlainFloat(key)) plain = static_cast<float>(*stored);
  return ReadEncoded(key).value_or(plain);
}

bool SavePrefs::SetString(std::string_view key, std::string_view value) { return Store().SetString(key, value); }

std::string SavePrefs::GetString(std::string_view key, std::string_view valueDefault) {
  return Store().GetString(key, valueDefault);
}

std::int32_t SavePrefs::GetInt(std::string_view key, std::int32_t valueDefault, std::int32_t min, std::int32_t max) {
  const std::int32_t value = GetInt(key, valueDefault);
  if (value >= min && value <= max) return value;
  Reject(key, "(" + std::to_string(value) + ") is outside " + std::to_string(min) + " to " + std::to_string(max));
  return valueDefault;
}

float SavePrefs::GetFloat(std::string_view key, float valueDefault, float min, float max) {
  const float value = GetFloat(key, valueDefault);
  if (std::isfinite(value) && value >= min && value <= max) return value;
  Reject(key, "(" + std::to_string(value) + ") is outside " + std::to_string(min) + " to " + std::to_string(max));
  return valueDefault;
}

std::string SavePrefs::GetString(std::string_view key, std::string_view valueDefault, std::size_t maxBytes) {
  const auto stored = Store().FindString(key);
  if (!stored && Store().Has(key, engine::PrefType::String)) Reject(key, "is not stored as a text");
  std::string value = stored ? *stored : std::string(valueDefault);
  if (value.size() <= maxBytes) return value;
  Reject(key, "is longer than " + std::to_string(maxBytes) + " bytes");
  return std::string(valueDefault);
}

void SavePrefs::Reject(std::string_view key, std::string_view why) {
  if (!Synced().rejected.emplace(key).second) return;
  engine::Log::Warning("saved value of '" + std::string(key) + "' " + std::string(why) + "; using its default");
}

void SavePrefs::DeleteKey(std::string_view key) {
  Store().Delete(EncodingData::Encode(key), engine::PrefType::String);
}

void SavePrefs::DeleteKeyString(std::string_view key) { Store().Delete(key, engine::PrefType::String); }

bool SavePrefs::DeleteAll() { return Store().DeleteAll(); }

bool SavePrefs::Batch(const std::function<bool()>& writes) { return Store().Batch(writes); }
