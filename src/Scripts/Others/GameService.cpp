#include "Scripts/Others/GameService.h"

#include <memory>

#include <engine/routine/Routine.h>

#include "Scripts/BoardUIs/Popup_UIs.h"
#include "Scripts/BoardUIs/Boards/GameLayout.h"
#include "Scripts/BoardUIs/Boards/GameNotice.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/EventDispatcher.h"
#include "Scripts/Others/ServiceManager.h"

namespace {
void OnResult(bool success, std::function<void()> onSuccess, std::function<void()> onFail);

// The confirm popup closes itself after running its OK action, so a retry that
// fails at once (offline) opens its prompt only after that closing: at the end
// of the frame, on the service's object (or the scene's popups).
engine::Routine IEPromptLater(std::function<void()> prompt) {
  co_await engine::Wait::EndOfFrame();
  prompt();
}

void Prompt(std::function<void()> onSuccess, std::function<void()> onFail) {
  GameNotice::PushConfirm(
      language::LanguageManager::GetText("notice_signIn"),
      [onSuccess, onFail] { GameService::SignInService(onSuccess, onFail); },
      [onFail] {
        if (onFail) onFail();
      });
}

void OnResult(bool success, std::function<void()> onSuccess, std::function<void()> onFail) {
  GameLayout::ShowProcess(false);
  if (success) {
    if (onSuccess) onSuccess();
    EventDispatcher::PostEvent(EventID::ServiceChanged, true);
    return;
  }
  engine::Component* host = ServiceManager::Instance();
  if (!host) host = Popup_UIs::Instance();
  if (host)
    host->StartRoutine(IEPromptLater([onSuccess, onFail] { Prompt(onSuccess, onFail); }));
  else
    Prompt(std::move(onSuccess), std::move(onFail));
}
}  // namespace

void GameService::SignInService(std::function<void()> onSuccess, std::function<void()> onFail) {
  GameLayout::ShowProcess(true);
  ServiceManager::SignInService(
      [onSuccess, onFail](bool success) { OnResult(success, onSuccess, onFail); });
}
