// The speech boards' typewriter and Continue, the notice of a tournament run
// with hostages, and a board's hint marker.
#include <gtest/gtest.h>

#include <string>

#include <engine/core/Time.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Template.h>
#include <engine/ui/Label.h>

#include "GamePlay/Boards/BoardCharacterTalking.h"
#include "GamePlay/Boards/BoardHint.h"
#include "GamePlay/Boards/BoardNoticeRescuedHostage.h"
#include "Scripts/BoardUIs/Boards/HintBoard.h"
#include "Scripts/Others/PointerMovement.h"
#include "Scripts/Others/TextRuner.h"
#include "game/GamePlay/StageBoardFixture.h"

using engine::GameObject;

namespace {

// Drives the speech boards on a started stage, one frame at a time, and compares the text on
// screen with what should have been typed by then. Tests that type go through Talking to open a
// board, start a text with Setup or SetText, step frames and read the result through Shown; the
// text runner's activate flag tells whether typing still runs. The last two tests leave typing
// aside and check how closing a board restores the time scale or releases a marker.
class DialogueBoardsTest : public gametest::StageBoardFixture {
 public:
  BoardCharacterTalking* Talking(const char* name) {
    GameObject* board = controller->OpenAndReturnBoard(name);
    // A failed expectation does not stop the helper, so it can still return null; callers assert
    // on the result before using it.
    EXPECT_NE(board, nullptr);
    return board ? board->GetComponent<BoardCharacterTalking>() : nullptr;
  }
  static std::string Shown(BoardCharacterTalking* b) { return b->textRuner->textMesh->text(); }
};

TEST_F(DialogueBoardsTest, TypesOneCharacterAFrameAtSixtyFramesASecond) {
  Start();
  BoardCharacterTalking* board = Talking("BoardHeroTalking");
  ASSERT_NE(board, nullptr);
  const std::string text(50, 'a');
  board->Setup(text);
  EXPECT_TRUE(board->textRuner->activate);
  EXPECT_EQ(Shown(board), "a") << "the first character comes at once";
  // Setup has already shown one character, so after frame n there are n + 1: 2 after the first
  // frame, all 50 after the 49th. The 50th frame only ends the wait behind the last character.
  for (int frame = 1; frame < 50; ++frame) {
    Frame();
    ASSERT_EQ(Shown(board).size(), static_cast<std::size_t>(frame + 1)) << frame;
  }
  EXPECT_TRUE(board->textRuner->activate) << "the last wait is still running";
  Frame();
  EXPECT_FALSE(board->textRuner->activate);
  EXPECT_EQ(Shown(board), text);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "typing runs in real time on a paused stage";
}

TEST_F(DialogueBoardsTest, TypesWholeCharactersAndMarkupLikeAnyOtherText) {
  Start();
  BoardCharacterTalking* board = Talking("BoardBossTalking");
  ASSERT_NE(board, nullptr);
  // "é" is one UTF-16 unit (one step), the emoji two (two steps).
  board->Setup("<b>é\xF0\x9F\x98\x80!");
  // One entry per UTF-16 unit, seven in all. The emoji's entry stands twice because its first step
  // already shows it whole and its second adds nothing; half a character must never appear.
  const char* expected[] = {"<", "<b", "<b>", "<b>é", "<b>é\xF0\x9F\x98\x80", "<b>é\xF0\x9F\x98\x80",
                            "<b>é\xF0\x9F\x98\x80!"};
  for (const char* e : expected) {
    EXPECT_EQ(Shown(board), e);
    Frame();
  }
  Frame();
  EXPECT_FALSE(board->textRuner->activate);
}

TEST_F(DialogueBoardsTest, ContinueCompletesTheTextFirstAndClosesSecond) {
  Start();
  BoardCharacterTalking* board = Talking("BoardHeroTalking");
  ASSERT_NE(board, nullptr);
  board->Setup("Hello there, hero.");
  // Four of the 18 characters are out by now, so Continue lands in the middle of the typing.
  Frames(3);
  board->Continue();
  EXPECT_EQ(Shown(board), "Hello there, hero.");
  EXPECT_FALSE(board->textRuner->activate);
  EXPECT_TRUE(IsOpen("BoardHeroTalking")) << "the first tap only completes the text";
  // Longer than the 14 characters left would have needed, so a typing that was still alive would
  // show itself.
  Frames(30);
  EXPECT_EQ(Shown(board), "Hello there, hero.") << "the stopped typing adds nothing";
  board->Continue();
  EXPECT_FALSE(IsOpen("BoardHeroTalking"));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(DialogueBoardsTest, ASecondTextStopsTheFirstTyping) {
  Start();
  BoardCharacterTalking* board = Talking("BoardHeroTalking");
  ASSERT_NE(board, nullptr);
  board->Setup("abcdefghij");
  Frames(3);
  board->Setup("XYZ");
  std::string last;
  for (int i = 0; i < 20; ++i) {
    const std::string now = Shown(board);
    // The text must be a prefix of XYZ; anything longer, or a letter of the first text, fails.
    ASSERT_EQ(std::string("XYZ").substr(0, now.size()), now) << "only the new text is typed";
    last = now;
    Frame();
  }
  EXPECT_EQ(last, "XYZ");
  EXPECT_FALSE(board->textRuner->activate);
}

TEST_F(DialogueBoardsTest, TheCallbackRunsOnceTheTextIsCompleteOrSkipped) {
  Start();
  BoardCharacterTalking* board = Talking("BoardHeroTalking");
  ASSERT_NE(board, nullptr);
  int done = 0;
  board->textRuner->SetText("abc", [&] { ++done; });
  // All three characters are visible after two frames, but the last wait is not over, so the
  // callback is still due.
  Frames(2);
  EXPECT_EQ(done, 0);
  Frames(2);
  EXPECT_EQ(done, 1);
  board->textRuner->SetText("abcdef", [&] { ++done; });
  // Skipping runs the callback within the call, before another frame passes.
  board->textRuner->Ignore();
  EXPECT_EQ(done, 2);
  Frames(10);
  EXPECT_EQ(done, 2);
}

TEST_F(DialogueBoardsTest, TheHostageNoticeOpensATournamentRunWithHostagesAndCloses) {
  Options o;
  o.mode = GameMode::tournament;
  Start(o);
  ASSERT_TRUE(IsOpen("BoardNoticeRescuedHostage"));
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  eng().FindObjectOfType<BoardNoticeRescuedHostage>(true)->Close();
  EXPECT_FALSE(IsOpen("BoardNoticeRescuedHostage"));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(DialogueBoardsTest, AClosingBoardSendsItsMarkerToTheTarget) {
  Start();
  engine::Templates::Register("TestHintMarker", [](GameObject& root) {
    root.AddComponent<PointerMovement>()->speed = 20.0f;
    root.AddComponent<HintBoard>();
  });
  GameObject* board = controller->OpenAndReturnBoard("BoardTalentDetail");
  ASSERT_NE(board, nullptr);
  auto* target = GameObject::Create("Target");
  // Set apart from the board, so a marker that stayed at the board's place would fail the position
  // check at the end.
  target->transform().position(board->transform().position() + engine::Vector3{3, 0, 0});
  auto* hint = board->AddComponent<BoardHint>();
  // Both fields must be set before the board closes, as the marker is expected right after that
  // call.
  hint->hintSource = engine::Templates::Find("TestHintMarker");
  hint->posHint = target;
  controller->CloseBoard("BoardTalentDetail");
  HintBoard* marker = eng().FindObjectOfType<HintBoard>();
  ASSERT_NE(marker, nullptr);
  EXPECT_TRUE(marker->gameObject()->activeInHierarchy());
  FramesUntil([&] { return !marker->gameObject()->activeSelf(); }, 120);
  EXPECT_FALSE(marker->gameObject()->activeSelf()) << "back in the pool on arrival";
  EXPECT_NEAR(marker->transform()->position().x, target->transform().position().x, 1e-3f);
}

}  // namespace
