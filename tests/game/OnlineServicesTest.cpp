// The database gateway, the sign-in flow, the required version and the HTTP fetchers.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include <engine/core/Log.h>
#include <engine/services/CurlHttpClient.h>

#include "GameLoadStart/GameVersion.h"
#include "GameLoadStart/Version.h"
#include "Scripts/BoardUIs/Popup_UIs.h"
#include "GameSceneFixture.h"
#include "GameStart/Manager/VersionChecker.h"
#include "KordaneMoreGame/Downloader.h"
#include "Scenes/SceneUi.h"
#include "Scripts/BoardUIs/Boards/GameLayout.h"
#include "Scripts/BoardUIs/Boards/PopupConfirm.h"
#include "Scripts/Datas/GameSettings.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/Downloader.h"
#include "Scripts/Others/EventDispatcher.h"
#include "Scripts/Others/GameService.h"
#include "Scripts/Others/Link.h"
#include "engine/services/LoopbackHttpServer.h"

using engine::CloudSnapshot;
using engine::CloudTransactionStep;
using Snap = std::optional<CloudSnapshot>;

namespace {
// Exercises the database gateway, the sign-in flow, the version check and two HTTP fetchers while
// connectivity and faults are set by hand. A test arranges a state through the fixture's cloud,
// tree, device and games objects, starts a request, and then runs frames, because an answer
// normally comes on a later frame. Callbacks write into captured locals, which the assertions read
// afterwards. Offline reads and refused paths are the exception: they answer inside the call, so
// they are checked before a frame runs. The download tests add a loopback server to the same
// fixture and mix real time into the frame loop.
class OnlineTest : public gametest::GameSceneFixture {
 public:
  // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the gateway's
  // Instance() without checking it again. The frame is run after both services are created and
  // before that check.
  void SetUp() override {
    GameSceneFixture::SetUp();
    engine::Engine::RegisterScene("OnlineTestScene", [](engine::Scene&) { scenes::BuildSceneRoots(); });
    ASSERT_TRUE(eng().LoadSceneNow("OnlineTestScene"));
    RealtimeDatabaseManager::Init();
    ServiceManager::CreateInstance();
    Frame();
    ASSERT_NE(RealtimeDatabaseManager::Instance(), nullptr);
  }
  // A read's answer, or "no answer" after `frames` frames.
  struct ReadResult {
    // Kept apart from the snapshot because an empty snapshot is itself an answer. The states to
    // tell apart are: not called, called with nothing, and called with a snapshot whose node may
    // or may not exist.
    bool called = false;
    Snap snapshot;
  };
  // A popup that exists but is hidden counts as none, so nullptr means "no prompt on screen" and
  // the tests can use it to check that a prompt was closed.
  PopupConfirm* Confirm() {
    auto* o = Popup_UIs::Instance()->Find("ConfirmPopup");
    return o && o->activeSelf() ? o->GetComponent<PopupConfirm>() : nullptr;
  }
  // Also false when there is no layout at all, so a true result proves both that the layout exists
  // and that its indicator is shown.
  bool Busy() {
    auto* layout = GameLayout::Instance();
    return layout && layout->process->activeSelf();
  }
};
}  // namespace

// ---------------------------------------------------------------- gateway

TEST_F(OnlineTest, OfflineReadAnswersNothingBeforeTheCallReturns) {
  device->SetInternetReachable(false);
  ReadResult r;
  RealtimeDatabaseManager::DownloadDatabase("Version/Android/", [&](Snap s) {
    r.called = true;
    r.snapshot = s;
  });
  // No frame has run since the request, so this can hold only if the callback was invoked inside
  // DownloadDatabase.
  EXPECT_TRUE(r.called);
  EXPECT_FALSE(r.snapshot.has_value());
  EXPECT_EQ(cloud->PendingCount(), 0u) << "nothing issued";
}

