/*
 * Loads the list of games each time the panel is enabled, fills pooled banners from it and keeps a
 * timer that turns the pages. LoadSettings frees the old banners, OnSettingLoaded checks the
 * answer, and Setup takes banners from the pool and has the snap rebuild its pages. The timer runs
 * apart from the download and is restarted by each page selection.
 */
#include "KordaneMoreGame/KordaneMoreGame.h"

#include <engine/core/Random.h>

#include "KordaneMoreGame/BannerItem.h"
#include "KordaneMoreGame/Downloader.h"
#include "Scripts/Others/Link.h"

namespace moreGame {

void KordaneMoreGame::OnCreate() {
  if (!snap) snap = GetComponentInChildren<ScrollRectSnap>(true);
  if (snap) snap->onPageSelected.Add([this](int index) { OnPageSelected(index); });
}

void KordaneMoreGame::OnEnable() {
  LoadSettings();
  AutoSlide();
}

void KordaneMoreGame::LoadSettings() {
  for (auto& ref : bannerItemObjs)
    if (engine::GameObject* banner = ref.get()) {
      // Being inactive is what marks a banner as free for GetObjectPooled.
      banner->SetActive(false);
      if (snap) snap->RemovePage(banner);
    }
  // An older request still running could otherwise deliver its list after the new one and fill the
  // panel twice.
  if (Downloader* service = Downloader::Instance(); service && loadSettings.IsRunning()) service->StopRoutine(loadSettings);
  if (loadingObj) loadingObj->SetActive(true);
  engine::Ref<KordaneMoreGame> self(this);
  loadSettings = Downloader::Download(listUrl.empty() ? Link::linkMoreGame() : listUrl, {},
                                      [self](std::optional<engine::HttpResponse> response) {
                                        if (KordaneMoreGame* panel = self.get()) panel->OnSettingLoaded(std::move(response));
                                      });
}

void KordaneMoreGame::OnSettingLoaded(std::optional<engine::HttpResponse> response) {
  if (loadingObj) loadingObj->SetActive(false);
  // The panel may have been closed while the list was on its way; no banners are made then.
  if (!gameObject()->activeInHierarchy()) return;
  std::optional<std::vector<LinkStruct>> list;
  if (response) {
    const std::string text = response->Text();
    if (!text.empty()) list = LinkStruct::ReadList(text);
  }
  // No response, an empty text and an unreadable list all end here.
  if (!list) {
    gameObject()->SetActive(false);
    return;
  }
  Setup(*list);
}

void KordaneMoreGame::Setup(const std::vector<LinkStruct>& list) {
  if (list.empty()) return;
  for (const LinkStruct& entry : list) {
    engine::GameObject* banner = GetObjectPooled(bannerItemSource, bannerItemParent);
    // Null means that no banner was free and no template is set, so later entries would fare no
    // better.
    if (!banner) return;
    if (BannerItem* item = banner->GetComponent<BannerItem>()) item->Setup(entry);
  }
  // Runs after the loop so that the pages are built once, with all banners in place.
  if (snap) snap->LoadPages();
}

engine::GameObject* KordaneMoreGame::GetObjectPooled(const engine::Template* source, engine::Transform* parent) {
  // Takes the first inactive banner and skips references whose object is gone.
  for (auto& ref : bannerItemObjs)
    if (engine::GameObject* banner = ref.get(); banner && !banner->activeSelf()) {
      banner->SetActive(true);
      return banner;
    }
  if (!source) return nullptr;
  engine::GameObject* banner = engine::Instantiate(source, parent);
  bannerItemObjs.emplace_back(banner);
  return banner;
}

void KordaneMoreGame::AutoSlide() {
  // Stopping the old timer first keeps a single one running.
  StopRoutine(autoSlide);
  autoSlide = StartRoutine(IEAutoSlide());
}

// A page turned by hand also gets a full wait before the next automatic turn.
void KordaneMoreGame::OnPageSelected(int /*index*/) { AutoSlide(); }

engine::Routine KordaneMoreGame::IEAutoSlide() {
  for (;;) {
    co_await engine::Wait::Seconds(static_cast<float>(engine::Random::Range(4, 6)));
    if (!snap) co_return;
    const int current = snap->indexCurrent();
    // Picks back or forward with equal chance and turns round at the ends: with 3 pages, page 0
    // gives 1 and page 2 gives -1 either way, while page 1 can go both ways.
    const int step = engine::Random::Range(0, 2) == 1 ? (current > 0 ? -1 : 1)
                                                      : (current < snap->pageCount() - 1 ? 1 : -1);
    // The page change restarts this routine through OnPageSelected.
    if (!snap->pages.empty()) snap->SetPage(snap->GetIndex(current, step));
  }
}

}  // namespace moreGame
