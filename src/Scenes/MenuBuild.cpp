/*
 * Assembles the interface pieces that menu pages and boards have in common: anchored rects,
 * scrolling grids, notice dots and framed board panels. Each builder creates its objects under the
 * given parent, wires their components together and returns the part the caller goes on to fill or
 * place.
 */
#include "Scenes/MenuBuild.h"

#include <engine/ui/Graphic.h>
#include <engine/ui/Layout.h>
#include <engine/ui/ScrollView.h>

#include "GameMenu/UIs/NoticeNode.h"
#include "Scenes/SceneUi.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/Language/LanguageManager.h"

using engine::Color;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

namespace scenes {

// Size and position are applied again after the anchors and pivot because both are measured
// against them. Along an axis where the anchors are apart, the size is added to the span between
// them, so 0 means exactly that span.
ui::RectTransform* Anchored(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                            Vector2 pivot, Vector2 pos, Vector2 size) {
  auto* rt = MakeRect(name, parent, pos, size);
  rt->anchors(anchorMin, anchorMax);
  rt->pivot(pivot);
  rt->sizeDelta(size);
  rt->anchoredPosition(pos);
  return rt;
}

Transform* MakeScrollGrid(const std::string& name, Transform* parent, Vector2 cell, float spacing) {
  auto* view = MakeStretched(name, parent);
  auto* back = view->gameObject()->AddComponent<ui::Image>();
  back->sprite("rounded_panel");
  back->color(Color{0, 0, 0, 0.25f});
  // Clips the cells that lie outside the view.
  view->gameObject()->AddComponent<ui::RectMask2D>();
  auto* scroll = view->gameObject()->AddComponent<ui::ScrollView>();
  scroll->horizontal = false;
  scroll->vertical = true;
  scroll->movementType = ui::ScrollView::MovementType::Clamped;
  // Spans the view's top edge with its pivot there, so added height extends downwards. Its own
  // height starts at 0 and comes from the fitter below.
  auto* content = Anchored("Content", view->transform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
  auto* grid = content->gameObject()->AddComponent<ui::GridLayoutGroup>();
  grid->cellSize = cell;
  grid->spacing = {spacing, spacing};
  grid->padding = {spacing, spacing, spacing, spacing};
  grid->childAlignment = ui::Alignment::UpperCenter;
  // Only the height is fitted; the width stays with the anchors, which tie it to the view.
  content->gameObject()->AddComponent<ui::ContentSizeFitter>()->verticalFit = ui::ContentSizeFitter::Fit::PreferredSize;
  scroll->content = content;
  return content->transform();
}

engine::GameObject* MakeBadge(Transform* parent, Vector2 pos, engine::GameObject* target, std::vector<EventID> events) {
  auto* dot = MakeImage("Badge", parent, pos, {30, 30}, "circle", Color::FromBytes(236, 56, 56));
  // Lets presses through to whatever the dot covers.
  dot->raycastTarget = false;
  auto* node = dot->gameObject()->AddComponent<NoticeNode>();
  node->target = target;
  node->eventsCatcher = std::move(events);
  return dot->gameObject();
}

Transform* MakeBoardPanel(engine::GameObject* board, Vector2 size, const std::string& title) {
  // The backdrop fills the board object's own rect, so the caller has to stretch the board first.
  board->AddComponent<ui::Image>()->color(palette::dim);
  auto* panel = MakeImage("Panel", &board->transform(), {0, 0}, size, "ui_panel", palette::panel);
  Transform* p = panel->transform();
  // Title and close button are placed from the panel's size: at 700 by 680 the title is 540 wide
  // at y 300, and the button sits at (306, 296).
  Centered(MakeLabel("Title", p, {0, size.y / 2 - 40}, {size.x - 160, 56}, "<b>" + title + "</b>", 36, palette::gold));
  // Copied into the lambda, so the board must keep the name it has now for the button to find it.
  const std::string name = board->name();
  AddKeys(MakeButton("ButtonClose", p, {size.x / 2 - 44, size.y / 2 - 44}, {64, 64}, "ui_button", palette::cancel, "X",
                     30, [name] { if (Board_UIs* b = Board_UIs::Instance()) b->CloseBoard(name); }),
          kBackKeys);
  return p;
}

}  // namespace scenes
