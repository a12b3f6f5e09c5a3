/*
 * Plays sounds and music through reusable audio sources, kept in one list for each kind. OnCreate
 * registers the assets by name; the static calls find the service, look up the key and hand the
 * clip to PlaySound or PlayMusic. Both take their source from FreeSource. The current music source
 * is remembered, so that the next change of music knows what to fade out. Volumes are not stored
 * here: they are read from the saved settings at each play and during a fade.
 */
#include "Scripts/Others/AudioManager.h"

#include <fstream>
#include <set>
#include <sstream>

#include <engine/audio/AudioSystem.h>
#include <engine/core/Log.h>
#include <engine/core/Paths.h>
#include <engine/core/Time.h>
#include <engine/scene/Engine.h>
#include <engine/scene/GameObject.h>
#include <nlohmann/json.hpp>

#include "Scripts/Datas/Characters/HeroDatabase.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/SavePrefs/SavePrefs.h"

namespace {
constexpr const char* kVolumeSound = "VolumeSound";
constexpr const char* kVolumeMusic = "VolumeMusic";
constexpr float kRepeatGuardSeconds = 0.1f;
}  // namespace

void AudioManager::CreateInstance() { EnsureInstance("AudioManager-System"); }

void AudioManager::OnCreate() {
  PersistentSingleton::OnCreate();
  // A duplicate stops here without parents or assets; OnStart and OnDestroy make the same test, so
  // it does not subscribe to scene loads either.
  if (IsDuplicate()) return;
  soundParent = engine::GameObject::Create("SoundParent", transform());
  musicParent = engine::GameObject::Create("MusicParent", transform());
  if (listPackAudioClip.empty()) listPackAudioClip = LoadPacks();
  // emplace does not overwrite, so of two assets with one name the first stays.
  for (const AudioPackClip& pack : listPackAudioClip)
    if (!dictionaryAudioClip.emplace(pack.name, pack).second) engine::Log::Warning("Exist key " + pack.name);
  // Said once, at load: otherwise a missing sound just plays nothing wherever it is asked for.
  for (const std::string& missing : MissingSounds(listPackAudioClip, RecordSounds())) engine::Log::Warning(missing);
}

std::vector<AudioManager::NamedSound> AudioManager::RecordSounds() {
  std::vector<NamedSound> named;
  for (const auto& hero : ResourcesData::GetHeroDatabases()) {
    if (!hero) continue;
    const std::string origin = "data/heroes.json: " + hero->heroName;
    if (!hero->voiceSkill.empty()) named.push_back({origin, hero->voiceSkill});
    for (const std::string& key : hero->voices) named.push_back({origin, key});
  }
  return named;
}

std::vector<std::string> AudioManager::MissingSounds(const std::vector<AudioPackClip>& packs,
                                                     const std::vector<NamedSound>& named) {
  std::vector<std::string> missing;
  // The set holds views into the names of packs, which must outlive it; no name is copied.
  std::set<std::string_view> names;
  for (const AudioPackClip& pack : packs) {
    // An asset without a clip still enters the set. A hero that names it then adds no second
    // message, and only the missing clip is reported.
    names.insert(pack.name);
    if (!pack.audioClip) missing.push_back("AudioManager: the sound '" + pack.name + "' has no clip in assets/audio");
  }
  for (const NamedSound& n : named)
    if (!names.count(n.key))
      missing.push_back(n.origin + ": the sound '" + n.key + "' is not in data/AudioPackClip.json");
  return missing;
}

void AudioManager::OnStart() {
  if (IsDuplicate()) return;
  // The handler captures this, so its id is kept for OnDestroy to remove it.
  sceneLoadedId_ = engine::Engine::Current().sceneLoaded.Add([this](const std::string&) { OnSceneLoaded(); });
}

void AudioManager::OnDestroy() {
  if (IsDuplicate()) return;
  if (sceneLoadedId_) engine::Engine::Current().sceneLoaded.Remove(sceneLoadedId_);
  PersistentSingleton::OnDestroy();
}

