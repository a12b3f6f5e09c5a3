#include "Scripts/Others/TextRuner.h"

#include <cstddef>

#include <engine/ui/Label.h>

#include "Scripts/Others/AudioManager.h"

namespace {

// Bytes of the UTF-8 sequence that starts with `lead` (a stray byte counts as one).
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

void TextRuner::OnCreate() {
  if (!textMesh) textMesh = GetComponent<engine::ui::Label>();
}

void TextRuner::SetText(const std::string& value, std::function<void()> onComplete) {
  StopRoutine(typing_);
  text = value;
  callBack = std::move(onComplete);
  typing_ = StartRoutine(IEType());
}

engine::Routine TextRuner::IEType() {
  activate = true;
  shown_.clear();
  if (textMesh) textMesh->text(shown_);
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t n = SequenceLength(static_cast<unsigned char>(text[i]));
    const std::size_t end = i + n < text.size() ? i + n : text.size();
    shown_.append(text, i, end - i);
    i = end;
    if (textMesh) textMesh->text(shown_);
    AudioManager::PlaySoundStatic("key_board");
    co_await engine::Wait::RealSeconds(timeJump);
    // Four UTF-8 bytes are two UTF-16 units: one step more.
    if (n == 4) co_await engine::Wait::RealSeconds(timeJump);
  }
  Complete();
}

void TextRuner::Ignore() {
  StopRoutine(typing_);
  if (textMesh) textMesh->text(text);
  Complete();
}

void TextRuner::Complete() {
  activate = false;
  if (callBack) {
    // The callback may set a new text, which replaces this one.
    std::function<void()> done = callBack;
    done();
  }
}
