/*
 * Draws talents onto the cards at each opening and tracks the picks made there. Init counts the
 * opening, calls Setup to draw, then clears the old picks and lets SetStateElements derive card
 * states and buttons from itemsSelected. AddItem feeds each pick back into that same method. The
 * rerolls repeat only Setup. The board closes through the stage controller, either after
 * CloseDelay's wait or at the end of IEAutoSelect. Owned talents live in GamePlay_Data, which this
 * code reads but does not write.
 */
#include "GamePlay/Boards/BoardSelectTalent.h"

#include <algorithm>

#include <engine/core/Random.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Boards/TalentElement.h"
#include "GamePlay/Boards/TalentSummaryElementMini.h"
#include "GamePlay/Character/Enemy/StageRules.h"
#include "GamePlay/Character/Hero/Hero_Data.h"
#include "GamePlay/Managers/GamePlay_Controller.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "Scripts/Datas/Characters/HeroDatabase.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Datas/RemoteConfigID.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/Talents/TalentDatabase.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/RemoteConfigClient.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextIcon.h"
#include "Scripts/Purchaser/GamePurchaser.h"
#include "Shares/Advertisment/WatchAds.h"

namespace {

// Gives none when there is no loader, hero or record; Setup then drops every talent bound to a
// hero.
HeroID LiveHeroID() {
  GamePlay_LoadCharacter* loader = GamePlay_LoadCharacter::Instance();
  engine::GameObject* hero = loader ? loader->hero() : nullptr;
  const Hero_Data* data = hero ? hero->GetComponent<Hero_Data>() : nullptr;
  return data && data->database ? data->database->heroID : HeroID::none;
}

template <typename T>
const T* PickAny(const std::vector<const T*>& from) {
  // The list must not be empty: the upper end of the range is exclusive, so a size of 0 leaves no
  // valid index.
  return from[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(from.size())))];
}

}  // namespace

void BoardSelectTalent::Show(engine::Ref<engine::GameObject>& control, bool shown) {
  if (engine::GameObject* o = control.get()) o->SetActive(shown);
}

void BoardSelectTalent::OnCreate() {
  if (elements.empty()) gameObject()->GetComponentsInChildren(elements, true);
  if (!canvasGroup) canvasGroup = GetComponent<engine::ui::CanvasGroup>();
  if (priceRerollText)
    priceRerollText->text(StringFormat::Format(
        "{0}\n<size=120%>{1} {2}",
        {language::LanguageManager::GetText("reroll"), TextIcon::gem, std::to_string(priceReroll)}));
  canRerollByAds = StageRules::RerollsByAdvert() || RemoteConfigClient::GetBool(RemoteConfigID::canRerollStage1_2);
  enableWatchVideo3 = RemoteConfigClient::GetBool(RemoteConfigID::watch_video_talent_3);
}

void BoardSelectTalent::Init() {
  // Counted first because limit() reads it when SetStateElements runs below: the second opening
  // must already see 2.
  ++countPop;
  Show(buttonRerollAds, canRerollByAds);
  Show(buttonRerollCrystal, false);
  Show(buttonRerollFree, false);
  Show(buttonContinue, false);
  if (canvasGroup) {
    canvasGroup->interactable = true;
    canvasGroup->blocksRaycasts = true;
  }
  Setup();
  Summary();
  // Must come before SetStateElements, or picks left from the last opening would hide the rerolls
  // and keep the cards out of state 0.
  itemsSelected.clear();
  SetStateElements();
  GamePlay_Controller* controller = GamePlay_Controller::Instance();
  if (controller && controller->autoControl) StartRoutine(IEAutoSelect());
}

void BoardSelectTalent::Setup() {
  const std::map<TalentID, int>& owned = GamePlay_Data::GetTalents();
  const HeroID heroID = LiveHeroID();
  pool_.clear();
  for (const auto& record : ResourcesData::GetTalentDatabases()) pool_.push_back(record.get());
  auto level = [&owned](const TalentDatabase* r) {
    auto it = owned.find(r->talentID);
    return it == owned.end() ? 0 : it->second;
  };
  // A talent at level 5 is still offered, one at level 6 is not. Consumables are held back for the
  // empty pool below.
  std::erase_if(pool_, [&](const TalentDatabase* r) {
    if (!StageRules::OffersTalent(r->stageRequire)) return true;
    if (r->heroID != HeroID::none && r->heroID != heroID) return true;
    return level(r) > 5 || r->consume;
  });
  if (owned.size() >= talentSummaryElements.size())
    std::erase_if(pool_, [&owned](const TalentDatabase* r) { return !owned.contains(r->talentID); });
  if (pool_.empty())
    for (const auto& record : ResourcesData::GetTalentDatabases())
      if (record->consume) pool_.push_back(record.get());

  const int magneticBias = StageRules::MagneticBias();
  for (TalentElement* card : elements) {
    if (!card) continue;
    // There may be fewer talents than cards: with two records and three cards, the third card is
    // hidden.
    if (pool_.empty()) {
      card->gameObject()->SetActive(false);
      continue;
    }
    card->gameObject()->SetActive(true);
    // Rebuilt for each card as the pool shrinks. A stale entry would no longer be in pool_, and
    // the erase below would be handed end().
    own_.clear();
    for (const TalentDatabase* r : pool_)
      if (r->heroID == heroID) own_.push_back(r);
    const TalentDatabase* taken = nullptr;
    // Half of the draws go to the hero's own talents while some are left. The others roll 0 to 99
    // against the bias: a bias of 30 forces the magnet on 0 to 29, provided it is still in the
    // pool.
    if (!own_.empty() && engine::Random::Range(0, 100) < 50) {
      taken = PickAny(own_);
    } else {
      auto magnetic = std::find_if(pool_.begin(), pool_.end(),
                                   [](const TalentDatabase* r) { return r->talentID == TalentID::magnetic; });
      const int r2 = engine::Random::Range(0, 100);
      taken = magneticBias > r2 && magnetic != pool_.end() ? *magnetic : PickAny(pool_);
    }
    pool_.erase(std::find(pool_.begin(), pool_.end(), taken));
    card->Setup(taken->talentID);
  }
}

