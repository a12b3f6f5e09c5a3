#pragma once
// The game as the engine knows it: its data folder's name and environment
// variable, its shipped content and its user agent.
#include "engine/core/AppIdentity.h"

class GameIdentity {
 public:
  static engine::AppIdentity Get();
};
