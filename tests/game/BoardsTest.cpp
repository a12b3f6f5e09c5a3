// The board stack, popups by name and the notices.
#include <gtest/gtest.h>

#include <engine/core/Log.h>
#include <engine/input/Input.h>
#include <engine/input/InputSystem.h>
#include <engine/scene/Engine.h>
#include <engine/ui/Label.h>

#include "GameFixture.h"
#include "GameMenu/Manager/GameMenu_Controller.h"
#include "GameMenu/Menu/Menu.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/BoardUIs/Popup_UIs.h"
#include "Scripts/BoardUIs/Boards/Description.h"
#include "Scripts/BoardUIs/Boards/GameNotice.h"
#include "Scripts/BoardUIs/Boards/PopupAdsConfirm.h"
#include "Scripts/BoardUIs/Boards/PopupConfirm.h"
#include "Scripts/BoardUIs/Boards/PopupNotice.h"
#include "Scripts/Others/PhaseInput.h"

using engine::GameObject;

namespace {
// Drives the board stack, the named popups and the notices in a small scene that the set-up builds
// in code. The recording boards append their begin and close calls to this shared list, so one
// sequence shows how the calls of different boards interleave. Calls() hands the list over and
// empties it, which lets a test look at one stretch of operations at a time. The popup tests go
// through GameNotice or open a popup by name, then press its buttons by calling the handlers
// directly.
std::vector<std::string> g_calls;

class RecordingBoard : public engine::Component, public IBoard {
 public:
  void OnBegin() override { g_calls.push_back(name() + ".OnBegin"); }
  void OnClose() override { g_calls.push_back(name() + ".OnClose"); }
};

class BoardsTest : public gametest::GameFixture {
 public:
  void SetUp() override {
    GameFixture::SetUp();
    // The list is a global and outlives each fixture, so entries from an earlier test have to be
    // dropped.
    g_calls.clear();
    engine::Engine::RegisterScene("BoardsTestScene", [](engine::Scene&) {
      auto* boards = GameObject::Create("Board_UIs");
      for (const char* n : {"A", "B", "C", "BoardShop"}) {
        auto* b = GameObject::Create(n, &boards->transform());
        b->AddComponent<RecordingBoard>();
        // Boards start hidden, so an active one can only have been shown by the stack.
        b->SetActive(false);
      }
      // A child without the board interface. The stack must treat its name like an unknown one.
      GameObject::Create("NotABoard", &boards->transform());
      // Added after its children, so the boards are in place whenever the component looks for
      // them. The popups below follow the same order.
      boards->AddComponent<Board_UIs>();

      auto* popups = GameObject::Create("Popup_UIs");
      auto* notice = GameObject::Create("NoticePopup", &popups->transform());
      notice->AddComponent<PopupNotice>()->describeText =
          GameObject::Create("text", &notice->transform())->AddComponent<engine::ui::Label>();
      notice->SetActive(false);
      auto* confirm = GameObject::Create("ConfirmPopup", &popups->transform());
      confirm->AddComponent<PopupConfirm>()->describeText =
          GameObject::Create("text", &confirm->transform())->AddComponent<engine::ui::Label>();
      confirm->SetActive(false);
      auto* tip = GameObject::Create("Description", &popups->transform());
      auto* d = tip->AddComponent<Description>();
      // The panel is a child of its own because placement moves the panel, while showing and
      // hiding acts on the tooltip's root object.
      d->board = GameObject::Create("panel", &tip->transform());
      tip->SetActive(false);
      popups->AddComponent<Popup_UIs>();
    });
    eng().LoadSceneNow("BoardsTestScene");
    Frame();
    stack = Board_UIs::Instance();
    ASSERT_NE(stack, nullptr);
  }
  std::vector<std::string> Calls() {
    std::vector<std::string> c;
    // Swapping with an empty list returns the calls and clears the global in one step, so the next
    // reading holds only what came after.
    c.swap(g_calls);
    return c;
  }
  std::vector<std::string> Stack() const {
    std::vector<std::string> s;
    // The order is bottom to top: the last name is the board on top.
    for (GameObject* b : stack->stack()) s.push_back(b->name());
    return s;
  }
  Board_UIs* stack = nullptr;
};
}  // namespace

