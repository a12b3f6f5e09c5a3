#pragma once
// The cross-promotion carousel's own HTTP fetcher, on its own object
// "Downloader" beside the game's: the list of other games and their banners.
#include "Scripts/Others/DownloaderService.h"

namespace moreGame {

class Downloader : public DownloaderService<Downloader> {};

}  // namespace moreGame