TEST_F(OnlineTest, ReadOutcomes) {
  // Only p1 is seeded. Profile/p2 therefore serves as the absent node in the table below.
  tree->Data().Set(engine::CloudPath::Parse("Profile/p1").value(), nlohmann::json{{"name", "Ann"}});
  struct Case {
    const char* name;
    const char* path;
    // An empty function means that no fault is injected for the row.
    std::function<void()> fault;
    // Whether the caller gets a snapshot at all. The next field concerns the node inside that
    // snapshot and is checked only when there is one, so a failed read can be told from a
    // successful read of an absent node.
    bool answered;
    bool exists;
  };
  const std::vector<Case> cases = {
      {"present node", "Profile/p1", {}, true, true},
      {"absent node: a snapshot without a value", "Profile/p2", {}, true, false},
      {"failed read", "Profile/p1", [&] { cloud->FailNext(); }, false, false},
      {"cancelled read", "Profile/p1", [&] { cloud->CancelNext(); }, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Armed before the request, since the fault is meant for the next operation issued.
    if (c.fault) c.fault();
    ReadResult r;
    RealtimeDatabaseManager::DownloadDatabase(c.path, [&](Snap s) {
      r.called = true;
      r.snapshot = s;
    });
    EXPECT_FALSE(r.called) << "answers on a later frame";
    Frames(3);
    ASSERT_TRUE(r.called);
    EXPECT_EQ(r.snapshot.has_value(), c.answered);
    if (r.snapshot) {
      EXPECT_EQ(r.snapshot->Exists(), c.exists);
    }
  }
}

// The rows share one tree and their order matters. The cancelled gift write must precede the
// successful one, or GiftCode/c would already exist; "null removes" deletes what the first row
// wrote; and the unchanged transaction works on the 3 committed just before it.
TEST_F(OnlineTest, WriteAndTransactionOutcomes) {
  struct Case {
    const char* name;
    // Takes the callback as a parameter so that the loop below can pass the same counting callback
    // to each kind of operation.
    std::function<void(RealtimeDatabaseManager::BoolCallback)> op;
    std::function<void()> fault;
    bool expected;
    // Looked up directly in the tree afterwards, so a row checks the real effect of the operation
    // and not just the result it reported.
    const char* checkPath;
    bool nodeAfter;
  };
  // Builds a transaction step that ignores the current value. The value is captured by copy
  // because the step runs after this helper has returned.
  auto commit = [](nlohmann::json v) {
    return [v](const std::optional<nlohmann::json>&) { return CloudTransactionStep::Commit(v); };
  };
  const std::vector<Case> cases = {
      {"json write", [](auto cb) { RealtimeDatabaseManager::UploadDatabaseJson("Backup/u1", R"({"a":1})", cb); }, {}, true,
       "Backup/u1/a", true},
      {"failed json write", [](auto cb) { RealtimeDatabaseManager::UploadDatabaseJson("Backup/u2", "{\"a\":1}", cb); },
       [&] { cloud->FailNext(); }, false, "Backup/u2", false},
      {"cancelled value write", [](auto cb) { RealtimeDatabaseManager::UploadDatabase("GiftCode/c/received/u1/", "u1", cb); },
       [&] { cloud->CancelNext(); }, false, "GiftCode/c", false},
      {"value write", [](auto cb) { RealtimeDatabaseManager::UploadDatabase("GiftCode/c/received/u1/", "u1", cb); }, {},
       true, "GiftCode/c/received/u1", true},
      {"null removes", [](auto cb) { RealtimeDatabaseManager::UploadDatabase("Backup/u1", nullptr, cb); }, {}, true,
       "Backup/u1", false},
      {"delete of an absent node", [](auto cb) { RealtimeDatabaseManager::DeleteDatabase("Backup/none", cb); }, {}, true,
       "Backup/none", false},
      {"transaction commits a value",
       [&](auto cb) { RealtimeDatabaseManager::RunTransaction("Arena/lastRoom", commit(3), cb); }, {}, true, "Arena/lastRoom",
       true},
      {"transaction keeps the value unchanged",
       [](auto cb) {
         // The step receives nullopt when the node has no value, hence the 0 as a substitute. Here
         // the previous row left 3, so 3 is committed again, and that still counts as success.
         RealtimeDatabaseManager::RunTransaction(
             "Arena/lastRoom", [](const std::optional<nlohmann::json>& v) { return CloudTransactionStep::Commit(v ? *v : nlohmann::json(0)); },
             cb);
       },
       {}, true, "Arena/lastRoom", true},
      {"transaction aborts",
       [](auto cb) {
         // An abort reports false without any fault having been injected, so false does not by
         // itself mean that the connection failed.
         RealtimeDatabaseManager::RunTransaction(
             "Arena/lock", [](const std::optional<nlohmann::json>&) { return CloudTransactionStep::Abort(); }, cb);
       },
       {}, false, "Arena/lock", false},
      {"transaction commits nothing", [&](auto cb) { RealtimeDatabaseManager::RunTransaction("Arena/gone", commit(nullptr), cb); },
       {}, false, "Arena/gone", false},
      {"failed transaction", [&](auto cb) { RealtimeDatabaseManager::RunTransaction("Arena/f", commit(1), cb); },
       [&] { cloud->FailNext(); }, false, "Arena/f", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.fault) c.fault();
    int calls = 0;
    // Starts as the opposite of the expected result, so the comparison below cannot pass on the
    // initial value.
    bool result = !c.expected;
    c.op([&](bool ok) {
      ++calls;
      result = ok;
    });
    // Checked before any frame: an accepted write or transaction does not call back inside the
    // call that starts it.
    EXPECT_EQ(calls, 0);
    Frames(4);
    // Exactly one call is required. The count would also expose a callback that ran twice with the
    // same result.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result, c.expected);
    // Failed, cancelled and aborted rows expect no node here, which shows that nothing was half
    // written.
    EXPECT_EQ(tree->Data().Get(engine::CloudPath::Parse(c.checkPath).value()).has_value(), c.nodeAfter);
  }
}

TEST_F(OnlineTest, StopProcessStopsOnlyTheWaiting) {
  int calls = 0;
  auto handle = RealtimeDatabaseManager::DownloadDatabase("Profile/p1", [&](Snap) { ++calls; });
  EXPECT_TRUE(handle.IsRunning());
  // Stopped before a frame has run, so the answer cannot have been delivered yet.
  RealtimeDatabaseManager::StopProcess(handle);
  Frames(4);
  EXPECT_EQ(calls, 0) << "never called, even once the tree answered";
  // An ended handle and no handle change nothing.
  auto done = RealtimeDatabaseManager::UploadDatabase("Profile/p1", "x", [&](bool) { ++calls; });
  // Gives the upload time to finish, so that the handle stopped next belongs to an operation that
  // has already ended.
  Frames(4);
  RealtimeDatabaseManager::StopProcess(done);
  RealtimeDatabaseManager::StopProcess({});
  // The one call comes from the finished upload. The download stopped earlier adds nothing, and
  // neither do the two extra stops.
  EXPECT_EQ(calls, 1);
  // The write issued before stopping still reached the tree.
  auto stopped = RealtimeDatabaseManager::UploadDatabase("Profile/p2", "y", [&](bool) { ++calls; });
  RealtimeDatabaseManager::StopProcess(stopped);
  Frames(4);
  // Still 1, because the caller of the stopped upload is not told about the result even though the
  // write went through.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(tree->Data().Get(engine::CloudPath::Parse("Profile/p2").value()).has_value());
}

// The paths between them contain each of the characters . # $ [ and ], which are not allowed in a
// database key. One such character anywhere in the path is enough for a refusal.
TEST_F(OnlineTest, RefusedPathsFailBeforeAnythingIsIssued) {
  std::vector<std::string> lines;
  engine::Log::SetSink([&](engine::LogLevel, std::string_view l) { lines.emplace_back(l); });
  for (const char* path : {"GiftCode/a.b", "GiftCode/x#y", "Profile/$id", "Profile/[0]", "Backup/a]"}) {
    SCOPED_TRACE(path);
    // Emptied for each path so that lines.front() below is the first message caused by this path
    // and not by an earlier one.
    lines.clear();
    ReadResult r;
    RealtimeDatabaseManager::DownloadDatabase(path, [&](Snap s) {
      r.called = true;
      r.snapshot = s;
    });
    EXPECT_TRUE(r.called);
    EXPECT_FALSE(r.snapshot.has_value());
    int falses = 0;
    // Counts only false answers, so a write that reported true would leave the total below 4.
    auto no = [&](bool ok) { falses += ok ? 0 : 1; };
    RealtimeDatabaseManager::UploadDatabaseJson(path, "1", no);
    RealtimeDatabaseManager::UploadDatabase(path, 1, no);
    RealtimeDatabaseManager::DeleteDatabase(path, no);
    RealtimeDatabaseManager::RunTransaction(
        path, [](const std::optional<nlohmann::json>&) { return CloudTransactionStep::Commit(1); }, no);
    // One false from each of the four write calls above, with no frame in between, so the refusals
    // were all delivered within the calls.
    EXPECT_EQ(falses, 4);
    EXPECT_FALSE(RealtimeDatabaseManager::GetReference(path).has_value());
    // Nothing is waiting in the cloud either, so a refusal is decided before a request is made.
    EXPECT_EQ(cloud->PendingCount(), 0u);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find("Refused database path"), std::string::npos) << lines.front();
  }
  engine::Log::SetSink({});
}

