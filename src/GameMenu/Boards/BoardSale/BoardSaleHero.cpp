/*
 * Holds the purchase and the label text shared by the hero offers. Derived boards supply the hero,
 * the board's ID and whether to show the hero afterwards; Buy reads these through the virtual
 * methods before the purchase starts. The callback then works from the captured values and uses
 * the board itself just for closing and effects.
 */
#include "GameMenu/Boards/BoardSale/BoardSaleHero.h"

#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>
#include <engine/ui/Label.h>

#include "GameMenu/Menu/Menu.h"
#include "GameMenu/Tabs/TabHeroes/TabHeroes.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/BonusEffect/EffectManager.h"
#include "Scripts/Datas/Characters/HeroDatabase.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Purchaser/GamePurchaser.h"

void BoardSaleHero::Buy() {
  const HeroDatabase* offered = hero();
  // Without a hero record there is nothing to unlock, so no purchase is started.
  if (!offered) return;
  const std::int32_t gem = gemBonus, gold = goldBonus;
  const BoardID id = boardID();
  const bool show = showsHero();
  engine::Ref<BoardSaleHero> self = this;
  GamePurchaser::BuyProduct(productID, [self, offered, gem, gold, id, show] {
    BoardSaleHero* board = self.get();
    // The board may be gone by now; gold, gems, unlock and the offer's flag are still handled
    // below.
    if (board)
      if (Board_UIs* boards = Board_UIs::Instance()) boards->CloseBoard(board->gameObject()->name());
    GameDatas::Gold(engine::SatAdd(GameDatas::Gold(), gold));
    GameDatas::Gem(engine::SatAdd(GameDatas::Gem(), gem));
    offered->Unlock();
    GameDatas::ActivateBoard(id, false);
    if (!board) return;
    EffectManager::GoldPop(board->transform());
    EffectManager::GemPop(board->transform());
    if (!show) return;
    if (Menu* menu = Menu::Instance()) {
      // The heroes page is tab 1: it is selected first, then told which hero to show.
      menu->SelectTab(1);
      if (engine::GameObject* page = menu->GetTab(1))
        if (auto* tab = page->GetComponent<TabHeroes>()) tab->ShowHero(offered);
    }
  });
}

// Labels left unset are skipped. Without a hero the description keeps its old text; without the
// talent record its second bullet stays empty.
void BoardSaleHero::ShowSkillOffer(engine::ui::Label* gemText, engine::ui::Label* goldText, engine::ui::Label* describeText,
                                   TalentID talent) const {
  if (gemText) gemText->text(GameExtension::ConvertToShortNumber(gemBonus));
  if (goldText) goldText->text(GameExtension::ConvertToShortNumber(goldBonus));
  const HeroDatabase* offered = hero();
  const TalentDatabase* weapon = ResourcesData::GetTalentDatabase(talent);
  if (describeText && offered)
    describeText->text("* " + offered->GetDescribeSkill(3) + "\n\n* " + (weapon ? weapon->GetTalentDescribe(1) : ""));
}
