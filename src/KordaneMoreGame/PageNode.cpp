/*
 * Keeps a pool of dots and, beside it, a list of their highlights that each page count rebuilds,
 * so SetIndex acts only on what the last SetPageCount listed.
 */
#include "KordaneMoreGame/PageNode.h"

namespace moreGame {

void PageNode::SetPageCount(int count) {
  nodes.clear();
  // Switching a dot off marks it free for the loop below: going from five pages to three reuses
  // three dots and leaves two hidden.
  for (auto& dot : nodeObjs)
    if (engine::GameObject* o = dot.get()) o->SetActive(false);
  for (int i = 0; i < count; ++i) {
    engine::GameObject* dot = nullptr;
    for (auto& ref : nodeObjs)
      if (engine::GameObject* o = ref.get(); o && !o->activeSelf()) {
        dot = o;
        break;
      }
    if (dot) {
      dot->SetActive(true);
    } else {
      if (!nodeSource) return;
      dot = engine::Instantiate(nodeSource, transform());
      nodeObjs.emplace_back(dot);
    }
    if (dot->transform().childCount() > 0) nodes.emplace_back(dot->transform().GetChild(0)->gameObject());
  }
}

void PageNode::SetIndex(int index) {
  for (std::size_t i = 0; i < nodes.size(); ++i)
    if (engine::GameObject* o = nodes[i].get()) o->SetActive(static_cast<int>(i) == index);
}

}  // namespace moreGame