TEST_F(OnlineTest, WritesAtTheRootOrOnAPathWithAnEmptyPieceAreRefused) {
  tree->Data().Set(engine::CloudPath::Parse("Backup/p1/LastBackup").value(), "25-01-02");
  // A copy of the whole tree, taken so that damage anywhere can be detected and not just at the
  // paths being tried.
  const nlohmann::json before = tree->Data().Root();
  // What "Backup/" + id + "/LastBackup" and similar give with an empty id.
  for (const char* path : {"", "/", "//", "Backup//LastBackup", "/LastBackup", "GiftCode/c/received//"}) {
    SCOPED_TRACE(path);
    int falses = 0;
    auto no = [&](bool ok) { falses += ok ? 0 : 1; };
    RealtimeDatabaseManager::UploadDatabaseJson(path, "{}", no);
    // Uploading null removes a node, so at an empty path an accepted call would wipe the whole
    // tree. The delete and the transaction that commits null carry the same risk.
    RealtimeDatabaseManager::UploadDatabase(path, nullptr, no);
    RealtimeDatabaseManager::DeleteDatabase(path, no);
    RealtimeDatabaseManager::RunTransaction(
        path, [](const std::optional<nlohmann::json>&) { return CloudTransactionStep::Commit(nullptr); }, no);
    EXPECT_EQ(falses, 4) << "every write answers false inside the call";
    EXPECT_EQ(cloud->PendingCount(), 0u);
  }
  // Lets time pass before the comparison, so that a write issued in spite of the refusal would
  // have landed and would show.
  Frames(3);
  EXPECT_EQ(tree->Data().Root(), before);
  // Reading the whole tree stays possible, and a trailing slash alone is no empty piece.
  Snap whole;
  // An empty path is refused for writes but is valid for reads, where it means the root.
  RealtimeDatabaseManager::DownloadDatabase("", [&](Snap s) { whole = s; });
  bool written = false;
  RealtimeDatabaseManager::UploadDatabase("Backup/p2/", "x", [&](bool ok) { written = ok; });
  Frames(3);
  ASSERT_TRUE(whole && whole->value);
  // Equal to the copy without Backup/p2, because this read was issued before that write.
  EXPECT_EQ(*whole->value, before);
  EXPECT_TRUE(written);
}

