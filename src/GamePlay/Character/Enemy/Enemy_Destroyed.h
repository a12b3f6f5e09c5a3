#pragma once
// The death of an enemy: the kill quest counts the knock-down; the enemy
// leaves at the end of the frame (a frozen one when the freeze ends or 2 s
// after its death), then its effect, its sound, a diamond by chance and, in
// hard stages when the remote switch says so, a poison pool.
#include <cstdint>
#include <string>
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/Template.h>

class Enemy_Affect;
class ObjectInit;

class Enemy_Destroyed : public engine::Component {
 public:
  struct DiamondStruct {
    const engine::Template* source = nullptr;  // carries ItemDiamond
    std::int32_t percentage = 0;
  };

  const engine::Template* explosiveSource = nullptr;
  const engine::Template* poisonSource = nullptr;  // carries Burn
  std::vector<DiamondStruct> diamondStructs;       // the early normal stages
  const engine::Template* diamondType1 = nullptr;
  const engine::Template* diamondType2 = nullptr;
  const engine::Template* diamondType3 = nullptr;
  std::vector<std::string> soundDies;

  float ratioSpawnDiamond() const { return ratioSpawnDiamond_; }
  void ratioSpawnDiamond(float value) { ratioSpawnDiamond_ = value; }

  ObjectInit* objectInit = nullptr;
  Enemy_Affect* affect = nullptr;
  bool spawnPoisonActivate = false;

  void OnKnockedDown();
  // The diamond kind this death drops, or null (a table whose weights sum to 0 drops nothing).
  const engine::Template* ChooseDiamond() const;
  // Drop chance in percent with n diamonds of the kind on the map.
  static int DropChance(int n);

 public:  // hooks
  void OnCreate() override;

 protected:
  virtual engine::Routine IEDestroyed();
  // The steps after the enemy has left: effect, sound, diamond, poison.
  void AfterDestroyed(engine::Vector3 position);

 private:
  float ratioSpawnDiamond_ = 1.0f;
};
