/*
 * Turns the stored graphics level into a pixel size and passes it to the installed handler, if
 * there is one. Subscribe serves both the start and every later scene load: it attaches the
 * listener and applies the stored level at once. Between loads, GraphicChanged posts reach
 * OnGraphicChanged through that listener.
 */
#include "Scripts/Others/GraphicManager.h"

#include <any>

#include <engine/core/StaticState.h>
#include <engine/render/Screen.h>
#include <engine/scene/Engine.h>
#include <engine/scene/GameObject.h>

#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Others/EventDispatcher.h"

namespace {
std::function<void(int, int, bool)>& Handler() {
  static std::function<void(int, int, bool)> handler;
  return handler;
}

// In whole percent, so that 85 % of 1080 is exactly 918.
int PercentOfLevel(int level) {
  switch (level) {
    case 1: return 70;
    case 2: return 85;
    // Level 3 and any unknown level mean full size.
    default: return 100;
  }
}
}  // namespace

void GraphicManager::CreateInstance() { EnsureInstance("Graphic-System"); }

void GraphicManager::SetResolutionHandler(std::function<void(int, int, bool)> handler) {
  Handler() = std::move(handler);
}

ScreenResolution GraphicManager::resolution() {
  // A zero side marks the size as not yet read.
  if (res.width == 0 || res.height == 0) res = {engine::Screen::width(), engine::Screen::height()};
  return res;
}

void GraphicManager::OnCreate() {
  PersistentSingleton::OnCreate();
  // A duplicate never gets a listener; OnStart and OnDestroy leave early for it too.
  if (IsDuplicate()) return;
  listener_ = [this](const std::any& payload) {
    // The pointer form of any_cast gives null on a type mismatch, so other payloads are ignored
    // without an exception.
    if (const auto* level = std::any_cast<std::int32_t>(&payload)) OnGraphicChanged(*level);
  };
}

void GraphicManager::OnStart() {
  if (IsDuplicate()) return;
  Subscribe();
  sceneLoadedId_ = engine::Engine::Current().sceneLoaded.Add([this](const std::string&) { Subscribe(); });
}

void GraphicManager::OnDestroy() {
  if (IsDuplicate()) return;
  if (sceneLoadedId_ && engine::Engine::HasCurrent()) engine::Engine::Current().sceneLoaded.Remove(sceneLoadedId_);
  EventDispatcher::RemoveEvent(EventID::GraphicChanged, listener_);
  PersistentSingleton::OnDestroy();
}

void GraphicManager::Subscribe() {
  // Removing first keeps the listener in the list once, however often this runs.
  EventDispatcher::RemoveEvent(EventID::GraphicChanged, listener_);
  EventDispatcher::AddEvent(EventID::GraphicChanged, listener_);
  OnGraphicChanged(GameDatas::Graphic());
}

void GraphicManager::OnGraphicChanged(int level) {
  const ScreenResolution native = resolution();
  const int percent = PercentOfLevel(level);
  // Multiplies before dividing, since 85 / 100 alone would be 0 in integers.
  applied_ = {native.width * percent / 100, native.height * percent / 100};
  if (auto& handler = Handler()) handler(applied_.width, applied_.height, true);
}

namespace {
[[maybe_unused]] const bool kJoined = engine::StaticState::Join("GraphicManager", [] {
  GraphicManager::res = {};
  GraphicManager::SetResolutionHandler({});
});
}  // namespace
