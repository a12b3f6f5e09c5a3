#pragma once
// The menu's commerce: the shop page, the offer boards and the video ladder,
// the home page's offer buttons, and the tutorial's hand over the menu.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace scenes {

void BuildShopPage(engine::GameObject* page);
void BuildCommerceBoards(engine::Transform* boards);
void BuildAdsRewardBoard(engine::Transform* boards);
// The offer buttons on the home page, each shown while its offer stands.
void BuildOfferButtons(engine::Transform* home);
// After every page and board exists (`menu` the menu's canvas, `boards` the board stack): the video ladder's badge on its home
// button, and the tutorial's dim, hand and walks.
void BuildMenuTutorial(engine::Transform* menu, engine::Transform* boards);

}  // namespace scenes
