#pragma once
// Builders the menu's pages and boards share.
#include <string>
#include <vector>

#include <engine/math/Color.h>
#include <engine/math/Vector2.h>
#include <engine/scene/GameObject.h>
#include <engine/ui/Label.h>
#include <engine/ui/RectTransform.h>

#include "Scripts/Others/EventID.h"

namespace scenes {

// A rect anchored between two anchor points of its parent.
engine::ui::RectTransform* Anchored(const std::string& name, engine::Transform* parent, engine::Vector2 anchorMin,
                                    engine::Vector2 anchorMax, engine::Vector2 pivot, engine::Vector2 pos,
                                    engine::Vector2 size);
// A vertical scroll view over the whole parent, its content a grid of
// `cell`-sized cells that grows downwards as rows are added; returns the content.
engine::Transform* MakeScrollGrid(const std::string& name, engine::Transform* parent, engine::Vector2 cell,
                                  float spacing);
// A red dot at `pos` that shows while `target`'s INotice has news, checked
// again after each of `events`.
engine::GameObject* MakeBadge(engine::Transform* parent, engine::Vector2 pos, engine::GameObject* target,
                              std::vector<EventID> events);
// A full-screen board: the dim backdrop and a panel of `size` in its middle;
// returns the panel. The close button closes the board by its name.
engine::Transform* MakeBoardPanel(engine::GameObject* board, engine::Vector2 size, const std::string& title);

}  // namespace scenes
