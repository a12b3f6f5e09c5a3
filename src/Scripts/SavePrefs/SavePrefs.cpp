#include "Scripts/SavePrefs/SavePrefs.h"

#include <algorithm>
#include <limits>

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
std::optional<float> ReadEncoded(std::string_view key) {
  const std::string storedKey = EncodingData::Encode(key);
  const auto text = SavePrefs::Store().FindString(storedKey);
  if (!text) return std::nullopt;
  const auto value = EncodingData::TryDecode(*text);
  if (!value) engine::Log::Warning("saved value of '" + std::string(key) + "' is not an encoded number; using its default");
  return value;
}

}  // namespace

void SavePrefs::UseStore(std::shared_ptr<engine::IPrefStore> store) { StoreSlot() = std::move(store); }

engine::IPrefStore& SavePrefs::Store() {
  auto& store = StoreSlot();
  if (!store) store = std::make_shared<engine::SqlitePrefStore>(engine::Paths::DataFile(kStoreFile));
  return *store;
}

void SavePrefs::SetInt(std::string_view key, std::int32_t value) {
  Store().SetString(EncodingData::Encode(key), EncodingData::Encode(static_cast<float>(value)));
}

std::int32_t SavePrefs::GetInt(std::string_view key, std::int32_t valueDefault) {
  std::int32_t plain = valueDefault;
  if (const auto stored = Store().FindInt(key)) {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    plain = static_cast<std::int32_t>(std::clamp<std::int64_t>(*stored, kMin, kMax));
  }
  // The fall-back travels through the number encoding too, like a stored value.
  const float value = ReadEncoded(key).value_or(static_cast<float>(plain));
  return EncodingData::ToInt(value);
}

void SavePrefs::SetFloat(std::string_view key, float value) {
  Store().SetString(EncodingData::Encode(key), EncodingData::Encode(value));
}

float SavePrefs::GetFloat(std::string_view key, float valueDefault) {
  float plain = valueDefault;
  if (const auto stored = Store().FindFloat(key)) plain = static_cast<float>(*stored);
  return ReadEncoded(key).value_or(plain);
}

void SavePrefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }

std::string SavePrefs::GetString(std::string_view key, std::string_view valueDefault) {
  return Store().GetString(key, valueDefault);
}

void SavePrefs::DeleteKey(std::string_view key) {
  Store().Delete(EncodingData::Encode(key), engine::PrefType::String);
}

void SavePrefs::DeleteKeyString(std::string_view key) { Store().Delete(key, engine::PrefType::String); }

void SavePrefs::DeleteAll() { Store().DeleteAll(); }
