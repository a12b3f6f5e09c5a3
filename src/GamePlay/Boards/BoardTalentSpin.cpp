/*
 * Fills the wheel with talents, grants a random set of them and plays the spins that reveal it.
 * Setup draws the slots from Candidates and starts IETurn, which grants first and animates
 * afterwards. Both the end of the animation and Skip lead to Consumary, which swaps this board for
 * the detail board and passes it the talents member.
 */
#include "GamePlay/Boards/BoardTalentSpin.h"

#include <algorithm>
#include <array>

#include <engine/core/Random.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Boards/BoardTalentDetail.h"
#include "GamePlay/Boards/Spin.h"
#include "GamePlay/Boards/SpineTalentItem.h"
#include "GamePlay/Character/Hero/Hero_Data.h"
#include "GamePlay/Managers/GamePlay_Controller.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "Scripts/Datas/Characters/HeroDatabase.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/Talents/TalentDatabase.h"

namespace {

// How many slots a turn wins: one with chance 5/8, three 2/8, five 1/8.
constexpr std::array<int, 8> kWins{1, 1, 1, 1, 1, 3, 3, 5};

HeroID LiveHeroID() {
  GamePlay_LoadCharacter* loader = GamePlay_LoadCharacter::Instance();
  engine::GameObject* hero = loader ? loader->hero() : nullptr;
  const Hero_Data* data = hero ? hero->GetComponent<Hero_Data>() : nullptr;
  return data && data->database ? data->database->heroID : HeroID::none;
}

// The upper end is exclusive, so the result is an index into a non-empty list of that size.
int Draw(std::size_t count) { return engine::Random::Range(0, static_cast<int>(count)); }

}  // namespace

void BoardTalentSpin::OnCreate() {
  if (!spin) spin = GetComponentInChildren<Spin>(true);
  if (items.empty()) gameObject()->GetComponentsInChildren(items, true);
}

std::vector<const TalentDatabase*> BoardTalentSpin::Candidates() {
  const std::map<TalentID, int>& owned = GamePlay_Data::GetTalents();
  const HeroID heroID = LiveHeroID();
  std::vector<const TalentDatabase*> pool;
  for (const auto& record : ResourcesData::GetTalentDatabases()) {
    if (record->stageRequire > GameSetup::stageSelected) continue;
    // Another hero's talent would take a slot and do nothing for this one.
    if (record->heroID != HeroID::none && record->heroID != heroID) continue;
    // With talents owned, the wheel holds only upgrades of those at level 5 or below. With none
    // owned, anything that passed the stage and hero checks may appear, consumables included.
    if (!owned.empty()) {
      auto it = owned.find(record->talentID);
      if (record->consume || it == owned.end() || it->second > 5) continue;
    }
    pool.push_back(record.get());
  }
  if (pool.empty())
    for (const auto& record : ResourcesData::GetTalentDatabases())
      if (record->consume) pool.push_back(record.get());
  return pool;
}

void BoardTalentSpin::Setup() {
  if (spin && spin->spining()) return;
  std::vector<const TalentDatabase*> candidates = Candidates();
  // Slots take distinct talents until this copy runs out, then repeat from the full list: with
  // three candidates and eight slots, the last five are repeats.
  std::vector<const TalentDatabase*> left = candidates;
  for (SpineTalentItem* slot : items) {
    if (!slot) continue;
    const TalentDatabase* taken = nullptr;
    if (!left.empty()) {
      const auto at = left.begin() + Draw(left.size());
      taken = *at;
      left.erase(at);
    } else if (!candidates.empty()) {
      taken = candidates[static_cast<std::size_t>(Draw(candidates.size()))];
    }
    if (taken) slot->Setup(*taken);
    slot->Select(false);
  }
  // Stops a turn that is between two spins, so that two never run side by side.
  StopAllRoutines();
  StartRoutine(IETurn());
}

// The granting loop has no wait in it, so once the animation is running a Skip loses no talent.
engine::Routine BoardTalentSpin::IETurn() {
  talents.clear();
  granted_.clear();
  std::vector<SpineTalentItem*> slots;
  for (SpineTalentItem* slot : items)
    if (slot) slots.push_back(slot);
  // Won slots are drawn without replacement, so the count may not exceed the slots there are.
  const int n = std::min<int>(kWins[static_cast<std::size_t>(Draw(kWins.size()))], static_cast<int>(slots.size()));
  for (int i = 0; i < n; ++i) {
    const auto at = slots.begin() + Draw(slots.size());
    SpineTalentItem* slot = *at;
    slots.erase(at);
    const TalentID t = slot->talentID;
    const TalentDatabase* record = ResourcesData::GetTalentDatabase(t);
    const bool levelled = record && !record->consume;
    // A slot of a talent already at the top grants nothing and is not visited.
    if (levelled && GamePlay_Data::GetLevelTalent(t) > 5) continue;
    GamePlay_Data::AddTalent(t);
    // Read after AddTalent, so the detail board shows the new level; a consumable is listed as 1.
    // Two won slots can hold the same talent, and each then records the level reached at its own
    // grant.
    talents.push_back({t, levelled ? GamePlay_Data::GetLevelTalent(t) : 1});
    granted_.push_back(slot);
  }
  for (SpineTalentItem* slot : granted_) {
    if (spin) {
      spin->Action(slot->angle);
      co_await engine::Wait::Until([this] { return !spin->spining(); });
    }
    slot->Select(true);
    co_await engine::Wait::RealSeconds(0.5f);
  }
  Consumary();
}

void BoardTalentSpin::Skip() {
  // Without this the routine would go on and reach Consumary a second time.
  StopAllRoutines();
  Consumary();
}

void BoardTalentSpin::Consumary() {
  GamePlay_Controller* controller = GamePlay_Controller::Instance();
  if (!controller) return;
  // This board closes before the next opens. The talents are already granted by now, so a missing
  // controller costs only the listing.
  controller->CloseBoard(gameObject()->name());
  engine::GameObject* board = controller->OpenAndReturnBoard("BoardTalentDetail");
  if (auto* detail = board ? board->GetComponent<BoardTalentDetail>() : nullptr) detail->Setup(talents);
}
