/*
 * Hands the engine a name and a function address for each start-up step; none of these functions
 * is called here. GameApp::Setup registers them before GameApp::Start loads the first scene, so
 * they are in place when that scene comes up. A new hook must not count on its place in the list.
 */
#include "GameStart/Manager/StartupHooks.h"

#include <engine/scene/Engine.h>

#include "GameStart/Manager/StaticInitial.h"
#include "KordaneMoreGame/Downloader.h"
#include "Shares/Advertisment/AdsManager/AdsManager.h"
#include "Scripts/Others/AudioManager.h"
#include "Scripts/Others/Cloud/RealtimeDatabaseManager.h"
#include "Scripts/Others/Downloader.h"
#include "Scripts/Others/EventDispatcher.h"
#include "Scripts/Others/GraphicManager.h"
#include "Scripts/Others/ServiceManager.h"
#include "Scripts/Others/TimeGame.h"

void RegisterStartupHooks() {
  using engine::Engine;
  Engine::RegisterStartupHook("AudioManager.CreateInstance", &AudioManager::CreateInstance);
  Engine::RegisterStartupHook("Downloader.CreateInstance", &Downloader::CreateInstance);
  // The carousel's Downloader is a class of its own, apart from the game's Downloader above, so it
  // needs its own hook and a distinct name.
  Engine::RegisterStartupHook("moreGame.Downloader.CreateInstance", &moreGame::Downloader::CreateInstance);
  Engine::RegisterStartupHook("EventDispatcher.Init", &EventDispatcher::Init);
  Engine::RegisterStartupHook("RealtimeDatabaseManager.Init", &RealtimeDatabaseManager::Init);
  Engine::RegisterStartupHook("GraphicManager.CreateInstance", &GraphicManager::CreateInstance);
  Engine::RegisterStartupHook("ServiceManager.CreateInstance", &ServiceManager::CreateInstance);
  Engine::RegisterStartupHook("StaticInitial.Init", &StaticInitial::Init);
  Engine::RegisterStartupHook("TimeGame.Init", &TimeGame::Init);
  Engine::RegisterStartupHook("AdsManager.CreateInstance", &AdsManager::CreateInstance);
}
