#pragma once
// "Version: {0}" with the app's version, on its own label.
#include <engine/scene/Component.h>
#include <engine/ui/Label.h>

#include "GameLoadStart/GameVersion.h"
#include "Scripts/Others/StringFormat.h"

class VersionDisplay : public engine::Component {
 protected:
  void OnStart() override {
    if (auto* label = GetComponent<engine::ui::Label>())
      label->text(StringFormat::Format("Version: {0}", {GameVersion::applicationVersion}));
  }
};
