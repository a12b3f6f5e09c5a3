#pragma once
// An inner tab of a board (a page of its tab row): OnBegin runs each time the
// board shows it.
class ITab {
 public:
  virtual ~ITab() = default;
  virtual void OnBegin() = 0;
};
