// The shared notice and confirm popups drawn over a board of a real scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include <engine/core/Paths.h>
#include <engine/render/RenderSystem.h>
#include <engine/ui/UiSystem.h>

#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/BoardUIs/Popup_UIs.h"
#include "game/SceneScreenshotFixture.h"
#include "Scenes/GameScenes.h"
#include "Scripts/BoardUIs/Boards/GameNotice.h"
#include "Scripts/BoardUIs/Boards/PopupConfirm.h"
#include "Scripts/BoardUIs/Boards/PopupNotice.h"

namespace {
// Pushes a notice and then a confirm over the board of the first scene and compares captures of
// the screen to tell that each was drawn. The capture taken before either popup is the baseline
// for both comparisons, so the notice is closed before the confirm is pushed.
class NoticeScreenshotTest : public gametest::SceneScreenshotFixture {};
}  // namespace

TEST_F(NoticeScreenshotTest, NoticeAndConfirmShowTheirTextsOverTheBoard) {
  ASSERT_TRUE(eng().LoadSceneNow(scenes::kGameStart));
  Frames(30);
  ASSERT_TRUE(Board_UIs::Instance()->IsBoardOpening()) << "a first launch shows the privacy board";
  std::vector<std::uint32_t> before, withNotice, withConfirm;
  int w = 0, h = 0;
  ASSERT_TRUE(render->Capture(before, w, h));

  GameNotice::PushNotice("Servers are busy.\nTry again later.");
  Frames(30);
  auto* notice = Popup_UIs::OpenPopup<PopupNotice>("NoticePopup");
  ASSERT_NE(notice, nullptr);
  ASSERT_NE(notice->describeText, nullptr);
  EXPECT_EQ(notice->describeText->text(), "Servers are busy.\nTry again later.");
  ASSERT_TRUE(render->Capture(withNotice, w, h));
  // More than a fiftieth of the screen must differ: at 1000 by 500 that is over 10000 pixels.
  EXPECT_GT(Changed(before, withNotice), w * h / 50) << "the notice is drawn";
  Save("notice-over-board.png");
  notice->Close();

  int ok = 0;
  GameNotice::PushConfirm("Spend 50 gems?", [&] { ++ok; });
  Frames(30);
  auto* confirm = Popup_UIs::OpenPopup<PopupConfirm>("ConfirmPopup");
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->describeText->text(), "Spend 50 gems?");
  ASSERT_TRUE(render->Capture(withConfirm, w, h));
  EXPECT_GT(Changed(before, withConfirm), w * h / 50);
  Save("confirm-over-board.png");
  // Called directly in place of a click; the callback given to PushConfirm must run exactly once.
  confirm->OnOk();
  EXPECT_EQ(ok, 1);
}
