// Controllers and skeletons from JSON: the shipped files, malformed files
// reported with their name and entry, and the shipped controllers at work.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AnimTestSupport.h"
#include "engine/anim/AnimationLoader.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Paths.h"

using namespace engine;
using animtest::AnimFixture;
using animtest::EventRecorder;

namespace {

TEST(AnimLoader, EveryShippedFileLoads) {
  // Joined as plain strings, so AssetsDir() has to end with a separator.
  const std::filesystem::path dir = Paths::AssetsDir() + "anim";
  int controllers = 0, skeletons = 0;
  // Walking the folder means a newly added asset is tested without touching this code. The walk
  // does not go into subfolders.
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    const std::string rel = "anim/" + name;
    std::string error;
    if (name.ends_with(".controller.json")) {
      EXPECT_NE(AnimationLoader::LoadControllerFile(rel, &error), nullptr) << error;
      ++controllers;
    } else if (name.ends_with(".skeleton.json")) {
      EXPECT_NE(AnimationLoader::LoadSkeletonFile(rel, &error), nullptr) << error;
      ++skeletons;
    } else {
      // Stray files fail the test on purpose: a mistyped suffix would otherwise leave an asset
      // unchecked.
      ADD_FAILURE() << rel << " is neither a controller nor a skeleton";
    }
  }
  // Without these lower bounds an empty folder would pass, as the loop would have nothing to
  // check.
  EXPECT_GE(controllers, 2);
  EXPECT_GE(skeletons, 1);
}

TEST(AnimLoader, ReadsEveryPartOfAController) {
  // The default state is deliberately not the first one, state "b" gives a next state without an
  // "end", and "d" has no clip, so the checks below also cover what the parser fills in.
  const char* text = R"({
    "name": "full",
    "parameters": [{"name": "open", "type": "bool", "default": true}, {"name": "go", "type": "trigger"}],
    "defaultState": "b",
    "clips": [{"name": "c", "length": 0.5,
               "channels": [{"property": "position", "path": "A/B", "keys": [{"time": 0, "value": [1, 2]}]},
                            {"property": "scale", "interpolation": "step", "keys": [{"time": 0, "value": [2, 3]}]},
                            {"property": "color", "keys": [{"time": 0, "value": [0.5, 0.25, 1]}]},
                            {"property": "sprite", "keys": [{"time": 0, "value": "f0"}]},
                            {"property": "float", "name": "glow", "keys": [{"time": 0.1, "value": 3}]}],
               "events": [{"normalizedTime": 1, "name": "Load"}, {"normalizedTime": 0.5, "name": "SetCount", "int": 2},
                          {"normalizedTime": 0.5, "name": "FireEvent", "string": "attack"}]}],
    "states": [{"name": "a", "clip": "c", "end": "loop"}, {"name": "b", "clip": "c", "next": "a", "speed": 2},
               {"name": "d", "end": "deactivate"}],
    "transitions": [{"from": "any", "to": "d", "conditions": [{"trigger": "go"}, {"bool": "open", "equals": false}]}]
  })";
  std::string error;
  auto c = AnimationLoader::ParseController(text, "anim/full.controller.json", &error);
  ASSERT_NE(c, nullptr) << error;
  EXPECT_EQ(c->name(), "full");
  // The default state is kept as an index into states(), not as a name.
  EXPECT_EQ(c->states()[static_cast<std::size_t>(c->defaultState())].name, "b");
  ASSERT_EQ(c->parameters().size(), 2u);
  EXPECT_TRUE(c->parameters()[0].defaultValue);
  EXPECT_EQ(c->parameters()[1].type, AnimatorParameterType::Trigger);
  const AnimatorState& b = c->states()[1];
  // "b" has no "end" in the text; naming a next state is enough to make its end Next. nextIndex 0
  // is the position of "a".
  EXPECT_EQ(b.end, StateEndAction::Next);
  EXPECT_EQ(b.nextIndex, 0);
  EXPECT_FLOAT_EQ(b.speed, 2.0f);
  EXPECT_EQ(c->states()[0].end, StateEndAction::Loop);
  EXPECT_EQ(c->states()[2].end, StateEndAction::Deactivate);
  // A state without a clip has length 0.
  EXPECT_FLOAT_EQ(c->StateLength("d"), 0.0f);
  EXPECT_FLOAT_EQ(c->ClipLength("c"), 0.5f);
  const auto& ch = b.clip->channels();
  ASSERT_EQ(ch.size(), 5u);
  EXPECT_EQ(ch[0].path, "A/B");
  EXPECT_EQ(ch[0].SampleVector(0.0f), (Vector3{1, 2, 0}));
  EXPECT_EQ(ch[1].SampleVector(0.0f), (Vector3{2, 3, 1}));  // a missing z of scale is 1
  EXPECT_EQ(ch[1].interpolation, Interpolation::Step);
  // The text gives three numbers, so alpha falls back to 1.
  EXPECT_EQ(ch[2].SampleColor(0.0f), (Color{0.5f, 0.25f, 1, 1}));
  EXPECT_EQ(ch[3].SampleSprite(0.0f), "f0");
  EXPECT_EQ(ch[4].floatName, "glow");
  const auto& ev = b.clip->events();
  // The text lists "Load" first, at time 1, yet it comes out last, behind the two events at 0.5.
  ASSERT_EQ(ev.size(), 3u);
  EXPECT_EQ(ev[0].name, "SetCount");  // sorted by time, authoring order among equals
  EXPECT_EQ(ev[0].arg, AnimationEventArg::Int(2));
  EXPECT_EQ(ev[1].arg, AnimationEventArg::String("attack"));
  EXPECT_EQ(ev[2].name, "Load");
  ASSERT_EQ(c->transitions().size(), 1u);
  // The index -1 stands for "any", as no single source state exists.
  EXPECT_EQ(c->transitions()[0].fromIndex, -1);
  EXPECT_EQ(c->transitions()[0].conditions.size(), 2u);
}

