/*
 * Opens the privacy link or stores the consent; the consent is stored first, so it holds even
 * without a Board_UIs instance.
 */
#include "GameStart/Manager/BoardPolicy.h"

#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Others/Link.h"

void BoardPolicy::OnClickLinkPolicy() { Link::Open(Link::linkPrivacy()); }

void BoardPolicy::OnClickAcept() {
  GameDatas::isPrivacyPolicy(true);
  if (Board_UIs* boards = Board_UIs::Instance()) boards->CloseBoard("BoardPolicy");
}
