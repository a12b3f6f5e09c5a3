/*
 * Ties the pager to its dots: their number follows each page load, and the lit one follows each
 * page set.
 */
#include "KordaneMoreGame/ScrollRectSnap.h"

namespace moreGame {

void ScrollRectSnap::OnCreate() {
  // Looked up before the base class runs, and only if no row was assigned beforehand.
  if (!pageNode) pageNode = GetComponentInChildren<PageNode>(true);
  PagedScrollView::OnCreate();
}

void ScrollRectSnap::LoadPages() {
  PagedScrollView::LoadPages();
  if (PageNode* dots = pageNode.get()) dots->SetPageCount(static_cast<int>(pages.size()));
}

void ScrollRectSnap::OnPageSet(int index) {
  if (PageNode* dots = pageNode.get()) dots->SetIndex(index);
}

}  // namespace moreGame
