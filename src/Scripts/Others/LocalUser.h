#pragma once
// What the game reads of the signed-in user: the online records key on `id`,
// and `userName` is the default player name. Empty while nobody is signed in.
#include <string>

struct LocalUser {
  bool authenticated = false;
  std::string userName;
  std::string id;
};
