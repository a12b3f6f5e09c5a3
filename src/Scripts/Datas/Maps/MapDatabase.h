#pragma once
// The map of one stage.
#include <cstdint>
#include <string>

class ContentReader;

class MapDatabase {
 public:
  std::int32_t stage = 0;  // 1 and up
  std::string source;      // template: the map the stage loader creates

  void Read(ContentReader& reader);
};
