#include "GameMenu/UIs/BannerAutoDrag.h"

#include <engine/core/Random.h>

engine::Routine BannerAutoDrag::IEAuto() {
  co_await engine::Wait::Seconds(1.0f);
  if (!scrollRect) co_return;
  const int n = scrollRect->pageCount();
  if (n < 2) co_return;
  for (;;) {
    // Every page, the first one too, equally often.
    scrollRect->SetPage(engine::Random::Range(0, n));
    co_await engine::Wait::Seconds(5.0f);
  }
}
