#pragma once
// Derived data kept between runs so that a start need not make it again (the
// rasterised sprites, the synthesised sounds).
//
// A cache file holds entries of bytes, each under a 64-bit key: a hash
// (Hasher) of everything the entry is made from, the version of the code that
// makes it included. The files live in the cache folder (Paths::CacheDir: the
// data folder's cache/ folder), which can be deleted at any time.
//  - Load reads the file whole and checks its format, entry sizes and
//    checksum; a file that fails any check is ignored whole (one log line),
//    a missing one is simply empty.
//  - Find gives an entry's bytes and keeps the entry for the next Save; Put adds one.
//  - Save keeps only the entries found or put since the load, so those of
//    changed or removed definitions go, and writes nothing when that is what
//    the file already holds. It writes a temporary file and renames it over the
//    old one: a reader sees the old file or the new one, never a mix.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

// A 64-bit hash of a stream of bytes (not for security: a key and a checksum).
class Hasher {
 public:
  explicit Hasher(std::uint64_t seed = 0) : h_(seed ^ 0x243F6A8885A308D3ull) {}
  Hasher& Bytes(const void* data, std::size_t size);
  template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
  Hasher& Add(T v) {
    return Bytes(&v, sizeof v);
  }
  // Its length first, so that "ab" + "c" and "a" + "bc" differ.
  Hasher& Text(std::string_view s) {
    Add(static_cast<std::uint64_t>(s.size()));
    return Bytes(s.data(), s.size());
  }
  std::uint64_t value() const;

 private:
  void Word(std::uint64_t w);
  std::uint64_t h_;
  std::uint64_t length_ = 0;
  std::uint64_t tail_ = 0;  // bytes of an unfinished word
  unsigned tailBytes_ = 0;
};

class CacheFile {
 public:
  // `name`: the file's name in the cache folder.
  explicit CacheFile(const std::string& name);
  // The cache folder (Paths::CacheDir).
  static std::string Folder();
  const std::string& path() const { return path_; }

  // Reads the file; false when it is missing or fails a check (then the cache is empty).
  bool Load();
  // The bytes of the entry under `key` (valid until the next Load or a Put under that key); false when there is none.
  bool Find(std::uint64_t key, std::span<const std::uint8_t>& bytes);
  void Put(std::uint64_t key, std::span<const std::uint8_t> bytes);
  template <class T>
  void Put(std::uint64_t key, const std::vector<T>& values) {
    Put(key, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(values.data()), values.size() * sizeof(T)));
  }
  // Writes the entries found or put since the load; false (one log line) when the file cannot be written.
  bool Save();

  std::size_t size() const { return entries_.size(); }

 private:
  // An entry's bytes are a range of the loaded file, or its own.
  struct Entry {
    std::size_t offset = 0, size = 0;
    std::vector<std::uint8_t> own;
    bool loaded = false;
    bool kept = false;
    std::span<const std::uint8_t> bytes(const std::vector<std::uint8_t>& file) const {
      return loaded ? std::span<const std::uint8_t>(file.data() + offset, size) : std::span<const std::uint8_t>(own);
    }
  };
  std::string path_;
  std::vector<std::uint8_t> file_;
  std::unordered_map<std::uint64_t, Entry> entries_;
  bool changed_ = false;
};

}  // namespace engine