void BoardSelectTalent::Summary() {
  const std::vector<TalentID>& order = GamePlay_Data::GetTalentOrder();
  for (std::size_t i = 0; i < talentSummaryElements.size(); ++i) {
    TalentSummaryElementMini* slot = talentSummaryElements[i];
    if (!slot) continue;
    const TalentDatabase* record = i < order.size() ? ResourcesData::GetTalentDatabase(order[i]) : nullptr;
    slot->Setup(record ? record->icon : std::string());
  }
}

// The third pick needs both the remote switch and at least the second opening.
int BoardSelectTalent::limit() const { return enableWatchVideo3 && countPop >= 2 ? 3 : 2; }

void BoardSelectTalent::SetStateElements() {
  const std::size_t picks = itemsSelected.size();
  for (TalentElement* card : elements) {
    if (!card) continue;
    if (picks == 0) card->SetState(0);
    else if (std::find(itemsSelected.begin(), itemsSelected.end(), card) != itemsSelected.end()) card->SetState(1);
    else card->SetState(static_cast<int>(picks) < limit() && FitsSummary(card->talentID) ? 2 : 3);
  }
  Show(buttonRerollAds, picks == 0 && canRerollByAds);
  Show(buttonContinue, picks > 0);
  Show(buttonRerollCrystal, picks == 0);
  Show(buttonRerollFree, false);
}

// A further pick may not own more talents than the summary has slots: a new
// talent needs a free slot; an upgrade or a consumable takes none.
bool BoardSelectTalent::FitsSummary(TalentID id) const {
  // With six slots and six talents owned, a new talent is refused while an owned one passes. An id
  // without a record is treated as no consumable.
  const TalentDatabase* record = ResourcesData::GetTalentDatabase(id);
  if (record && record->consume) return true;
  const std::map<TalentID, int>& owned = GamePlay_Data::GetTalents();
  return owned.contains(id) || owned.size() < talentSummaryElements.size();
}

// The talent is not added to the owned ones here. Both calls below read GamePlay_Data, so it must
// already be there for the slots and states to match.
void BoardSelectTalent::AddItem(TalentElement* item) {
  itemsSelected.push_back(item);
  SetStateElements();
  Summary();
}

void BoardSelectTalent::CloseDelay() { StartRoutine(IECloseDelay()); }

engine::Routine BoardSelectTalent::IECloseDelay() {
  // Blocks further presses on the cards and buttons during the wait.
  if (canvasGroup) canvasGroup->interactable = false;
  co_await engine::Wait::RealSeconds(0.5f);
  if (canvasGroup) canvasGroup->interactable = true;
  Close();
}

engine::Routine BoardSelectTalent::IEAutoSelect() {
  co_await engine::Wait::RealSeconds(0.5f);
  // Only a shown card holds a talent of this draw; a hidden one keeps an old one.
  std::vector<TalentElement*> shown;
  for (TalentElement* card : elements)
    if (card && card->gameObject()->activeSelf()) shown.push_back(card);
  if (!shown.empty()) shown[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(shown.size())))]->Select();
  co_await engine::Wait::RealSeconds(0.5f);
  Close();
}

void BoardSelectTalent::Close() {
  if (GamePlay_Controller* controller = GamePlay_Controller::Instance()) controller->CloseBoard(gameObject()->name());
}

void BoardSelectTalent::RerollByGem() {
  engine::Ref<BoardSelectTalent> self = this;
  GamePurchaser::UseGem(priceReroll, [self] {
    if (BoardSelectTalent* b = self.get()) {
      // Setup does not refresh the buttons, so this one stays hidden until the next Init and the
      // redraw is spent.
      Show(b->buttonRerollCrystal, false);
      b->Setup();
    }
  });
}

void BoardSelectTalent::RerollByAds() {
  engine::Ref<BoardSelectTalent> self = this;
  WatchAds::WatchRewardedVideo([self] {
    if (BoardSelectTalent* b = self.get()) {
      // The gem button is left as it is, so one opening can use both redraws.
      Show(b->buttonRerollAds, false);
      b->Setup();
    }
  });
}

void BoardSelectTalent::RerollFree() {
  Show(buttonRerollFree, false);
  Setup();
}
