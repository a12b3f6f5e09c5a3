#pragma once
// Shows a language key's text on the label beside it, formatted with
// `formats` ({0}, {1}, ...), and shows it anew when the language changes.
#include <string>
#include <vector>

#include <engine/core/Event.h>
#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/ui/Label.h>

class LanguageText : public engine::Component {
 public:
  std::string key;
  std::vector<std::string> formats;

  const std::string& Key() const { return key; }
  void SetText();
  void Refresh() { SetText(); }

 protected:
  void OnCreate() override { text = GetComponent<engine::ui::Label>(); }
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::ui::Label* text = nullptr;
  engine::Event<>::Id subscription_ = 0;
};
