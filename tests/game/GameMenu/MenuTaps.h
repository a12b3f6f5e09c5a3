#pragma once
// Synthetic taps and drags on interface objects, as a player's finger or
// mouse gives them (the input system must be running).
#include <string>

#include <engine/input/Input.h>
#include <engine/render/Screen.h>
#include <engine/scene/GameObject.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/RectTransform.h>

#include "support/EngineFixture.h"

namespace gametest {

// The window pixel under the centre of an interface object.
inline engine::Vector2 WindowPixelOf(engine::GameObject* object) {
  auto* canvas = object->GetComponentInParent<engine::ui::Canvas>();
  auto* rect = object->GetComponent<engine::ui::RectTransform>();
  if (!canvas || !rect) return {};
  engine::Vector3 corners[4];
  rect->GetWorldCorners(corners);
  const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  return engine::Screen::ScreenToWindow(canvas->rootCanvas()->WorldToScreen(centre));
}

// A mouse click (or, with a finger id, a touch) on the object; two frames.
inline void Tap(testsupport::EngineFixture& f, engine::GameObject* object, int finger = -1) {
  const engine::Vector2 p = WindowPixelOf(object);
  if (finger < 0) {
    engine::Input::InjectMouseMove(p);
    engine::Input::InjectMouseButton(0, true, p);
    f.Frame();
    engine::Input::InjectMouseButton(0, false, p);
  } else {
    engine::Input::InjectTouchDown(finger, p);
    f.Frame();
    engine::Input::InjectTouchUp(finger, p);
  }
  f.Frame();
}

// A finger drag from `from` by `by` window pixels in `steps` moves, one a frame, then lifted.
inline void Drag(testsupport::EngineFixture& f, engine::Vector2 from, engine::Vector2 by, int steps = 8, int finger = 1) {
  engine::Input::InjectTouchDown(finger, from);
  f.Frame();
  for (int i = 1; i <= steps; ++i) {
    engine::Input::InjectTouchMove(finger, from + by * (static_cast<float>(i) / static_cast<float>(steps)));
    f.Frame();
  }
  engine::Input::InjectTouchUp(finger, from + by);
  f.Frame();
}

}  // namespace gametest
