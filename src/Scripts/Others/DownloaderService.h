#pragma once
// A persistent HTTP fetcher on an object named "Downloader". The game and the
// cross-promotion carousel each have their own (their own instance and
// client); both behave alike, so both derive from this. Each request is a
// routine on the fetcher's object; see HttpFetch.h for what reaches the callback.
#include <memory>
#include <string>
#include <typeinfo>

#include <engine/core/StaticState.h>
#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>
#include <engine/scene/Singleton.h>
#include <engine/services/CurlHttpClient.h>
#include <engine/services/IHttpClient.h>

#include "Scripts/Others/HttpFetch.h"
#include "Scripts/Others/ServicePolling.h"

template <typename Self>
class DownloaderService : public engine::PersistentSingleton<Self> {
  using Base = engine::PersistentSingleton<Self>;

 public:
  using Base::Instance;
  // Start-up hook.
  static void CreateInstance() { Base::EnsureInstance("Downloader"); }

  // Sends the GET within the call; no handle and nothing sent without the service.
  static engine::RoutineHandle Download(const std::string& url, http_fetch::ProcessCallback onProcess,
                                        http_fetch::ResponseCallback callBack) {
    Self* service = Instance();
    if (!service) return {};
    return service->StartRoutine(
        http_fetch::IEDownload(*service->client_, url, std::move(onProcess), std::move(callBack)));
  }

  // The HTTP client; libcurl when none is set.
  static void UseHttpClient(std::shared_ptr<engine::IHttpClient> client) {
    (void)joined_;
    slot_ = std::move(client);
  }

 protected:
  void OnCreate() override {
    (void)joined_;
    Base::OnCreate();
    if (this->IsDuplicate()) return;
    if (!slot_) slot_ = std::make_shared<engine::CurlHttpClient>();
    client_ = slot_;
    pumped_ = service_polling::Start(client_.get());
  }
  void OnUpdate() override {
    if (!pumped_ && client_) client_->Poll();
  }
  void OnDestroy() override {
    if (this->IsDuplicate()) return;
    if (pumped_) service_polling::Stop(client_.get());
    Base::OnDestroy();
  }

 private:
  static inline std::shared_ptr<engine::IHttpClient> slot_;
  // Each fetcher's installed client goes back with the other static state (engine/core/StaticState.h).
  static inline const bool joined_ =
      engine::StaticState::Join(std::string("DownloaderService:") + typeid(Self).name(), [] { slot_.reset(); });
  std::shared_ptr<engine::IHttpClient> client_;
  bool pumped_ = false;
};
