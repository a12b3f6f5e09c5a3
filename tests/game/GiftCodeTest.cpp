// Gift codes in the menu: the order of the confirm's steps, the codes that name
// no node, the limit and the receipts, the grants with their bursts, and the
// two developer entries of the box.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameMenu/Boards/BoardGiftCode/BoardGiftCode.h"
#include "OnlineBoardsFixture.h"
#include "Scripts/BoardUIs/Board_UIs.h"
#include "Scripts/BonusEffect/EffectManager.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Datas/GameSettings.h"
#include "Scripts/Others/Backup/BackupStruct.h"
#include "Scripts/Others/Cloud/GiftCodeAPI.h"

namespace {

using nlohmann::json;
using Receipt = GiftCodeAPI::Receipt;

// Drives the gift code board against a test cloud, from the typed text to the receipt and the
// payment. Confirming a code reads its node, checks the player's receipt and the limit, writes a
// receipt in a transaction and then pays the actions in order. Requests answer over frames, so a
// test confirms, lets frames pass and then looks at the notice, the balances and the stored nodes.
// The fixture loads the menu scene before it opens the board, since the board is reached through
// that scene. The last tests run the transaction directly, without the board.
class GiftCodeTest : public gametest::OnlineBoardsFixture {
 public:
  void SetUp() override {
    OnlineBoardsFixture::SetUp();
    ASSERT_TRUE(eng().LoadSceneNow("GameMenu"));
    RealtimeDatabaseManager::Init();
    ServiceManager::CreateInstance();
    Frame();
    board = Open();
    ASSERT_NE(board, nullptr);
  }
  BoardGiftCode* Open() {
    Board_UIs::Instance()->OpenBoard("BoardGiftCode");
    Frame();
    auto* o = Board_UIs::Instance()->GetBoard("BoardGiftCode");
    return o ? o->GetComponent<BoardGiftCode>() : nullptr;
  }
  // Types the text and presses the confirm button, then lets the requests answer.
  void Type(const std::string& text, int frames = 8) {
    board->inputField->text(text);
    board->GetCode();
    Frames(frames);
  }
  // Counts only the active seeds, since the list can also hold inactive ones.
  int Seeds() {
    int n = 0;
    for (BE::EffectMove* s : EffectManager::Instance()->bonusEffect->listSeed) n += s->gameObject()->activeSelf();
    return n;
  }
  // Leaves max and received out of the node when they are not given, so a case can store a code
  // without a limit or without receipts.
  static json Code(const std::string& id, json actions, std::optional<int> max, json received = json::object()) {
    json code = {{"codeId", id}, {"actions", std::move(actions)}};
    if (max) code["max"] = *max;
    if (!received.empty()) code["received"] = std::move(received);
    return code;
  }
  // The amount is a text, as in "100", so the redemption has to parse it.
  static json Gift(const char* key, const char* value) { return {{"key", key}, {"value", value}}; }

