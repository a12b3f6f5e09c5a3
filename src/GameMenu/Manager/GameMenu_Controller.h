#pragma once
// The menu scene's controller. When the menu starts it plays the menu music
// and runs the start schedule: each step may open one board (daily gift,
// offers, rate request, quests, the online board the player came back from),
// then a hero trial returns to the heroes page and the actions the stage
// queued run. Boards open by name on the scene's board stack, so a board the
// scene does not hold yet is skipped (logged) and its step still saves its
// times. Every later opening covers the ones before: the player meets them in
// reverse order. The controller must start after the tab bar.
//
// Time tests use the local wall clock and are strict: a stored time equal to
// now has not passed. The zero date (never stored) has always passed.
//
// The queue of menu actions lives across scenes: a stage queues an action
// and the next menu visit runs it, once.
#include <vector>

#include <engine/scene/Component.h>

#include "GameMenu/Manager/MenuAction.h"

class GameMenu_Controller : public engine::Component {
 public:
  // Queues the action unless it is queued already.
  static void AddAction(MenuAction action);
  static const std::vector<MenuAction>& actions() { return actions_; }
  // Takes the queue (the menu runs it after its other boards).
  static std::vector<MenuAction> TakeActions();
  static void ResetStatics() { actions_.clear(); }

  // The two link buttons of the menu.
  void Feedback();
  void OpenCrossGame();

  // The steps of the start schedule, in their order.
  void PopDailyGift();
  void PopSaleItem();
  void PopSaleDrone();
  void PopSaleHero();
  void PopRemoveAds();
  void PopRate();
  void PopQuest();
  void PopRanking();
  void PopTryHero();
  void MenuActionControl();

 protected:
  void OnStart() override;

 private:
  static inline std::vector<MenuAction> actions_;
};
