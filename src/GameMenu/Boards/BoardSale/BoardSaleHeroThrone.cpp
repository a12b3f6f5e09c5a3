/*
 * Looks up the throne record for the shared sale and fills the labels once at start, using the
 * bigGun talent.
 */
#include "GameMenu/Boards/BoardSale/BoardSaleHeroThrone.h"

#include "Scripts/Datas/TalentID.h"
#include "Scripts/Datas/ResourcesData.h"

const HeroDatabase* BoardSaleHeroThrone::hero() const { return ResourcesData::GetHeroDatabase(HeroID::throne); }

void BoardSaleHeroThrone::OnStart() { ShowSkillOffer(gemText, goldText, describeText, TalentID::bigGun); }
