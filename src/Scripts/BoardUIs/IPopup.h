#pragma once
// A popup under the scene's Popup_UIs; InitPopup runs once when the scene starts.
class IPopup {
 public:
  virtual ~IPopup() = default;
  virtual void InitPopup() = 0;
};
