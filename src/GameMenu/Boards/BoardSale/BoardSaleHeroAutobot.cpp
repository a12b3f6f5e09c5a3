/*
 * Looks up the autobot record for the shared sale and fills the labels once at start, using the
 * bomb talent.
 */
#include "GameMenu/Boards/BoardSale/BoardSaleHeroAutobot.h"

#include "Scripts/Datas/TalentID.h"
#include "Scripts/Datas/ResourcesData.h"

const HeroDatabase* BoardSaleHeroAutobot::hero() const { return ResourcesData::GetHeroDatabase(HeroID::autobot); }

void BoardSaleHeroAutobot::OnStart() { ShowSkillOffer(gemText, goldText, describeText, TalentID::bomb); }
