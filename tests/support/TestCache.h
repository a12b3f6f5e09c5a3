#pragma once
// The cache folder the test processes of one build share, so that each does
// not rasterise the sprites and synthesise the clips again: the variable
// TEST_CACHE_DIR (set by the build's test list), else none (each test's data
// folder). Tests of the cache itself use a folder of their own and give this
// one back when they end.
#include <cstdlib>
#include <string>

namespace testsupport {

inline std::string SharedCacheDir() {
  const char* dir = std::getenv("TEST_CACHE_DIR");
  return dir ? dir : "";
}

}  // namespace testsupport
