#pragma once
// Shows one of several sprites in its image (a rank frame, a state icon).
#include <string>
#include <vector>

#include <engine/scene/Component.h>
#include <engine/ui/Graphic.h>

class ImageUI : public engine::Component {
 public:
  std::vector<std::string> sprs;
  bool updateImage = true;

  // An index outside the list is logged and shows nothing new.
  void SetIndex(int index);
  // The index last shown; -1 before the first.
  int index() const { return index_; }

 private:
  engine::ui::Image* image = nullptr;
  int index_ = -1;
};
