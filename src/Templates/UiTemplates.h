#pragma once
// Interface templates the stage's boards take from the pool: the gift icons
// ("GiftIcon_" + kind), the hero figures of the revive board
// ("HeroPreview_" + name), its hero rows ("HeroRebornItem") and the star
// burst of a talent level gained ("TalentStarPoc"), the dots of a pager
// ("PageDot") and a page of the cross-promotion carousel ("BannerItem").
namespace templates {

void RegisterUiTemplates();

}  // namespace templates
