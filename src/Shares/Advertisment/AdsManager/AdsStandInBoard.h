#pragma once
// What the desktop advert stand-in shows while it plays an advert: a
// full-screen board over everything, titled "Advert", with the seconds left
// and a close button (closing a rewarded advert early forfeits its reward).
// It lives on the advert manager's persistent object and follows the
// mediation's Showing() each frame.
#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/ui/Label.h>
#include <engine/ui/Selectable.h>

class AdsStandInBoard : public engine::Component {
 public:
  static constexpr int kSortingOrder = 30000;

  engine::GameObject* board = nullptr;
  engine::ui::Label* titleText = nullptr;
  engine::ui::Label* timeText = nullptr;
  engine::ui::Label* closeText = nullptr;
  engine::ui::Button* closeButton = nullptr;

  bool IsShowing() const { return board && board->activeSelf(); }
  // Ends the advert now, as the player's close does.
  void Close();

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  int shownSeconds_ = -1;
};