// Rows of this type feed both the controller and the skeleton tests. Entry and problem are
// fragments looked up separately, so a row does not fix the wording between them.
struct BadCase {
  const char* name;
  const char* text;
  const char* entry;    // the entry the message must name
  const char* problem;  // and what is wrong
};

class AnimLoaderMalformedController : public ::testing::TestWithParam<BadCase> {};

TEST_P(AnimLoaderMalformedController, IsReportedWithFileAndEntry) {
  const BadCase& tc = GetParam();
  std::string error;
  // The text is parsed from memory; the path passed here serves as the name that must open the
  // error message.
  auto c = AnimationLoader::ParseController(tc.text, "anim/bad.controller.json", &error);
  EXPECT_EQ(c, nullptr);
  // Searching backwards from position 0 can match only at the very start, so this is a "starts
  // with" test.
  EXPECT_EQ(error.rfind("anim/bad.controller.json: ", 0), 0u) << error;
  EXPECT_NE(error.find(tc.entry), std::string::npos) << error;
  EXPECT_NE(error.find(tc.problem), std::string::npos) << error;
}

// A valid clip that is glued into the raw strings by the joining of adjacent literals. That works
// only on literals, which is why this is a macro and not a constant.
#define CLIP R"({"name": "c", "length": 1})"
// Misspellings such as "idel" and "lenght" are the faulty input and come back in the expected
// message, so correcting them breaks their rows. Indices count from 0: UnknownClip puts a good
// state first, so the report must say states[1]. For keys out of order the later key is blamed,
// here keys[1] at 0.1 after 0.5. LoopingEmptyState expects the state by name, without an index.
INSTANTIATE_TEST_SUITE_P(
    Anim, AnimLoaderMalformedController,
    ::testing::Values(
        BadCase{"NotJson", "{ states: ", "", "not valid JSON"},
        BadCase{"NotAnObject", "[1, 2]", "", "must be an object"},
        BadCase{"MissingStates", R"({"clips": []})", "", "missing field \"states\""},
        BadCase{"EmptyStates", R"({"states": []})", "", "\"states\" is empty"},
        BadCase{"StateWithoutName", R"({"states": [{"clip": "c"}], "clips": [)" CLIP "]}", "states[0]",
                "missing field \"name\""},
        BadCase{"UnknownClip", R"({"clips": [)" CLIP R"(], "states": [{"name": "a"}, {"name": "hide", "clip": "hid"}]})",
                "states[1] \"hide\"", "unknown clip \"hid\""},
        BadCase{"UnknownNextState", R"({"states": [{"name": "show", "next": "idel"}, {"name": "idle"}]})",
                "states[0] \"show\"", "unknown next state \"idel\""},
        BadCase{"NextWithoutNextEnd", R"({"states": [{"name": "a", "end": "loop", "next": "a"}]})", "states[0] \"a\"",
                "needs \"end\": \"next\""},
        BadCase{"EndNextWithoutNext", R"({"states": [{"name": "a", "end": "next"}]})", "states[0] \"a\"",
                "missing field \"next\""},
        BadCase{"UnknownEnd", R"({"states": [{"name": "a", "end": "vanish"}]})", "states[0] \"a\"", "unknown end"},
        BadCase{"UnknownField", R"({"states": [{"name": "a", "lenght": 1}]})", "states[0] \"a\"",
                "unknown field \"lenght\""},
        BadCase{"LengthNotANumber", R"({"clips": [{"name": "c", "length": "1"}], "states": [{"name": "a"}]})",
                "clips[0] \"c\"", "\"length\" must be a number"},
        BadCase{"ClipWithoutLength", R"({"clips": [{"name": "c"}], "states": [{"name": "a"}]})", "clips[0] \"c\"",
                "missing field \"length\""},
        BadCase{"UnknownProperty",
                R"({"clips": [{"name": "c", "length": 1, "channels": [{"property": "size", "keys": []}]}], "states": [{"name": "a"}]})",
                "clips[0] \"c\" channels[0]", "unknown property \"size\""},
        BadCase{"KeysOutOfOrder",
                R"({"clips": [{"name": "c", "length": 1, "channels": [{"property": "alpha", "keys": [{"time": 0.5, "value": 1}, {"time": 0.1, "value": 0}]}]}], "states": [{"name": "a"}]})",
                "clips[0] \"c\" channels[0] keys[1]", "time order"},
        BadCase{"VectorOfWrongSize",
                R"({"clips": [{"name": "c", "length": 1, "channels": [{"property": "position", "keys": [{"time": 0, "value": [1]}]}]}], "states": [{"name": "a"}]})",
                "keys[0]", "list of 2 to 3 numbers"},
        BadCase{"FloatChannelWithoutName",
                R"({"clips": [{"name": "c", "length": 1, "channels": [{"property": "float", "keys": [{"time": 0, "value": 1}]}]}], "states": [{"name": "a"}]})",
                "channels[0]", "missing field \"name\""},
        BadCase{"EventOutOfRange",
                R"({"clips": [{"name": "c", "length": 1, "events": [{"normalizedTime": 1.5, "name": "Load"}]}], "states": [{"name": "a"}]})",
                "clips[0] \"c\" events[0] \"Load\"", "within 0..1"},
        BadCase{"EventWithTwoArguments",
                R"({"clips": [{"name": "c", "length": 1, "events": [{"normalizedTime": 1, "name": "SetCount", "int": 1, "string": "x"}]}], "states": [{"name": "a"}]})",
                "events[0] \"SetCount\"", "at most one"},
        BadCase{"IntArgumentNotWhole",
                R"({"clips": [{"name": "c", "length": 1, "events": [{"normalizedTime": 1, "name": "SetCount", "int": 1.5}]}], "states": [{"name": "a"}]})",
                "events[0] \"SetCount\"", "whole number"},
        BadCase{"TransitionToUnknownState",
                R"({"parameters": [{"name": "p", "type": "bool"}], "states": [{"name": "a"}], "transitions": [{"from": "any", "to": "b", "conditions": [{"bool": "p", "equals": true}]}]})",
                "transitions[0]", "unknown state \"b\""},
        BadCase{"TransitionFromUnknownState",
                R"({"parameters": [{"name": "p", "type": "bool"}], "states": [{"name": "a"}], "transitions": [{"from": "z", "to": "a", "conditions": [{"bool": "p", "equals": true}]}]})",
                "transitions[0]", "unknown state \"z\""},
        BadCase{"ConditionOnUnknownParameter",
                R"({"states": [{"name": "a"}], "transitions": [{"from": "any", "to": "a", "conditions": [{"trigger": "t"}]}]})",
                "transitions[0] conditions[0]", "unknown parameter \"t\""},
        BadCase{"BoolConditionOnATrigger",
                R"({"parameters": [{"name": "t", "type": "trigger"}], "states": [{"name": "a"}], "transitions": [{"from": "any", "to": "a", "conditions": [{"bool": "t", "equals": true}]}]})",
                "transitions[0] conditions[0]", "is a trigger"},
        BadCase{"BoolConditionWithoutValue",
                R"({"parameters": [{"name": "p", "type": "bool"}], "states": [{"name": "a"}], "transitions": [{"from": "any", "to": "a", "conditions": [{"bool": "p"}]}]})",
                "conditions[0]", "missing field \"equals\""},
        BadCase{"UnknownParameterType", R"({"parameters": [{"name": "p", "type": "int"}], "states": [{"name": "a"}]})",
                "parameters[0] \"p\"", "unknown type \"int\""},
        BadCase{"UnknownDefaultState", R"({"defaultState": "zz", "states": [{"name": "a"}]})", "defaultState",
                "unknown state \"zz\""},
        BadCase{"LoopingEmptyState", R"({"states": [{"name": "a", "end": "loop"}]})", "state \"a\"",
                "looping state needs"}),
    [](const ::testing::TestParamInfo<BadCase>& p) { return std::string(p.param.name); });
