/*
 * Runs HTTP downloads as routines on one persistent object with a shared client. OnCreate takes
 * the client from the slot, or puts a libcurl one there, and offers it to service_polling;
 * OnUpdate polls only if that was declined. UseHttpClient therefore has to come before creation to
 * take effect.
 */
#include "Scripts/Others/Downloader.h"

#include <engine/scene/GameObject.h>
#include <engine/services/CurlHttpClient.h>

#include "Scripts/Others/ServicePolling.h"

namespace {
std::shared_ptr<engine::IHttpClient>& Slot() {
  static std::shared_ptr<engine::IHttpClient> client;
  return client;
}
}  // namespace

void Downloader::UseHttpClient(std::shared_ptr<engine::IHttpClient> client) { Slot() = std::move(client); }

void Downloader::CreateInstance() {
  if (Instance()) return;
  engine::GameObject::Create("Downloader")->AddComponent<Downloader>();
}

void Downloader::OnCreate() {
  if (Instance() && Instance() != this) {
    // OnDestroy reads this flag, since a duplicate started no polling and has nothing to stop.
    duplicate_ = true;
    engine::GameObject::Destroy(gameObject());
    return;
  }
  instance_ = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
  if (!Slot()) Slot() = std::make_shared<engine::CurlHttpClient>();
  // Holding a share keeps this client alive if the slot is changed later.
  client_ = Slot();
  pumped_ = service_polling::Start(client_.get());
}

void Downloader::OnUpdate() {
  if (!pumped_ && client_) client_->Poll();
}

void Downloader::OnDestroy() {
  if (duplicate_) return;
  if (pumped_) service_polling::Stop(client_.get());
  if (instance_.get() == this) instance_.reset();
}

engine::RoutineHandle Downloader::Download(const std::string& url, http_fetch::ProcessCallback onProcess,
                                           http_fetch::ResponseCallback callBack) {
  Downloader* service = Instance();
  if (!service) return {};
  return service->StartRoutine(
      http_fetch::IEDownload(*service->client_, url, std::move(onProcess), std::move(callBack)));
}
