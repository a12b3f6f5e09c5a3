#pragma once
// The event bus: listeners by EventID, called synchronously by PostEvent.
//
// - An id's listeners run in the order they were added; one listener added
//   twice runs twice; RemoveEvent removes its last occurrence.
// - A post calls the listeners the id had when the post began: listeners added
//   or removed by a listener change only later posts.
// - A listener that throws stops the rest of that post; the exception reaches
//   the poster.
// - Every scene unload drops every listener, of the old scene's objects and of
//   persistent ones alike (subscribed by Init, a start-up hook): each listener
//   subscribes again when its object starts in the new scene.
//
// Payloads: identifiers and numbers as their own types (HeroID, int ...),
// an empty std::any for none.
#include <any>

#include "Scripts/Others/EventID.h"
#include "Scripts/Others/EventListener.h"

class EventDispatcher {
 public:
  // Start-up hook: drops every listener at each scene unload.
  static void Init();

  static void AddEvent(EventID eventID, EventListener action);
  static void RemoveEvent(EventID eventID, const EventListener& action);
  static void PostEvent(EventID eventID, const std::any& parameter = {});

  // Drops every listener (the scene-unloaded handler; also for tests).
  static void Clear();
};
