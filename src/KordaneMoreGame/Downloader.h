#pragma once
// The cross-promotion carousel's own HTTP fetcher, on its own object
// "Downloader" beside the game's: the list of other games and their banners.
// It behaves as the game's fetcher (see HttpFetch.h).
#include <memory>
#include <string>

#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/services/IHttpClient.h>

#include "Scripts/Others/HttpFetch.h"

namespace moreGame {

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

}  // namespace moreGame
