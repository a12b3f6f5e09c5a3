/*
 * Reads a keyed set of byte blobs from one file, hands out views of them and writes back those
 * still in use. Load keeps the file's bytes in file_ and indexes them, so loaded entries are
 * ranges of that buffer while put entries own their bytes. Find and Put mark an entry as kept and
 * Save drops the unmarked ones, so a wanted key must be asked for before Save. Hasher supplies the
 * checksum that Save appends and Load compares.
 */
#include "engine/services/CacheFile.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/services/AtomicFile.h"

namespace engine {
namespace {

// Layout: magic, format, entry count, then per entry its key, its size and its
// bytes, then the checksum of everything before it. Numbers little-endian as
// this machine writes them (another byte order fails the magic check).
constexpr char kMagic[8] = {'T', 'D', 'H', 'C', 'A', 'C', 'H', 'E'};
constexpr std::uint32_t kFormat = 1;
// 16 bytes: 8 of magic, 4 of format, 4 of entry count. The offsets 8 and 12 in Load follow from
// this order.
constexpr std::size_t kHeader = sizeof kMagic + 4 + 4;
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 30;

template <class T>
T Read(const std::uint8_t* p) {
  // Copied rather than cast, since p may lie at an address that is not aligned for T.
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

template <class T>
void Append(std::vector<std::uint8_t>& out, T v) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(&v);
  out.insert(out.end(), p, p + sizeof v);
}

std::uint64_t Checksum(const std::uint8_t* data, std::size_t size) { return Hasher(kFormat).Bytes(data, size).value(); }

}  // namespace

void Hasher::Word(std::uint64_t w) {
  h_ ^= w * 0x9E3779B97F4A7C15ull;
  h_ = std::rotl(h_, 29) * 0xBF58476D1CE4E5B9ull;
}

// The result does not depend on how the stream is cut into calls: bytes gather in tail_ until
// eight make a word. With 3 bytes held and 10 more given, 5 finish the word and the other 5 wait
// in tail_.
Hasher& Hasher::Bytes(const void* data, std::size_t size) {
  const auto* p = static_cast<const std::uint8_t*>(data);
  length_ += size;
  // Finish a word begun by an earlier call.
  while (tailBytes_ != 0 && size > 0) {
    tail_ |= static_cast<std::uint64_t>(*p++) << (8 * tailBytes_);
    --size;
    if (++tailBytes_ == 8) {
      Word(tail_);
      tail_ = 0;
      tailBytes_ = 0;
    }
  }
  for (; size >= 8; p += 8, size -= 8) Word(Read<std::uint64_t>(p));
  for (; size > 0; --size) tail_ |= static_cast<std::uint64_t>(*p++) << (8 * tailBytes_++);
  return *this;
}

// Works on a copy of the state, so more bytes can be added afterwards. Mixing in the length tells
// apart streams that differ only in trailing zero bytes, which leave tail_ unchanged.
std::uint64_t Hasher::value() const {
  std::uint64_t h = h_;
  h ^= (tail_ + tailBytes_) * 0x94D049BB133111EBull;
  h ^= length_;
  // The finaliser of splitmix64: every input bit reaches every output bit.
  h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
  h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
  return h ^ (h >> 31);
}

CacheFile::CacheFile(const std::string& name) : path_(Folder() + name) {}

std::string CacheFile::Folder() { return Paths::CacheDir(); }

bool CacheFile::Load() {
  entries_.clear();
  file_.clear();
  changed_ = false;
  auto file = AtomicFile::ReadAll(path_);
  if (!file) return false;
  file_ = std::move(*file);
  const std::vector<std::uint8_t>& b = file_;
  auto reject = [&](const char* why) {
    Log::Info("cache " + path_ + " " + why + "; it is made again");
    entries_.clear();
    file_.clear();
    return false;
  };
  // The smallest valid file is 24 bytes, a header and a checksum without entries. On a shorter one
  // the subtraction below could wrap or the reads run past the end.
  if (b.size() < kHeader + 8 || b.size() > kMaxFileBytes) return reject("has a wrong size");
  if (std::memcmp(b.data(), kMagic, sizeof kMagic) != 0 || Read<std::uint32_t>(b.data() + 8) != kFormat)
    return reject("is of another format");
  const std::size_t body = b.size() - 8;
  if (Checksum(b.data(), body) != Read<std::uint64_t>(b.data() + body)) return reject("is damaged");
  const std::uint32_t count = Read<std::uint32_t>(b.data() + 12);
  std::size_t at = kHeader;
  for (std::uint32_t i = 0; i < count; ++i) {
    if (body - at < 16) return reject("is damaged");
    const auto key = Read<std::uint64_t>(b.data() + at);
    const auto size = Read<std::uint64_t>(b.data() + at + 8);
    at += 16;
    // at never passes body, so this subtraction cannot wrap, whereas at + size could overflow on a
    // huge size.
    if (size > body - at) return reject("is damaged");
    Entry& e = entries_[key];
    e = {};
    e.offset = at;
    e.size = static_cast<std::size_t>(size);
    e.loaded = true;
    at += e.size;
  }
  // Bytes left between the last entry and the checksum mean that the count and the entries
  // disagree.
  if (at != body) return reject("is damaged");
  return true;
}

bool CacheFile::Find(std::uint64_t key, std::span<const std::uint8_t>& bytes) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return false;
  it->second.kept = true;
  bytes = it->second.bytes(file_);
  return true;
}

void CacheFile::Put(std::uint64_t key, std::span<const std::uint8_t> bytes) {
  Entry& e = entries_[key];
  e = {};
  e.own.assign(bytes.begin(), bytes.end());
  e.kept = true;
  changed_ = true;
}

bool CacheFile::Save() {
  // Entries nobody asked for belong to definitions that changed or went.
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.kept) {
      ++it;
    } else {
      it = entries_.erase(it);
      changed_ = true;
    }
  }
  if (!changed_) return true;
  // In key order, so that the same entries give the same file.
  std::vector<const std::pair<const std::uint64_t, Entry>*> order;
  // Each entry adds 8 bytes of key and 8 of size, so a file with one entry of 5 bytes takes 16 + 8
  // + 16 + 5 = 45.
  std::size_t total = kHeader + 8;
  for (const auto& kv : entries_) {
    order.push_back(&kv);
    total += 16 + kv.second.bytes(file_).size();
  }
  std::sort(order.begin(), order.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
  std::vector<std::uint8_t> out;
  out.reserve(total);
  out.insert(out.end(), kMagic, kMagic + sizeof kMagic);
  Append(out, kFormat);
  Append(out, static_cast<std::uint32_t>(order.size()));
  for (const auto* kv : order) {
    const auto bytes = kv->second.bytes(file_);
    Append(out, kv->first);
    Append(out, static_cast<std::uint64_t>(bytes.size()));
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  Append(out, Checksum(out.data(), out.size()));
  std::string error;
  if (!Paths::MakeDirs(Folder()) || !AtomicFile::WriteAll(path_, out, &error, /*flush=*/false)) {
    Log::Warning("cannot write the cache " + path_ + (error.empty() ? "" : ": " + error) + "; the next start makes it again");
    return false;
  }
  // Cleared only after a successful write, so that the next Save tries again after a failed one.
  changed_ = false;
  return true;
}

}  // namespace engine
