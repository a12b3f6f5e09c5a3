#pragma once
// A quest: an authored record (its tab, its rewards, its target) whose kind
// says how its progress is measured. The record never changes at run time;
// its claim state lives only in the preference store, under keys built from
// the tab's member name and the record's name:
//   "ClaimedQuest{0}{1}"       1 once claimed
//   "ClaimedByAdsQuest{0}{1}"  1 once claimed again for a video
//   "DateTimeTarget{0}{1}"     the next daily reset (the date's JSON text)
//   "BaselineQuest{0}{1}"      what a counting quest measures from since its
//                              last daily reset (absent until the first one)
// Two records of one tab with one name share that state.
//
// Daily reset (CheckQuest, daily quests only): once the local clock has passed
// the stored target, the target moves to the coming local midnight (counted
// from now, so missed days reset once), both claims clear and the kind's
// OnResetQuest runs. The reset is lazy: it happens only when CheckQuest is
// called. A target never stored is armed at the coming midnight on its first
// read, so a new quest does not reset on its first day; a stored target that
// is no date reads as the zero date and resets at the next check.
//
// The counters that counting quests read (QuestValue) are shared by every tab:
// a reset never writes them. It stores the quest's own baseline instead, so a
// daily reset starts that quest afresh while the battle and general quests on
// the same counter keep their progress.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Datas/Gifts/GiftPack.h"
#include "Scripts/Datas/Quests/QuestType.h"
#include "Scripts/Others/DateTime.h"

class ContentReader;

class QuestData {
 public:
  virtual ~QuestData() = default;
  // A record of a kind ("QuestKillEnemiesData", ...); null for another text.
  static std::unique_ptr<QuestData> Create(const std::string& kind);

  std::string name;  // the record's name, part of its save keys
  QuestType questType = QuestType::none;
  std::vector<GiftPack> giftPacks;
  std::int32_t max = 1;  // the target, above 0

  // The row text in the current language.
  virtual std::string describe() const = 0;
  virtual std::int32_t current() const = 0;
  // The kind's part of the daily reset.
  virtual void OnResetQuest() {}

  bool claimed() const;
  // True on a daily quest first adds 1 to the daily-claims counter.
  void claimed(bool value);
  bool claimedByAds() const;
  void claimedByAds(bool value);
  // Arms the target at the coming local midnight when none is stored.
  DateTime dateTimeTarget() const;
  void dateTimeTarget(const DateTime& value);

  float progress() const;  // current / max, within 0 to 1
  bool canClaim() const { return current() >= max && !claimed(); }
  bool canClaimByAds() const { return claimed() && !claimedByAds(); }
  // Listed on the board: not claimed both ways.
  bool activate() const { return !(claimed() && claimedByAds()); }
  void CheckQuest();

  // Fresh copies of the rewards, in pack order.
  std::vector<std::unique_ptr<Gift>> GetGifts() const;
  // The keys of the saved state ({0}{1} of the list above).
  std::string Key(const char* prefix) const;
  // The start of the local day after `now`.
  static DateTime NextMidnight(const DateTime& now);

  // Reads the fields common to every kind, then the kind's own.
  void Read(ContentReader& reader, std::vector<GiftPack> packs);

 protected:
  virtual void ReadOwn(ContentReader& reader) { (void)reader; }
  // A language text with its arguments.
  static std::string Describe(const std::string& text, std::initializer_list<std::string> values);
};
