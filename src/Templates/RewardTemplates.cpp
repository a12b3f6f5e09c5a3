// The row of the quest board ("QuestItem"): the quest's text and progress bar
// on the left, its rewards, and the claim and video-claim buttons on the
// right, which take turns in one place.
#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>
#include <engine/ui/Layout.h>
#include <engine/ui/Selectable.h>

#include "GameMenu/Boards/BoardQuest/QuestItem.h"
#include "Scenes/SceneUi.h"
#include "Scripts/Language/LanguageManager.h"
#include "Templates/MenuTemplates.h"
#include "Templates/TemplateParts.h"

using engine::Color;
using engine::GameObject;
namespace ui = engine::ui;

namespace templates {

// The row is 640 wide, laid out around its middle: text and bar from -308 to 72, rewards from 72
// to 192, buttons from 194 to 310. Widening one column means moving its neighbours.
void RegisterRewardTemplates() {
  engine::Templates::Register("QuestItem", [](GameObject& root) {
    // The panel lets touches through, so in this row only the two buttons are meant to be pressed.
    Image(root, "rounded_panel", {640, 124}, Color::FromBytes(30, 38, 66))->raycastTarget = false;
    root.AddComponent<ui::LayoutElement>();
    auto* item = root.AddComponent<QuestItem>();
    engine::Transform* t = &root.transform();
    item->describeText = scenes::MakeLabel("Describe", t, {-118, 24}, {380, 56}, "", 22, scenes::palette::text);
    item->describeText->vAlign = ui::Label::VAlign::Middle;
    auto* track =
        scenes::MakeImage("Progress", t, {-118, -32}, {380, 28}, "exp_bar_back", Color::FromBytes(10, 14, 30));
    track->raycastTarget = false;
    auto* slider = track->gameObject()->AddComponent<ui::Slider>();
    // The slider only shows progress; the player can't drag it.
    slider->interactable(false);
    auto* fill = scenes::MakeRect("Fill", track->transform(), {0, 0}, {0, 0});
    // Anchored to the left edge over the full height with zero size, the fill starts with no width
    // and gets it from the slider.
    fill->anchors({0, 0}, {0, 1});
    auto* fillImage = fill->gameObject()->AddComponent<ui::Image>();
    fillImage->sprite("exp_bar_fill");
    fillImage->color(Color::FromBytes(90, 200, 120));
    fillImage->raycastTarget = false;
    slider->fillRect = fill;
    item->progress = slider;
    item->progressText = scenes::MakeLabel("ProgressText", track->transform(), {0, 0}, {380, 28}, "", 20);
    item->progressText->hAlign = ui::Label::HAlign::Center;
    item->progressText->vAlign = ui::Label::VAlign::Middle;
    auto* rewards = scenes::MakeRect("Rewards", t, {132, 0}, {120, 120});
    // The 120 unit box shows as 102, which leaves a gap before the buttons.
    rewards->transform()->localScale({0.85f, 0.85f, 1});
    auto* row = rewards->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
    row->spacing = 8;
    row->childAlignment = ui::Alignment::MiddleCenter;
    item->rewardList = rewards->gameObject()->AddComponent<RewardsList>();
    // The caption is looked up each time a row is built, not at registration, so a new row uses
    // the language current at that moment.
    item->buttonClaim =
        scenes::MakeButton("ButtonClaim", t, {252, 0}, {116, 64}, "ui_button", scenes::palette::ok,
                           language::LanguageManager::GetText("quest_claim"), 26, [item] { item->Claim(); })
            ->gameObject();
    // Same place and size as the claim button. Both are left as created here, and QuestItem gets
    // both objects to switch between them.
    auto* video = scenes::MakeButton("ButtonClaimByAds", t, {252, 0}, {116, 64}, "ui_button", scenes::palette::blue, "",
                                     26, [item] { item->ClaimByAds(); });
    scenes::MakeImage("Icon", video->transform(), {0, 0}, {48, 48}, "video_icon", Color::white())->raycastTarget =
        false;
    item->buttonClaimByAds = video->gameObject();
  });
}

}  // namespace templates