  BoardGiftCode* board = nullptr;
};

TEST_F(GiftCodeTest, ARedeemedCodePaysItsGoldAndGemsOnceWithBothBursts) {
  SignIn();
  const std::string me = BoardGiftCode::id();
  GameDatas::Gold(10);
  GameDatas::Gem(1);
  Put("GiftCode/WELCOME", Code("WELCOME", {Gift("gold", "100"), Gift("gem", "5")}, 10));
  // Not done through Type, because the busy state must be seen before any frame lets the read
  // answer.
  board->inputField->text("WELCOME");
  board->GetCode();
  EXPECT_TRUE(Busy()) << "reading the code";
  Frames(8);
  EXPECT_FALSE(Busy());
  // 10 + 100 gold and 1 + 5 gems.
  EXPECT_EQ(GameDatas::Gold(), 110);
  EXPECT_EQ(GameDatas::Gem(), 6);
  EXPECT_EQ(Cloud("GiftCode/WELCOME/received/" + me), me);
  Frames(3);
  EXPECT_GT(Seeds(), 0) << "the bursts fly to the counters";
  EXPECT_EQ(Notice(), "");

  // The receipt from the first redemption is found, so the balances stay at 110 and 6.
  Type("WELCOME");
  EXPECT_EQ(Notice(), "You have already received!");
  EXPECT_EQ(GameDatas::Gold(), 110);
  EXPECT_EQ(GameDatas::Gem(), 6);

  // OnBegin empties the box.
  Board_UIs::Instance()->CloseBoard("BoardGiftCode");
  Frame();
  board = Open();
  EXPECT_EQ(board->inputField->text(), "");
}

// The rows share one board and one cloud, so each uses its own code and starts from 0 gold.
TEST_F(GiftCodeTest, EachOutcomeOfTheChecksInOrder) {
  SignIn();
  const std::string me = BoardGiftCode::id();
  struct Case {
    const char* what;
    std::string typed;
    std::optional<json> node;  // stored at "GiftCode/" + typed
    std::function<void()> fault;  // before the confirm
    std::string notice;
    int goldAfter;
    std::optional<std::string> receiptAt;  // where the player's receipt must stand afterwards
  };
  const json gold = json::array({Gift("gold", "50")});
  // A node without max is treated as one with no places left, so NOMAX ends as expired. FRESH has
  // a limit of 1 and no receipts, so its single place is still free.
  const std::vector<Case> cases = {
      {"a missing code", "NOPE", std::nullopt, {}, "Gift code not available.", 0, std::nullopt},
      {"a node that is no gift code", "ODD", json{{"max", "ten"}}, {}, "Gift code not available.", 0, std::nullopt},
      {"offline", "OFF", Code("OFF", gold, 5), [&] { device->SetInternetReachable(false); }, "Gift code not available.",
       0, std::nullopt},
      {"received already", "MINE", Code("MINE", gold, 5, {{me, me}}), {}, "You have already received!", 0,
       "GiftCode/MINE/received/" + me},
      {"the limit reached, for a player not among them", "FULL", Code("FULL", gold, 2, {{"a", "a"}, {"b", "b"}}), {},
       "Gift code has expired.", 0, std::nullopt},
      {"no max", "NOMAX", Code("NOMAX", gold, std::nullopt), {}, "Gift code has expired.", 0, std::nullopt},
      {"the receipt's write fails", "FAIL", Code("FAIL", gold, 5), {}, "Have something errors!", 0, std::nullopt},
      {"no receipts yet", "FRESH", Code("FRESH", gold, 1), {}, "", 50, "GiftCode/FRESH/received/" + me},
      // The receipt goes under the key that was typed, whatever the record calls itself.
      {"an empty codeId", "NAMELESS", Code("", gold, 3), {}, "", 50, "GiftCode/NAMELESS/received/" + me},
      {"a stale codeId", "RENAMED", Code("OLDNAME", gold, 3), {}, "", 50, "GiftCode/RENAMED/received/" + me},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameDatas::Gold(0);
    if (c.node) Put("GiftCode/" + c.typed, *c.node);
    if (c.fault) c.fault();
    board->inputField->text(c.typed);
    board->GetCode();
    // The read is issued within the call: the next request is the receipt's.
    if (c.typed == "FAIL") cloud->FailNext();
    Frames(8);
    EXPECT_EQ(Notice(), c.notice);
    // In the FAIL row the gold stays 0: nothing is paid until the receipt has been stored.
    EXPECT_EQ(GameDatas::Gold(), c.goldAfter);
    if (c.receiptAt) {
      EXPECT_EQ(Cloud(*c.receiptAt), me);
    }
    // OLDNAME is the codeId inside the RENAMED record; a receipt path built from it would create
    // this node.
    EXPECT_FALSE(Cloud("GiftCode/OLDNAME").has_value()) << "nothing written outside the typed code";
    EXPECT_FALSE(Cloud("GiftCode/received").has_value());
    // Undoes the offline row; without it the codes after it could not be read.
    device->SetInternetReachable(true);
  }
  // A redeemed empty-codeId code cannot be redeemed again.
  Type("NAMELESS");
  EXPECT_EQ(Notice(), "You have already received!");
}

TEST_F(GiftCodeTest, ACodeThatIsNoKeyIsMissingWithoutARequest) {
  SignIn();
  // Each text is empty or holds one character that a key may not contain. A slash would also
  // change the path by adding a level.
  for (const char* typed : {"", "a/b", "x.y", "a#b", "$x", "[x]", "y]"}) {
    SCOPED_TRACE(typed);
    board->inputField->text(typed);
    board->GetCode();
    // Checked before any frame runs, so a request that was issued and quickly answered could not
    // go unseen.
    EXPECT_FALSE(Busy());
    EXPECT_EQ(cloud->PendingCount(), 0u) << "nothing issued";
    Frame();
    EXPECT_EQ(Notice(), "Gift code not available.");
  }
}

TEST_F(GiftCodeTest, AValueThatIsNoNumberStopsTheActionsFromThere) {
  SignIn();
  struct Case {
    const char* what;
    json actions;
    int gold;
    int gem;
  };
  // In the first row 100 gold is paid, "5x" stops the list and the 7 is never reached; what was
  // paid stays paid. An unknown key is skipped instead, so the 3 gems after "hero" arrive.
  // 99999999999 exceeds the 32-bit maximum of 2147483647 and counts as no number.
  const std::vector<Case> cases = {
      {"a bad value in the middle", {Gift("gold", "100"), Gift("gem", "5x"), Gift("gold", "7")}, 100, 0},
      {"a bad value first", {Gift("gem", ""), Gift("gold", "100")}, 0, 0},
      {"a key that grants nothing does not stop", {Gift("hero", "1"), Gift("gem", "3")}, 0, 3},
      {"a fraction is no integer", {Gift("gold", "1.5"), Gift("gem", "2")}, 0, 0},
      {"a value beyond 32 bits", {Gift("gem", "99999999999")}, 0, 0},
      {"a negative value never takes the balance below nothing", {Gift("gold", "-500"), Gift("gem", "+2")}, 0, 0},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameDatas::Gold(0);
    GameDatas::Gem(0);
    // A new code for each row, so that no earlier receipt blocks the payment.
    const std::string code = "CODE" + std::to_string(++n);
    Put("GiftCode/" + code, Code(code, c.actions, 5));
    Type(code);
    EXPECT_EQ(GameDatas::Gold(), c.gold);
    EXPECT_EQ(GameDatas::Gem(), c.gem);
  }
}

TEST_F(GiftCodeTest, NotSignedInSignsInFirstThenRedeems) {
  Put("GiftCode/LATE", Code("LATE", {Gift("gem", "4")}, 5));
  EXPECT_TRUE(BoardGiftCode::id().empty());
  // Takes 14 frames instead of 8, because the sign-in has to answer before the code is read.
  Type("LATE", 14);
  EXPECT_FALSE(BoardGiftCode::id().empty());
  EXPECT_EQ(GameDatas::Gem(), 4);
}

TEST_F(GiftCodeTest, TheTestCodeAndTheSupportPrefix) {
  // A backup of another player, and nodes that are none.
  BackupStruct other;
  other.keysInt = {{"StageCurrent", 9}, {"Gold", 4321}};
  Put("Backup/helped", json::parse(other.ToJson()));
  Put("Backup/dateonly", json{{"LastBackup", "2024-05-01T13:45:30+07:00"}});
  GameDatas::Gold(7);
  GameDatas::playerName("Kim");
  struct Case {
    const char* what;
    std::string typed;
    bool request;
    std::string notice;
    int gold;
  };
  const std::string prefix = board->supportPrefix;
  // Tells whether the board still exists, which a plain pointer could not show after a scene
  // change.
  const engine::Ref<BoardGiftCode> alive(board);
  // The prefix is removed wherever it stands: "hel" + prefix + "ped" becomes "helped". An empty
  // rest ends silently, while a rest that is no key gives the notice without a request.
  const std::vector<Case> cases = {
      {"the prefix alone does nothing", prefix, false, "", 7},
      {"the prefix twice, nothing else", prefix + prefix, false, "", 7},
      {"an id that is no key", prefix + "a.b", false, "No data backup!", 7},
      {"a player without a backup", prefix + "nobody", true, "No data backup!", 7},
      {"a node with only the date", prefix + "dateonly", true, "No data backup!", 7},
      {"another player's backup replaces the save", "hel" + prefix + "ped", true, "", 4321},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    board->inputField->text(c.typed);
    board->GetCode();
    EXPECT_EQ(Busy(), c.request);
    EXPECT_EQ(cloud->PendingCount() > 0, c.request);
    Frames(6);
    EXPECT_EQ(Notice(), c.notice);
    EXPECT_EQ(GameDatas::Gold(), c.gold);
  }
  EXPECT_EQ(GameDatas::StageCurrent(), 9);
  // The backup holds no name, so "Kim" is gone and the name falls back to that of the games
  // service.
  EXPECT_EQ(GameDatas::playerName(), games->UserName()) << "the whole save was replaced";
  Frames(60);
  EXPECT_TRUE(alive) << "no reload follows";

  // The test code switches the test mode on and reloads the scene.
  engine::Ref<BoardGiftCode> before(board);
  board->inputField->text(board->testCode);
  board->GetCode();
  // The switches are already on when GetCode returns, before the reload has run.
  EXPECT_TRUE(GameSettings::OpenMap());
  EXPECT_TRUE(GameSettings::TestService());
  // Stops as soon as the old board is destroyed, with 300 frames as the upper bound. From then on
  // the board pointer is stale, so this step has to come last.
  for (int i = 0; i < 300 && before; ++i) Frame();
  EXPECT_FALSE(before) << "the scene was loaded again";
}

// ---------------------------------------------------------------- the receipt's transaction

TEST(GiftCodeReceive, TheUpdateRechecksMembershipAndTheLimit) {
  // Between reading the code and writing the receipt another player may take a place, so the
  // update decides again on the receipts it is handed.
  struct Case {
    const char* what;
    std::optional<json> current;
    int max;
    Receipt verdict;
    std::optional<json> committed;
  };
  // Membership is tested before the limit: with two receipts and a max of 2, a player among them
  // gets received and not expired. Receipts that are no map count as none and are replaced.
  const std::vector<Case> cases = {
      {"no receipts", std::nullopt, 2, Receipt::granted, json{{"me", "me"}}},
      {"room left", json{{"a", "a"}}, 2, Receipt::granted, json{{"a", "a"}, {"me", "me"}}},
      {"full", json{{"a", "a"}, {"b", "b"}}, 2, Receipt::expired, std::nullopt},
      {"mine already, even when full", json{{"me", "me"}, {"a", "a"}}, 2, Receipt::received, std::nullopt},
      {"no max", std::nullopt, 0, Receipt::expired, std::nullopt},
      {"receipts that are no map", json("junk"), 1, Receipt::granted, json{{"me", "me"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts as failed, so a verdict that the update never sets cannot pass for a grant.
    auto verdict = std::make_shared<Receipt>(Receipt::failed);
    const auto step = GiftCodeAPI::Receive("me", c.max, verdict)(c.current);
    EXPECT_EQ(*verdict, c.verdict);
    // The update aborts exactly when there is nothing to commit, which leaves the stored receipts
    // untouched.
    EXPECT_EQ(step.abort, !c.committed.has_value());
    if (c.committed) {
      EXPECT_EQ(step.value, *c.committed);
    }
  }
}

TEST_F(GiftCodeTest, TwoRedemptionsAtOnceOfTheLastPlaceGrantOne) {
  Put("GiftCode/LAST", Code("LAST", {Gift("gold", "1")}, 1));
  std::vector<Receipt> receipts;
  // Both calls are made before any frame runs. Ann's update sees no receipts and takes the only
  // place; Bob's then sees 1 of 1 and expires.
  GiftCodeAPI::InsertId("LAST", "ann", 1, [&](Receipt r) { receipts.push_back(r); });
  GiftCodeAPI::InsertId("LAST", "bob", 1, [&](Receipt r) { receipts.push_back(r); });
  Frames(8);
  ASSERT_EQ(receipts.size(), 2u);
  EXPECT_EQ(receipts[0], Receipt::granted);
  EXPECT_EQ(receipts[1], Receipt::expired);
  EXPECT_EQ(Cloud("GiftCode/LAST/received"), (json{{"ann", "ann"}}));
}

}  // namespace
