/*
 * Records the place, writes it in cyan at size 40 into the translated sentence, and lists that
 * place's gifts. The gifts need both the list and the table; the place is stored regardless.
 */
#include "GameMenu/Boards/BoardTournament/BoardNoticeRewardTournament.h"

#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/StringFormat.h"

void BoardNoticeRewardTournament::Setup(int topIndex) {
  place = topIndex;
  if (describeText) {
    const std::string shown =
        GameExtension::ToColor(GameExtension::ToSize(std::to_string(topIndex), 40), engine::Color{0, 1, 1, 1});
    describeText->text(
        StringFormat::Format(language::LanguageManager::GetText("notice_claimRewardTopTournament"), {shown}));
  }
  if (rewardsList && rewardTournament) rewardsList->Setup(rewardTournament->GetGift(topIndex));
}
