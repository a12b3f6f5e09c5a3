/*
 * Builds two layout pieces out of plain rects. MakeList nests a content rect that grows with its
 * rows inside a clipped view, and MakeRewards puts a centred row and its RewardsList on one
 * object.
 */
#include "Scenes/BoardParts.h"

#include <engine/scene/GameObject.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/Layout.h>

#include "Scenes/SceneUi.h"
#include "Scripts/Others/RewardsList.h"
#include "Scripts/Others/ScrollRectFixed.h"

namespace ui = engine::ui;

namespace scenes {

engine::Transform* MakeList(const std::string& name, engine::Transform* parent, engine::Vector2 pos,
                            engine::Vector2 size, float spacing) {
  auto* view = MakeRect(name, parent, pos, size);
  view->gameObject()->AddComponent<ui::RectMask2D>();
  auto* scroll = view->gameObject()->AddComponent<ScrollRectFixed>();
  scroll->horizontal = false;
  scroll->vertical = true;
  scroll->movementType = ui::ScrollView::MovementType::Clamped;
  auto* content = MakeRect("Content", view->transform(), {0, 0}, {size.x, 0});
  // Anchored along the view's top edge with the pivot at its own top, the content grows downwards
  // and its first row starts at the top.
  content->anchors({0, 1}, {1, 1});
  content->pivot({0.5f, 1});
  content->anchoredPosition({0, 0});
  // Under stretched anchors this size is added to the parent's width, so the size.x given above
  // must be cleared: a list 640 wide would otherwise get content 1280 wide.
  content->sizeDelta({0, 0});
  auto* column = content->gameObject()->AddComponent<ui::VerticalLayoutGroup>();
  column->spacing = spacing;
  column->childAlignment = ui::Alignment::UpperCenter;
  // Takes the height from the rows, so callers add children without working out how far the list
  // scrolls.
  auto* fit = content->gameObject()->AddComponent<ui::ContentSizeFitter>();
  fit->verticalFit = ui::ContentSizeFitter::Fit::PreferredSize;
  scroll->content = content;
  return content->transform();
}

RewardsList* MakeRewards(const std::string& name, engine::Transform* parent, engine::Vector2 pos, engine::Vector2 size) {
  auto* rewards = MakeRect(name, parent, pos, size);
  auto* row = rewards->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
  row->spacing = 10;
  row->childAlignment = ui::Alignment::MiddleCenter;
  return rewards->gameObject()->AddComponent<RewardsList>();
}

}  // namespace scenes
