#pragma once
// A page of the menu's tab bar: OnBegin runs when the page is shown, OnClose
// when another page replaces it.
class IMenuItem {
 public:
  virtual ~IMenuItem() = default;
  virtual void OnBegin() = 0;
  virtual void OnClose() = 0;
};