std::vector<AudioPackClip> AudioManager::LoadPacks() {
  // Each entry names a clip of the engine's clip library and its loop flag.
  std::vector<AudioPackClip> packs;
  const std::string path = engine::Paths::AssetFile("data/AudioPackClip.json");
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  // Parsing does not throw: malformed text gives a discarded value, so it ends in the same error
  // as an unreadable file.
  const auto j = nlohmann::json::parse(ss.str(), nullptr, false);
  if (!in || j.is_discarded() || !j.is_array()) {
    engine::Log::Error("AudioManager: " + path + " is missing or not a list of sound assets");
    return packs;
  }
  for (std::size_t i = 0; i < j.size(); ++i) {
    const auto& e = j[i];
    // A bad entry is logged and skipped; the entries after it still load.
    if (!e.is_object() || !e.contains("name") || !e["name"].is_string() ||
        (e.contains("loop") && !e["loop"].is_boolean()) || (e.contains("clip") && !e["clip"].is_string())) {
      engine::Log::Error("AudioManager: " + path + " entry " + std::to_string(i) +
                         " needs a text \"name\", an optional text \"clip\" and an optional boolean \"loop\"");
      continue;
    }
    AudioPackClip pack;
    pack.name = e["name"].get<std::string>();
    pack.loop = e.value("loop", false);
    // Without a "clip" the asset's name is used: {"name": "hit"} looks for the clip "hit" and does
    // not loop.
    const std::string clip = e.value("clip", pack.name);
    pack.audioClip = engine::AudioSystem::FindClip(clip);
    packs.push_back(std::move(pack));
  }
  return packs;
}

const AudioPackClip* AudioManager::FindPack(std::string_view key) const {
  // The map compares with std::less<>, so the view is searched for without building a string.
  auto it = dictionaryAudioClip.find(key);
  return it == dictionaryAudioClip.end() ? nullptr : &it->second;
}

engine::AudioSource* AudioManager::PlaySoundStatic(std::string_view key, bool overlap) {
  AudioManager* m = Instance();
  if (!m) return nullptr;
  if (!overlap) {
    // A key started less than the guard ago (real time) does not start again;
    // each key's entry is made once, so a sound at every hit allocates nothing.
    const double now = engine::Time::realtimeAsDouble();
    auto it = m->soundsStartedAt.find(key);
    // A refused call leaves the recorded time alone, so repeated calls do not prolong the guard:
    // after a start at 10.00 s, a call at 10.05 is refused and one at 10.12 plays.
    if (it != m->soundsStartedAt.end() && now - it->second < kRepeatGuardSeconds) return nullptr;
    if (it == m->soundsStartedAt.end()) m->soundsStartedAt.emplace(std::string(key), now);
    else it->second = now;
  }
  if (key.empty()) return nullptr;
  const AudioPackClip* pack = m->FindPack(key);
  if (!pack) return nullptr;
  return m->PlaySound(pack->audioClip, pack->loop, 1.0f);
}

engine::AudioSource* AudioManager::PlaySoundStatic(const AudioPackClip* pack) {
  AudioManager* m = Instance();
  if (!m || !pack) return nullptr;
  return m->PlaySound(pack->audioClip, pack->loop, 1.0f);
}

engine::AudioSource* AudioManager::FreeSource(std::vector<engine::AudioSource*>& list, engine::GameObject* parent) {
  // The time is tested as well because a paused source is not playing either; one paused midway
  // must stay reserved for UnPause.
  for (engine::AudioSource* s : list)
    if (!s->isPlaying() && s->time() == 0.0f) return s;
  auto* s = parent->AddComponent<engine::AudioSource>();
  list.push_back(s);
  return s;
}

engine::AudioSource* AudioManager::PlaySound(const engine::AudioClipPtr& audioClip, bool loop, float volumeScale) {
  engine::AudioSource* s = FreeSource(listAudioSourceSound, soundParent);
  // A reused source still has the settings of its last sound, so each one is set again before
  // Play.
  s->playOnEnable(false);
  s->loop(loop);
  s->volume(VolumeSound() * volumeScale);
  s->clip(audioClip);
  s->Play();
  return s;
}

