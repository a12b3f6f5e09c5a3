#pragma once
// Fuzz targets: one function per decoder of outside input (saved entries,
// content and settings files, language sheets, cloud paths and trees, images,
// animation files, the pages of a damaged preference store). Each libFuzzer
// program (FuzzMain.cpp) drives one of them; the tests replay the kept
// corpus and every reproducer through the same functions, so a fixed finding
// stays fixed.
//
// A target returns normally for any input. Besides what the sanitizers catch,
// it checks the decoder's own promises (a stored form reads back as written,
// a refused input gives a reason) and aborts through FUZZ_CHECK when one
// does not hold.
#include <cstdint>
#include <span>
#include <string_view>

namespace fuzz {

using Bytes = std::span<const std::uint8_t>;

struct Target {
  std::string_view name;  // also the folder under fuzz/corpus/ and fuzz/repro/
  void (*run)(Bytes input);
};

std::span<const Target> Targets();
const Target* FindTarget(std::string_view name);

// Routes log lines nowhere (the decoders log every refusal).
void Quiet();
[[noreturn]] void Fail(const char* check, const char* file, int line);

inline std::string_view Text(Bytes input) {
  return {reinterpret_cast<const char*>(input.data()), input.size()};
}

void OnlineRecords(Bytes input);
void EncodedEntries(Bytes input);
void DatesAndLists(Bytes input);
void ContentFiles(Bytes input);
void SettingsFiles(Bytes input);
void LanguageSheet(Bytes input);
void CloudPaths(Bytes input);
void CloudTree(Bytes input);
void ImageFiles(Bytes input);
void AnimationFiles(Bytes input);
void SkeletonFiles(Bytes input);
void StorePages(Bytes input);

}  // namespace fuzz

#define FUZZ_CHECK(condition) ((condition) ? (void)0 : ::fuzz::Fail(#condition, __FILE__, __LINE__))
