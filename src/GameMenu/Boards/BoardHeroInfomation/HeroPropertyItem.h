#pragma once
// One skill row of the hero board: the skill's icon, "Lv.{0}" with the hero's
// rank, one node per spent point and an upgrade button (sprite 0 while an
// upgrade is possible, sprite 1 otherwise, with a highlight). The nodes are
// the children of the containers in `nodesParent`, gathered when the row is
// created, container by container.
#include <functional>
#include <string>
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Label.h>

class ImageUI;

class HeroPropertyItem : public engine::Component {
 public:
  engine::ui::Image* icon = nullptr;
  engine::ui::Label* levelText = nullptr;
  std::vector<engine::Ref<engine::GameObject>> nodesParent;
  ImageUI* buttonUpgrade = nullptr;
  engine::Ref<engine::GameObject> highlightUpgrade;
  std::function<void()> onUpgrade;
  std::string describe;

  void Setup(const std::string& iconSprite, const std::string& describeText, int level, int countNode,
             bool upgradeActive, std::function<void()> upgrade);
  // The info button: the skill's description as a notice.
  void ShowInfo();
  // The upgrade button.
  void Upgrade();
  const std::vector<engine::GameObject*>& nodes() const { return nodes_; }

 protected:
  void OnCreate() override;

 private:
  std::vector<engine::GameObject*> nodes_;
};