TEST_F(OnlineTest, OrderedQueryAndMissingReference) {
  // Creates p0 to p4 with countRescued 0 to 4. The last two in ascending order are then p3 and p4,
  // which hold the highest values.
  for (int i = 0; i < 5; ++i)
    tree->Data().Set(engine::CloudPath::Parse("T/playerDatas/p" + std::to_string(i)).value(),
                     nlohmann::json{{"countRescued", i}});
  auto ref = RealtimeDatabaseManager::GetReference("T/playerDatas");
  ASSERT_TRUE(ref.has_value());
  Snap got;
  RealtimeDatabaseManager::DownloadQuery(ref->OrderByChild("countRescued").LimitToLast(2), [&](Snap s) { got = s; });
  Frames(3);
  ASSERT_TRUE(got && got->value);
  EXPECT_EQ(got->value->size(), 2u);
  EXPECT_TRUE(got->value->contains("p4") && got->value->contains("p3"));
}

TEST_F(OnlineTest, NothingWithoutTheGateway) {
  // The gateway's object is destroyed and a frame is run before Instance() is expected to be null.
  engine::GameObject::Destroy(RealtimeDatabaseManager::Instance()->gameObject());
  Frame();
  ASSERT_EQ(RealtimeDatabaseManager::Instance(), nullptr);
  int calls = 0;
  // Without a gateway the call returns a handle that is not running, and the callback is dropped
  // instead of being answered with an empty snapshot.
  EXPECT_FALSE(RealtimeDatabaseManager::DownloadDatabase("a", [&](Snap) { ++calls; }).IsRunning());
  EXPECT_FALSE(RealtimeDatabaseManager::UploadDatabase("a", 1, [&](bool) { ++calls; }).IsRunning());
  EXPECT_FALSE(RealtimeDatabaseManager::GetReference("a").has_value());
  // Being offline normally gives an answer inside the call. The missing gateway takes precedence,
  // so even this read stays silent.
  device->SetInternetReachable(false);
  RealtimeDatabaseManager::DownloadDatabase("a", [&](Snap) { ++calls; });
  Frames(3);
  EXPECT_EQ(calls, 0);
}

