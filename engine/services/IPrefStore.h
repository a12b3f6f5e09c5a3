#pragma once
// The player's saved settings: integer, float and text values by key. The three
// kinds are kept apart, so one key may hold an integer, a float and a text at
// once; each getter sees only its own kind. Every setter is saved at once.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class PrefType : int { Int = 0, Float = 1, String = 2 };

class IPrefStore {
 public:
  virtual ~IPrefStore() = default;

  // Setters return false when the value could not be saved (the reason is logged).
  virtual bool SetInt(std::string_view key, std::int64_t value) = 0;
  virtual bool SetFloat(std::string_view key, double value) = 0;
  virtual bool SetString(std::string_view key, std::string_view value) = 0;

  // Absent values, and stored values of the wrong form, read as nothing.
  virtual std::optional<std::int64_t> FindInt(std::string_view key) const = 0;
  virtual std::optional<double> FindFloat(std::string_view key) const = 0;
  virtual std::optional<std::string> FindString(std::string_view key) const = 0;

  std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const {
    return FindInt(key).value_or(fallback);
  }
  double GetFloat(std::string_view key, double fallback = 0.0) const { return FindFloat(key).value_or(fallback); }
  std::string GetString(std::string_view key, std::string_view fallback = {}) const {
    auto v = FindString(key);
    return v ? std::move(*v) : std::string(fallback);
  }

  // Any kind under the key.
  virtual bool Has(std::string_view key) const = 0;
  virtual bool Has(std::string_view key, PrefType type) const = 0;
  // Deletes every kind under the key.
  virtual bool Delete(std::string_view key) = 0;
  virtual bool Delete(std::string_view key, PrefType type) = 0;
  virtual bool DeleteAll() = 0;

  // Runs `writes` as one change: it stays whole only when `writes` answers
  // true and every write in it succeeded; otherwise the store is as before the
  // call and the answer is false. A store that cannot take writes back (this
  // default) only runs them and passes on the answer. A batch inside a batch
  // is part of the outer one.
  virtual bool Batch(const std::function<bool()>& writes) { return writes(); }

  // What opening the store found, for telling the player.
  enum class Health {
    Sound,       // every saved value was there
    Damaged,     // the file was damaged or not a store: what could be read was kept, the rest is lost
    MemoryOnly,  // nothing can be saved: values live in memory for this run only
  };
  virtual Health health() const { return Health::Sound; }

  // Grows with every setter and delete called on the store, so that readers
  // keeping values in memory know when to read again.
  std::uint64_t changeCount() const { return changes_; }

 protected:
  void Changed() { ++changes_; }

 private:
  std::uint64_t changes_ = 0;
};

}  // namespace engine
