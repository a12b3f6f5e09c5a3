#pragma once
// Reads the records of a damaged SQLite file page by page, without its
// schema: the way back to the rows of a store whose first page (the header
// and the table list) or whose inner tree pages can no longer be read, where
// every query fails or stops early.
//
// Every page of the file that is an index b-tree page (leaf or interior: a
// table WITHOUT ROWID keeps its rows in one) has its cells decoded, overflow
// chains followed, each step checked against the file's bounds. The pages of
// the write-ahead log beside the file are laid over the file's, up to the
// log's last whole transaction whose checksums hold. Pages that the header
// still names as free are skipped, so deleted rows do not come back. The page
// size comes from the header, or when the header is lost from whichever size
// decodes the most cells.
//
// Hostile bytes are expected: nothing is trusted, and the scan stops at
// `maxRecords` records and at `maxBytes` of values.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class SqlitePageScan {
 public:
  struct Value {
    enum class Kind { Null, Int, Real, Text, Blob };
    Kind kind = Kind::Null;
    std::int64_t integer = 0;
    double real = 0.0;
    std::string bytes;  // text or blob
  };
  using Record = std::vector<Value>;

  struct Result {
    std::vector<Record> records;  // in page order, then cell order
    std::uint32_t pageSize = 0;   // the size the pages were read at (0: no page decoded)
    bool headerRead = false;      // the file's header was whole (page size and free list from it)
  };

  static Result Scan(const std::string& path, std::size_t maxRecords = 1u << 20, std::size_t maxBytes = 256u << 20);
  // The same over the bytes of a file and of its log (empty: none), as the fuzz target feeds it.
  static Result ScanBytes(const std::string& file, const std::string& log, std::size_t maxRecords = 1u << 20,
                          std::size_t maxBytes = 256u << 20);
};

}  // namespace engine
