/*
 * Offers a row per hero and turns a gem payment, a rewarded video or a free press into one
 * revival. GenerateHeroes builds the rows and selects the live hero's; a selection sets item_, on
 * which the price, the preview and RebornAction depend. The gem and video paths reach RebornAction
 * through callbacks, the free one directly. RebornAction raises three separate counters: the
 * lifetime one, the stage's, and the chosen hero's, which moves that hero's price.
 */
#include "GamePlay/Boards/BoardReborn.h"

#include <algorithm>

#include <engine/math/Saturate.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>

#include "GamePlay/Boards/HeroRebornItem.h"
#include "GamePlay/Character/Hero/Hero_Data.h"
#include "GamePlay/Character/Hero/Hero_Immune.h"
#include "GamePlay/Character/Hero/Hero_Reborn.h"
#include "GamePlay/Managers/GamePlay_Controller.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "GamePlay/Managers/GamePlay_LoadCharacter.h"
#include "Scripts/BoardUIs/Boards/GameNotice.h"
#include "Scripts/Datas/Characters/HeroDatabase.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/GameAnalytics.h"
#include "Scripts/Others/ObjectRenderer/ObjectRenderer.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextIcon.h"
#include "Scripts/Purchaser/GamePurchaser.h"
#include "Shares/Advertisment/WatchAds.h"

void BoardReborn::OnCreate() {
  for (const auto& record : ResourcesData::GetHeroDatabases()) {
    if (record->commingSoon) continue;
    // The selected hero starts one price step up: its first revival here costs prices[1], 250,
    // while another hero's first costs 100.
    countReborns[record->heroID] = record->heroID == GameSetup::heroSelected() ? 1 : 0;
  }
}

int BoardReborn::countReborn() { return GameDatas::CountReborn(); }

// Without a selection the dearest price applies, 1000. Otherwise the hero's count is the index,
// held to 0..3, so counts of 3 and 7 both give 1000; a hero without an entry counts as 0.
int BoardReborn::price() const {
  if (!item_ || !item_->database) return prices.back();
  auto it = countReborns.find(item_->database->heroID);
  const int index = it == countReborns.end() ? 0 : it->second;
  return prices[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(prices.size()) - 1))];
}

void BoardReborn::GenerateHeroes() {
  heroStruct.Clear();
  // The old selection pointed into the rows just cleared; left set, SelectHero would call
  // Select(false) on it.
  item_ = nullptr;
  GamePlay_LoadCharacter* loader = GamePlay_LoadCharacter::Instance();
  engine::GameObject* hero = loader ? loader->hero() : nullptr;
  const Hero_Data* live = hero ? hero->GetComponent<Hero_Data>() : nullptr;
  const HeroDatabase* liveRecord = live ? live->database : nullptr;
  for (const auto& record : ResourcesData::GetHeroDatabases()) {
    engine::GameObject* row = heroStruct.GenerateObject();
    auto* rowItem = row ? row->GetComponent<HeroRebornItem>() : nullptr;
    if (!rowItem) continue;
    rowItem->Setup(record.get());
    if (liveRecord && record->heroID == liveRecord->heroID) SelectHero(rowItem);
  }
}

void BoardReborn::SelectHero(HeroRebornItem* row) {
  if (!row) return;
  if (row->locked()) {
    GameNotice::PushNotice(language::LanguageManager::GetText("notice_require_unlock_hero"));
    return;
  }
  // Deselecting comes first so that choosing the same row again still leaves it selected.
  if (item_) item_->Select(false);
  row->Select(true);
  item_ = row;
  SetupUI();
}

void BoardReborn::SetupUI() {
  const int lifetime = countReborn();
  if (engine::GameObject* free = buttonFree.get()) free->SetActive(lifetime < 2);
  // Once the free revivals are used up, the video is offered just for the stage's first revival
  // and while one is loaded.
  if (engine::GameObject* ads = buttonWatchAds.get())
    ads->SetActive(lifetime >= 2 && GamePlay_Data::CountReborn() == 0 && WatchAds::IsLoadedVideoRewarded());
  // The number shown is the revival about to happen: after one in this stage it reads 2/3.
  if (countRebornText)
    countRebornText->text(StringFormat::Format("{2} {0}/{1}", {std::to_string(GamePlay_Data::CountReborn() + 1),
                                                                std::to_string(maxReborn),
                                                                language::LanguageManager::GetText("reborn")}));
  if (priceText) priceText->text(StringFormat::Format("{0} {1}", {TextIcon::gem, std::to_string(price())}));
  if (ren && item_ && item_->database) ren->templateSource(engine::Templates::Find(item_->database->preview));
}

void BoardReborn::Reborn() {
  // The callback may come after the board is gone, so it holds a Ref and tests it instead of
  // capturing this.
  engine::Ref<BoardReborn> self = this;
  GamePurchaser::UseGem(price(), [self] {
    if (BoardReborn* b = self.get()) b->RebornAction();
  });
}

void BoardReborn::RebornByAds() {
  engine::Ref<BoardReborn> self = this;
  WatchAds::WatchRewardedVideo([self] {
    if (BoardReborn* b = self.get()) b->RebornAction();
    GameAnalytics::LogEventWatchVideo("reborn_hero");
  });
}

void BoardReborn::RebornFree() { RebornAction(); }

void BoardReborn::CancelReborn() {
  if (GamePlay_Controller* controller = GamePlay_Controller::Instance()) controller->EndGame(false);
}

void BoardReborn::RebornAction() {
  if (!item_ || !item_->database) return;
  const HeroID chosen = item_->database->heroID;
  GameDatas::CountReborn(engine::SatAdd(GameDatas::CountReborn(), 1));
  GamePlay_Data::CountReborn(GamePlay_Data::CountReborn() + 1);
  countReborns[chosen] += 1;
  GamePlay_LoadCharacter* loader = GamePlay_LoadCharacter::Instance();
  if (engine::GameObject* dead = loader ? loader->hero() : nullptr)
    if (auto* reborn = dead->GetComponent<Hero_Reborn>()) reborn->Reborn();
  if (loader) {
    loader->ChangeHero(chosen);
    // The fallen hero is revived before the swap. hero() is read again here because ChangeHero may
    // have put another object in its place, and the immunity belongs to the one now in play.
    if (engine::GameObject* hero = loader->hero())
      if (auto* immune = hero->GetComponent<Hero_Immune>()) immune->Immunity(5.0f);
  }
  if (GamePlay_Controller* controller = GamePlay_Controller::Instance()) controller->CloseBoard(gameObject()->name());
}
