#pragma once
// What a clip's colour, alpha and sprite channels drive. The sprite renderer
// and UI images implement it; the animator looks it up among the components of
// the channel's target object (the first one that implements it).
//
// Alpha channels read the colour as it stands and replace its alpha, so a clip
// that animates both lists the colour channel first.
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

class IAnimatedVisual {
 public:
  virtual ~IAnimatedVisual() = default;
  virtual Color GetAnimatedColor() const = 0;
  virtual void SetAnimatedColor(Color color) = 0;
  // Called only when the sprite frame changes, not every frame.
  virtual void SetAnimatedSprite(std::string_view spriteName) = 0;
};

}  // namespace engine
