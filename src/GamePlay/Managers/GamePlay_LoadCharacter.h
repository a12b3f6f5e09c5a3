#pragma once
// Creates the selected hero (and drone) when the stage scene is created and
// binds the two skill buttons. `hero` is the live hero every actor reads;
// ChangeHero replaces it in the middle of a run, leaving the old one inactive.
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/scene/Singleton.h>

#include "Scripts/Datas/HeroID.h"

class SkillLoader;

class GamePlay_LoadCharacter : public engine::SceneSingleton<GamePlay_LoadCharacter> {
 public:
  // Whether `object` is the stage's live hero (active, and the loader's hero when a loader exists).
  static bool IsLiveHero(const engine::GameObject& object);

  SkillLoader* heroSkillLoader = nullptr;   // scene data
  SkillLoader* droneSkillLoader = nullptr;  // scene data
  engine::Ref<engine::GameObject> droneSkillHint;

  engine::GameObject* hero() const { return hero_.get(); }
  engine::GameObject* drone() const { return drone_.get(); }

  void ChangeHero(HeroID heroID);

 public:  // hooks
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void LoadHero(HeroID heroID);
  void LoadDrone();
  engine::Routine IEChangeHero(HeroID heroID);

  engine::Ref<engine::GameObject> hero_;
  engine::Ref<engine::GameObject> drone_;
};