TEST_F(BoardsTest, StackTable) {
  struct Case {
    const char* name;
    std::vector<std::string> opens;  // "+X" opens, "-X" closes X, "-" closes all
    std::vector<std::string> calls;
    std::vector<std::string> stackAfter;
    std::vector<std::string> shown;
  };
  // A newly opened board begins before the one it covers is closed, so "+A", "+B" gives A.OnBegin,
  // B.OnBegin, A.OnClose. Opening A again moves it to the top instead of adding it twice. Closing
  // everything calls OnClose only for the top board, as the covered ones were closed when they
  // were covered. Closing a covered board by name closes it a second time and begins the top one
  // again, so boards have to bear repeated calls of both kinds.
  const std::vector<Case> cases = {
      {"open A, open B, close B", {"+A", "+B", "-B"},
       {"A.OnBegin", "B.OnBegin", "A.OnClose", "B.OnClose", "A.OnBegin"}, {"A"}, {"A"}},
      {"open A, open B, open A again", {"+A", "+B", "+A"},
       {"A.OnBegin", "B.OnBegin", "A.OnClose", "A.OnBegin", "B.OnClose"}, {"B", "A"}, {"A"}},
      {"close all with A, B, C open", {"+A", "+B", "+C", "-"},
       {"A.OnBegin", "B.OnBegin", "A.OnClose", "C.OnBegin", "B.OnClose", "C.OnClose"}, {}, {}},
      {"close a covered board keeps the top and begins it again", {"+A", "+B", "-A"},
       {"A.OnBegin", "B.OnBegin", "A.OnClose", "A.OnClose", "B.OnBegin"}, {"B"}, {"B"}},
      {"unknown names change nothing", {"+Nope", "-Nope", "+NotABoard"}, {}, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The stack is shared by the rows. Closing everything removes what the previous row left open,
    // and the next call discards the records this produces.
    stack->CloseBoard();
    Calls();
    for (const std::string& op : c.opens) {
      // The bare sign is tested first, because the last branch would otherwise take it as a close
      // with an empty name.
      if (op == "-")
        stack->CloseBoard();
      else if (op[0] == '+')
        stack->OpenBoard(op.substr(1));
      else
        stack->CloseBoard(op.substr(1));
    }
    EXPECT_EQ(Calls(), c.calls);
    EXPECT_EQ(Stack(), c.stackAfter);
    // Collected apart from the stack, since a covered board stays on the stack while its object is
    // inactive.
    std::vector<std::string> shown;
    for (const char* n : {"A", "B", "C"})
      if (stack->GetBoard(n)->activeSelf()) shown.push_back(n);
    EXPECT_EQ(shown, c.shown);
  }
}

TEST_F(BoardsTest, UnknownBoardIsLogged) {
  std::vector<std::string> lines;
  engine::Log::SetSink([&](engine::LogLevel, std::string_view l) { lines.emplace_back(l); });
  EXPECT_EQ(stack->OpenAndReturnBoard("Nope"), nullptr);
  engine::Log::SetSink({});
  // The whole list is compared, so the failed opening must log this line once and nothing else.
  EXPECT_EQ(lines, (std::vector<std::string>{"Nope is not exits."}));
  EXPECT_FALSE(stack->IsBoardOpening("Nope"));
}

TEST_F(BoardsTest, PopupsByNameAndConfirmOperations) {
  EXPECT_FALSE(Popup_UIs::IsPopupOpening());
  GameNotice::PushNotice("hello");
  EXPECT_TRUE(Popup_UIs::IsPopupOpening("NoticePopup"));
  // Opening a popup that is already open serves to fetch it. It must keep the text that the notice
  // has set.
  auto* notice = Popup_UIs::OpenPopup<PopupNotice>("NoticePopup");
  EXPECT_EQ(notice->describeText->text(), "hello");
  EXPECT_EQ(Popup_UIs::OpenPopup<PopupNotice>("Missing"), nullptr);

  int ok = 0, cancelled = 0;
  GameNotice::PushConfirm("sure?", [&] { ++ok; }, [&] { ++cancelled; });
  // Fetching the popup this way must leave the two operations from PushConfirm in place, as the OK
  // below has to run the first.
  auto* confirm = Popup_UIs::OpenPopup<PopupConfirm>("ConfirmPopup");
  confirm->OnOk();
  EXPECT_EQ(ok, 1);
  EXPECT_FALSE(confirm->gameObject()->activeSelf());
  GameNotice::PushConfirm("again?", nullptr, [&] { ++cancelled; });
  confirm->OnOk();  // no operation: it only closes
  EXPECT_EQ(ok, 1);
  GameNotice::PushConfirm("and?", nullptr, [&] { ++cancelled; });
  confirm->OnCancel();
  // All three confirms carried a cancel action, but the first two were closed with OK. A count of
  // one shows that OK does not run it.
  EXPECT_EQ(cancelled, 1);
}

TEST_F(BoardsTest, NotEnoughGoldDependsOnTheShopTab) {
  // No menu exists in the scene yet, so there is no shop tab that could be selected.
  GameNotice::PushNoticeNotEnoughGold();
  EXPECT_TRUE(Popup_UIs::IsPopupOpening("ConfirmPopup")) << "outside the menu: a confirm";
  EXPECT_NE(Popup_UIs::OpenPopup<PopupConfirm>("ConfirmPopup")->describeText->text().find("<sprite name=gold_icon>"),
            std::string::npos);
  Popup_UIs::OpenPopup<PopupConfirm>("ConfirmPopup")->OnOk();
  EXPECT_TRUE(stack->IsBoardOpening("BoardShop")) << "its OK opens the shop";

  auto* menu = GameObject::Create("Menu")->AddComponent<Menu>();
  // The position in the list matters: the shop is tab 0, which is what gets selected next.
  for (const char* name : {"TabShop", "TabHeroes", "TabHome"}) menu->tabs.emplace_back(GameObject::Create(name));
  menu->SelectTab(0);
  GameNotice::PushNoticeNotEnoughGem();
  EXPECT_TRUE(Popup_UIs::IsPopupOpening("NoticePopup")) << "on the shop tab: a plain notice";
  // The confirm was closed by its OK earlier, so finding it open here would mean that the notice
  // took the wrong branch.
  EXPECT_FALSE(Popup_UIs::IsPopupOpening("ConfirmPopup"));
}

TEST_F(BoardsTest, TooltipPlacementAndTheTapThatOpenedIt) {
  auto* tip = Popup_UIs::OpenPopup<Description>("Description");
  struct Case {
    float x, expected;
  };
  // A tooltip too far to one side is shifted by 3 towards the middle: 3.5 becomes 0.5 and -4
  // becomes -1. At exactly 3 it stays, so the right-hand limit is not below 3. The height is left
  // as given.
  for (const Case c : {Case{3, 3}, Case{3.5f, 0.5f}, Case{-4, -1}, Case{0, 0}}) {
    tip->Setup({c.x, 2, 0}, "tip");
    EXPECT_FLOAT_EQ(tip->board->transform().position().x, c.expected) << c.x;
    EXPECT_FLOAT_EQ(tip->board->transform().position().y, 2.0f);
  }
  // A tap opens the tooltip during a frame (as a button would); it stays, and the next tap hides it.
  tip->gameObject()->SetActive(false);
  eng().AddSystem<engine::InputSystem>();
  // Opens the tooltip within the same frame as the press, when the tooltip could still see that
  // press as its own. The flag limits this to the first tap; otherwise the second could open the
  // tooltip again and spoil the last check.
  struct Opener : engine::Component {
    void OnUpdate() override {
      if (PhaseInput::IsTouchDown() && !opened) {
        opened = true;
        Popup_UIs::OpenPopup<Description>("Description");
      }
    }
    bool opened = false;
  };
  GameObject::Create("button")->AddComponent<Opener>();
  Frame();
  engine::Input::InjectMouseButton(0, true, {10, 10});
  Frame();
  EXPECT_TRUE(tip->gameObject()->activeSelf());
  engine::Input::InjectMouseButton(0, false, {10, 10});
  // The release gets frames of its own, to show that letting go does not hide the tooltip either.
  Frames(2);
  EXPECT_TRUE(tip->gameObject()->activeSelf()) << "the tap that opened it does not close it";
  engine::Input::InjectMouseButton(0, true, {10, 10});
  Frame();
  EXPECT_FALSE(tip->gameObject()->activeSelf());
  // The second press is not released and input state is static, so it would otherwise carry over
  // into the next test.
  engine::Input::Reset();
}

TEST_F(BoardsTest, CountdownRunsItsCallbackOnceAtZero) {
  auto* holder = GameObject::Create("countdown");
  auto* popup = holder->AddComponent<PopupAdsConfirm>();
  popup->countText = GameObject::Create("count", &holder->transform())->AddComponent<engine::ui::Label>();
  int shown = 0;
  popup->callback = [&] { ++shown; };
  // The count arrives as an animation event, which must lead to the same result as a direct
  // SetCount(3).
  popup->OnAnimationEvent("SetCount", engine::AnimationEventArg::Int(3));
  EXPECT_EQ(popup->countText->text(), "3");
  EXPECT_TRUE(holder->activeSelf());
  int abandoned = 0;
  popup->abandoned = [&] { ++abandoned; };
  popup->SetCount(0);
  // An animation may report zero more than once; the callback must still run a single time.
  popup->SetCount(0);
  EXPECT_EQ(shown, 1);
  // Reaching zero hides the object as well. That must not be taken for a countdown that was given
  // up.
  EXPECT_EQ(abandoned, 0);
  EXPECT_FALSE(holder->activeSelf());

  // A countdown that goes away before 0 tells whoever waits on it, once.
  holder->SetActive(true);
  popup->callback = [&] { ++shown; };
  popup->abandoned = [&] { ++abandoned; };
  GameObject::Destroy(holder);
  // Destruction is given a frame to take effect. The popup pointer is not used after this, only
  // the counters.
  Frame();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(abandoned, 1);
}

TEST(GameMenuController, ActionsQueueOnce) {
  // The queue is static, so actions queued by an earlier test could still be in it.
  GameMenu_Controller::ResetStatics();
  GameMenu_Controller::AddAction(MenuAction::upgrade);
  GameMenu_Controller::AddAction(MenuAction::upgrade);
  EXPECT_EQ(GameMenu_Controller::actions().size(), 1u);
  // Taking the actions hands over the queue and empties it, so each one is carried out by a single
  // taker.
  EXPECT_EQ(GameMenu_Controller::TakeActions().size(), 1u);
  EXPECT_TRUE(GameMenu_Controller::actions().empty());
}