// ---------------------------------------------------------------- sign-in

TEST_F(OnlineTest, SignInSuccessRunsOnSuccessThenPostsServiceChanged) {
  // Both callbacks and the event listener append to one list, so the assertion below checks their
  // relative order and also that "fail" never ran.
  std::vector<std::string> order;
  EventDispatcher::AddEvent(EventID::ServiceChanged, [&](const std::any& p) {
    // any_cast throws on another type, so this also holds the event to a bool payload.
    order.push_back(std::any_cast<bool>(p) ? "ServiceChanged(true)" : "ServiceChanged(false)");
  });
  EXPECT_FALSE(ServiceManager::IsSignInService());
  EXPECT_FALSE(ServiceManager::GetUser().authenticated) << "the games service's user before any sign-in";
  GameService::SignInService([&] { order.push_back("success"); }, [&] { order.push_back("fail"); });
  EXPECT_TRUE(Busy());
  Frames(3);
  EXPECT_EQ(order, (std::vector<std::string>{"success", "ServiceChanged(true)"}));
  EXPECT_FALSE(Busy());
  EXPECT_TRUE(ServiceManager::IsSignInService());
  EXPECT_EQ(ServiceManager::GetUser().id, games->UserId());
  device->SetInternetReachable(false);
  // The sign-in state is worked out from the current connection at each query. Going offline hides
  // the sign-in but does not discard it.
  EXPECT_FALSE(ServiceManager::IsSignInService()) << "offline after a sign-in";
  device->SetInternetReachable(true);
  EXPECT_TRUE(ServiceManager::IsSignInService()) << "back online without a new sign-in";
}