#undef CLIP

// Rows are bound to a fixture class, so skeletons need their own; otherwise the controller rows
// would run against ParseSkeleton too.
class AnimLoaderMalformedSkeleton : public ::testing::TestWithParam<BadCase> {};

TEST_P(AnimLoaderMalformedSkeleton, IsReportedWithFileAndEntry) {
  const BadCase& tc = GetParam();
  std::string error;
  EXPECT_EQ(AnimationLoader::ParseSkeleton(tc.text, "anim/bad.skeleton.json", &error), nullptr);
  EXPECT_EQ(error.rfind("anim/bad.skeleton.json: ", 0), 0u) << error;
  EXPECT_NE(error.find(tc.entry), std::string::npos) << error;
  EXPECT_NE(error.find(tc.problem), std::string::npos) << error;
}

// Skeleton events are timed in seconds against "duration", unlike the 0..1 fractions of controller
// clips, so a time of 2 lies past a duration of 1. Bones accept fewer properties than clip
// channels, which is why a colour that is valid in a controller is refused here.
INSTANTIATE_TEST_SUITE_P(
    Anim, AnimLoaderMalformedSkeleton,
    ::testing::Values(
        BadCase{"MissingBones", R"({"animations": []})", "", "missing field \"bones\""},
        BadCase{"MissingAnimations", R"({"bones": []})", "", "missing field \"animations\""},
        BadCase{"BoneNotAString", R"({"bones": [3], "animations": []})", "bones[0]", "child path"},
        BadCase{"UnknownBone",
                R"({"bones": ["Body"], "animations": [{"name": "open", "channels": [{"bone": "Lid", "property": "rotation", "keys": [{"time": 0, "value": 1}]}]}]})",
                "animations[0] \"open\" channels[0]", "unknown bone \"Lid\""},
        BadCase{"ColourOnABone",
                R"({"bones": ["Body"], "animations": [{"name": "open", "channels": [{"bone": "Body", "property": "color", "keys": [{"time": 0, "value": [1, 1, 1]}]}]}]})",
                "animations[0] \"open\" channels[0]", "bones take position, rotation, scale"},
        BadCase{"EventWithoutTime", R"({"bones": [], "animations": [{"name": "open", "events": [{"name": "x"}]}]})",
                "animations[0] \"open\" events[0] \"x\"", "missing field \"time\""},
        BadCase{"EventAfterTheEnd",
                R"({"bones": [], "animations": [{"name": "open", "duration": 1, "events": [{"time": 2, "name": "x"}]}]})",
                "animation \"open\"", "after the end"}),
    [](const ::testing::TestParamInfo<BadCase>& p) { return std::string(p.param.name); });

