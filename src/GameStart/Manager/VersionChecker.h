#pragma once
// Start scene: compares the installed app with the required version and, when
// the app is older, offers the store page. The prompt never blocks the start
// screen.
#include <optional>

#include <engine/scene/Component.h>

#include "GameLoadStart/Version.h"

class VersionChecker : public engine::Component {
 public:
  void OnGetVersion(const std::optional<Version>& version);

 protected:
  void OnStart() override;
};
