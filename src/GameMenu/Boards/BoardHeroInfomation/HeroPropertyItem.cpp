/*
 * Draws one skill row from the values given to Setup and keeps the upgrade callback for a later
 * press. Upgrade does not look at upgradeActive, so the callback itself must judge whether the
 * press counts.
 */
#include "GameMenu/Boards/BoardHeroInfomation/HeroPropertyItem.h"

#include "GameMenu/UIs/ShowObject.h"
#include "Scripts/BoardUIs/Boards/GameNotice.h"
#include "Scripts/Others/ImageUI.h"
#include "Scripts/Others/StringFormat.h"

void HeroPropertyItem::OnCreate() {
  // Emptied first, so running this again does not list the same nodes twice.
  nodes_.clear();
  for (const auto& parent : nodesParent)
    if (engine::GameObject* p = parent.get())
      for (engine::Transform* child : p->transform().children()) nodes_.push_back(child->gameObject());
}

void HeroPropertyItem::Setup(const std::string& iconSprite, const std::string& describeText, int level, int countNode,
                             bool upgradeActive, std::function<void()> upgrade) {
  describe = describeText;
  onUpgrade = std::move(upgrade);
  if (icon) {
    icon->sprite(iconSprite);
    icon->SetNativeSize();
  }
  if (levelText) levelText->text(StringFormat::Format("Lv.{0}", {std::to_string(level)}));
  if (buttonUpgrade) buttonUpgrade->SetIndex(upgradeActive ? 0 : 1);
  ShowObject(highlightUpgrade, upgradeActive);
  // The index runs on across the containers: with two of 10 nodes and 12 points, the first is full
  // and the second shows 2.
  for (std::size_t i = 0; i < nodes_.size(); ++i) nodes_[i]->SetActive(static_cast<int>(i) < countNode);
}

void HeroPropertyItem::ShowInfo() { GameNotice::PushNotice(describe); }

void HeroPropertyItem::Upgrade() {
  if (onUpgrade) onUpgrade();
}
