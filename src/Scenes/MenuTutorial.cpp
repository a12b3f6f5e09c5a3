// The menu tutorial over the finished menu: a dim under the lifted button,
// the pointing hand above it, and the four walks with the buttons they point
// at. Also the video ladder's badge, which needs its board.
#include <string_view>

#include <engine/anim/AnimationLoader.h>
#include <engine/anim/Animator.h>
#include <engine/scene/Engine.h>
#include <engine/scene/GameObject.h>
#include <engine/ui/Graphic.h>

#include "GameMenu/Boards/BoardHeroInfomation/BoardHeroInfomation.h"
#include "GameMenu/Boards/BoardHeroInfomation/HeroPropertyItem.h"
#include "GameMenu/Menu/Menu.h"
#include "GameMenu/Tabs/TabHeroes/TabHeroes.h"
#include "GameMenu/Tutorial/GameMenu_Tutorial_Base.h"
#include "GameMenu/Tutorial/GameMenu_Tutorial_DroneHandle.h"
#include "GameMenu/Tutorial/GameMenu_Tutorial_EquipmentHandle.h"
#include "GameMenu/Tutorial/GameMenu_Tutorial_HeroHandle.h"
#include "GameMenu/Tutorial/GameMenu_Tutorial_Stage.h"
#include "GameMenu/Tutorial/GameMenu_Tutorial_StageHandle.h"
#include "Scenes/MenuBuild.h"
#include "Scenes/MenuCommerce.h"
#include "Scenes/SceneUi.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/Others/Hand.h"
#include "Scripts/Others/ImageUI.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
namespace ui = engine::ui;

namespace scenes {
namespace {

// An object by its path under the menu's canvas.
GameObject* Find(Transform* menu, std::string_view path) {
  Transform* t = menu->Find(path);
  return t ? t->gameObject() : nullptr;
}

// An object by its path under a named board.
GameObject* OnBoard(Transform* boards, const char* board, const char* path) {
  Transform* b = boards->Find(board);
  Transform* t = b && *path ? b->Find(path) : b;
  return t ? t->gameObject() : nullptr;
}

}  // namespace

void BuildMenuTutorial(Transform* menu, Transform* boards) {
  // The ladder's badge on its home button.
  GameObject* video = Find(menu, "Pages/TabHome/Offers/ButtonAdsReward");
  GameObject* ladder = OnBoard(boards, "BoardAdsReward", "");
  if (video && ladder) MakeBadge(&video->transform(), {30, 30}, ladder, {EventID::IndexAdsRewardChanged});

  // The dim under the lifted button; the hand above it.
  auto* dimCanvas = MakeCanvas("CanvasTutorialDim", GameMenu_Tutorial_Base::kLiftOrder - 5);
  auto* dim = MakeStretched("Dim", dimCanvas->transform())->gameObject();
  dim->AddComponent<ui::Image>()->color(Color{0, 0, 0, 0.55f});
  dim->SetActive(false);
  auto* handCanvas = MakeCanvas("CanvasTutorialHand", GameMenu_Tutorial_Base::kLiftOrder + 2);
  auto* handRoot = MakeRect("Hand", handCanvas->transform(), {0, 0}, {10, 10})->gameObject();
  // The fingertip (the sprite's pivot) sits at the hand's origin.
  auto* image = MakeImage("Image", &handRoot->transform(), {0, 0}, {96, 128}, "hand_pointer", Color::white());
  image->raycastTarget = false;
  image->rectTransform()->pivot({0.35f, 0.97f});
  auto* hand = handRoot->AddComponent<Hand>();
  hand->panel = dim;
  if (auto controller = engine::AnimationLibrary::Controller("hand")) {
    hand->anim = handRoot->AddComponent<engine::Animator>(controller);
    hand->anim->updateMode = engine::AnimatorUpdateMode::Unscaled;
  }
  handRoot->SetActive(false);

  // The walks, on one object; the driver is made last and finds the handles.
  auto* walks = GameObject::Create("GameMenu_Tutorial_Stage");
  GameObject* buttonHero = Find(menu, "TabBar/ButtonTabHeroes");
  GameObject* buttonMap = Find(menu, "TabBar/ButtonTabHome");
  auto* heroes = walks->AddComponent<GameMenu_Tutorial_HeroHandle>();
  heroes->hand = hand;
  heroes->buttonHero = buttonHero;
  if (GameObject* page = Find(menu, "Pages/TabHeroes"))
    if (auto* tab = page->GetComponent<TabHeroes>()) heroes->buttonUpgrade = tab->buttonUpgrade;
  if (GameObject* board = OnBoard(boards, "BoardHeroInfomation", ""); auto* info = board ? board->GetComponent<BoardHeroInfomation>() : nullptr)
    if (info->damageProperty && info->damageProperty->buttonUpgrade)
      heroes->buttonUpgradeDamage = info->damageProperty->buttonUpgrade->gameObject();
  auto* stage = walks->AddComponent<GameMenu_Tutorial_StageHandle>();
  stage->hand = hand;
  stage->buttonMap = buttonMap;
  stage->buttonPlay = OnBoard(boards, "BoardSelectLevel", "Panel/ButtonPlay");
  auto* drones = walks->AddComponent<GameMenu_Tutorial_DroneHandle>();
  drones->hand = hand;
  drones->buttonHero = buttonHero;
  drones->buttonTabDrone = Find(menu, "Pages/TabHeroes/SubTabs/ButtonPageDrones");
  drones->buttonSelectDrone = OnBoard(boards, "BoardDroneInfomation", "Panel/ButtonSelect");
  auto* equipment = walks->AddComponent<GameMenu_Tutorial_EquipmentHandle>();
  equipment->hand = hand;
  equipment->buttonHero = buttonHero;
  equipment->buttonTabEquipment = Find(menu, "Pages/TabHeroes/SubTabs/ButtonPageEquipment");
  equipment->buttonSelectEquipment = OnBoard(boards, "BoardEquipmentInfomation", "Panel/ButtonSelect");
  walks->AddComponent<GameMenu_Tutorial_Stage>();
}

}  // namespace scenes
