#pragma once
// The sign-in stand-in: the user is read from an identity file in the data
// folder, {"id": "...", "name": "..."}, made on first use with a new id and the
// given default name. A file that does not hold an identity is moved aside and
// a new identity made. Outcomes can be scripted; the default is success on the
// poll after Authenticate.
#include <deque>
#include <optional>

#include "engine/services/IGamesService.h"

namespace engine {

struct LocalGamesServiceSettings {
  std::string identityFile{};  // empty: "identity.json" in the data folder
  std::string defaultName = "Player";
  int latencyPolls = 1;
  // The secret shared with the cloud tree service, with which the access token
  // is signed (PlayerToken). Nothing: the setting's ($TREEDB_SECRET, else
  // $TREEDB_SECRET_FILE); without one the stand-in issues no token.
  std::optional<std::string> tokenSecret{};
};

class LocalGamesService : public IGamesService {
 public:
  explicit LocalGamesService(LocalGamesServiceSettings settings = {});

  void Activate() override { activated_ = true; }
  bool IsActivated() const override { return activated_; }
  Task<Unit> Authenticate() override;
  bool IsAuthenticated() const override { return authenticated_; }
  std::string UserId() const override { return authenticated_ ? id_ : std::string(); }
  std::string UserName() const override { return authenticated_ ? name_ : std::string(); }
  std::string AccessToken() const override;
  void Poll() override;

  void FailNextAuthentication(std::string reason = "sign-in failed");
  void CancelNextAuthentication();

 private:
  enum class Outcome { Success, Failure, Cancelled };
  void LoadIdentity();

  LocalGamesServiceSettings settings_;
  std::string id_;
  std::string name_;
  bool activated_ = false;
  bool authenticated_ = false;
  std::deque<std::pair<Outcome, std::string>> script_;
  struct Pending {
    Task<Unit> task;
    Outcome outcome;
    std::string reason;
    int pollsLeft;
  };
  std::deque<Pending> pending_;
};

}  // namespace engine
