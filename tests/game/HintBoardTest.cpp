// The pointer hint flies in shrinking and hides on arrival.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "Scripts/Others/PointerMovement.h"
#include "Scripts/BoardUIs/Boards/HintBoard.h"

using engine::GameObject;

namespace {
// Sends a hint from the origin to a button 4 units away, and checks its scale and visibility
// early, midway and after arrival.
class HintBoardTest : public gametest::GameFixture {};
}  // namespace

TEST_F(HintBoardTest, ShrinksOnTheWayAndHidesOnArrival) {
  auto* target = GameObject::Create("button");
  target->transform().position({4, 0, 0});
  auto* hint = GameObject::Create("hint");
  auto* move = hint->AddComponent<PointerMovement>();
  move->speed = 4.0f;
  auto* board = hint->AddComponent<HintBoard>();
  board->Hint(&target->transform());
  Frame();
  const float early = hint->transform().localScale().x;
  EXPECT_GT(early, 5.0f);
  // Must be few enough frames that the hint is still flying, since it has to be smaller yet active
  // here.
  Frames(20);
  EXPECT_LT(hint->transform().localScale().x, early);
  EXPECT_TRUE(hint->activeSelf());
  Frames(60);
  EXPECT_FALSE(hint->activeSelf()) << "hidden on arrival";
  EXPECT_NEAR(hint->transform().localScale().x, 1.0f, 0.15f) << "within the last step of its own size";
  EXPECT_NEAR(hint->transform().position().x, 4.0f, 1e-4f);
}
