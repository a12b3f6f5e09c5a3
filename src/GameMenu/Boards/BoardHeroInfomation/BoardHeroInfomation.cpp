/*
 * Fills the hero board from the saved model and turns its buttons into changes of that model.
 * Setup is the one redraw, reached from outside, from ResetSkill and from the hero events
 * registered in OnStart. SetupRow gives each skill row a callback built from the values just
 * drawn. Paid actions go through GamePurchaser, which receives the actual change as a callback.
 */
#include "GameMenu/Boards/BoardHeroInfomation/BoardHeroInfomation.h"

#include <string>

#include "GameMenu/Boards/BoardHeroInfomation/HeroPropertyItem.h"
#include "GameMenu/UIs/ShowObject.h"
#include "Scripts/Datas/Characters/HeroDatabase.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Others/AudioManager.h"
#include "Scripts/Others/EventDispatcher.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextIcon.h"
#include "Scripts/Purchaser/GamePurchaser.h"

void BoardHeroInfomation::OnStart() {
  events_.Listen({EventID::HeroUnlocked, EventID::HeroLevelChanged, EventID::HeroUsedChanged,
                  EventID::HeroLevelSkillChanged},
                 [this] { OnChanged(); });
}

void BoardHeroInfomation::Setup(const HeroDatabase* hero) {
  database = hero;
  if (!hero) return;
  // Posted once database is set, so a listener that reads it finds the new hero. This event must
  // stay out of the list in OnStart, or one Setup would trigger the next.
  EventDispatcher::PostEvent(EventID::HeroShowingChanged);
  if (preview) {
    preview->sprite(hero->icon);
    preview->SetNativeSize();
  }
  const std::string level = std::to_string(hero->level());
  if (nameText) nameText->text(hero->heroName);
  if (levelText) levelText->text(level);
  if (levelTextFade) levelTextFade->text(level);
  // When the hero has no data, both labels keep their last text.
  if (auto stats = hero->GetData()) {
    if (damageText) damageText->text(GameExtension::ToText(stats->damage));
    if (hpText) hpText->text(GameExtension::ToText(stats->maxHp));
  }
  if (upgradePointText) upgradePointText->text(std::to_string(hero->upgradePoint()));
  // Skills are numbered 1 to 3, and ResetSkill counts through the same range.
  SetupRow(damageProperty, 1, hero->damageIcon);
  SetupRow(hpProperty, 2, hero->hpIcon);
  SetupRow(skillProperty, 3, hero->mainSkillIcon);

  const bool unlocked = hero->unlocked();
  const bool main = hero->used();
  const bool atMax = hero->level() >= kLevelMax;
  // A hero not yet owned shows just the two unlock buttons. An owned one shows one object of the
  // select pair and one of the upgrade pair: the main hero at level 60 gets selectedObj and
  // upgradeMaxObj.
  ShowObject(buttonSelect, unlocked && !main);
  ShowObject(selectedObj, unlocked && main);
  ShowObject(buttonUpgrade, unlocked && !atMax);
  ShowObject(upgradeMaxObj, unlocked && atMax);
  ShowObject(buttonUnlockByGem, !unlocked);
  ShowObject(buttonUnlockByInApp, !unlocked);
  if (priceUpgrade)
    priceUpgrade->text(StringFormat::Format("{0} {1}", {TextIcon::gold, std::to_string(hero->priceUpgrade())}));
  if (priceUnlock)
    priceUnlock->text(StringFormat::Format("{0} {1}", {TextIcon::gem, std::to_string(hero->priceUnlock.value())}));
}

// Needs a hero in database; Setup has already returned when there is none.
void BoardHeroInfomation::SetupRow(HeroPropertyItem* row, int skillIndex, const std::string& icon) {
  const HeroDatabase* hero = database;
  // Decided once, as the row is drawn: a press acts on what the player saw.
  const bool enoughPoint = hero->upgradePoint() > 0;
  const int level = hero->GetLevelSkill(skillIndex);
  // The limit is 20 points per rank: at rank 2 a skill at 39 can still rise, and at 40 it cannot.
  const bool max = level >= hero->rank() * 20;
  const bool unlocked = hero->unlocked();
  if (!row) return;
  row->Setup(icon, hero->GetDescribeSkill(skillIndex), hero->rank(), level, unlocked && enoughPoint && !max,
             [hero, skillIndex, enoughPoint, level, max, unlocked] {
               // A press for a hero not owned is silent, while one at the limit or without points
               // plays the fail sound.
               if (!unlocked) return;
               if (max || !enoughPoint) {
                 AudioManager::PlaySoundStatic("click_fail");
                 return;
               }
               // Stores the drawn level plus one, so two presses before a redraw write the same
               // value: from 4, both store 5.
               hero->SetLevelSkill(skillIndex, level + 1);
               AudioManager::PlaySoundStatic("upgrade_skill_hero");
             });
}

void BoardHeroInfomation::Upgrade() {
  const HeroDatabase* hero = database;
  if (!hero) return;
  // The callback holds the hero that was priced, so the level goes to that hero even if the board
  // shows another by then.
  GamePurchaser::UseGold(hero->priceUpgrade(), [this, hero] {
    hero->level(engine::SatAdd(hero->level(), 1));
    if (levelAnim) levelAnim->Play("clip", 0, 0.0f);
    AudioManager::PlaySoundStatic("upgrade_level_hero");
  });
}

void BoardHeroInfomation::UnlockByGem() {
  if (!database) return;
  GamePurchaser::UseGem(database->priceUnlock.value(), [this] { Unlock(); });
}

void BoardHeroInfomation::UnlockByInApp() {
  if (!database) return;
  engine::Ref<BoardHeroInfomation> self = this;
  GamePurchaser::BuyProduct(database->productID, [self] {
    if (BoardHeroInfomation* board = self.get()) board->Unlock();
  });
}

void BoardHeroInfomation::Unlock() {
  if (!database) return;
  database->Unlock();
  AudioManager::PlaySoundStatic("upgrade_level_hero");
}

void BoardHeroInfomation::ResetSkill() {
  if (!database) return;
  for (int i = 1; i <= 3; ++i) database->SetLevelSkill(i, 0);
  Setup(database);
  AudioManager::PlaySoundStatic("reset_skillPoint_hero");
}

void BoardHeroInfomation::Select() {
  if (!database) return;
  GameDatas::heroSelected(database->heroID);
  AudioManager::PlaySoundStatic("select_hero");
}

bool BoardHeroInfomation::NoticeActivate() {
  // The null test has to come first, since the later ones read through database. Gold equal to the
  // price is enough.
  return database && database->unlocked() && database->level() < kLevelMax && GameDatas::Gold() >= database->priceUpgrade();
}
