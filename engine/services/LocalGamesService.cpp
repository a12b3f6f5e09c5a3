/*
 * Plays a sign-in service on the local machine. The constructor completes the settings and loads
 * or makes the identity, but the accessors reveal it only after a sign-in has succeeded.
 * Authenticate fixes the outcome of an attempt and queues it; Poll counts the attempts down and
 * settles their tasks in order. Scripted outcomes are used up one per attempt, first in, first
 * out.
 */
#include "engine/services/LocalGamesService.h"

#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/PlayerToken.h"

namespace engine {
namespace {

constexpr std::size_t kMaxField = 128;

bool IsUsableText(const nlohmann::json& v) {
  return v.is_string() && !v.get_ref<const std::string&>().empty() && v.get_ref<const std::string&>().size() <= kMaxField;
}

}  // namespace

LocalGamesService::LocalGamesService(LocalGamesServiceSettings settings) : settings_(std::move(settings)) {
  if (settings_.identityFile.empty()) settings_.identityFile = Paths::DataFile("identity.json");
  if (settings_.latencyPolls < 1) settings_.latencyPolls = 1;
  if (!settings_.tokenSecret) settings_.tokenSecret = PlayerToken::SecretFromEnvironment().value_or(std::string());
  LoadIdentity();
}

std::string LocalGamesService::AccessToken() const {
  return authenticated_ ? PlayerToken::Sign(*settings_.tokenSecret, id_) : std::string();
}

void LocalGamesService::LoadIdentity() {
  const std::string& file = settings_.identityFile;
  if (auto text = AtomicFile::ReadText(file)) {
    // Parsing runs with exceptions off: broken text gives a discarded value, which is_object
    // refuses, so it ends up moved aside like any other unfit file.
    const auto identity = nlohmann::json::parse(*text, nullptr, false);
    if (identity.is_object() && identity.contains("id") && IsUsableText(identity["id"]) &&
        identity.contains("name") && IsUsableText(identity["name"])) {
      id_ = identity["id"].get<std::string>();
      name_ = identity["name"].get<std::string>();
      return;
    }
    AtomicFile::MoveAside(file, "not a player identity");
  }
  std::random_device device;
  static constexpr char kHex[] = "0123456789abcdef";
  id_ = "local-";
  // Masking with 15 picks one of 16 digits; twenty of them give 80 random bits and an id of 26
  // characters, well below kMaxField.
  for (int i = 0; i < 20; ++i) id_.push_back(kHex[device() & 15u]);
  name_ = settings_.defaultName.empty() ? std::string("Player") : settings_.defaultName.substr(0, kMaxField);
  const nlohmann::json identity = {{"id", id_}, {"name", name_}};
  std::string error;
  // A failed save is only a warning: the new identity still serves this run.
  if (!AtomicFile::WriteText(file, identity.dump(2, ' ', false, nlohmann::json::error_handler_t::replace), &error))
    Log::Warning("sign-in stand-in: identity not kept (" + error + ")");
}

void LocalGamesService::FailNextAuthentication(std::string reason) {
  script_.emplace_back(Outcome::Failure, std::move(reason));
}

void LocalGamesService::CancelNextAuthentication() { script_.emplace_back(Outcome::Cancelled, std::string()); }

Task<Unit> LocalGamesService::Authenticate() {
  Pending p{{}, Outcome::Success, {}, settings_.latencyPolls};
  // An attempt before activation fails without using up a scripted outcome, which stays for the
  // next one.
  if (!activated_) {
    p.outcome = Outcome::Failure;
    p.reason = "the games service is not activated";
  } else if (!script_.empty()) {
    p.outcome = script_.front().first;
    p.reason = std::move(script_.front().second);
    script_.pop_front();
  }
  // Taken before p is moved into the queue, after which p.task must not be relied on.
  Task<Unit> task = p.task;
  pending_.push_back(std::move(p));
  return task;
}

void LocalGamesService::Poll() {
  // All attempts start with the same count, so the front one is always due first. With
  // latencyPolls 2, an attempt settles on the second Poll after it was made.
  for (auto& p : pending_) --p.pollsLeft;
  while (!pending_.empty() && pending_.front().pollsLeft <= 0) {
    // Taken off the queue before its task is settled, so an Authenticate called in reaction can
    // append freely. That new attempt still has at least one poll to wait and is not settled by
    // this loop.
    Pending p = std::move(pending_.front());
    pending_.pop_front();
    switch (p.outcome) {
      case Outcome::Success:
        // Set before the task completes, so that whoever reacts to it already sees the user.
        authenticated_ = true;
        p.task.Complete();
        break;
      case Outcome::Failure:
        Log::Info("sign-in stand-in: " + p.reason);
        p.task.Fail(p.reason);
        break;
      case Outcome::Cancelled:
        p.task.Cancel();
        break;
    }
  }
}

}  // namespace engine