TEST_F(OnlineTest, SignInFailureOffersARetry) {
  int successes = 0, failures = 0;
  // Arms a single failure, so the later retry made while online can succeed.
  games->FailNextAuthentication();
  GameService::SignInService([&] { ++successes; }, [&] { ++failures; });
  Frames(3);
  ASSERT_NE(Confirm(), nullptr);
  EXPECT_EQ(Confirm()->describeText->text(), language::LanguageManager::GetText("notice_signIn"));
  EXPECT_FALSE(Busy());
  // OK tries again while offline: the attempt fails at once and the prompt is back.
  device->SetInternetReachable(false);
  // Neither callback has run so far: a failed attempt asks the player first, and the outcome stays
  // open until an attempt succeeds or the player cancels.
  Confirm()->OnOk();
  Frame();
  ASSERT_NE(Confirm(), nullptr) << "a new failed attempt leaves the prompt on screen";
  device->SetInternetReachable(true);
  Confirm()->OnOk();
  EXPECT_TRUE(Busy()) << "a new attempt shows the busy indicator again";
  Frames(3);
  // The success callback given to the first call is carried through both retries and runs once,
  // for the attempt that worked.
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(Confirm(), nullptr);
  // Cancel gives up exactly once.
  games->FailNextAuthentication();
  // Signed in already: the games service still answers the request.
  GameService::SignInService([&] { ++successes; }, [&] { ++failures; });
  Frames(3);
  ASSERT_NE(Confirm(), nullptr);
  Confirm()->OnCancel();
  // Extra frames after the cancel, so that a second failure callback or a late retry would show in
  // the counts.
  Frames(3);
  EXPECT_EQ(failures, 1);
  // Unchanged from the first half of the test, since the cancelled request must not report success
  // as well.
  EXPECT_EQ(successes, 1);
}

TEST_F(OnlineTest, TestUserIsTheDevice) {
  // This test makes no sign-in request. The setting alone is enough for the user to be taken from
  // the device's id and name.
  GameSettings::SetValue(false, true);
  EXPECT_TRUE(ServiceManager::IsSignInService()) << "no sign-in needed";
  const LocalUser user = ServiceManager::GetUser();
  EXPECT_TRUE(user.authenticated);
  EXPECT_EQ(user.id, device->DeviceId());
  EXPECT_EQ(user.userName, device->DeviceName());
  device->SetInternetReachable(false);
  // The test user skips the sign-in but not the connection check.
  EXPECT_FALSE(ServiceManager::IsSignInService());
}

// ---------------------------------------------------------------- required version

