#pragma once
// The vehicle's record, bound on the template when the spawner reads the records.
#include <engine/scene/Component.h>

class VehicleDatabase;

class Vehicle_Data : public engine::Component {
 public:
  const VehicleDatabase* database = nullptr;
};
