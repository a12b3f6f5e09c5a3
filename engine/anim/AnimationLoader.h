#pragma once
// Animator controllers and bone-track skeletons from JSON (assets/anim/).
//
// Loading is strict: a missing field, a value of the wrong kind, an unknown
// field, property, state, clip, bone or parameter fails the whole file with
// a message naming the file and the entry ("anim/popup.controller.json:
// states[1] \"hide\": unknown clip \"hid\""); nothing crashes.
//
// Controller file (<name>.controller.json):
//   { "name": "popup",                        optional; the file's name otherwise
//     "parameters": [ {"name": "open", "type": "bool", "default": false},
//                     {"name": "close", "type": "trigger"} ],        optional
//     "defaultState": "show",                 optional; the first state otherwise
//     "clips": [ { "name": "show", "length": 0.25,
//                  "channels": [ { "property": "scale", "path": "Panel", "interpolation": "linear",
//                                  "keys": [ {"time": 0, "value": [0.8, 0.8, 1]}, {"time": 0.25, "value": [1, 1, 1]} ] } ],
//                  "events": [ {"normalizedTime": 1, "name": "SetCount", "int": 3} ] } ],
//     "states": [ {"name": "show", "clip": "show", "end": "next", "next": "idle", "speed": 1} ],
//     "transitions": [ {"from": "any", "to": "hide", "conditions": [ {"trigger": "close"} ]},
//                      {"from": "idle", "to": "hide", "conditions": [ {"bool": "open", "equals": false} ]} ] }
//   property: position | scale (2 or 3 numbers; a missing z is 0 for position, 1 for scale)
//             | rotation (degrees about z) | color ([r, g, b] or [r, g, b, a], 0..1) | alpha
//             | sprite (a sprite name; always steps) | float (with "name": the bound channel)
//   path: a child path below the animated object, optional (the object itself)
//   interpolation: linear (default) | step
//   end: hold (default) | loop | next (needs "next"; "next" alone implies it) | deactivate | destroy
//   event argument: at most one of "int", "float", "string"
//   a state's "clip" is optional (an empty clip of length 0)
//
// Skeleton file (<name>.skeleton.json):
//   { "name": "chest", "bones": ["Body", "Body/Lid"],
//     "animations": [ { "name": "open", "duration": 1.0,          duration optional: the last key or event
//                       "channels": [ {"bone": "Body/Lid", "property": "rotation", "keys": [...]} ],
//                       "events": [ {"time": 0.5, "name": "burst"} ] } ] }
//   bone properties: position | rotation | scale, as offsets from the setup pose (see SkeletonData.h)
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonData.h"

namespace engine {

class AnimationLoader {
 public:
  // `source` names the text in messages (usually the file's path below assets/).
  // On failure: null, and *error holds the message.
  static std::shared_ptr<AnimatorController> ParseController(std::string_view text, const std::string& source,
                                                             std::string* error);
  static std::shared_ptr<SkeletonData> ParseSkeleton(std::string_view text, const std::string& source,
                                                     std::string* error);
  // Reads a file (absolute path, or relative to the assets folder).
  static std::shared_ptr<AnimatorController> LoadControllerFile(const std::string& path, std::string* error);
  static std::shared_ptr<SkeletonData> LoadSkeletonFile(const std::string& path, std::string* error);
};

// Named assets, loaded once: Controller("popup") reads anim/popup.controller.json,
// Skeleton("chest") anim/chest.skeleton.json. A failure is logged (file and
// entry) and returns null, every time it is asked for.
class AnimationLibrary {
 public:
  static std::shared_ptr<const AnimatorController> Controller(std::string_view name);
  static std::shared_ptr<const SkeletonData> Skeleton(std::string_view name);
  // Registers an asset authored in code under a name (replaces a loaded one).
  static void Add(std::string name, std::shared_ptr<const AnimatorController> controller);
  static void Add(std::string name, std::shared_ptr<const SkeletonData> skeleton);
  // Forgets every loaded and registered asset (tests).
  static void Clear();
};

}  // namespace engine
