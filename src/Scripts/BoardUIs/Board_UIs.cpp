/*
 * Keeps the open boards in boardsActive, whose last element is the one on screen, and finds boards
 * by name in dicBoards, which is filled at creation. Opening pushes a board and hides the one it
 * covers; closing by name takes a board out and shows the one then on top; closing without a name
 * empties the stack. Both containers point at child objects of this component and do not own them.
 */
#include "Scripts/BoardUIs/Board_UIs.h"

#include <algorithm>

#include <engine/core/Log.h>

void Board_UIs::OnCreate() {
  SceneSingleton::OnCreate();
  for (engine::Transform* child : transform()->children()) {
    engine::GameObject* o = child->gameObject();
    // When two children share a name, emplace keeps the first one.
    if (o->GetComponent<IBoard>()) dicBoards.emplace(o->name(), o);
  }
}

void Board_UIs::OnDestroy() {
  SceneSingleton::OnDestroy();
}

IBoard* Board_UIs::BoardOf(engine::GameObject* board) { return board ? board->GetComponent<IBoard>() : nullptr; }

engine::GameObject* Board_UIs::GetBoard(std::string_view boardName) const {
  auto it = dicBoards.find(boardName);
  return it == dicBoards.end() ? nullptr : it->second;
}

engine::GameObject* Board_UIs::OpenAndReturnBoard(std::string_view boardName) {
  engine::GameObject* board = GetBoard(boardName);
  if (!board) {
    engine::Log::Info(std::string(boardName) + " is not exits.");
    return nullptr;
  }
  board->SetActive(true);
  if (IBoard* b = BoardOf(board)) b->OnBegin();
  // A board already in the stack moves to the top instead of appearing twice: with A, B open,
  // opening A gives B, A. Erasing it before the covered board is read also keeps a reopened top
  // board from hiding itself.
  if (auto it = std::find(boardsActive.begin(), boardsActive.end(), board); it != boardsActive.end())
    boardsActive.erase(it);
  if (!boardsActive.empty()) {
    engine::GameObject* covered = boardsActive.back();
    covered->SetActive(false);
    if (IBoard* b = BoardOf(covered)) b->OnClose();
  }
  boardsActive.push_back(board);
  return board;
}

void Board_UIs::CloseBoard(std::string_view boardName) {
  engine::GameObject* board = GetBoard(boardName);
  if (!board) return;
  auto it = std::find(boardsActive.begin(), boardsActive.end(), board);
  // A known board that is not open is left alone and gets no OnClose.
  if (it == boardsActive.end()) return;
  board->SetActive(false);
  if (IBoard* b = BoardOf(board)) b->OnClose();
  boardsActive.erase(std::find(boardsActive.begin(), boardsActive.end(), board));
  if (!boardsActive.empty()) {
    engine::GameObject* top = boardsActive.back();
    top->SetActive(true);
    if (IBoard* b = BoardOf(top)) b->OnBegin();
  }
}

void Board_UIs::CloseBoard() {
  if (boardsActive.empty()) return;
  engine::GameObject* top = boardsActive.back();
  top->SetActive(false);
  if (IBoard* b = BoardOf(top)) b->OnClose();
  // The loop runs over a copy and the stack is emptied first, so code that reacts to the hiding
  // sees no open board and cannot disturb the loop.
  const std::vector<engine::GameObject*> all = boardsActive;
  boardsActive.clear();
  for (engine::GameObject* board : all) board->SetActive(false);
}

bool Board_UIs::IsBoardOpening(std::string_view boardName) const { return IsBoardOpening(GetBoard(boardName)); }

bool Board_UIs::IsBoardOpening(const engine::GameObject* board) const {
  return board && std::find(boardsActive.begin(), boardsActive.end(), board) != boardsActive.end();
}
