/*
 * Hands out country flags as sprites through callbacks. GetIcon tries the sprites in memory, then
 * joins a download already waiting, then tries the bytes kept on disk, and last queues a download.
 * StartQueued starts queued countries while slots are free; each reply goes through OnReply, which
 * decodes and keeps the flag, answers the waiting callers and starts the next. Where no flag can
 * be had, callers get the default icon. All of this works on one shared State.
 */
#include "Scripts/National/NationalAPI.h"

#include <cctype>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <engine/core/Log.h>
#include <engine/core/StaticState.h>
#include <engine/render/SpriteLibrary.h>
#include <engine/render/Texture.h>
#include <engine/services/DataFolderFiles.h>
#include <engine/services/ImageDecoder.h>

#include "Scripts/Others/Downloader.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/Link.h"
#include "Scripts/Others/StreamingAssets.h"
#include "Scripts/Others/StringFormat.h"

namespace {

// A country has an entry in waiting from the moment it is queued until Answer removes it, which is
// how GetIcon avoids a second download. The sprites in loaded are owned here, so a reset ends the
// pointers handed out before.
struct State {
  std::string urlTemplate;  // empty: the setting
  std::map<CountryCode, std::unique_ptr<engine::Sprite>> loaded;
  // The callers of each download in flight or queued.
  std::map<CountryCode, std::vector<NationalAPI::IconCallback>> waiting;
  // Countries waiting for a free download slot, in the order they were asked for.
  std::deque<CountryCode> queued;
  // Slots in use: raised in Start, given back in OnReply or when a download could not start.
  int running = 0;
  // Bumped at every reset, so that a reply of an earlier run of the tests is dropped.
  unsigned generation = 0;
};

State& Get() {
  static State state;
  return state;
}

// Initialising this constant registers the reset. The generation is read before State{} overwrites
// it; otherwise it would fall back to 0 and an old reply could pass the check in OnReply.
[[maybe_unused]] const bool kJoined = engine::StaticState::Join("NationalAPI", [] {
  State& s = Get();
  const unsigned generation = s.generation + 1;
  s = State{};
  s.generation = generation;
});

// Gives nothing, with a logged reason, for bytes that don't decode or a side above kMaxSide; a
// side of exactly kMaxSide passes.
std::optional<engine::RgbaImage> DecodeFlag(const std::vector<std::uint8_t>& bytes, const std::string& what) {
  std::string why;
  auto image = engine::ImageDecoder::Decode(bytes, &why);
  if (image && (image->width > NationalAPI::kMaxSide || image->height > NationalAPI::kMaxSide)) {
    why = "larger than a flag";
    image.reset();
  }
  if (!image) engine::Log::Warning("flag " + what + ": " + why);
  return image;
}

const engine::Sprite* Keep(CountryCode code, const engine::RgbaImage& image) {
  const std::string name = "flag_" + ToString(code);
  const engine::TextureId texture =
      engine::Textures::WriteRgba(engine::kNoTexture, name, image.width, image.height, image.pixels.data());
  // Nothing is recorded in loaded here, so a later GetIcon tries again.
  if (texture == engine::kNoTexture) return NationalAPI::GetIconDefault();
  auto sprite = std::make_unique<engine::Sprite>(GameExtension::ToSprite(texture, image.width, image.height, name));
  const engine::Sprite* shown = sprite.get();
  Get().loaded[code] = std::move(sprite);
  return shown;
}

// Gives every waiting caller the same sprite; without an entry for the country it does nothing.
void Answer(CountryCode code, const engine::Sprite* sprite) {
  auto it = Get().waiting.find(code);
  if (it == Get().waiting.end()) return;
  // A callback may ask for a flag again: take the list out first.
  std::vector<NationalAPI::IconCallback> callbacks = std::move(it->second);
  Get().waiting.erase(it);
  for (auto& callback : callbacks)
    if (callback) callback(sprite);
}

void Start(CountryCode code);

void StartQueued() {
  State& state = Get();
  while (state.running < NationalAPI::kMaxDownloads && !state.queued.empty()) {
    const CountryCode code = state.queued.front();
    // Taken off before Start, which may run callbacks that come back here through GetIcon.
    state.queued.pop_front();
    Start(code);
  }
}

void OnReply(CountryCode code, unsigned generation, std::optional<engine::HttpResponse> response) {
  // The reset has already put running at 0, so a stale reply must leave before the decrement.
  if (generation != Get().generation) return;
  --Get().running;
  // Stays the answer if the response is missing or doesn't decode. Such a failure isn't
  // remembered, so a later GetIcon downloads again.
  const engine::Sprite* sprite = NationalAPI::GetIconDefault();
  if (response) {
    const std::string name = ToString(code);
    if (auto image = DecodeFlag(response->body, "download " + name)) {
      sprite = Keep(code, *image);
      // The received bytes are saved, and only after they decoded. A failed save costs just the
      // disk copy, as callers still get the sprite.
      if (!StreamingAssets::SaveDatas(NationalAPI::folderName, name, response->body))
        engine::Log::Warning(std::string("flag ") + name + ": not written to the cache");
    }
  }
  Answer(code, sprite);
  StartQueued();
}

void Start(CountryCode code) {
  State& state = Get();
  ++state.running;
  const unsigned generation = state.generation;
  const engine::RoutineHandle download = Downloader::Download(
      NationalAPI::GetUrl(code), {},
      [code, generation](std::optional<engine::HttpResponse> response) { OnReply(code, generation, std::move(response)); });
  // Answer erases the waiting entry, so one still present here means no reply came. Without that
  // test, a download answered during the call would give its slot back twice.
  if (!download.IsRunning() && Get().waiting.count(code)) {
    // The fetcher is gone: nothing will answer.
    --state.running;
    Answer(code, NationalAPI::GetIconDefault());
  }
}

}  // namespace