TEST(AnimLoader, AMalformedFileOnDiskIsReportedWithItsName) {
  const std::string dir = testsupport::MakeTempDir("anim");
  const std::string path = dir + "/broken.controller.json";
  {
    // The inner block closes the stream, so the text is on disk before the loader opens the file.
    std::ofstream out(path);
    out << R"({"states": [{"name": "Close", "clip": "gone"}]})";
  }
  std::string error;
  EXPECT_EQ(AnimationLoader::LoadControllerFile(path, &error), nullptr);
  // Stricter than the tables above: path, entry and problem must follow each other in exactly this
  // form, with the path as it was passed in.
  EXPECT_NE(error.find(path + ": states[0] \"Close\": unknown clip \"gone\""), std::string::npos) << error;
  // A file that cannot be opened is reported through the same null result and error string as one
  // that cannot be parsed.
  EXPECT_EQ(AnimationLoader::LoadControllerFile(dir + "/absent.controller.json", &error), nullptr);
  EXPECT_NE(error.find("absent.controller.json: cannot be read"), std::string::npos) << error;
  // The checks above are all EXPECT, which carry on after a failure, so the folder is still
  // removed. An ASSERT among them could return early and leave it behind.
  std::filesystem::remove_all(dir);
}

TEST(AnimLoader, LibraryLogsAMissingAssetWithItsFile) {
  animtest::LogLines log;
  // The library is shared by the whole process, so anything cached by an earlier test is dropped
  // first.
  AnimationLibrary::Clear();
  // The short name is expanded to a path under anim/ with the suffix of its kind. A failed lookup
  // returns null and logs the path instead of handing back an error string.
  EXPECT_EQ(AnimationLibrary::Controller("no_such_board"), nullptr);
  EXPECT_TRUE(log.Contains("anim/no_such_board.controller.json: cannot be read"));
  EXPECT_EQ(AnimationLibrary::Skeleton("no_such_chest"), nullptr);
  EXPECT_TRUE(log.Contains("anim/no_such_chest.skeleton.json"));
  auto a = AnimationLibrary::Controller("popup");
  ASSERT_NE(a, nullptr);
  // The same pointer on the second request shows that the cached controller is returned, not a new
  // one parsed from the file.
  EXPECT_EQ(AnimationLibrary::Controller("popup"), a);  // loaded once
  auto own = std::make_shared<AnimatorController>("own");
  own->AddState("x", nullptr);
  // A controller built in code is finalized by hand before it is handed to the library. Its only
  // state has no clip, which is accepted as long as the state does not loop.
  ASSERT_EQ(own->Finalize(), "");
  // Adding under a name that is already loaded replaces the entry: the next lookup gives this
  // controller, not the shipped one.
  AnimationLibrary::Add("popup", own);
  EXPECT_EQ(AnimationLibrary::Controller("popup"), own);
  // Without this, a later test in the same process that asks for "popup" would get the
  // replacement, whose only state is "x".
  AnimationLibrary::Clear();
}

