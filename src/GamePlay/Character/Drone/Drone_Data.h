#pragma once
// The drone's health and statistics: at its start the record's data for the
// saved drone level. The loader sets `database` before it starts the drone.
#include <memory>

#include "GamePlay/Character/Base_Data.h"
#include "Scripts/Datas/Characters/DroneData.h"

class DroneDatabase;

class Drone_Data : public Base_Data {
 public:
  const DroneDatabase* database = nullptr;  // set by the loader before the start
  std::unique_ptr<DroneData> currentData;

  // The record's data of this drone's own class (null without data or of another class).
  template <typename T>
  const T* Stats() const {
    return dynamic_cast<const T*>(currentData.get());
  }

  void OnObjectInited() override;
};