TEST(VersionText, ParseAndCompare) {
  struct Case {
    const char* a;
    const char* b;
    int order;  // a against b
  };
  // Parts compare as numbers, so 1.4.2 is below 1.4.10 although its text sorts after it. When the
  // shared parts are equal, the version with fewer parts is lower, so 1.4 is below 1.4.0 and the
  // two are not equal.
  const Case cases[] = {
      {"1.4.2", "1.4.10", -1}, {"1.4", "1.4.0", -1}, {"1.4.0", "1.4", 1},  {"1.10", "1.9", 1},
      {"1.4.0", "1.4.1", -1},  {"2.0", "1.99.99.99", 1}, {"1.4.2.7", "1.4.2.7", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
    const auto a = Version::Parse(c.a), b = Version::Parse(c.b);
    ASSERT_TRUE(a && b);
    const auto order = CompareVersions(a, b);
    // Folds the comparison result into -1, 0 or 1 so that it can be matched with the table.
    EXPECT_EQ(order < 0 ? -1 : order > 0 ? 1 : 0, c.order);
    // The number of parts survives parsing: "1.4" must not come back as "1.4.0", because the two
    // compare differently.
    EXPECT_EQ(a->ToString(), c.a);
  }
  EXPECT_TRUE(CompareVersions(Version::Parse("0.0"), std::nullopt) > 0) << "any version is above none";
  // A version has two to four parts made of digits only. Empty parts, signs, letters and trailing
  // spaces are refused, and so is a number too large for 32 bits.
  for (const char* bad : {"", "1", "1.", ".1", "1..2", "1.2.3.4.5", "1.a", "-1.2", "1.2 ", "99999999999.1"})
    EXPECT_FALSE(Version::Parse(bad).has_value()) << bad;
}

TEST_F(OnlineTest, UpdatePromptOnlyForAnOlderApp) {
  struct Case {
    const char* app;
    // nullopt stands for no required version. The rows with the number 7 and the text "new" hold a
    // value that is not a version, and they must not prompt either.
    std::optional<nlohmann::json> required;
    bool prompt;
  };
  const std::vector<Case> cases = {
      {"1.4.2", "1.4.10", true}, {"1.4", "1.4.0", true}, {"1.4.0", "1.4", false},
      {"1.10", "1.9", false},    {"1.4.2", std::nullopt, false}, {"1.4.2", 7, false}, {"1.4.2", "new", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.app);
    // Hides the prompt left by an earlier row; otherwise Confirm() would find it and a row that
    // expects none would fail.
    if (auto* p = Popup_UIs::Instance()->Find("ConfirmPopup")) p->SetActive(false);
    // A row without a requirement writes JSON null, which also replaces the value left by the row
    // before.
    tree->Data().Set(engine::CloudPath::Parse("Version/Android").value(), c.required ? *c.required : nullptr);
    // Static state shared by the whole test program. It is set before the checker exists, and the
    // end of this test puts a fixed value back.
    GameVersion::applicationVersion = c.app;
    auto* checker = engine::GameObject::Create("VersionChecker")->AddComponent<VersionChecker>();
    Frame();
    EXPECT_TRUE(Busy()) << "reading";
    Frames(3);
    EXPECT_FALSE(Busy());
    EXPECT_EQ(Confirm() != nullptr, c.prompt);
    if (c.prompt) {
      // Rows that prompt all hold a string, so get<std::string>() is valid here. The number 7
      // never reaches this line.
      EXPECT_NE(Confirm()->describeText->text().find("<color=#FFEB04FF>" + c.required->get<std::string>() + "</color>"),
                std::string::npos);
      Confirm()->OnOk();
      ASSERT_FALSE(opened.empty());
      // Accepting the prompt leads to the game's own link, read from the record of opened
      // addresses.
      EXPECT_EQ(opened.back(), Link::linkGame());
    }
    // Each row gets a checker of its own, so this one is removed before the next is created.
    engine::GameObject::Destroy(checker->gameObject());
  }
  GameVersion::applicationVersion = "1.0.0";
}

TEST_F(OnlineTest, NoRequiredVersionOfflineWithinTheCall) {
  device->SetInternetReachable(false);
  // A valid version is stored on purpose. Getting none then shows that the missing connection
  // decided the result and not an empty node.
  tree->Data().Set(engine::CloudPath::Parse("Version/Android").value(), "9.9");
  bool called = false;
  GameVersion::GetVersion([&](std::optional<Version> v) {
    called = true;
    EXPECT_FALSE(v.has_value());
  });
  EXPECT_TRUE(called);
  EXPECT_FALSE(Busy());
}

// ---------------------------------------------------------------- downloads

namespace {
// Supplies one usable answer and three that must be rejected for different reasons. The handlers
// need no shared state, so the stop flag is left unnamed.
void Routes(httplib::Server& server, const std::atomic<bool>&) {
  server.Get("/list", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"([{"title": "A", "imageUrl": "x", "storeLink": "y"}])", "text/plain");
  });
  // A login page as served by a captive portal: the status is 200 and the body is not empty, so
  // only the content shows that it is not the requested data.
  server.Get("/portal", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("<html><!DOCTYPE html><body>log in first</body></html>", "text/html");
  });
  server.Get("/empty", [](const httplib::Request&, httplib::Response& res) { res.set_content("", "text/plain"); });
  // Carries a body as well, so the rejection has to come from the status and not from missing
  // content.
  server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
    res.status = 404;
    res.set_content("gone", "text/plain");
  });
}

