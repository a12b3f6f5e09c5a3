#pragma once
// Applies the player's graphics level ("Graphic": 1, 2 or 3) as a fraction of
// the device's native resolution: 70 %, 85 % or all of it. The native
// resolution is read once, before the first change, so every level is a
// fraction of the device's own size and never of an earlier fraction.
//
// The bus drops every listener at a scene unload, so the applier subscribes
// again (and applies the level again) after every scene change.
#include <functional>

#include <engine/core/Event.h>
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/scene/Singleton.h>

#include "Scripts/Others/EventListener.h"

struct ScreenResolution {
  int width = 0;
  int height = 0;
  bool operator==(const ScreenResolution&) const = default;
};

class GraphicManager : public engine::PersistentSingleton<GraphicManager> {
 public:
  // Start-up hook: makes "Graphic-System" unless the applier exists.
  static void CreateInstance();

  // The native resolution, read from the screen on first use.
  static ScreenResolution resolution();
  static inline ScreenResolution res;
  // What the last change asked for.
  static ScreenResolution applied() { return applied_; }

  // Sets the resolution the level asks for (width, height, full screen). The
  // renderer offers no render scale yet, so by default the size is only kept
  // in applied(); tests and a renderer that can scale install their own.
  static void SetResolutionHandler(std::function<void(int, int, bool)> handler);

  void OnGraphicChanged(int level);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  static inline ScreenResolution applied_;
  EventListener listener_;
  engine::Event<const std::string&>::Id sceneLoadedId_ = 0;
};