// ---- the shipped controllers at work

TEST_F(AnimFixture, AnimLoadingOverlayCloseRaisesLoadOnceOnItsLastFrame) {
  auto ctrl = AnimationLibrary::Controller("loading_overlay");
  ASSERT_NE(ctrl, nullptr);
  auto* o = GameObject::Create("LoadingOverlay");
  GameObject::Create("Spinner", &o->transform());
  o->AddComponent<animtest::RecordingVisual>();
  auto* rec = o->AddComponent<EventRecorder>();
  auto* anim = o->AddComponent<Animator>(ctrl, AnimatorUpdateMode::Unscaled);
  // With the scale at 0 only the Unscaled mode set above lets the animator advance; in scaled time
  // "Close" would never reach its end.
  Time::timeScale(0.0f);  // the overlay runs while the game is paused
  Frames(4, 0.125);
  EXPECT_EQ(anim->currentStateName(), "Idle");
  ASSERT_TRUE(anim->Play("Close"));
  // Read from the controller so that the asset can be retimed without changing the test, as long
  // as the length stays a multiple of the 0.125 step.
  const float length = anim->GetStateLength("Close");
  Frame(0.125);  // entry
  // Stops one step short of the end. For a length of 0.5 s this would be 4 - 1 = 3 frames,
  // reaching 0.375 after the entry frame at 0, and the next frame lands on the end.
  Frames(static_cast<int>(length / 0.125f) - 1, 0.125);
  EXPECT_EQ(rec->All(), "");
  Frame(0.125);
  EXPECT_EQ(rec->All(), "Load");
  // Further frames after the end must not raise the event again.
  Frames(4, 0.125);
  EXPECT_EQ(rec->All(), "Load");
}

