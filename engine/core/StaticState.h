#pragma once
// Static state that outlives scenes (settings and queues held in statics,
// installed service stand-ins, loaded caches) can be put back as a fresh
// process has it. Each holder joins where it is defined, next to the state:
//
//   [[maybe_unused]] const bool kJoined = engine::StaticState::Join("TimeGame", [] { TimeGame::Reset(); });
//
// and a test fixture calls ResetAll between cases, so a new holder cannot be
// left out of a hand-kept list. A reset must only forget its own state: the
// order in which holders run is not defined.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class StaticState {
 public:
  // Adds a reset under a name (for failure messages); returns true so it can
  // initialise a static. Joining a name twice keeps the first.
  static bool Join(const std::string& name, std::function<void()> reset);
  // Runs every reset joined so far.
  static void ResetAll();
  // The joined names, in the order joined.
  static std::vector<std::string> Names();
};

}  // namespace engine
