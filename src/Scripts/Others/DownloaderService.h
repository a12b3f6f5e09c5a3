#pragma once
// A persistent HTTP fetcher on an object named "Downloader". The game and the
// cross-promotion carousel each have their own (their own instance and
// client); both behave alike, so both derive from this. Each request is a
// routine on the fetcher's object; see HttpFetch.h for what reaches the callback.
#include <memory>
#include <string>

#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>
#include <engine/services/CurlHttpClient.h>
#include <engine/services/IHttpClient.h>

#include "Scripts/Others/HttpFetch.h"
#include "Scripts/Others/ServicePolling.h"

template <typename Self>
class DownloaderService : public engine::Component {
 public:
  static Self* Instance() { return instance_.get(); }
  // Start-up hook.
  static void CreateInstance() {
    if (Instance()) return;
    engine::GameObject::Create("Downloader")->AddComponent<Self>();
  }

  // Sends the GET within the call; no handle and nothing sent without the service.
  static engine::RoutineHandle Download(const std::string& url, http_fetch::ProcessCallback onProcess,
                                        http_fetch::ResponseCallback callBack) {
    Self* service = Instance();
    if (!service) return {};
    return service->StartRoutine(
        http_fetch::IEDownload(*service->client_, url, std::move(onProcess), std::move(callBack)));
  }

  // The HTTP client; libcurl when none is set.
  static void UseHttpClient(std::shared_ptr<engine::IHttpClient> client) { slot_ = std::move(client); }

 protected:
  void OnCreate() override {
    if (Instance() && Instance() != this) {
      duplicate_ = true;
      engine::GameObject::Destroy(gameObject());
      return;
    }
    instance_ = static_cast<Self*>(this);
    engine::GameObject::DontDestroyOnLoad(gameObject());
    if (!slot_) slot_ = std::make_shared<engine::CurlHttpClient>();
    client_ = slot_;
    pumped_ = service_polling::Start(client_.get());
  }
  void OnUpdate() override {
    if (!pumped_ && client_) client_->Poll();
  }
  void OnDestroy() override {
    if (duplicate_) return;
    if (pumped_) service_polling::Stop(client_.get());
    if (instance_.get() == this) instance_.reset();
  }

 private:
  static inline engine::Ref<Self> instance_;
  static inline std::shared_ptr<engine::IHttpClient> slot_;
  std::shared_ptr<engine::IHttpClient> client_;
  bool duplicate_ = false;
  bool pumped_ = false;
};
