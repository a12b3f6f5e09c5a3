/*
 * Builds the player's side of the stage: the hero first, then the drone, which needs the hero's
 * position and data. Each is created from the template named in its database record, given that
 * record, initialized, and wired to its skill button through callbacks. Changing the hero during a
 * run repeats the hero part at the old hero's position, then hooks the drone, the vehicles and the
 * gained talents to the new one.
 */
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"

#include <engine/core/Log.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>

#include "GamePlay/Character/Base_Data.h"
#include "GamePlay/Character/Drone/Drone_Data.h"
#include "GamePlay/Character/Drone/Drone_FollowHero.h"
#include "GamePlay/Character/Drone/Drone_Skill.h"
#include "GamePlay/Character/Enemy/StageRules.h"
#include "GamePlay/Character/Hero/Hero_Data.h"
#include "GamePlay/Character/Hero/Hero_Skill.h"
#include "GamePlay/Character/Knot/Knot_Head.h"
#include "GamePlay/Character/ObjectInit.h"
#include "GamePlay/Character/Vehicle/VehicleSpawner.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/UIs/SkillLoader.h"
#include "Scripts/Datas/Equipments/EquipmentValues.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Datas/ResourcesData.h"

bool GamePlay_LoadCharacter::IsLiveHero(const engine::GameObject& object) {
  // An inactive object is refused first, which also rules out a replaced hero. While no loader or
  // no hero exists yet, any active object passes.
  if (!object.activeInHierarchy()) return false;
  GamePlay_LoadCharacter* loader = Instance();
  return !loader || !loader->hero() || loader->hero() == &object;
}

void GamePlay_LoadCharacter::OnCreate() {
  SceneSingleton::OnCreate();
  LoadHero(GameSetup::heroSelected());
  LoadDrone();
}

void GamePlay_LoadCharacter::OnDestroy() {
  SceneSingleton::OnDestroy();
}

void GamePlay_LoadCharacter::LoadHero(HeroID heroID) {
  engine::GameObject* old = hero_.get();
  // The first hero starts at this point; a replacement takes over the old hero's position instead.
  engine::Vector3 position{-4.0f, 0.0f, 0.0f};
  Knot_Head* oldTrain = nullptr;
  if (old) {
    oldTrain = old->GetComponent<Knot_Head>();
    position = old->transform().position();
    old->SetActive(false);
  }
  const HeroDatabase* record = ResourcesData::GetHeroDatabase(heroID);
  const engine::Template* source = record ? engine::Templates::Find(record->source) : nullptr;
  if (!source) {
    engine::Log::Error("GamePlay_LoadCharacter: no hero template for " + ToString(heroID));
    return;
  }
  engine::GameObject* hero = engine::Instantiate(source, position, engine::Quaternion::identity());
  hero_ = hero;
  // The record is set before InitObject, so it is already in place when initialization runs.
  if (auto* data = hero->GetComponent<Hero_Data>()) data->database = record;
  if (auto* init = hero->GetComponent<ObjectInit>()) init->InitObject();

  if (SkillLoader* button = heroSkillLoader) {
    // The search includes inactive children. The callback tests its reference at every press, so a
    // hero without a skill leaves the button without effect instead of calling through null. Each
    // load binds the button again, so it acts for the newest hero.
    Hero_Skill* skill = hero->GetComponentInChildren<Hero_Skill>(true);
    engine::Ref<Hero_Skill> skillRef = skill;
    button->onAction = [skillRef] {
      if (Hero_Skill* s = skillRef.get()) s->Action();
    };
    engine::Ref<Base_Data> dataRef = hero->GetComponent<Base_Data>();
    button->condition = [dataRef] { return dataRef && dataRef->isLife(); };
    std::unique_ptr<HeroData> stats = record->GetData();
    // A record without stats falls back to a maximum of 1 and no reload time. Otherwise the
    // equipment bonus shortens the reload: 10 seconds with a 20 percent reduction becomes 8.
    const int maxSkill = stats ? static_cast<int>(stats->maxSkill) : 1;
    const float reload = stats ? static_cast<float>(stats->timeLoadSkill) : 0.0f;
    button->Setup(record->mainSkillIcon, maxSkill,
                  reload * (1.0f - EquipmentValues::current.percentageReduceTimeLoadSkill / 100.0f));
  }
  // The vehicle train follows the new hero on the same trail, in its order.
  if (Knot_Head* train = hero->GetComponent<Knot_Head>(); train && oldTrain) train->TakeOver(*oldTrain);
}

