#pragma once
// The games-service sign-in: the local user, with an id and a name once
// authenticated. Authenticate's task ends on a later poll: completed when
// signed in, failed with the reason, or cancelled when the player backed out.
#include <string>

#include "engine/core/Task.h"
#include "engine/services/Pollable.h"

namespace engine {

class IGamesService : public Pollable {
 public:
  virtual void Activate() = 0;
  virtual bool IsActivated() const = 0;
  virtual Task<Unit> Authenticate() = 0;
  virtual bool IsAuthenticated() const = 0;
  // Empty until authenticated.
  virtual std::string UserId() const = 0;
  virtual std::string UserName() const = 0;
  // The proof of the sign-in that the cloud tree service checks before it lets
  // the user write; empty until authenticated, or when the service issues none.
  virtual std::string AccessToken() const = 0;
};

}  // namespace engine
