/*
 * Works out a stage node's state from the saved progress and acts on its tap. Setup stores the
 * locked and commingSoon flags and draws from them; Select reads the stored flags, so they are as
 * fresh as the last Setup. An open stage's tap ends in the SelectStage found among the parents,
 * either directly or by way of the upgrade popup.
 */
#include "GameMenu/Tabs/TabHome/StageItem.h"

#include <cmath>
#include <string>

#include <engine/ui/RectTransform.h>

#include "GameMenu/Tabs/TabHome/PopupRemindUpgrade.h"
#include "GameMenu/Tabs/TabHome/SelectStage.h"
#include "Scripts/BoardUIs/Boards/Description.h"
#include "Scripts/BoardUIs/Popup_UIs.h"
#include "Scripts/Datas/Characters/HeroDatabase.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Others/EventDispatcher.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (engine::GameObject* g = o.get()) g->SetActive(on);
}

engine::Vector2 Place(engine::GameObject* node) {
  if (auto* rect = node->GetComponent<engine::ui::RectTransform>()) return rect->anchoredPosition();
  const engine::Vector3 p = node->transform().localPosition();
  return {p.x, p.y};
}
}  // namespace

// Adding, removing or moving a sibling renumbers the nodes after it, and with that the progress
// they show.
int StageItem::stage() const { return transform()->GetSiblingIndex() + 1; }

void StageItem::OnCreate() {
  for (engine::Transform* t = transform()->parent(); t; t = t->parent())
    if (auto* s = t->gameObject()->GetComponent<SelectStage>()) {
      selectStage_ = s;
      break;
    }
}

void StageItem::OnStart() {
  Setup();
  // Kept in a member so that OnDestroy can remove the same listener; it captures `this` and must
  // not outlive the node.
  onZoneClaimed_ = [this](const std::any&) { Setup(); };
  EventDispatcher::AddEvent(EventID::ZoneRewardClaimed, onZoneClaimed_);
}

void StageItem::OnDestroy() {
  // A node destroyed before its start has no listener to remove.
  if (onZoneClaimed_) EventDispatcher::RemoveEvent(EventID::ZoneRewardClaimed, onZoneClaimed_);
}

void StageItem::Setup() {
  const int s = stage();
  const int c = GameDatas::StageCurrent();
  if (star) star->Setup(GameDatas::GetStarStage(s));
  if (stageText) stageText->text(std::to_string(s));
  locked = s > c || !GameDatas::ClaimedZone(GameDatas::GetZoneOfStage(s));
  // Separate from locked: with 20 built stages and stage 21 reached in a claimed zone, 21 is not
  // locked but is coming soon, so its tap gets a message instead of nothing.
  commingSoon = s > GameDatas::maxMap();
  Show(passObj, s < c);
  Show(currentObj, s == c && !locked);
  Show(lockedObj, locked || commingSoon);
  if (star) star->gameObject()->SetActive(!locked && !commingSoon);
  const float shade = locked || commingSoon ? 0.8f : 1.0f;
  // The shade goes to alpha as well, so a closed stage's number is both darker and slightly
  // see-through.
  if (stageText) stageText->color({shade, shade, shade, shade});
  LayConnections(s < c);
}

void StageItem::LayConnections(bool passed) {
  engine::Transform* parent = transform()->parent();
  const int index = transform()->GetSiblingIndex();
  // The last node has no next one to lead to, so its paths are hidden.
  if (!parent || index + 1 >= parent->childCount()) {
    for (auto& c : connections) Show(c, false);
    return;
  }
  // Laid in the nodes' parent's plane: centred between the two nodes, the
  // right axis towards the next one, one unit shorter than the gap. The nodes
  // share their anchors, so their anchored positions differ as they sit.
  const engine::Vector2 from = Place(gameObject());
  const engine::Vector2 to = Place(parent->GetChild(index + 1)->gameObject());
  const float dx = to.x - from.x, dy = to.y - from.y;
  const float distance = std::sqrt(dx * dx + dy * dy);
  // The factor turns radians into degrees.
  const float angle = std::atan2(dy, dx) * 57.29578f;
  for (auto& ref : connections) {
    engine::GameObject* c = ref.get();
    if (!c) continue;
    c->SetActive(true);
    engine::Transform& t = c->transform();
    // If the next node is 30 to the right and 40 up, the gap is 50: the path sits at (15, 20),
    // turned about 53 degrees, with an x scale of 49.
    t.localPosition({dx * 0.5f, dy * 0.5f, 0});
    t.localEulerAngles({0, 0, angle});
    t.localScale({distance - 1.0f, 1, 1});
  }
  // The loop switched every path on; these two lines leave one of the first pair showing.
  if (connections.size() > 0) Show(connections[0], passed);
  if (connections.size() > 1) Show(connections[1], !passed);
}

void StageItem::Select() {
  if (locked) return;
  if (commingSoon) {
    if (auto* tip = Popup_UIs::OpenPopup<Description>("Description"))
      tip->Setup(transform()->position(), "Comming soon!\nThank you for wating!");
    return;
  }
  const HeroDatabase* hero = ResourcesData::GetHeroDatabase(GameSetup::heroSelected());
  const std::int64_t price = hero ? hero->priceUpgrade() : 0;
  // At an upgrade price of 300 the reminder needs 1500 gold. The comparison is made in 64 bits,
  // which leaves room for five times a large price.
  if (GameDatas::remindUpgradeHero && static_cast<std::int64_t>(GameDatas::Gold()) >= 5 * price) {
    if (auto* popup = Popup_UIs::OpenPopup<PopupRemindUpgrade>("PopupRemindUpgrade")) {
      // The popup may outlive this node, so the action holds a reference and does nothing if the
      // node is gone.
      engine::Ref<StageItem> self = this;
      popup->Setup([self] {
        if (StageItem* item = self.get())
          if (SelectStage* s = item->selectStage()) s->SelectStageItem(item);
      });
      // Cleared only once the popup has opened; if it cannot open, the tap goes on to the stage
      // and the reminder stays for a later one.
      GameDatas::remindUpgradeHero = false;
      return;
    }
  }
  if (SelectStage* s = selectStage()) s->SelectStageItem(this);
}
