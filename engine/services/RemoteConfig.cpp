/*
 * Holds configuration in three layers: defaults, active values, and a fetched set that waits for
 * Activate. Fetch only notes what is pending; Poll then completes it from cache, checks the HTTP
 * answer or reads the file, and EndFetch settles the tasks after a real read. Get and All let an
 * active value win over a default, and neither looks at the fetched set.
 */
#include "engine/services/RemoteConfig.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/CurlHttpClient.h"

namespace engine {

using json = nlohmann::json;

RemoteConfig::RemoteConfig(RemoteConfigSettings settings, IHttpClient* http, const IClock* clock)
    : settings_(std::move(settings)), http_(http), clock_(clock) {
  if (!clock_) {
    ownClock_ = std::make_unique<SteadyClock>();
    clock_ = ownClock_.get();
  }
  if (!http_ && IsAddress()) {
    ownHttp_ = std::make_unique<CurlHttpClient>();
    http_ = ownHttp_.get();
  }
}

RemoteConfig::~RemoteConfig() {
  if (pending_ && pending_->request && http_) http_->Cancel(pending_->request);
  if (pending_) pending_->task.Cancel();
  for (auto& t : waiting_) t.Cancel();
}

bool RemoteConfig::IsAddress() const {
  // Searching backwards from position 0 can only match at the start, so this is a prefix test. The
  // scheme must be in lower case.
  return settings_.source.rfind("http://", 0) == 0 || settings_.source.rfind("https://", 0) == 0;
}

std::optional<std::map<std::string, json>> RemoteConfig::ParseSource(std::string_view text, std::string* error) {
  // The last argument turns exceptions off: bad text comes back as a discarded value.
  json parsed = json::parse(text.begin(), text.end(), nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    if (error) *error = parsed.is_discarded() ? "not valid JSON" : "not a JSON object";
    return std::nullopt;
  }
  std::map<std::string, json> values;
  for (auto& [key, value] : parsed.items()) values[key] = value;
  return values;
}

Task<Unit> RemoteConfig::SetDefaults(const std::map<std::string, json>& defaults) {
  defaults_ = defaults;
  return Task<Unit>::FromResult({});
}

Task<Unit> RemoteConfig::Fetch(double cacheAgeSeconds) {
  Task<Unit> task;
  if (pending_) {
    // One source read at a time; later callers share its outcome.
    waiting_.push_back(task);
    return task;
  }
  PendingFetch fetch;
  fetch.task = task;
  const double now = clock_->Now();
  // Only an earlier success can make a fetch cached. With the last one at 100 s and an age of 60,
  // a call at 159 is served from cache and one at 160 reads the source again.
  fetch.fromCache = lastFetchAt_ && now - *lastFetchAt_ < cacheAgeSeconds;
  if (!fetch.fromCache && IsAddress()) fetch.request = http_->Get(settings_.source, settings_.http);
  pending_ = std::move(fetch);
  return task;
}

void RemoteConfig::EndFetch(std::optional<std::map<std::string, json>> values, const std::string& error,
                            bool expected) {
  // The pending fetch and its waiters are taken out before any task is settled, so a Fetch made
  // while they settle starts a new read instead of joining the one that is ending.
  PendingFetch fetch = std::move(*pending_);
  pending_.reset();
  std::vector<Task<Unit>> waiting = std::move(waiting_);
  waiting_.clear();
  if (values) {
    fetched_ = std::move(values);
    // Only a success moves this time; a failure leaves the cache age as it was.
    lastFetchAt_ = clock_->Now();
    fetch.task.Complete();
    for (auto& t : waiting) t.Complete();
    return;
  }
  const std::string message = "remote config: fetch from '" + settings_.source + "' failed: " + error;
  // No file at all is the usual desktop case (nothing overrides the built-in values): not worth a warning.
  if (expected) Log::Debug(message);
  else Log::Warning(message);
  fetch.task.Fail(message);
  for (auto& t : waiting) t.Fail(message);
}

void RemoteConfig::Poll() {
  if (ownHttp_) ownHttp_->Poll();
  if (!pending_) return;
  if (pending_->fromCache) {
    // A cached answer leaves the values and lastFetchAt_ alone, so repeated hits do not prolong
    // the cache age.
    PendingFetch fetch = std::move(*pending_);
    pending_.reset();
    fetch.task.Complete();
    for (auto& t : waiting_) t.Complete();
    waiting_.clear();
    return;
  }
  std::string error;
  if (pending_->request) {
    const auto& result = pending_->request->Result();
    if (!result.IsDone()) return;
    if (result.IsCompleted()) {
      auto values = ParseSource(result.Result()->Text(), &error);
      EndFetch(std::move(values), error);
    } else {
      EndFetch(std::nullopt, result.IsCancelled() ? "cancelled" : result.Error());
    }
    return;
  }
  // A file source is read on the poll after the fetch, like an answer would come.
  const std::string path = !settings_.source.empty() && settings_.source.front() == '/'
                               ? settings_.source
                               : Paths::DataFile(settings_.source);
  const auto text = AtomicFile::ReadText(path);
  if (!text) {
    std::error_code ec;
    // An error from the check itself does not count as absence, so a file that may exist but
    // cannot be reached still gets a warning.
    const bool absent = !std::filesystem::exists(path, ec) && !ec;
    EndFetch(std::nullopt, absent ? "no file at '" + path + "'" : "cannot read '" + path + "'", absent);
    return;
  }
  auto values = ParseSource(*text, &error);
  EndFetch(std::move(values), error);
}

Task<bool> RemoteConfig::Activate() {
  if (!fetched_) return Task<bool>::FromResult(false);
  // The comparison is with the active set, not the defaults: a first fetch of a key whose value
  // equals its default still reports a change.
  const bool changed = *fetched_ != active_;
  active_ = std::move(*fetched_);
  // The fetched set is used up here, so a second Activate without a new fetch gives false.
  fetched_.reset();
  return Task<bool>::FromResult(changed);
}

RemoteConfigValue RemoteConfig::Get(const std::string& key) const {
  if (auto it = active_.find(key); it != active_.end()) return {it->second, RemoteConfigSource::Remote};
  if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, RemoteConfigSource::Default};
  return {};
}

std::map<std::string, RemoteConfigValue> RemoteConfig::All() const {
  std::map<std::string, RemoteConfigValue> all;
  for (const auto& [key, value] : defaults_) all[key] = {value, RemoteConfigSource::Default};
  // This loop must come second, so that a key in both maps ends up with its remote value.
  for (const auto& [key, value] : active_) all[key] = {value, RemoteConfigSource::Remote};
  return all;
}

}  // namespace engine
