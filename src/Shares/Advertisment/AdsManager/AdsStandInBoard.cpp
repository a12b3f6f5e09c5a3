#include "Shares/Advertisment/AdsManager/AdsStandInBoard.h"

#include <cmath>
#include <string>

#include <engine/services/AdMediationStandIn.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/RectTransform.h>

#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/StringFormat.h"
#include "Shares/Advertisment/AdsManager/AdsManager.h"

namespace {
engine::ui::RectTransform* Rect(const char* name, engine::Transform* parent, engine::Vector2 pos,
                                engine::Vector2 size) {
  auto* rt = engine::GameObject::Create(name, parent)->AddComponent<engine::ui::RectTransform>();
  rt->sizeDelta(size);
  rt->anchoredPosition(pos);
  return rt;
}

engine::ui::Label* Text(const char* name, engine::Transform* parent, engine::Vector2 pos, engine::Vector2 size,
                        float fontSize, std::string_view text) {
  auto* label = Rect(name, parent, pos, size)->gameObject()->AddComponent<engine::ui::Label>();
  label->fontSize = fontSize;
  label->hAlign = engine::ui::Label::HAlign::Center;
  label->vAlign = engine::ui::Label::VAlign::Middle;
  label->color(engine::Color::white());
  label->SetPlainText(text);
  return label;
}
}  // namespace

void AdsStandInBoard::OnCreate() {
  // A child object, so hiding the board leaves this component's own object active and OnUpdate can
  // open it again.
  board = engine::GameObject::Create("AdvertCanvas", transform());
  auto* canvas = board->AddComponent<engine::ui::Canvas>();
  canvas->sortingOrder = kSortingOrder;
  board->AddComponent<engine::ui::GraphicRaycaster>();

  auto* background = Rect("Background", &board->transform(), {}, {100, 100});
  background->StretchToParent();
  background->gameObject()->AddComponent<engine::ui::Image>()->color(engine::Color::FromBytes(12, 14, 22));

  titleText = Text("Title", &board->transform(), {0, 80}, {600, 90}, 64, "Advert");
  timeText = Text("Time", &board->transform(), {0, -20}, {600, 60}, 36, "");

  auto* close = Rect("Close", &board->transform(), {0, -140}, {200, 64});
  close->gameObject()->AddComponent<engine::ui::Image>()->color(engine::Color::FromBytes(70, 78, 100));
  closeButton = close->gameObject()->AddComponent<engine::ui::Button>();
  closeButton->onClick.Add([this] { Close(); });
  closeText = Text("Text", close->transform(), {}, {200, 64}, 28, "");

  // Starts hidden; OnUpdate takes the inactive state as the sign that the opening texts are still
  // to be set.
  board->SetActive(false);
}

void AdsStandInBoard::Close() {
  // Under any other mediation the cast gives null and the click does nothing.
  if (auto* standIn = dynamic_cast<engine::AdMediationStandIn*>(&AdsManager::Mediation())) standIn->CloseShowing();
}

void AdsStandInBoard::OnUpdate() {
  const auto showing = AdsManager::Mediation().Showing();
  if (!showing) {
    if (board->activeSelf()) board->SetActive(false);
    return;
  }
  if (!board->activeSelf()) {
    // In the language of the moment: the board outlives language changes.
    titleText->SetPlainText(language::LanguageManager::GetText("advert_title"));
    closeText->SetPlainText(language::LanguageManager::GetText("advert_close"));
    board->SetActive(true);
    // No countdown gives -1, so the time label is rewritten on opening even if the last advert
    // ended on the same second.
    shownSeconds_ = -1;
  }
  // The label is laid out again only when the whole second changes.
  const int seconds = static_cast<int>(std::ceil(showing->remainingSeconds));
  // Rounded up: 4.2 s left reads 5, and 0 appears only once no time is left.
  if (seconds != shownSeconds_) {
    shownSeconds_ = seconds;
    timeText->SetPlainText(
        StringFormat::Format(language::LanguageManager::GetText("advert_seconds"), {std::to_string(seconds)}));
  }
}
