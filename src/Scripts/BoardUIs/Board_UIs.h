#pragma once
// The scene's board stack. Boards are the direct children that carry an
// IBoard, registered under their object names; only the top of the stack is
// shown. Opening a board runs its OnBegin before the covered board's OnClose.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <engine/scene/Component.h>
#include <engine/scene/Singleton.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Object.h>

#include "Scripts/BoardUIs/IBoard.h"

class Board_UIs : public engine::SceneSingleton<Board_UIs> {
 public:

  void OpenBoard(std::string_view boardName) { OpenAndReturnBoard(boardName); }
  // The opened board, or null (logged "{0} is not exits.") for an unknown name.
  engine::GameObject* OpenAndReturnBoard(std::string_view boardName);
  void CloseBoard(std::string_view boardName);
  // Hides every board; only the top one hears OnClose.
  void CloseBoard();
  bool IsBoardOpening(std::string_view boardName) const;
  bool IsBoardOpening(const engine::GameObject* board) const;
  bool IsBoardOpening() const { return !boardsActive.empty(); }
  engine::GameObject* GetBoard(std::string_view boardName) const;
  const std::vector<engine::GameObject*>& stack() const { return boardsActive; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  static IBoard* BoardOf(engine::GameObject* board);
  std::map<std::string, engine::GameObject*, std::less<>> dicBoards;
  std::vector<engine::GameObject*> boardsActive;
};
