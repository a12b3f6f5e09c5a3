#pragma once
// One page of the carousel: a game's picture, its title, and a tap that opens
// its store page. The picture is downloaded each time the banner is set up;
// until it arrives (or when it never does) the loading mark stays.
#include <optional>
#include <string>

#include <engine/render/Sprite.h>
#include <engine/render/Texture.h>
#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>
#include <engine/scene/GameObject.h>
#include <engine/services/IHttpClient.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Label.h>

#include "KordaneMoreGame/LinkStruct.h"

namespace moreGame {

class BannerItem : public engine::Component {
 public:
  engine::ui::Image* image = nullptr;
  engine::ui::Label* titleText = nullptr;
  engine::GameObject* loading = nullptr;
  engine::RoutineHandle download;
  std::string storeLink;

  void Setup(const LinkStruct& linkStruct);
  void LoadImage(const std::string& url);
  // The banner's button: the game's store page.
  void Select();
  // The close button: hides the whole panel.
  void Exit();

  // The picture shown; its texture is the banner's own and is reused for the next picture.
  const engine::Sprite& picture() const { return picture_; }

 private:
  void OnImage(std::optional<engine::HttpResponse> response);

  engine::Sprite picture_;
};

}  // namespace moreGame
