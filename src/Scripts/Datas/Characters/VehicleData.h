#pragma once
// Root of the vehicles' values at a level; each kind has its own class.
#include <memory>

class ContentReader;

class VehicleData {
 public:
  virtual ~VehicleData() = default;
  virtual std::unique_ptr<VehicleData> Clone() const { return std::make_unique<VehicleData>(*this); }
  virtual void Read(ContentReader& reader);
};
