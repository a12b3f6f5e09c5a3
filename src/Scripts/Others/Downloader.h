#pragma once
// The game's persistent HTTP fetcher: country flags and other files it downloads.
#include "Scripts/Others/DownloaderService.h"

class Downloader : public DownloaderService<Downloader> {};
