#pragma once
// Types a label's text one character at a time in real time (so also while
// the stage is paused), with a key sound per character. Ignore shows the rest
// at once. The pace is one UTF-16 unit per step: a character outside the basic
// plane shows whole at its first step and then holds for one more.
#include <functional>
#include <string>

#include <engine/routine/Routine.h>
#include <engine/scene/Component.h>

namespace engine::ui {
class Label;
}

class TextRuner : public engine::Component {
 public:
  float timeJump = 0.01f;  // real seconds per step
  bool activate = false;   // typing in progress
  engine::ui::Label* textMesh = nullptr;
  std::string text;
  std::function<void()> callBack;

  // A typing already running is stopped first: two typings never interleave.
  void SetText(const std::string& value, std::function<void()> onComplete);
  void Ignore();

 public:  // hooks
  void OnCreate() override;

 private:
  engine::Routine IEType();
  void Complete();

  engine::RoutineHandle typing_;
  std::string shown_;
};
