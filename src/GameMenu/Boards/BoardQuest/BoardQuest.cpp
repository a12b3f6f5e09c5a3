/*
 * Decides which quest tab is visible and passes questions and pings on to the tabs' generators.
 * Tabs and buttons are matched by object name, so renaming either in the scene breaks the pairing.
 */
#include "GameMenu/Boards/BoardQuest/BoardQuest.h"

#include "GameMenu/Boards/BoardQuest/QuestGenerator.h"
#include "Scripts/Others/EventDispatcher.h"

namespace {

QuestGenerator* GeneratorOf(engine::GameObject* tab) { return tab ? tab->GetComponent<QuestGenerator>() : nullptr; }

}  // namespace

void BoardQuest::OnBegin() {
  // Only plain claims turn the board to a tab; a quest left with just its video claim does not.
  for (engine::GameObject* tab : tabs)
    if (QuestGenerator* generator = GeneratorOf(tab); generator && generator->HasQuestClaimable()) {
      SelectTab(tab->name());
      break;
    }
  EventDispatcher::PostEvent(EventID::QuestItemChanged);
}

void BoardQuest::SelectTab(const std::string& tabName) {
  for (engine::GameObject* tab : tabs) {
    const bool shown = tab->name() == tabName;
    tab->SetActive(shown);
    if (shown)
      if (QuestGenerator* generator = GeneratorOf(tab)) generator->OnBegin();
  }
  // A tab named "Daily" lights the button named "ButtonTabDaily" and dims the others.
  for (ButtonTab* button : buttonTabs) button->Activate(button->gameObject()->name() == "ButtonTab" + tabName);
}

// Unlike the tab choice in OnBegin, this counts claims by video too.
bool BoardQuest::NoticeActivate() {
  for (engine::GameObject* tab : tabs)
    if (QuestGenerator* generator = GeneratorOf(tab); generator && generator->NoticeActivate()) return true;
  return false;
}

void BoardQuest::PingClaim() {
  for (engine::GameObject* tab : tabs)
    if (QuestGenerator* generator = GeneratorOf(tab)) generator->PingClaim();
}
