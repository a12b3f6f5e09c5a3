/*
 * Shows the time left until the next daily claim and tells the menu when a claim is due. TimeSetup
 * compares the saved claim time with the clock, on opening and on each change event of that time,
 * and either starts or hides the timer.
 */
#include "GameMenu/Boards/BoardDailyGift/BoardDailyGift.h"

#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/EventDispatcher.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/StringFormat.h"

void BoardDailyGift::OnStart() {
  events_.Listen({EventID::TimeTargetDailyGiftChanged}, [this] { TimeSetup(); });
}

void BoardDailyGift::TimeSetup() {
  if (!timer) return;
  const DateTime target = GameDatas::timeTargetDailyGift();
  const DateTime now = DateTime::Now();
  if (!(target > now)) {
    timer->gameObject()->SetActive(false);
    return;
  }
  timer->gameObject()->SetActive(true);
  engine::ui::Label* label = timeText;
  timer->Action(
      target - now,
      [label](TimeSpan left) {
        if (label)
          label->text(StringFormat::Format(
              "{0}: {1}", {language::LanguageManager::GetText("claim_reward_after"), GameExtension::Display(left)}));
      },
      [] { EventDispatcher::PostEvent(EventID::TimeTargetDailyGiftChanged); });
}

bool BoardDailyGift::NoticeActivate() { return GameDatas::timeTargetDailyGift() < DateTime::Now(); }
