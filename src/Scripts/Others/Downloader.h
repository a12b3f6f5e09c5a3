#pragma once
// The persistent HTTP fetcher on the object "Downloader": country flags and
// other files the game downloads. Each request is a routine on this object;
// see HttpFetch.h for what reaches the callback.
#include <memory>
#include <string>

#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/services/IHttpClient.h>

#include "Scripts/Others/HttpFetch.h"

class Downloader : public engine::Component {
 public:
  static Downloader* Instance() { return instance_.get(); }
  // Start-up hook.
  static void CreateInstance();

  // Sends the GET within the call; no handle and nothing sent without the service.
  static engine::RoutineHandle Download(const std::string& url, http_fetch::ProcessCallback onProcess,
                                        http_fetch::ResponseCallback callBack);

  // The HTTP client; libcurl when none is set.
  static void UseHttpClient(std::shared_ptr<engine::IHttpClient> client);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  static inline engine::Ref<Downloader> instance_;
  std::shared_ptr<engine::IHttpClient> client_;
  bool duplicate_ = false;
  bool pumped_ = false;
};
