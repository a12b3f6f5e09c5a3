#include "GameMenu/Tabs/TabHeroes/TabHeroes.h"

#include "Scripts/BoardUIs/Board_UIs.h"

void TabHeroes::ShowInfomation() {
  if (Board_UIs* boards = Board_UIs::Instance()) boards->OpenBoard("BoardHeroInfomation");
}
