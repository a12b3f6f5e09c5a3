/*
 * Maps the save store's health to a language key and pushes the translated notice, with shown_
 * guarding against a repeat.
 */
#include "GameStart/Manager/SaveHealthNotice.h"

#include <engine/core/StaticState.h>

#include "Scripts/BoardUIs/Boards/GameNotice.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/SavePrefs/SavePrefs.h"

std::string SaveHealthNotice::TextKey() {
  switch (SavePrefs::Store().health()) {
    case engine::IPrefStore::Health::Damaged: return "notice_saveDamaged";
    case engine::IPrefStore::Health::MemoryOnly: return "notice_saveUnavailable";
    // A sound store falls through to the empty key, which ShowOnce takes as nothing to show.
    case engine::IPrefStore::Health::Sound: break;
  }
  return {};
}

void SaveHealthNotice::ShowOnce() {
  if (shown_) return;
  const std::string key = TextKey();
  if (key.empty()) return;
  // Set only once there is a notice, so a call made while the store is sound does not use up the
  // one showing.
  shown_ = true;
  GameNotice::PushNotice(language::LanguageManager::GetText(key));
}

namespace {
// This constant exists for its initializer, which joins Reset to the engine's static state.
[[maybe_unused]] const bool kJoined = engine::StaticState::Join("SaveHealthNotice", [] { SaveHealthNotice::Reset(); });
}  // namespace
