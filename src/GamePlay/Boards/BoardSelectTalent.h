#pragma once
// "BoardSelectTalent": stops play at each level gained and offers a few
// talents drawn under fixed rules (the hero's own talents favoured, the
// magnet favoured in the first normal stages, only upgrades once every slot
// is taken, consumables when nothing else is left). The first pick is free,
// further picks cost a rewarded video each; one redraw for gems (and one for
// a video where videos are offered) exists before the first pick. Everything
// runs in real time: the stage is paused while the board is open.
#include <vector>

#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>
#include <engine/scene/Object.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/Label.h>

#include "Scripts/BoardUIs/IBoard.h"
#include "Scripts/Datas/TalentID.h"

class TalentDatabase;
class TalentElement;
class TalentSummaryElementMini;

class BoardSelectTalent : public engine::Component, public IBoard {
 public:
  std::vector<TalentSummaryElementMini*> talentSummaryElements;
  engine::ui::Label* priceRerollText = nullptr;
  engine::Ref<engine::GameObject> buttonRerollAds;
  engine::Ref<engine::GameObject> buttonRerollCrystal;
  engine::Ref<engine::GameObject> buttonRerollFree;
  engine::Ref<engine::GameObject> buttonContinue;
  engine::ui::CanvasGroup* canvasGroup = nullptr;
  std::vector<TalentElement*> elements;
  std::vector<TalentElement*> itemsSelected;
  int priceReroll = 100;
  bool enableWatchVideo3 = false;
  int countPop = 0;
  bool canRerollByAds = false;

  void OnBegin() override {}
  void OnClose() override {}

  void Init();
  void Setup();
  void Summary();
  void SetStateElements();
  void AddItem(TalentElement* item);
  // How many picks one opening allows.
  int limit() const;
  // Whether picking this talent keeps the owned talents within the summary.
  bool FitsSummary(TalentID id) const;

  void CloseDelay();
  void RerollByGem();
  void RerollByAds();
  void RerollFree();

 public:  // hooks
  void OnCreate() override;

 private:
  engine::Routine IECloseDelay();
  engine::Routine IEAutoSelect();
  void Close();
  static void Show(engine::Ref<engine::GameObject>& control, bool shown);

  std::vector<const TalentDatabase*> pool_;
  std::vector<const TalentDatabase*> own_;
};
