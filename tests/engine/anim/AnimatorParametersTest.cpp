// Bool and trigger parameters and the transitions they drive.
#include <gtest/gtest.h>

#include "AnimTestSupport.h"

using namespace engine;
using animtest::AnimFixture;

namespace {

// idle <-> run on the bool "run"; any -> attack on the trigger "attack" (attack
// then goes back to idle); any -> dead while the bool "dead" holds; run -> jump
// needs both "run" and the trigger "jump".
std::shared_ptr<AnimatorController> Fighter() {
  auto c = std::make_shared<AnimatorController>("fighter");
  c->AddParameter("run", AnimatorParameterType::Bool);
  c->AddParameter("dead", AnimatorParameterType::Bool);
  c->AddParameter("attack", AnimatorParameterType::Trigger);
  c->AddParameter("jump", AnimatorParameterType::Trigger);
  // The clips have no channels or events; just their lengths matter. At 1/8 s a frame advances
  // normalised time by 0.125 in "idle", by 0.25 in "run", "dead" and "jump", and by 0.5 in
  // "attack", all exact in binary.
  c->AddState("idle", std::make_shared<AnimationClip>("idle", 1.0f), StateEndAction::Loop);
  c->AddState("run", std::make_shared<AnimationClip>("run", 0.5f), StateEndAction::Loop);
  c->AddState("attack", std::make_shared<AnimationClip>("attack", 0.25f), StateEndAction::Next, "idle");
  c->AddState("dead", std::make_shared<AnimationClip>("dead", 0.5f), StateEndAction::Hold);
  c->AddState("jump", std::make_shared<AnimationClip>("jump", 0.5f), StateEndAction::Next, "run");
  c->AddTransition("idle", "run", {{"run", true}});
  c->AddTransition("run", "idle", {{"run", false}});
  c->AddTransition("run", "jump", {{"run", true}, {"jump", true}});
  c->AddAnyStateTransition("dead", {{"dead", true}});
  c->AddAnyStateTransition("attack", {{"attack", true}});
  const std::string e = c->Finalize();
  if (!e.empty()) ADD_FAILURE() << e;
  return c;
}

// One step of a script: do something to a parameter, run some frames, then compare the state.
// `value` is read for SetBool alone, and Wait ignores the parameter name too.
struct Action {
  enum Kind { SetBool, SetTrigger, ResetTrigger, Wait } kind;
  const char* parameter;
  bool value;
  int frames;             // frames of 1/8 s after the action
  const char* state;      // expected afterwards
  float normalizedTime;   // expected afterwards; < 0: not checked
};

struct ScriptCase {
  const char* name;
  std::vector<Action> steps;
};

class AnimatorTransitions : public AnimFixture, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(AnimatorTransitions, FollowTheParameters) {
  auto* o = GameObject::Create("fighter");
  auto* anim = o->AddComponent<Animator>(Fighter());
  // The entry frame puts the animator into its first state at time 0, so the scripts count from
  // there.
  Frame(0.125);
  ASSERT_EQ(anim->currentStateName(), "idle");
  int i = 0;
  for (const Action& a : GetParam().steps) {
    switch (a.kind) {
      case Action::SetBool: anim->SetBool(a.parameter, a.value); break;
      case Action::SetTrigger: anim->SetTrigger(a.parameter); break;
      case Action::ResetTrigger: anim->ResetTrigger(a.parameter); break;
      case Action::Wait: break;
    }
    // With zero frames the state is compared right after the call, which shows that setting a
    // trigger does not change state before the next frame.
    Frames(a.frames, 0.125);
    EXPECT_EQ(anim->currentStateName(), a.state) << "step " << i;
    if (a.normalizedTime >= 0.0f) {
      EXPECT_FLOAT_EQ(anim->normalizedTime(), a.normalizedTime) << "step " << i;
    }
    ++i;
  }
}

// A frame that takes a transition leaves the new state at time 0, so BoolBothWays reads 0 after
// one frame in "run" and 2 * 0.125 / 0.5 = 0.5 after two more. In the "dead" row the bool still
// holds for three frames, yet time goes on to 0.375 / 0.5 = 0.75, so the state is not entered
// again. In the last row "run" is entered first, although the jump trigger is already set; the
// jump follows one frame later, and its 0.5 s clip hands back to "run" after four frames.
INSTANTIATE_TEST_SUITE_P(
    Anim, AnimatorTransitions,
    ::testing::Values(
        ScriptCase{"BoolBothWays",
                   {{Action::SetBool, "run", true, 1, "run", 0.0f},
                    {Action::Wait, "", false, 2, "run", 0.5f},
                    {Action::SetBool, "run", false, 1, "idle", 0.0f}}},
        ScriptCase{"BoolThatDoesNotMatchStays",
                   {{Action::SetBool, "run", false, 3, "idle", 0.375f}}},
        ScriptCase{"TriggerFiresOnceAndIsConsumed",
                   {{Action::SetTrigger, "attack", true, 1, "attack", 0.0f},
                    {Action::Wait, "", false, 1, "attack", 0.5f},
                    {Action::Wait, "", false, 1, "idle", 0.0f},  // next state at the end
                    {Action::Wait, "", false, 2, "idle", 0.25f}}},
        ScriptCase{"ResetTriggerCancels",
                   {{Action::SetTrigger, "attack", true, 0, "idle", -1.0f},
                    {Action::ResetTrigger, "attack", true, 2, "idle", -1.0f}}},
        ScriptCase{"AnyStateBoolDoesNotRestartItsTarget",
                   {{Action::SetBool, "dead", true, 1, "dead", 0.0f},
                    {Action::Wait, "", false, 3, "dead", 0.75f},
                    {Action::SetTrigger, "attack", true, 1, "attack", 0.0f}}},  // triggers still lead out of it
        ScriptCase{"AllConditionsMustHold",
                   {{Action::SetTrigger, "jump", true, 1, "idle", -1.0f},  // not from idle; the trigger waits
                    {Action::SetBool, "run", true, 1, "run", 0.0f},
                    {Action::Wait, "", false, 1, "jump", 0.0f},           // run + the waiting trigger
                    {Action::Wait, "", false, 4, "run", 0.0f}}}),
    [](const ::testing::TestParamInfo<ScriptCase>& p) { return std::string(p.param.name); });

TEST_F(AnimFixture, AnimatorParametersReadBackAndResetOnActivation) {
  auto* o = GameObject::Create("fighter");
  auto* anim = o->AddComponent<Animator>(Fighter());
  anim->SetBool("run", true);
  anim->SetTrigger("jump");
  // Parameters read back at once, without a frame in between, and reading a trigger does not
  // consume it.
  EXPECT_TRUE(anim->GetBool("run"));
  EXPECT_TRUE(anim->GetTrigger("jump"));
  o->SetActive(false);
  // Activation alone clears both parameters and names the first state again; no frame is run
  // before the checks.
  o->SetActive(true);
  EXPECT_FALSE(anim->GetBool("run"));
  EXPECT_FALSE(anim->GetTrigger("jump"));
  EXPECT_EQ(anim->currentStateName(), "idle");
}

TEST_F(AnimFixture, AnimatorUnknownOrMistypedParametersAreLoggedAndIgnored) {
  animtest::LogLines log;
  auto* o = GameObject::Create("fighter");
  auto* anim = o->AddComponent<Animator>(Fighter());
  anim->SetBool("flying", true);
  anim->SetBool("attack", true);   // a trigger
  anim->SetTrigger("run");         // a bool
  // The mistyped SetTrigger must leave the bool untouched. The frames below then show that neither
  // it nor the mistyped SetBool on "attack" caused a transition.
  EXPECT_FALSE(anim->GetBool("run"));
  Frames(2, 0.125);
  EXPECT_EQ(anim->currentStateName(), "idle");
  EXPECT_TRUE(log.Contains("no parameter \"flying\""));
  EXPECT_TRUE(log.Contains("\"attack\" is a trigger"));
  EXPECT_TRUE(log.Contains("\"run\" is a bool"));
}

TEST(AnimController, FinalizeReportsWhatIsWrong) {
  struct Case {
    const char* name;
    std::function<void(AnimatorController&)> build;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"no states", [](AnimatorController&) {}, "no states"},
      {"unknown next", [](AnimatorController& c) { c.AddState("a", nullptr, StateEndAction::Next, "b"); },
       "unknown next state \"b\""},
      {"duplicate state",
       [](AnimatorController& c) {
         // A null clip is accepted for a state, so the repeated name is what gets reported.
         // AddState itself does not refuse it; the checks wait for Finalize.
         c.AddState("a", nullptr);
         c.AddState("a", nullptr);
       },
       "declared twice"},
      {"transition to unknown",
       [](AnimatorController& c) {
         // Parameter and state "a" are declared so that the target "zzz" is the one unknown name.
         c.AddParameter("p", AnimatorParameterType::Bool);
         c.AddState("a", nullptr);
         c.AddAnyStateTransition("zzz", {{"p", true}});
       },
       "unknown state \"zzz\""},
      {"unknown parameter",
       [](AnimatorController& c) {
         c.AddState("a", nullptr);
         c.AddState("b", nullptr);
         c.AddTransition("a", "b", {{"p", true}});
       },
       "unknown parameter \"p\""},
      {"looping empty clip", [](AnimatorController& c) { c.AddState("a", nullptr, StateEndAction::Loop); },
       "looping state needs"},
      {"unknown default",
       [](AnimatorController& c) {
         c.AddState("a", nullptr);
         // The default is stored by name and looked up in Finalize, so an unknown name gets this
         // far unnoticed.
         c.SetDefaultState("b");
       },
       "unknown default state"},
  };
  for (const Case& tc : cases) {
    AnimatorController c("ctl");
    tc.build(c);
    const std::string e = c.Finalize();
    EXPECT_NE(e.find(tc.message), std::string::npos) << tc.name << ": " << e;
    // A failed Finalize must leave the controller marked as not finalised, because that mark is
    // what SetController goes by when it refuses one.
    EXPECT_FALSE(c.finalized()) << tc.name;
  }
}

TEST_F(AnimFixture, AnimatorRefusesAControllerThatIsNotFinalised) {
  animtest::LogLines log;
  auto c = std::make_shared<AnimatorController>("raw");
  c->AddState("a", nullptr);
  auto* o = GameObject::Create("o");
  auto* anim = o->AddComponent<Animator>();
  EXPECT_FALSE(anim->SetController(c));
  // The refused controller is not kept either: the animator stays empty, reports an empty state
  // name and turns down Play.
  EXPECT_EQ(anim->controller(), nullptr);
  EXPECT_EQ(anim->currentStateName(), "");
  EXPECT_FALSE(anim->Play("a"));
  // An animator without a controller must still get through a frame.
  Frame(0.125);
  EXPECT_TRUE(log.Contains("not finalised"));
}

}  // namespace
