#pragma once
// The cross-promotion carousel: a panel that lists the maker's other games,
// one banner page each, downloaded afresh every time the panel is shown, and
// turns its pages by itself every 4 or 5 seconds (and by drag). When the list
// cannot be had (no connection, an error page, an empty file, a text that is
// no list of games) the panel hides itself.
#include <string>
#include <vector>

#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>
#include <engine/scene/Template.h>
#include <engine/services/IHttpClient.h>

#include "KordaneMoreGame/LinkStruct.h"
#include "KordaneMoreGame/ScrollRectSnap.h"

namespace moreGame {

class KordaneMoreGame : public engine::Component {
 public:
  const engine::Template* bannerItemSource = nullptr;
  engine::Transform* bannerItemParent = nullptr;
  engine::GameObject* loadingObj = nullptr;
  // Every banner made so far, in order: reused before a new one is made.
  std::vector<engine::Ref<engine::GameObject>> bannerItemObjs;
  ScrollRectSnap* snap = nullptr;
  engine::RoutineHandle loadSettings;
  engine::RoutineHandle autoSlide;
  // The list's address; the link settings' when empty.
  std::string listUrl;

  void LoadSettings();
  void OnSettingLoaded(std::optional<engine::HttpResponse> response);
  void Setup(const std::vector<LinkStruct>& list);
  void AutoSlide();
  void OnPageSelected(int index);
  engine::GameObject* GetObjectPooled(const engine::Template* source, engine::Transform* parent);

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  engine::Routine IEAutoSlide();
};

}  // namespace moreGame
