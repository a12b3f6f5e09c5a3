// One libFuzzer program per target: FUZZ_TARGET_NAME names it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "FuzzTarget.h"

namespace {
const fuzz::Target* target = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Resolved once, before the first input. An unknown name ends the process with code 2, so
  // LLVMFuzzerTestOneInput can use the pointer without a null check.
  target = fuzz::FindTarget(FUZZ_TARGET_NAME);
  if (!target) {
    std::fprintf(stderr, "no fuzz target named %s\n", FUZZ_TARGET_NAME);
    std::exit(2);
  }
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  target->run({data, size});
  return 0;
}
