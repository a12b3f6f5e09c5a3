/*
 * Fills one carousel page from a LinkStruct: title and store link are set at once, while the
 * picture passes through LoadImage, the shared Downloader and OnImage. The store link does not
 * wait for the picture, so Select works while the download is still running.
 */
#include "KordaneMoreGame/BannerItem.h"

#include <engine/core/Log.h>
#include <engine/scene/Object.h>
#include <engine/services/ImageDecoder.h>

#include "KordaneMoreGame/Downloader.h"
#include "KordaneMoreGame/KordaneMoreGame.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/Link.h"

namespace moreGame {

void BannerItem::Setup(const LinkStruct& linkStruct) {
  LoadImage(linkStruct.imageUrl);
  storeLink = linkStruct.storeLink;
  // Other makers' titles are shown as they are, never as markup.
  if (titleText) titleText->SetPlainText(linkStruct.title);
}

void BannerItem::LoadImage(const std::string& url) {
  if (loading) loading->SetActive(true);
  // A banner reused for another game may still be loading its old picture; stopping that download
  // keeps it from landing on the new entry.
  if (Downloader* service = Downloader::Instance(); service && download.IsRunning()) service->StopRoutine(download);
  // The download runs on the Downloader and can outlast this banner, so the callback holds a Ref
  // and does nothing once the banner is gone.
  engine::Ref<BannerItem> self(this);
  download = Downloader::Download(url, {}, [self](std::optional<engine::HttpResponse> response) {
    if (BannerItem* banner = self.get()) banner->OnImage(std::move(response));
  });
}

void BannerItem::OnImage(std::optional<engine::HttpResponse> response) {
  if (!response) return;
  std::string why;
  const auto decoded = engine::ImageDecoder::Decode(response->body, &why);
  if (!decoded) {
    // Not a picture: like a failed download, the mark and the earlier picture stay.
    engine::Log::Warning("cross-promotion banner: " + why);
    return;
  }
  if (loading) loading->SetActive(false);
  const engine::TextureId texture = engine::Textures::WriteRgba(picture_.texture, "banner", decoded->width,
                                                                decoded->height, decoded->pixels.data());
  picture_ = GameExtension::ToSprite(texture, decoded->width, decoded->height, "banner");
  if (image) {
    // The image is given the address of the member, so picture_ must stay alive and in place while
    // it is shown.
    image->sprite(&picture_);
    image->color(engine::Color::white());
  }
}

void BannerItem::Select() { Link::Open(storeLink); }

void BannerItem::Exit() {
  // Showing the panel again runs its OnEnable, which loads the list afresh.
  if (KordaneMoreGame* panel = GetComponentInParent<KordaneMoreGame>()) panel->gameObject()->SetActive(false);
}

}  // namespace moreGame
