/*
 * Pulls records out of an SQLite database by reading its pages directly, so that index entries can
 * be found even when the file header is damaged. ReadWal collects the committed pages of the
 * write-ahead log, then a Scanner for each candidate page size walks the pages in number order and
 * decodes the cells of index pages; other page kinds are passed over. A cell that does not check
 * out is dropped alone and the scan goes on. Pages are views into the file and log bytes, which
 * must outlive the scanner.
 */
#include "engine/services/SqlitePageScan.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_set>

namespace engine {
namespace {

// A file larger than this is read only this far: no store of ours comes near it.
constexpr std::size_t kMaxFileBytes = 512u << 20;
constexpr std::size_t kDbHeaderBytes = 100;
constexpr std::size_t kWalHeaderBytes = 32;
constexpr std::size_t kWalFrameHeaderBytes = 24;
// Index pages of both kinds carry whole records in their cells, so interior pages are scanned as
// well as leaves.
constexpr std::uint8_t kIndexInterior = 0x02;
constexpr std::uint8_t kIndexLeaf = 0x0A;

// Does not check bounds: the caller must know that the bytes are there.
std::uint32_t Be16(std::string_view b, std::size_t at) {
  return (std::uint32_t{static_cast<unsigned char>(b[at])} << 8) | static_cast<unsigned char>(b[at + 1]);
}
std::uint32_t Be32(std::string_view b, std::size_t at) {
  return (Be16(b, at) << 16) | Be16(b, at + 2);
}

// A power of two has one bit set, so 4096 & 4095 is 0, while 4097 & 4096 is not.
bool ValidPageSize(std::uint32_t size) { return size >= 512 && size <= 65536 && (size & (size - 1)) == 0; }

// A varint of one to nine bytes at `at`; nothing when it runs past `end`.
std::optional<std::uint64_t> Varint(std::string_view b, std::size_t& at, std::size_t end) {
  std::uint64_t value = 0;
  for (int i = 0; i < 9; ++i) {
    if (at >= end) return std::nullopt;
    const auto byte = static_cast<unsigned char>(b[at++]);
    // The ninth byte gives all eight bits: 8 * 7 + 8 = 64.
    if (i == 8) return (value << 8) | byte;
    // Seven bits per byte, high part first: 0x81 0x00 gives 1, then 1 << 7 = 128.
    value = (value << 7) | (byte & 0x7Fu);
    if (!(byte & 0x80u)) return value;
  }
  return value;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return {};
  const std::streamoff size = in.tellg();
  if (size <= 0) return {};
  in.seekg(0);
  std::string bytes;
  bytes.resize(std::min<std::size_t>(static_cast<std::size_t>(size), kMaxFileBytes));
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Keeps only what was really read, in case the read came up short.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

// The pages of the log's last whole transaction that passes its checksums: page number -> the page.
struct WalPages {
  std::uint32_t pageSize = 0;
  std::map<std::uint32_t, std::string_view> pages;
};

// One checksum runs from the header through the frames, so the walk ends at the first frame that
// fails: nothing after it can be verified. Pages wait in pending until a commit frame arrives, and
// those still waiting at the end are dropped.
WalPages ReadWal(std::string_view log) {
  WalPages wal;
  if (log.size() < kWalHeaderBytes) return wal;
  const std::uint32_t magic = Be32(log, 0);
  if (magic != 0x377f0682u && magic != 0x377f0683u) return wal;
  const bool bigEndian = magic & 1u;
  const std::uint32_t pageSize = Be32(log, 8);
  if (!ValidPageSize(pageSize)) return wal;
  std::uint32_t s0 = 0, s1 = 0;
  // The running checksum over 8-byte steps of the log, in the byte order the magic names.
  const auto sum = [&](std::size_t at, std::size_t bytes) {
    for (std::size_t i = at; i + 8 <= at + bytes; i += 8) {
      std::uint32_t x0, x1;
      if (bigEndian) {
        x0 = Be32(log, i);
        x1 = Be32(log, i + 4);
      } else {
        std::memcpy(&x0, log.data() + i, 4);
        std::memcpy(&x1, log.data() + i + 4, 4);
      }
      // The second line uses the s0 just updated, so their order matters: from 0 and 0, the words
      // 1 and 2 give s0 = 1 and s1 = 3.
      s0 += x0 + s1;
      s1 += x1 + s0;
    }
  };
  // The last 8 of the 32 header bytes hold the stored sum and stay out of it.
  sum(0, 24);
  if (s0 != Be32(log, 24) || s1 != Be32(log, 28)) return wal;
  const std::uint32_t salt1 = Be32(log, 16), salt2 = Be32(log, 20);
  std::map<std::uint32_t, std::string_view> pending;
  for (std::size_t at = kWalHeaderBytes; at + kWalFrameHeaderBytes + pageSize <= log.size();
       at += kWalFrameHeaderBytes + pageSize) {
    // Frames left from before the log was restarted carry other salts and end the current log.
    if (Be32(log, at + 8) != salt1 || Be32(log, at + 12) != salt2) break;
    // Only the page number, the commit field and the page itself are summed; the frame's salts and
    // stored sum are not.
    sum(at, 8);
    sum(at + kWalFrameHeaderBytes, pageSize);
    if (s0 != Be32(log, at + 16) || s1 != Be32(log, at + 20)) break;
    const std::uint32_t page = Be32(log, at);
    if (page == 0) break;
    pending[page] = log.substr(at + kWalFrameHeaderBytes, pageSize);
    if (Be32(log, at + 4) != 0) {  // a commit: the transaction is whole
      // Later commits replace earlier copies, so the newest committed page wins.
      for (const auto& [number, bytes] : pending) wal.pages[number] = bytes;
      pending.clear();
    }
  }
  // Stays 0 when nothing was committed, so ScanBytes does not rely on this log for the page size.
  if (!wal.pages.empty()) wal.pageSize = pageSize;
  return wal;
}

// Reads the database under one assumed page size. Run calls ReadHeader first because it narrows
// pageCount_, sets usable_ and fills free_, which the page scan depends on. bytes_ is never reset,
// so an object is good for one Run.
class Scanner {
 public:
  Scanner(std::string_view file, const WalPages& wal, std::uint32_t pageSize, std::size_t maxRecords,
          std::size_t maxBytes)
      : file_(file), wal_(wal), pageSize_(pageSize), maxRecords_(maxRecords), maxBytes_(maxBytes) {
    // A partial page at the end is not counted: 10000 bytes at 4096 make 2 pages.
    pageCount_ = static_cast<std::uint32_t>(std::min<std::size_t>(file.size() / pageSize, UINT32_MAX));
    // The log may hold pages beyond the end of the file; the map is ordered, so its last key is
    // the highest.
    if (wal.pageSize == pageSize && !wal.pages.empty()) pageCount_ = std::max(pageCount_, wal.pages.rbegin()->first);
    usable_ = pageSize;
  }

  SqlitePageScan::Result Run() {
    SqlitePageScan::Result result;
    result.pageSize = pageSize_;
    ReadHeader(result);
    for (std::uint32_t page = 1; page <= pageCount_ && result.records.size() < maxRecords_; ++page) {
      // A free page can still hold old cells, which must not come back as live records.
      if (free_.contains(page)) continue;
      ScanPage(page, result.records);
    }
    if (result.records.empty() && !result.headerRead) result.pageSize = 0;
    return result;
  }

 private:
  // The bytes of a page (1-based), the log's copy first; empty when the file does not hold all of it.
  std::string_view Page(std::uint32_t number) const {
    if (number == 0 || number > pageCount_) return {};
    if (wal_.pageSize == pageSize_)
      if (auto it = wal_.pages.find(number); it != wal_.pages.end()) return it->second;
    // Numbers start at 1: page 3 of 4096 bytes begins at 8192.
    const std::size_t at = std::size_t{number - 1} * pageSize_;
    if (at + pageSize_ > file_.size()) return {};
    return file_.substr(at, pageSize_);
  }

  // Page size, reserved bytes, page count and free list from a whole header.
  void ReadHeader(SqlitePageScan::Result& result) {
    const std::string_view first = Page(1);
    if (first.size() < kDbHeaderBytes || first.substr(0, 16) != std::string_view("SQLite format 3\0", 16)) return;
    std::uint32_t size = Be16(first, 16);
    // 65536 does not fit in two bytes, so the format stores it as 1.
    if (size == 1) size = 65536;
    if (size != pageSize_) return;
    const std::uint32_t reserved = static_cast<unsigned char>(first[20]);
    if (reserved >= pageSize_ - 480) return;  // the usable size is at least 480 bytes
    usable_ = pageSize_ - reserved;
    // The page count is valid when the header was written by a version that keeps it.
    const std::uint32_t counted = Be32(first, 28);
    // The count may lower the bound but not raise it.
    if (counted != 0 && Be32(first, 92) == Be32(first, 24)) pageCount_ = std::min(pageCount_, counted);
    result.headerRead = true;
    // The free list: trunk pages, each naming the next trunk and its leaves.
    std::uint32_t trunk = Be32(first, 32);
    // A damaged chain may loop; a trunk seen before, or pageCount_ steps, ends the walk.
    for (std::uint32_t steps = 0; trunk != 0 && steps < pageCount_ && !free_.contains(trunk); ++steps) {
      const std::string_view bytes = Page(trunk);
      if (bytes.size() < 8) break;
      free_.insert(trunk);
      // Caps the stated count at what the page can hold: with 4096 usable bytes, (4096 - 8) / 4 =
      // 1022.
      const std::uint32_t leaves = std::min<std::uint32_t>(Be32(bytes, 4), (usable_ - 8) / 4);
      for (std::uint32_t i = 0; i < leaves; ++i) free_.insert(Be32(bytes, 8 + 4 * std::size_t{i}));
      trunk = Be32(bytes, 0);
    }
  }

  void ScanPage(std::uint32_t number, std::vector<SqlitePageScan::Record>& out) {
    const std::string_view page = Page(number);
    if (page.empty()) return;
    // On page 1 the b-tree header follows the file header, yet cell offsets still count from the
    // start of the page.
    const std::size_t header = number == 1 ? kDbHeaderBytes : 0;
    const auto kind = static_cast<std::uint8_t>(page[header]);
    if (kind != kIndexLeaf && kind != kIndexInterior) return;
    // Interior pages have four more bytes, for the right-most child.
    const std::size_t headerBytes = kind == kIndexLeaf ? 8 : 12;
    if (header + headerBytes > usable_) return;
    const std::uint32_t cells = Be16(page, header + 3);
    const std::size_t pointers = header + headerBytes;
    if (pointers + 2 * std::size_t{cells} > usable_) return;
    for (std::uint32_t i = 0; i < cells && out.size() < maxRecords_; ++i) {
      std::size_t at = Be16(page, pointers + 2 * std::size_t{i});
      // A cell cannot start inside the header or the pointer array; a bad offset costs only that
      // cell.
      if (at < pointers + 2 * std::size_t{cells} || at >= usable_) continue;
      if (kind == kIndexInterior) at += 4;  // the left child
      if (auto record = Cell(page, at)) out.push_back(std::move(*record));
    }
  }

  // The record of the index cell at `at`, its overflow pages followed; nothing when any part is unsound.
  std::optional<SqlitePageScan::Record> Cell(std::string_view page, std::size_t at) {
    // Varint moves at forward, so it now stands at the first payload byte.
    const auto payload = Varint(page, at, usable_);
    // The inner min keeps the subtraction from wrapping. With a limit of 1000 and 900 used, a
    // payload of 100 passes and 101 does not.
    if (!payload || *payload == 0 || *payload > maxBytes_ - std::min(bytes_, maxBytes_)) return std::nullopt;
    const std::size_t size = static_cast<std::size_t>(*payload);
    // The format's bounds on how much payload stays in the page: with 4096 usable bytes, at most
    // 1002 and at least 489 once it spills.
    const std::size_t maxLocal = (usable_ - 12) * 64 / 255 - 23;
    const std::size_t minLocal = (usable_ - 12) * 32 / 255 - 23;
    std::size_t local = size;
    if (size > maxLocal) {
      // With 4096 usable bytes, a payload of 5000 gives 489 + 4511 % 4092 = 908, which stays local
      // and leaves 4092, one full overflow page. A payload of 2000 gives k = 2000, over 1002, so
      // 489 stay.
      const std::size_t k = minLocal + (size - minLocal) % (usable_ - 4);
      local = k <= maxLocal ? k : minLocal;
    }
    // A spilled payload is followed by the four-byte number of its first overflow page.
    if (at + local + (local < size ? 4 : 0) > usable_) return std::nullopt;
    std::string bytes(page.substr(at, local));
    if (local < size) {
      std::uint32_t next = Be32(page, at + local);
      std::unordered_set<std::uint32_t> seen;
      while (bytes.size() < size) {
        const std::string_view overflow = Page(next);
        // Page gives an empty view for a bad number, and seen catches a chain that loops.
        if (overflow.size() < usable_ || !seen.insert(next).second) return std::nullopt;
        const std::size_t take = std::min<std::size_t>(usable_ - 4, size - bytes.size());
        bytes.append(overflow.substr(4, take));
        next = Be32(overflow, 0);
      }
    }
    auto record = Decode(bytes);
    // Only payloads that decode count against maxBytes_.
    if (record) bytes_ += size;
    return record;
  }

  // A record: a header of serial types, then the values, filling the payload exactly.
  static std::optional<SqlitePageScan::Record> Decode(std::string_view b) {
    std::size_t at = 0;
    const auto headerSize = Varint(b, at, b.size());
    // The header size includes its own varint, so it cannot be less than at.
    if (!headerSize || *headerSize < at || *headerSize > b.size()) return std::nullopt;
    const std::size_t headerEnd = static_cast<std::size_t>(*headerSize);
    std::vector<std::uint64_t> types;
    while (at < headerEnd) {
      const auto type = Varint(b, at, headerEnd);
      if (!type || *type == 10 || *type == 11) return std::nullopt;  // reserved serial types
      types.push_back(*type);
    }
    SqlitePageScan::Record record;
    std::size_t body = headerEnd;
    for (const std::uint64_t type : types) {
      SqlitePageScan::Value value;
      static constexpr std::size_t kIntBytes[] = {0, 1, 2, 3, 4, 6, 8};
      if (type == 0) {
        value.kind = SqlitePageScan::Value::Kind::Null;
      } else if (type <= 6) {
        const std::size_t n = kIntBytes[type];
        if (body + n > b.size()) return std::nullopt;
        std::uint64_t u = 0;
        for (std::size_t i = 0; i < n; ++i) u = (u << 8) | static_cast<unsigned char>(b[body + i]);
        // A single byte 0xFF has its top bit set and becomes -1. Eight-byte values need no
        // extension, and shifting by 64 would be undefined.
        if (n < 8 && (u >> (8 * n - 1)) & 1u) u |= ~std::uint64_t{0} << (8 * n);  // sign-extend
        value.kind = SqlitePageScan::Value::Kind::Int;
        value.integer = static_cast<std::int64_t>(u);
        body += n;
      } else if (type == 7) {
        if (body + 8 > b.size()) return std::nullopt;
        std::uint64_t u = 0;
        for (std::size_t i = 0; i < 8; ++i) u = (u << 8) | static_cast<unsigned char>(b[body + i]);
        value.kind = SqlitePageScan::Value::Kind::Real;
        // u already holds the bits as a number, so the copy gives the double in the machine's byte
        // order.
        std::memcpy(&value.real, &u, sizeof u);
        body += 8;
      } else if (type == 8 || type == 9) {
        value.kind = SqlitePageScan::Value::Kind::Int;
        // These two types stand for the constants 0 and 1 and take no bytes from the body.
        value.integer = type == 9 ? 1 : 0;
      } else {
        // From 12 on, even types are blobs and odd ones texts: 19 is a text of (19 - 12) / 2 = 3
        // bytes.
        const std::uint64_t n = (type - 12) / 2;
        // Compared with what is left, since body + n could wrap for a huge n.
        if (n > b.size() - body) return std::nullopt;
        value.kind = type % 2 ? SqlitePageScan::Value::Kind::Text : SqlitePageScan::Value::Kind::Blob;
        value.bytes.assign(b.substr(body, static_cast<std::size_t>(n)));
        body += static_cast<std::size_t>(n);
      }
      record.push_back(std::move(value));
    }
    // Leftover bytes mean that the types did not describe this payload, which also weeds out
    // chance matches under a wrong page size.
    if (body != b.size() || record.empty()) return std::nullopt;
    return record;
  }

  std::string_view file_;
  const WalPages& wal_;
  std::uint32_t pageSize_;
  std::uint32_t pageCount_ = 0;
  std::uint32_t usable_;
  std::size_t maxRecords_;
  std::size_t maxBytes_;
  std::size_t bytes_ = 0;
  std::unordered_set<std::uint32_t> free_;
};

}  // namespace

SqlitePageScan::Result SqlitePageScan::Scan(const std::string& path, std::size_t maxRecords, std::size_t maxBytes) {
  // A missing log reads as empty text, and the scan then uses the file alone.
  return ScanBytes(ReadFile(path), ReadFile(path + "-wal"), maxRecords, maxBytes);
}

SqlitePageScan::Result SqlitePageScan::ScanBytes(const std::string& file, const std::string& log,
                                                 std::size_t maxRecords, std::size_t maxBytes) {
  const WalPages wal = ReadWal(log);
  // The header's page size when it is whole, else the log's, else every size, keeping the best.
  std::vector<std::uint32_t> sizes;
  // The length 16 is given because the mark ends in a zero byte, where a plain literal would be
  // cut short.
  if (file.size() >= kDbHeaderBytes && std::string_view(file).substr(0, 16) == std::string_view("SQLite format 3\0", 16)) {
    std::uint32_t size = Be16(file, 16);
    if (size == 1) size = 65536;
    if (ValidPageSize(size)) sizes.push_back(size);
  }
  if (sizes.empty() && wal.pageSize) sizes.push_back(wal.pageSize);
  if (sizes.empty())
    for (std::uint32_t size = 512; size <= 65536; size *= 2) sizes.push_back(size);
  Result best;
  for (const std::uint32_t size : sizes) {
    // The size that yields the most records wins; on a tie the earlier one stays, unless only the
    // later one reported a page size.
    Result result = Scanner(file, wal, size, maxRecords, maxBytes).Run();
    if (result.records.size() > best.records.size() || (best.pageSize == 0 && result.pageSize != 0))
      best = std::move(result);
  }
  return best;
}

}  // namespace engine