const engine::Sprite* NationalAPI::GetIconDefault() { return &engine::SpriteLibrary::Instance().Get(defaultIcon); }

std::string NationalAPI::GetUrl(CountryCode countryCode) {
  std::string code = ToString(countryCode);
  // The cast matters because tolower is undefined for negative char values. The lower-case code
  // then fills {0} of the template.
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::string& urlTemplate = Get().urlTemplate.empty() ? Link::linkNationalFlag() : Get().urlTemplate;
  return StringFormat::Format(urlTemplate, {code});
}

void NationalAPI::UseUrl(std::string urlTemplate) { Get().urlTemplate = std::move(urlTemplate); }

// The callback may run before this returns: at once for a flag in memory or on disk, or for the
// default icon.
void NationalAPI::GetIcon(CountryCode countryCode, IconCallback callback) {
  State& state = Get();
  const int number = static_cast<int>(countryCode);
  // Valid numbers run from 1 to kCount; others get the default icon without a lookup.
  if (number <= 0 || number > country_code::kCount) {
    if (callback) callback(GetIconDefault());
    return;
  }
  if (auto it = state.loaded.find(countryCode); it != state.loaded.end()) {
    if (callback) callback(it->second.get());
    return;
  }
  if (auto it = state.waiting.find(countryCode); it != state.waiting.end()) {
    it->second.push_back(std::move(callback));
    return;
  }
  const std::string name = ToString(countryCode);
  if (auto bytes = StreamingAssets::LoadDatas(folderName, name)) {
    if (auto image = DecodeFlag(*bytes, "cache " + name)) {
      const engine::Sprite* sprite = Keep(countryCode, *image);
      if (callback) callback(sprite);
      return;
    }
    // Kept bytes that are no flag would stand for good: drop them and fetch again.
    engine::DataFolderFiles().Delete(std::string(folderName) + "/" + name);
  }
  // Checked before the waiting entry is made; otherwise later callers would join a list that no
  // download answers.
  if (!Downloader::Instance()) {
    if (callback) callback(GetIconDefault());
    return;
  }
  // The entry must exist before StartQueued, since Start looks for it when a download fails at
  // once.
  state.waiting[countryCode].push_back(std::move(callback));
  state.queued.push_back(countryCode);
  StartQueued();
}
