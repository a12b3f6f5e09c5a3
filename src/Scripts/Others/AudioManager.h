#pragma once
// The persistent audio service. Sounds and music are played by key (the name
// of a sound asset). A sound key does not restart within 0.1 s of real time;
// music cross-fades over one second of real time, also while the game is
// paused. Sources are made as needed and reused once they have stopped.
// Volumes are the saved settings "VolumeSound" (1) and "VolumeMusic" (0.75).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <engine/audio/AudioSource.h>
#include <engine/core/Event.h>
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/scene/Singleton.h>

#include "Scripts/Others/AudioPackClip.h"

class AudioManager : public engine::PersistentSingleton<AudioManager> {
 public:
  // Start-up hook: makes "AudioManager-System" unless the service exists.
  static void CreateInstance();

  // The sound assets; read from assets/data/AudioPackClip.json when the scene sets none.
  std::vector<AudioPackClip> listPackAudioClip;

  static engine::AudioSource* PlaySoundStatic(std::string_view key) { return PlaySoundStatic(key, false); }
  // With overlap the repeat guard neither applies nor registers the key.
  static engine::AudioSource* PlaySoundStatic(std::string_view key, bool overlap);
  static engine::AudioSource* PlaySoundStatic(const AudioPackClip* pack);
  // A registered key cross-fades to its music; an unknown key is logged and changes nothing.
  static void PlayMusicStatic(std::string_view key);
  // Cross-fades to the asset's clip, or to silence without an asset.
  static void PlayMusicStatic(const AudioPackClip* pack);

  engine::AudioSource* PlaySound(const engine::AudioClipPtr& audioClip, bool loop, float volumeScale = 1.0f);
  void PlayMusic(const engine::AudioClipPtr& audioClip, bool loop, float volumeScale = 1.0f);

  static float VolumeSound();
  static void VolumeSound(float value);
  static float VolumeMusic();
  static void VolumeMusic(float value);

  void Pause();
  void UnPause();

  // A sound key that a record names, and who names it ("data/heroes.json: Raphen").
  struct NamedSound {
    std::string origin;
    std::string key;
  };
  // The sound keys the hero records name: each hero's skill voice and touch voices.
  static std::vector<NamedSound> RecordSounds();
  // What would play nothing: assets whose clip is missing from assets/audio, and
  // named keys that are not assets. One message each; empty when all is there.
  static std::vector<std::string> MissingSounds(const std::vector<AudioPackClip>& packs,
                                                const std::vector<NamedSound>& named);

  // The registered asset of a key, or null.
  const AudioPackClip* FindPack(std::string_view key) const;
  const std::vector<engine::AudioSource*>& soundSources() const { return listAudioSourceSound; }
  const std::vector<engine::AudioSource*>& musicSources() const { return listAudioSourceMusic; }
  engine::AudioSource* currentMusic() const { return oldAudioSourceMusic; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  static engine::AudioSource* FreeSource(std::vector<engine::AudioSource*>& list, engine::GameObject* parent);
  static std::vector<AudioPackClip> LoadPacks();
  void OnSceneLoaded();

  engine::GameObject* soundParent = nullptr;
  engine::GameObject* musicParent = nullptr;
  std::vector<engine::AudioSource*> listAudioSourceSound;
  std::vector<engine::AudioSource*> listAudioSourceMusic;
  std::map<std::string, AudioPackClip, std::less<>> dictionaryAudioClip;
  std::map<std::string, double, std::less<>> soundsStartedAt;  // real seconds of each key's last start
  engine::AudioSource* oldAudioSourceMusic = nullptr;
  engine::Event<const std::string&>::Id sceneLoadedId_ = 0;
};