class DownloadTest : public OnlineTest {
 public:
  void SetUp() override {
    // The server is up before the fixture and the downloaders, and TearDown removes it last, so
    // the game side never outlives the address it talks to.
    server = std::make_unique<engine::testing::LoopbackHttpServer>(Routes);
    OnlineTest::SetUp();
    Downloader::CreateInstance();
    moreGame::Downloader::CreateInstance();
    Frame();
  }
  void TearDown() override {
    OnlineTest::TearDown();
    server.reset();
  }
  // Frames (with a little real time for the server) until `done`.
  void RunUntil(const bool& done) {
    // The flag is taken by reference because a callback sets it during Frame(). The limit of 500
    // rounds, each sleeping at least 2 ms, keeps a lost answer from hanging the test, so callers
    // must check the flag afterwards.
    for (int i = 0; i < 500 && !done; ++i) {
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  std::unique_ptr<engine::testing::LoopbackHttpServer> server;
};
}  // namespace

TEST_F(DownloadTest, OnlyAUsableBodyReachesTheCaller) {
  struct Case {
    const char* path;
    bool body;
  };
  for (const Case c : {Case{"/list", true}, Case{"/portal", false}, Case{"/empty", false}, Case{"/missing", false}}) {
    // Runs each path through both downloaders, 0 for the game's and 1 for the carousel's, since
    // both must apply the same rules.
    for (int which = 0; which < 2; ++which) {
      SCOPED_TRACE(std::string(c.path) + (which ? " (carousel)" : " (game)"));
      bool done = false;
      std::optional<engine::HttpResponse> got;
      int progressCalls = 0;
      auto onProcess = [&](float p) {
        ++progressCalls;
        EXPECT_GE(p, 0.0f);
        EXPECT_LE(p, 1.0f);
      };
      auto onDone = [&](std::optional<engine::HttpResponse> r) {
        done = true;
        got = std::move(r);
      };
      auto handle = which ? moreGame::Downloader::Download(server->Url(c.path), onProcess, onDone)
                          : Downloader::Download(server->Url(c.path), onProcess, onDone);
      EXPECT_TRUE(handle.IsRunning());
      EXPECT_EQ(progressCalls, 1) << "the first check is within the call";
      RunUntil(done);
      // RunUntil also returns when it gives up, so this separates a missing answer from an answer
      // without a body.
      ASSERT_TRUE(done);
      // An unusable reply still ends in a callback, but with nullopt, so the caller never has to
      // inspect a bad body itself.
      EXPECT_EQ(got.has_value(), c.body);
      if (got) {
        EXPECT_NE(got->Text().find("storeLink"), std::string::npos);
      }
    }
  }
}

TEST_F(DownloadTest, RunsWithoutCallbacksAndNotWithoutTheService) {
  // Both callbacks are optional. Without them the handle is the only sign that the download has
  // ended, which is why the loop polls it.
  auto handle = Downloader::Download(server->Url("/list"), nullptr, nullptr);
  bool ended = false;
  for (int i = 0; i < 500 && !ended; ++i) {
    Frame();
    ended = !handle.IsRunning();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_TRUE(ended);
  engine::GameObject::Destroy(Downloader::Instance()->gameObject());
  Frame();
  bool called = false;
  // With the service gone, the caller gets a handle that is not running and no callback, not even
  // one with nullopt.
  EXPECT_FALSE(Downloader::Download(server->Url("/list"), nullptr, [&](auto) { called = true; }).IsRunning());
  Frames(10);
  EXPECT_FALSE(called);
}
