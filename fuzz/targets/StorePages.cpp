// The pages of a damaged preference store, read without its schema when the
// store salvages what it can: the file's bytes and its log's.
#include <algorithm>
#include <string>

#include <engine/services/SqlitePageScan.h>

#include "FuzzTarget.h"

namespace fuzz {

void StorePages(Bytes input) {
  // Two bytes give the length of the file's part (modulo the input); the log is the rest.
  if (input.size() < 2) return;
  const std::size_t split = ((std::size_t{input[0]} << 8) | input[1]) % (input.size() - 1);
  const Bytes rest = input.subspan(2);
  const std::string file(Text(rest.first(std::min(split, rest.size()))));
  const std::string log(Text(rest.subspan(std::min(split, rest.size()))));
  constexpr std::size_t kMaxRecords = 4096, kMaxBytes = 1u << 20;
  const auto result = engine::SqlitePageScan::ScanBytes(file, log, kMaxRecords, kMaxBytes);
  FUZZ_CHECK(result.records.size() <= kMaxRecords);
  FUZZ_CHECK(result.pageSize == 0 || (result.pageSize >= 512 && result.pageSize <= 65536));
  std::size_t bytes = 0;
  for (const auto& record : result.records) {
    FUZZ_CHECK(!record.empty());
    for (const auto& value : record) bytes += value.bytes.size();
  }
  FUZZ_CHECK(bytes <= kMaxBytes);  // however the cells share their overflow pages
}

}  // namespace fuzz