TEST_F(AnimFixture, AnimPopupShowsThenHidesAndDeactivates) {
  auto* o = GameObject::Create("Popup");
  auto* panel = GameObject::Create("Panel", &o->transform());
  auto* visual = o->AddComponent<animtest::RecordingVisual>();
  auto* anim = o->AddComponent<Animator>(AnimationLibrary::Controller("popup"), AnimatorUpdateMode::Unscaled);
  // The entry frame samples "show" at its start, where the popup is still fully transparent.
  Frame(0.0625);
  EXPECT_EQ(anim->currentStateName(), "show");
  EXPECT_FLOAT_EQ(visual->color.a, 0.0f);
  // Six steps add 0.375 s, by which time "show" must have ended and passed on to "idle" without a
  // call from the test.
  Frames(6, 0.0625);
  EXPECT_EQ(anim->currentStateName(), "idle");
  EXPECT_EQ(panel->transform().localScale(), (Vector3{1, 1, 1}));
  EXPECT_FLOAT_EQ(visual->color.a, 1.0f);
  anim->Play("hide");
  // One entry frame and three steps reach 0.1875 s, where the object must still be active; the
  // next frame, at 0.25 s, switches it off.
  Frames(4, 0.0625);
  EXPECT_TRUE(o->activeSelf());
  Frame(0.0625);
  EXPECT_FALSE(o->activeSelf());
  // The object is deactivated, not destroyed, so its visual can still be read, and the last values
  // of "hide" must have been written before the switch.
  EXPECT_FLOAT_EQ(visual->color.a, 0.0f);
}

TEST_F(AnimFixture, AnimCountdownCallsSetCountDownToZero) {
  auto* o = GameObject::Create("PopupAdsConfirm");
  GameObject::Create("Count", &o->transform());
  auto* rec = o->AddComponent<EventRecorder>();
  o->AddComponent<Animator>(AnimationLibrary::Controller("ads_countdown"), AnimatorUpdateMode::Unscaled);
  Time::timeScale(0.0f);
  // The entry frame and 29 steps cover 3.625 s, enough for all four calls even though the game's
  // time scale is 0.
  Frames(30, 0.125);
  std::vector<int> counts;
  for (const auto& h : rec->heard) {
    EXPECT_EQ(h.name, "SetCount");
    counts.push_back(h.arg.intValue);
  }
  // Comparing the whole list checks the order and also that no count is skipped or repeated.
  EXPECT_EQ(counts, (std::vector<int>{3, 2, 1, 0}));
}

TEST_F(AnimFixture, AnimChestSkeletonOpensThenIdles) {
  auto sk = AnimationLibrary::Skeleton("chest");
  ASSERT_NE(sk, nullptr);
  auto* o = GameObject::Create("Chest");
  // "Lid" hangs under "Body" while "Glow" sits directly under the root, so the tree has two levels
  // below the chest.
  auto* body = GameObject::Create("Body", &o->transform());
  GameObject::Create("Lid", &body->transform());
  GameObject::Create("Glow", &o->transform());
  auto* player = o->AddComponent<SkeletonPlayer>(sk, AnimatorUpdateMode::Unscaled);
  std::vector<std::string> done;
  player->complete.Add([&](const std::string& name, int) { done.push_back(name); });
  player->SetAnimation(0, "open", false);
  // Queued on the same track 0 with the length of "open" as its delay, so it takes over when
  // "open" has run its course.
  player->AddAnimation(0, "idle_open", true, player->GetDuration("open"));
  // The cast drops a partial step and the extra frame makes up for it: a length of 0.6 s would
  // give 4 + 1 frames, or 0.625 s, so the end is always reached.
  Frames(static_cast<int>(player->GetDuration("open") / 0.125f) + 1, 0.125);
  // An ASSERT, because the next line reads done[0]. Exactly one entry also means that "idle_open"
  // has not reported completion by now.
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0], "open");
  EXPECT_EQ(player->CurrentAnimation(0), "idle_open");
}

}  // namespace
