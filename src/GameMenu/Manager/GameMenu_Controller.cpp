/*
 * Runs the menu's start schedule. The offer steps test the stage and a stored time, open a board
 * by name and move that time on, so a visit soon afterwards stays quiet. The stored times and
 * counts live in GameDatas, and GameSetup::gameMode tells the last steps how the player came back.
 * The queue of actions is emptied at the very end.
 */
#include "GameMenu/Manager/GameMenu_Controller.h"

#include <algorithm>

#include <engine/core/Random.h>
#include <engine/core/StaticState.h>

#include "GameMenu/Boards/BoardSale/BoardSaleDrone.h"
#include "GameMenu/Menu/Menu.h"
#include "GameMenu/Tabs/TabHeroes/TabHeroes.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/BoardUIs/Boards/GameNotice.h"
#include "Scripts/Datas/Characters/HeroDatabase.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/GameSetup.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/AudioManager.h"
#include "Scripts/Others/Link.h"
#include "Scripts/Others/RemoteConfigClient.h"

namespace {

// Without a board stack this does nothing and reports nothing back, so callers store their next
// time whether or not a board came up.
void Open(const char* board) {
  if (Board_UIs* boards = Board_UIs::Instance()) boards->OpenBoard(board);
}

// Strict: a time equal to now has not passed.
bool Passed(const DateTime& stored) { return stored < DateTime::Now(); }

// A hero missing from the registry counts as not locked, so no offer is made for it.
bool HeroLocked(HeroID id) {
  const HeroDatabase* hero = ResourcesData::GetHeroDatabase(id);
  return hero && !hero->unlocked();
}

// An offer's pop: its next time an hour on, the board, one more pop.
void PopOffer(BoardID id, const char* board) {
  GameDatas::SetTimePopBoard(id, DateTime::Now().AddHours(1));
  Open(board);
  // PopSaleHero reads this count to decide when the Megan offer gives way to the others.
  GameDatas::SetCountPopBoard(id, engine::SatAdd(GameDatas::GetCountPopBoard(id), 1));
}

void SelectTab(int index) {
  if (Menu* menu = Menu::Instance()) menu->SelectTab(index);
}

}  // namespace

void GameMenu_Controller::AddAction(MenuAction action) {
  if (std::find(actions_.begin(), actions_.end(), action) == actions_.end()) actions_.push_back(action);
}

std::vector<MenuAction> GameMenu_Controller::TakeActions() {
  std::vector<MenuAction> out;
  // The swap empties the queue before the caller runs anything, so an action added meanwhile waits
  // for the next take instead of changing the list being walked.
  out.swap(actions_);
  return out;
}

void GameMenu_Controller::Feedback() { Link::Open(Link::linkGame()); }
void GameMenu_Controller::OpenCrossGame() { Link::Open(Link::linkCrossGame()); }

void GameMenu_Controller::OnStart() {
  AudioManager::PlayMusicStatic("menu_soundTrack");
  PopDailyGift();
  PopSaleItem();
  PopSaleDrone();
  PopSaleHero();
  PopRemoveAds();
  PopRate();
  PopQuest();
  PopRanking();
  PopTryHero();
  MenuActionControl();
}

// The target time is only read here, so the board opens on each menu start for as long as that
// time lies in the past.
void GameMenu_Controller::PopDailyGift() {
  if (GameDatas::StageCurrent() >= 2 && Passed(GameDatas::timeTargetDailyGift())) Open("BoardDailyGift");
}

void GameMenu_Controller::PopSaleItem() {
  if (!RemoteConfigClient::GetBool(RemoteConfigID::enabled_item)) return;
  if (GameDatas::StageCurrent() < GameDatas::stagePopBeginer) return;
  if (!Passed(GameDatas::GetTimePopBoard(BoardID::saleItem))) return;
  Open("BoardSaleItem");
  // Opened at 10:00, the board stays away up to and including 14:00.
  GameDatas::SetTimePopBoard(BoardID::saleItem, DateTime::Now().AddHours(4));
}

void GameMenu_Controller::PopSaleDrone() {
  if (GameDatas::StageCurrent() < 3 || !GameDatas::IsActivateBoard(BoardID::saleDrone)) return;
  if (!Passed(GameDatas::GetTimePopBoard(BoardID::saleDrone))) return;
  // With every drone of the offer owned there is nothing to sell.
  if (Board_UIs* boards = Board_UIs::Instance())
    if (engine::GameObject* board = boards->GetBoard("BoardSaleDrone"))
      if (auto* sale = board->GetComponent<BoardSaleDrone>(); sale && !sale->onSale()) return;
  // Also reached when the board or its component is missing: only a board that reports nothing on
  // sale holds the offer back, and then the stored time stays as it was.
  PopOffer(BoardID::saleDrone, "BoardSaleDrone");
}