void AudioManager::PlayMusicStatic(std::string_view key) {
  AudioManager* m = Instance();
  if (!m) return;
  const AudioPackClip* pack = m->FindPack(key);
  if (!pack) {
    engine::Log::Warning("Not exist key " + std::string(key));
    return;
  }
  PlayMusicStatic(pack);
}

void AudioManager::PlayMusicStatic(const AudioPackClip* pack) {
  AudioManager* m = Instance();
  if (!m) return;
  if (pack)
    m->PlayMusic(pack->audioClip, pack->loop, 1.0f);
  else
    m->PlayMusic(nullptr, false, 1.0f);
}

void AudioManager::PlayMusic(const engine::AudioClipPtr& audioClip, bool loop, float volumeScale) {
  // This also holds when both clips are null: asking for silence again does not start another
  // fade.
  if (oldAudioSourceMusic && oldAudioSourceMusic->clip() == audioClip) return;  // the same music goes on
  engine::AudioSource* incoming = FreeSource(listAudioSourceMusic, musicParent);
  incoming->playOnEnable(false);
  incoming->loop(loop);
  incoming->clip(audioClip);
  incoming->volume(VolumeMusic() * volumeScale);
  engine::AudioSource* outgoing = oldAudioSourceMusic;
  oldAudioSourceMusic = incoming;
  // Silent before Play, so the new music is not heard at full volume before the fade raises it.
  incoming->volume(0.0f);
  if (audioClip) incoming->Play();  // no clip: the music fades out to silence
  // The lambda captures nothing on purpose: a coroutine keeps its parameters, but captures would
  // be gone with the lambda object once this statement ends.
  StartRoutine([](engine::AudioSource* in, engine::AudioSource* out) -> engine::Routine {
    float v = 0.0f;
    for (;;) {
      if (v >= 1.0f) break;
      // v is both the seconds passed and the share of the fade. At 0.25 with a saved volume of
      // 0.75, the new music is at 0.1875 and the old at 0.5625.
      v += engine::Time::unscaledDeltaTime();
      if (in->clip()) in->volume(v * VolumeMusic());
      // If the old music had already ended, FreeSource can return that same source, and out equals
      // in. Without the test the fade-out would override the fade-in, and the Stop after the loop
      // would end the new music.
      if (out && out != in && out->clip()) out->volume((1.0f - v) * VolumeMusic());
      co_await engine::Wait::NextFrame();
    }
    if (out && out != in) out->Stop();
  }(incoming, outgoing));
}

float AudioManager::VolumeSound() { return SavePrefs::GetFloat(kVolumeSound, 1.0f, 0.0f, 1.0f); }
float AudioManager::VolumeMusic() { return SavePrefs::GetFloat(kVolumeMusic, 0.75f, 0.0f, 1.0f); }

void AudioManager::VolumeSound(float value) {
  if (AudioManager* m = Instance())
    for (engine::AudioSource* s : m->listAudioSourceSound) s->volume(value);
  // Saved even while no service exists; sources played later take their volume from this setting.
  SavePrefs::SetFloat(kVolumeSound, value);
}

void AudioManager::VolumeMusic(float value) {
  // A fade still running sets the volumes again on its next frame, from the value saved below.
  if (AudioManager* m = Instance())
    for (engine::AudioSource* s : m->listAudioSourceMusic) s->volume(value);
  SavePrefs::SetFloat(kVolumeMusic, value);
}

void AudioManager::Pause() {
  for (auto* list : {&listAudioSourceSound, &listAudioSourceMusic})
    for (engine::AudioSource* s : *list) s->Pause();
}

void AudioManager::UnPause() {
  for (auto* list : {&listAudioSourceSound, &listAudioSourceMusic})
    for (engine::AudioSource* s : *list) s->UnPause();
}

void AudioManager::OnSceneLoaded() {
  // Sources that are playing are not cut off by the new scene; with their loop cleared they end
  // after the current pass.
  for (auto* list : {&listAudioSourceSound, &listAudioSourceMusic}) {
    for (engine::AudioSource* s : *list)
      if (!s->isPlaying()) s->Stop();  // a paused source returns to 0 and is free again
    for (engine::AudioSource* s : *list) s->loop(false);
  }
}