void GamePlay_LoadCharacter::LoadDrone() {
  const DroneID droneID = GameSetup::droneSelected();
  const bool hasDrone = droneID != DroneID::none;
  // The button shows only with a drone selected, and the hint only without one and when the stage
  // rules allow it.
  if (droneSkillLoader) droneSkillLoader->gameObject()->SetActive(hasDrone);
  if (engine::GameObject* hint = droneSkillHint.get()) hint->SetActive(!hasDrone && StageRules::ShowsDroneHint());
  if (!hasDrone) return;
  const DroneDatabase* record = ResourcesData::GetDroneDatabase(droneID);
  const engine::Template* source = record ? engine::Templates::Find(record->source) : nullptr;
  engine::GameObject* hero = hero_.get();
  if (!source || !hero) {
    engine::Log::Error("GamePlay_LoadCharacter: no drone template for the selected drone");
    // The button was switched on above for the selected drone, so it is hidden again when that
    // drone cannot be created.
    if (droneSkillLoader) droneSkillLoader->gameObject()->SetActive(false);
    return;
  }
  engine::GameObject* drone = engine::Instantiate(source, hero->transform().position(), engine::Quaternion::identity());
  drone_ = drone;
  if (auto* follow = drone->GetComponent<Drone_FollowHero>()) follow->SetFollow(hero);
  if (auto* data = drone->GetComponent<Drone_Data>()) data->database = record;
  if (auto* init = drone->GetComponent<ObjectInit>()) init->InitObject();
  if (SkillLoader* button = droneSkillLoader) {
    engine::Ref<Base_Data> heroData = hero->GetComponent<Base_Data>();
    engine::Ref<Base_Data> droneData = drone->GetComponent<Base_Data>();
    engine::Ref<Drone_Skill> skillRef = drone->GetComponent<Drone_Skill>();
    button->onAction = [skillRef] {
      if (Drone_Skill* s = skillRef.get()) s->Action();
    };
    button->condition = [heroData, droneData] {
      // The drone's skill needs both hero and drone alive, and a missing reference counts as not
      // alive.
      return heroData && heroData->isLife() && droneData && droneData->isLife();
    };
    std::unique_ptr<DroneData> stats = record->GetData();
    // The reload time goes in unchanged here; the equipment reduction is applied to the hero's
    // button only.
    button->Setup(record->iconSkill, stats ? static_cast<int>(stats->maxSkill) : 1,
                  stats ? static_cast<float>(stats->timeLoadSkill) : 0.0f);
  }
}

void GamePlay_LoadCharacter::ChangeHero(HeroID heroID) { StartRoutine(IEChangeHero(heroID)); }

engine::Routine GamePlay_LoadCharacter::IEChangeHero(HeroID heroID) {
  LoadHero(heroID);
  // The drone is kept across the change and only pointed at the new hero, so this must follow
  // LoadHero.
  if (engine::GameObject* drone = drone_.get())
    if (auto* follow = drone->GetComponent<Drone_FollowHero>()) follow->SetFollow(hero_.get());
  if (VehicleSpawner* vehicles = VehicleSpawner::Instance()) vehicles->Init();
  // The rest of the frame passes before the talents are posted again, leaving the new hero's
  // components that time to get ready for the events.
  co_await engine::Wait::EndOfFrame();
  // ReloadTalents throws without run data, hence the check.
  if (GamePlay_Data::Instance()) GamePlay_Data::ReloadTalents();
}
