/*
 * Trigger events set and clear hero, and OnUpdate advances the charge while one is held. A full
 * charge hands the vehicle to the train, starts its weapon and marks it used, after which the
 * triggers and the update do nothing until Init.
 */
#include "GamePlay/Character/Vehicle/Vehicle_Charge.h"

#include <engine/audio/AudioSource.h>
#include <engine/core/Time.h>
#include <engine/physics/Collider2D.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Character/Knot/Knot_Head.h"
#include "GamePlay/Character/ObjectInit.h"
#include "GamePlay/Character/Vehicle/VehicleLoad.h"
#include "GamePlay/Character/Vehicle/VehicleSpawner.h"
#include "Scripts/Others/AudioManager.h"

void Vehicle_Charge::OnCreate() {
  load = GetComponentInChildren<VehicleLoad>(true);
  if (initAwake) Init();
}

void Vehicle_Charge::Used(bool value) {
  used = value;
  if (engine::GameObject* o = highlightObj.get()) o->SetActive(!value);
}

void Vehicle_Charge::Init() {
  hero.reset();
  t = 0.0f;
  Used(false);
  if (load) load->Activate(false);
}

void Vehicle_Charge::OnTriggerEnter2D(engine::Collider2D& other) {
  // The first head keeps the charge; a second one entering meanwhile neither replaces it nor
  // restarts the time.
  if (used || hero) return;
  hero = other.gameObject()->GetComponent<Knot_Head>();
  if (!hero) return;
  if (load) {
    load->Activate(true);
    load->SetProgress(0.0f, timeLoad);
  }
  t = 0.0f;
  loadingAudio = AudioManager::PlaySoundStatic("rescued_loading");
}

void Vehicle_Charge::OnTriggerExit2D(engine::Collider2D& other) {
  Knot_Head* on = hero.get();
  // Other colliders leaving, or a different head, must not cancel the running charge.
  if (used || !on || other.gameObject() != on->gameObject()) return;
  if (load) load->Activate(false);
  hero.reset();
  StopLoadingAudio();
}

void Vehicle_Charge::StopLoadingAudio() {
  if (loadingAudio) loadingAudio->Stop();
  loadingAudio = nullptr;
}

void Vehicle_Charge::OnUpdate() {
  Knot_Head* on = hero.get();
  if (used || !on) return;
  // With timeLoad 2 and frames of 0.5 s, the fourth frame brings t to 2.0 and the fifth one joins
  // the train.
  if (t < timeLoad) {
    t += engine::Time::deltaTime();
    if (load) load->SetProgress(t, timeLoad);
    return;
  }
  on->AddKnot(*gameObject());
  if (auto* init = GetComponent<ObjectInit>()) init->InitObject();
  hero.reset();
  Used(true);
  if (load) load->Activate(false);
  // The charge sound plays out by itself; its source goes back to the audio pool.
  loadingAudio = nullptr;
  // Off the spawner's list, the vehicle is no longer switched off by the next reset.
  if (VehicleSpawner* spawner = VehicleSpawner::Instance()) spawner->RemoveVehicle(gameObject());
}
