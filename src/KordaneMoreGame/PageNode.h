#pragma once
// The dots under a pager, one per page; the current page's dot shows its
// highlight (the dot's first child). Dots are made from `nodeSource` as
// needed and kept for reuse.
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>
#include <engine/scene/Template.h>

namespace moreGame {

class PageNode : public engine::Component {
 public:
  const engine::Template* nodeSource = nullptr;
  std::vector<engine::Ref<engine::GameObject>> nodeObjs;
  std::vector<engine::Ref<engine::GameObject>> nodes;

  void SetPageCount(int count);
  void SetIndex(int index);
};

}  // namespace moreGame
