#pragma once
// The paged snap scroller of the carousel and the menu's banner: the
// engine's pager with its row of page dots (a PageNode among its children).
#include <engine/scene/Object.h>
#include <engine/ui/PagedScrollView.h>

#include "KordaneMoreGame/PageNode.h"

namespace moreGame {

class ScrollRectSnap : public engine::ui::PagedScrollView {
 public:
  engine::Ref<PageNode> pageNode;

  // The pages, and one dot for each.
  void LoadPages() override;

 protected:
  void OnCreate() override;
  void OnPageSet(int index) override;
};

}  // namespace moreGame
