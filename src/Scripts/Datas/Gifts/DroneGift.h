/*
 * A gift that carries a drone's id, read after the common gift fields, and unlocks that drone when
 * used.
 */
#pragma once
#include "Scripts/Datas/DroneID.h"
#include "Scripts/Datas/Gifts/Gift.h"

// Unlocks a drone.
class DroneGift : public Gift {
 public:
  DroneID droneID = DroneID::none;

  std::unique_ptr<Gift> Clone() const override { return std::make_unique<DroneGift>(*this); }
  void Use() const override;

 protected:
  void ReadOwn(ContentReader& reader) override;
};
