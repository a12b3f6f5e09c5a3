/*
 * Handles the hero's fall: explosion, wreck, then either the end of the run or the revival board.
 * OnStart subscribes to the damage receiver and OnDestroy unsubscribes. OnKnockedDown schedules
 * CallReborn or CallEndGame after a delay, and the next initialisation clears the wreck away.
 */
#include "GamePlay/Character/Hero/Hero_Destroyed.h"

#include <engine/scene/GameObject.h>

#include "GamePlay/Boards/BoardReborn.h"
#include "GamePlay/Character/Base_TakeDamage.h"
#include "GamePlay/Character/ObjectInit.h"
#include "GamePlay/Managers/GamePlay_Controller.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/ObjectPooling/PoolingManager.h"
#include "Scripts/Others/AudioManager.h"

void Hero_Destroyed::OnCreate() { init = GetComponent<ObjectInit>(); }

void Hero_Destroyed::OnStart() {
  takeDamage_ = GetComponent<Base_TakeDamage>();
  if (Base_TakeDamage* t = takeDamage_.get()) knockedDown_ = t->onKnockedDown.Add([this] { OnKnockedDown(); });
}

void Hero_Destroyed::OnDestroy() {
  // The receiver may be gone before this component, so the held reference is resolved before the
  // handler is removed.
  if (Base_TakeDamage* t = takeDamage_.get()) t->onKnockedDown.Remove(knockedDown_);
}

void Hero_Destroyed::OnObjectInited() {
  if (engine::GameObject* wreck = destroyedObj_.get()) wreck->SetActive(false);
  // Forgetting the wreck keeps a later start from switching off a pooled object that may be in use
  // elsewhere by then.
  destroyedObj_.reset();
}

void Hero_Destroyed::OnKnockedDown() {
  const engine::Vector3 at = transform()->position();
  if (explosiveSource) PoolingManager::GetObjectPooled(explosiveSource, at);
  if (init) init->DestroyObject();
  AudioManager::PlaySoundStatic("explosive_3");
  if (destroyedSource) destroyedObj_ = PoolingManager::GetObjectPooled(destroyedSource, at);
  // This mode ends at once as a defeat, with neither the delay nor an offer to revive.
  if (GameSetup::gameMode == GameMode::tryHero) {
    if (GamePlay_Controller* c = GamePlay_Controller::Instance()) c->EndGame(false);
    return;
  }
  // A hero that cannot be revived still ends the stage; it must not leave the
  // run standing with nothing to play.
  if (canReborn && GamePlay_Data::CountReborn() < kMaxReborn)
    Invoke("CallReborn", kDelay, [this] { CallReborn(); });
  else
    Invoke("CallEndGame", kDelay, [this] { CallEndGame(); });
}

void Hero_Destroyed::CallReborn() {
  GamePlay_Controller* controller = GamePlay_Controller::Instance();
  // The run can end during the delay, so the state is checked again and no revival board opens
  // over a finished game.
  if (!controller || controller->endGame) return;
  if (engine::GameObject* board = controller->OpenAndReturnBoard("BoardReborn"))
    if (auto* reborn = board->GetComponent<BoardReborn>()) reborn->Setup();
}

void Hero_Destroyed::CallEndGame() {
  GamePlay_Controller* controller = GamePlay_Controller::Instance();
  // The same check keeps a run that ended during the delay from being ended a second time.
  if (controller && !controller->endGame) controller->EndGame(false);
}
