#pragma once
// Base statistics of heroes and drones: the values at level 1, authored in
// the records. Readers work on copies (Clone), never on the record's own.
#include <memory>

class ContentReader;

class BaseData {
 public:
  virtual ~BaseData() = default;
  virtual std::unique_ptr<BaseData> Clone() const { return std::make_unique<BaseData>(*this); }
  // Reads the fields of this class and its bases from a record's "data" object.
  virtual void Read(ContentReader& reader);

  float damage = 0.0f;
  float maxHp = 0.0f;
};
