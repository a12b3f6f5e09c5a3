/*
 * Gathers the stage nodes at creation, then places the marker and centres the map at start. That
 * order matters, because the start step looks up the reached stage in the gathered list. A tap
 * takes the same marker step and then opens the board for the node's stage.
 */
#include "GameMenu/Tabs/TabHome/SelectStage.h"

#include <algorithm>

#include <engine/anim/Animator.h>
#include <engine/ui/RectTransform.h>

#include "GameMenu/Boards/BoardSelectLevel/BoardSelectLevel.h"
#include "GameMenu/Tabs/TabHome/StageItem.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Others/ScrollRectFixed.h"

namespace {
// Goes depth first, a parent before its children, so the list follows the hierarchy and its last
// entry is the last node in it.
void Collect(engine::Transform* t, std::vector<engine::Ref<StageItem>>& out) {
  for (engine::Transform* child : t->children()) {
    // A switched-off object is skipped with everything below it, so nodes under it cannot be found
    // by stage.
    if (!child->gameObject()->activeSelf()) continue;
    if (auto* item = child->gameObject()->GetComponent<StageItem>()) out.emplace_back(item);
    Collect(child, out);
  }
}
}  // namespace

void SelectStage::OnCreate() {
  SceneSingleton::OnCreate();
  stageItems.clear();
  Collect(transform(), stageItems);
  scrollRect_ = GetComponentInChildren<ScrollRectFixed>(true);
}

StageItem* SelectStage::GetStageItem(int stage) const {
  for (const auto& ref : stageItems)
    if (StageItem* item = ref.get(); item && item->stage() == stage) return item;
  return nullptr;
}

void SelectStage::MoveMarker(StageItem* item) {
  engine::GameObject* marker = selectingStage.get();
  if (!marker || !item) return;
  // The marker becomes a child of the node and its offsets are zeroed, so it sits on the node and
  // moves with it.
  marker->transform().SetParent(item->transform(), false);
  marker->transform().localPosition({0, 0, 0});
  if (auto* rect = marker->GetComponent<engine::ui::RectTransform>()) rect->anchoredPosition({0, 0});
  if (auto* anim = marker->GetComponent<engine::Animator>()) anim->Play("appear", 0.0f);
}

void SelectStage::SelectStageItem(StageItem* item) {
  if (!item) return;
  MoveMarker(item);
  Board_UIs* boards = Board_UIs::Instance();
  engine::GameObject* board = boards ? boards->OpenAndReturnBoard("BoardSelectLevel") : nullptr;
  if (auto* select = board ? board->GetComponent<BoardSelectLevel>() : nullptr) select->Setup(item->stage());
}

void SelectStage::OnStart() {
  StageItem* item = GetStageItem(GameDatas::StageCurrent());
  if (!item && !stageItems.empty()) item = stageItems.back().get();
  if (!item) return;
  MoveMarker(item);
  StartRoutine(IECentre(item));
}

// The sizes are known once the first layout pass has run, at the end of the first frame.
engine::Routine SelectStage::IECentre(engine::Ref<StageItem> ref) {
  co_await engine::Wait::EndOfFrame();
  ScrollRectFixed* scroll = scrollRect_.get();
  // The node or the scroll view may be gone after the wait, so both are looked up again through
  // their references.
  StageItem* item = ref.get();
  if (!scroll || !item) co_return;
  const float d = scroll->contentSize().y - scroll->viewportSize().y;
  // Content no taller than the view has nothing to scroll, and a zero d would be divided by below.
  if (d <= 0.0f) co_return;
  const float y = item->transform()->localPosition().y;
  // Takes y as measured from the content's middle: with content 3000 and view 1000, d is 2000, so
  // y 0 gives 0.5 and y 500 gives 0.75. At y 1200 the result, 1.1, is clamped to 1.
  scroll->SetPosition({0.0f, std::clamp((d * 0.5f + y) / d, 0.0f, 1.0f)}, 0.0f);
}