// At most one hero offer pops per call, tried in the order Megan, Celen, Autobot, Throne.
void GameMenu_Controller::PopSaleHero() {
  if (GameDatas::StageCurrent() < 3) return;
  // Counts 0 to 3 pass, so from a count of 0 Megan pops four times before the later offers get
  // their turn.
  if (GameDatas::GetCountPopBoard(BoardID::saleHeroMegan) <= 3 && GameDatas::IsActivateBoard(BoardID::saleHeroMegan) &&
      HeroLocked(HeroID::megan)) {
    // While the Megan offer is due it is the only candidate, shown or not.
    if (Passed(GameDatas::GetTimePopBoard(BoardID::saleHeroMegan))) PopOffer(BoardID::saleHeroMegan, "BoardSaleHeroMegan");
    return;
  }
  // Unlike Megan, an offer still waiting for its hour falls through: after Celen pops at 10:00, a
  // visit at 10:20 can show Autobot.
  if (Passed(GameDatas::GetTimePopBoard(BoardID::saleHeroCelen)) && GameDatas::IsActivateBoard(BoardID::saleHeroCelen) &&
      HeroLocked(HeroID::brucy)) {
    PopOffer(BoardID::saleHeroCelen, "BoardSaleHeroCelen");
    return;
  }
  // Autobot before Throne; a bought or owned Autobot leaves the Throne offer
  // its turn, so buying one offer never silences the next for good.
  if (GameDatas::IsActivateBoard(BoardID::saleHeroAutobot) && HeroLocked(HeroID::autobot) &&
      Passed(GameDatas::GetTimePopBoard(BoardID::saleHeroAutobot))) {
    PopOffer(BoardID::saleHeroAutobot, "BoardSaleHeroAutobot");
    return;
  }
  if (GameDatas::IsActivateBoard(BoardID::saleHeroThrone) && HeroLocked(HeroID::throne) &&
      Passed(GameDatas::GetTimePopBoard(BoardID::saleHeroThrone)))
    PopOffer(BoardID::saleHeroThrone, "BoardSaleHeroThrone");
}

void GameMenu_Controller::PopRemoveAds() {
  if (GameDatas::RemoveAdsForever() || !Passed(GameDatas::timePopRemoveAds())) return;
  // The stored stage can only raise the limit above 6: a value of 4 still means 6, a value of 9
  // means 9.
  if (GameDatas::StageCurrent() < std::max(6, GameDatas::stagePopRemoveAds)) return;
  Open("BoardRemoveAds");
  GameDatas::timePopRemoveAds(DateTime::Now().AddHours(1));
}

void GameMenu_Controller::PopRate() {
  const DateTime stored = GameDatas::GetTimePopBoard(BoardID::rate);
  if (!Passed(stored)) return;
  // The first visit only arms the request.
  if (!stored.IsZero()) Open("BoardRate");
  // The arming visit also moves the time and the count: from a count of 0, the first board shown
  // brings it to 2.
  GameDatas::SetTimePopBoard(BoardID::rate, DateTime::Now().AddMinutes(30));
  GameDatas::SetCountPopBoard(BoardID::rate, engine::SatAdd(GameDatas::GetCountPopBoard(BoardID::rate), 1));
}

// The quest board opens when two quests wait to be claimed. The quests are
// read as they stand: the daily reset runs when the board lists them.
void GameMenu_Controller::PopQuest() {
  if (GameDatas::StageCurrent() < 3) return;
  int claimable = 0;
  // Null entries are skipped, and the walk ends at the second claimable quest because further ones
  // change nothing.
  for (const auto& quest : ResourcesData::GetQuestDatas())
    if (quest && quest->canClaim() && ++claimable >= 2) {
      Open("BoardQuest");
      return;
    }
}

void GameMenu_Controller::PopRanking() {
  if (GameSetup::gameMode == GameMode::arena) Open("BoardArena");
  else if (GameSetup::gameMode == GameMode::tournament) Open("BoardTournament");
}

void GameMenu_Controller::PopTryHero() {
  if (GameSetup::gameMode != GameMode::tryHero) return;
  // The page is selected first, so its OnBegin has run before ShowHero picks the hero.
  // Menu::OnStart selects tab 2 and would replace this page if it ran later.
  SelectTab(1);
  if (Menu* menu = Menu::Instance())
    if (engine::GameObject* page = menu->GetTab(1))
      if (auto* tab = page->GetComponent<TabHeroes>()) tab->ShowHero(ResourcesData::GetHeroDatabase(GameSetup::heroTry));
  // Cleared so that the next menu start does not return to the heroes page again.
  GameSetup::gameMode = GameMode::none;
}

void GameMenu_Controller::MenuActionControl() {
  for (MenuAction action : TakeActions()) {
    if (action != MenuAction::upgrade) continue;
    // The tab is drawn when the player confirms, not when the notice is pushed: 0 leads to tab 1,
    // another value to tab 3.
    GameNotice::PushConfirm(language::LanguageManager::GetText("notice_upgrade"),
                            [] { SelectTab(engine::Random::Range(0, 2) == 0 ? 1 : 3); });
  }
}

namespace {
// The queue is static and outlives the scene, so its reset is registered here; the constant exists
// only to make the call run during static initialization.
[[maybe_unused]] const bool kJoined = engine::StaticState::Join("GameMenu_Controller", [] { GameMenu_Controller::ResetStatics(); });
}  // namespace
