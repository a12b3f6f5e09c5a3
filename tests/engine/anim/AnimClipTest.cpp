// Keyframe interpolation of clip channels, alone and written by an animator
// to transforms, visuals and bound float channels.
#include <gtest/gtest.h>

#include <cmath>

#include "AnimTestSupport.h"
#include "engine/math/Quaternion.h"

using namespace engine;
using animtest::AnimFixture;
using animtest::RecordingVisual;

namespace {

// One table row. The name becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores.
struct SampleCase {
  const char* name;
  ChannelProperty property;
  Interpolation interpolation;
  std::vector<std::pair<float, Color>> keys;  // values as four floats
  float time;
  Color expected;
};

class AnimClipSample : public ::testing::TestWithParam<SampleCase> {};

TEST_P(AnimClipSample, InterpolatesBetweenKeys) {
  const SampleCase& tc = GetParam();
  AnimationClip clip("c", 2.0f);
  // Only a Float channel is given a name here, since Validate() rejects one without it.
  ClipChannel& ch = clip.AddChannel(tc.property, {}, tc.property == ChannelProperty::Float ? "f" : "", tc.interpolation);
  for (const auto& [t, v] : tc.keys) ch.Key(t, v);
  ASSERT_EQ(clip.Validate(), "");
  // SampleColor is used whatever the property is, so one table can compare four raw floats for
  // positions, scales and single values alike.
  const Color got = ch.SampleColor(tc.time);
  EXPECT_NEAR(got.r, tc.expected.r, 1e-5f);
  EXPECT_NEAR(got.g, tc.expected.g, 1e-5f);
  EXPECT_NEAR(got.b, tc.expected.b, 1e-5f);
  EXPECT_NEAR(got.a, tc.expected.a, 1e-5f);
}

// Starts at zero, so a linear sample is just the time multiplied by the second key: at 0.25 that
// is (0.5, 1, -2, 0.25).
const std::vector<std::pair<float, Color>> kTwo = {{0.0f, {0, 0, 0, 0}}, {1.0f, {2, 4, -8, 1}}};
// The first key is at 0.5 and the last at 1.5 inside a 2 second clip, which leaves room to sample
// on both sides of the keys.
const std::vector<std::pair<float, Color>> kThree = {{0.5f, {1, 1, 1, 1}}, {1.0f, {3, 3, 3, 3}}, {1.5f, {0, 0, 0, 0}}};

// A key's own time belongs to that key: with Step, 0.99 still gives 1 and 1.0 gives 3. On the
// second span of kThree, 1.25 is halfway from 3 to 0, hence 1.5.
INSTANTIATE_TEST_SUITE_P(
    Anim, AnimClipSample,
    ::testing::Values(
        SampleCase{"LinearQuarter", ChannelProperty::Position, Interpolation::Linear, kTwo, 0.25f, {0.5f, 1, -2, 0.25f}},
        SampleCase{"LinearAtAKey", ChannelProperty::Scale, Interpolation::Linear, kThree, 1.0f, {3, 3, 3, 3}},
        SampleCase{"LinearSecondSpan", ChannelProperty::Color, Interpolation::Linear, kThree, 1.25f, {1.5f, 1.5f, 1.5f, 1.5f}},
        SampleCase{"BeforeTheFirstKeyHoldsIt", ChannelProperty::Position, Interpolation::Linear, kThree, 0.1f, {1, 1, 1, 1}},
        SampleCase{"AfterTheLastKeyHoldsIt", ChannelProperty::Position, Interpolation::Linear, kThree, 1.9f, {0, 0, 0, 0}},
        SampleCase{"StepHoldsUntilTheNextKey", ChannelProperty::Scale, Interpolation::Step, kThree, 0.99f, {1, 1, 1, 1}},
        SampleCase{"StepTakesTheKeyAtItsTime", ChannelProperty::Scale, Interpolation::Step, kThree, 1.0f, {3, 3, 3, 3}},
        SampleCase{"FloatLinear", ChannelProperty::Float, Interpolation::Linear, kTwo, 0.5f, {1, 2, -4, 0.5f}},
        SampleCase{"SingleKey", ChannelProperty::Alpha, Interpolation::Linear, {{0.3f, {0.7f, 0, 0, 0}}}, 1.0f,
                   {0.7f, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<SampleCase>& p) { return std::string(p.param.name); });

// Names cannot be blended, so the Linear passed here has no effect. Each sprite holds until the
// next key's exact time, and a sample at 2.0, past the clip's end, still gives the last one.
TEST(AnimClip, SpriteChannelsStepWhateverTheirInterpolation) {
  AnimationClip clip("c", 1.0f);
  ClipChannel& ch = clip.AddChannel(ChannelProperty::Sprite, {}, {}, Interpolation::Linear);
  ch.Key(0.0f, std::string("a")).Key(0.5f, std::string("b")).Key(0.75f, std::string("c"));
  ASSERT_EQ(clip.Validate(), "");
  EXPECT_EQ(ch.SampleSprite(0.49f), "a");
  EXPECT_EQ(ch.SampleSprite(0.5f), "b");
  EXPECT_EQ(ch.SampleSprite(0.74f), "b");
  EXPECT_EQ(ch.SampleSprite(2.0f), "c");
}

// Each builder spoils a fresh 1 second clip in one way, and message is a fragment of the expected
// report, not its full text.
struct InvalidClipCase {
  const char* name;
  std::function<void(AnimationClip&)> build;
  const char* message;
};

class AnimClipInvalid : public ::testing::TestWithParam<InvalidClipCase> {};

TEST_P(AnimClipInvalid, IsReported) {
  AnimationClip clip("bad", 1.0f);
  GetParam().build(clip);
  EXPECT_NE(clip.Validate().find(GetParam().message), std::string::npos) << clip.Validate();
}

// Event times are fractions of the clip, so 1.5 is out of range whatever the length, while key
// times are in seconds.
INSTANTIATE_TEST_SUITE_P(
    Anim, AnimClipInvalid,
    ::testing::Values(
        InvalidClipCase{"NoKeys", [](AnimationClip& c) { c.AddChannel(ChannelProperty::Position); }, "no keys"},
        InvalidClipCase{"KeysOutOfOrder",
                        [](AnimationClip& c) { c.AddChannel(ChannelProperty::Alpha).Key(0.5f, 1.0f).Key(0.2f, 0.0f); },
                        "comes before"},
        InvalidClipCase{"FloatWithoutName",
                        [](AnimationClip& c) { c.AddChannel(ChannelProperty::Float).Key(0.0f, 1.0f); }, "needs a name"},
        InvalidClipCase{"EventPastTheEnd", [](AnimationClip& c) { c.AddEvent(1.5f, "late"); }, "within 0..1"},
        InvalidClipCase{"NegativeLength", [](AnimationClip& c) { c.length(-1.0f); }, "length"},
        InvalidClipCase{"NotFiniteValue",
                        [](AnimationClip& c) { c.AddChannel(ChannelProperty::Alpha).Key(0.0f, std::nanf("")); },
                        "not finite"}),
    [](const ::testing::TestParamInfo<InvalidClipCase>& p) { return std::string(p.param.name); });

// ---- written by an animator

struct PoseCase {
  // A fraction of the clip's length; the clip below lasts 1 second, so it also reads as seconds.
  float normalizedTime;
  Vector3 childPosition;
  Vector3 scale;
  // In degrees and not wrapped, so values above 360 are expected.
  float rotationZ;
  Color color;
  const char* sprite;
};

// AnimFixture already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring that base in a second time.
class AnimClipPose : public AnimFixture, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(AnimClipPose, AnimatorWritesEveryChannel) {
  const PoseCase& tc = GetParam();
  auto clip = std::make_shared<AnimationClip>("all", 1.0f);
  clip->AddChannel(ChannelProperty::Position, "Body/Arm").Key(0.0f, Vector3{0, 0, 0}).Key(1.0f, Vector3{4, -2, 0});
  // The keys stop at 0.5, so 0.25 gives the halfway (1.5, 2, 1), while 0.75 and 1.0 hold (2, 3,
  // 1).
  clip->AddChannel(ChannelProperty::Scale).Key(0.0f, Vector3{1, 1, 1}).Key(0.5f, Vector3{2, 3, 1});
  // The angle is interpolated as a plain number: 0.125 gives 90 and 0.25 gives 180. Blending by
  // the shortest turn would show no motion, as 0 and 720 are the same orientation.
  clip->AddChannel(ChannelProperty::RotationZ).Key(0.0f, 0.0f).Key(1.0f, 720.0f);
  clip->AddChannel(ChannelProperty::Color).Key(0.0f, Color{1, 0, 0, 1}).Key(1.0f, Color{0, 0, 1, 1});
  // Both colour keys have alpha 1, so the expected 0.75 at time 0.25 can only come from this
  // channel, which must win over the colour's own alpha.
  clip->AddChannel(ChannelProperty::Alpha).Key(0.0f, 1.0f).Key(1.0f, 0.0f);
  clip->AddChannel(ChannelProperty::Sprite).Key(0.0f, std::string("f0")).Key(0.5f, std::string("f1"));
  // The channel path "Body/Arm" is followed by child names from the animator's object, so the
  // hierarchy has to match it before the first frame.
  auto* o = GameObject::Create("hero");
  auto* body = GameObject::Create("Body", &o->transform());
  auto* arm = GameObject::Create("Arm", &body->transform());
  auto* visual = o->AddComponent<RecordingVisual>();
  auto* anim = o->AddComponent<Animator>(animtest::OneState(clip, StateEndAction::Hold));
  ASSERT_TRUE(anim->Play("s", tc.normalizedTime));
  Frame(0.125);  // the entry frame samples at the start time
  const Vector3 p = arm->transform().localPosition();
  EXPECT_NEAR(p.x, tc.childPosition.x, 1e-4f);
  EXPECT_NEAR(p.y, tc.childPosition.y, 1e-4f);
  EXPECT_EQ(o->transform().localScale(), tc.scale);
  const Quaternion expected = Quaternion::AngleAxis(tc.rotationZ, Vector3::forward());
  // Comparing orientations instead of Euler angles lets 540 match 180 and 720 match 0.
  EXPECT_LT(Quaternion::Angle(o->transform().localRotation(), expected), 0.05f);
  EXPECT_NEAR(visual->color.r, tc.color.r, 1e-5f);
  EXPECT_NEAR(visual->color.b, tc.color.b, 1e-5f);
  EXPECT_NEAR(visual->color.a, tc.color.a, 1e-5f);
  EXPECT_EQ(visual->sprite, tc.sprite);
}

INSTANTIATE_TEST_SUITE_P(Anim, AnimClipPose,
                         ::testing::Values(PoseCase{0.0f, {0, 0, 0}, {1, 1, 1}, 0.0f, {1, 0, 0, 1}, "f0"},
                                           PoseCase{0.25f, {1, -0.5f, 0}, {1.5f, 2, 1}, 180.0f, {0.75f, 0, 0.25f, 0.75f}, "f0"},
                                           PoseCase{0.125f, {0.5f, -0.25f, 0}, {1.25f, 1.5f, 1}, 90.0f,
                                                    {0.875f, 0, 0.125f, 0.875f}, "f0"},
                                           PoseCase{0.75f, {3, -1.5f, 0}, {2, 3, 1}, 540.0f, {0.25f, 0, 0.75f, 0.25f}, "f1"},
                                           PoseCase{1.0f, {4, -2, 0}, {2, 3, 1}, 720.0f, {0, 0, 1, 0}, "f1"}));

TEST_F(AnimFixture, AnimClipSpriteIsSetOnlyWhenTheFrameChanges) {
  auto clip = std::make_shared<AnimationClip>("run", 0.5f);
  clip->AddChannel(ChannelProperty::Sprite)
      .Key(0.0f, std::string("run0"))
      .Key(0.25f, std::string("run1"));
  auto* o = GameObject::Create("runner");
  auto* visual = o->AddComponent<RecordingVisual>();
  o->AddComponent<Animator>(animtest::OneState(clip, StateEndAction::Loop));
  // The first frame samples at 0 and the other eight add 0.5 s, which wraps to the start. The step
  // 0.0625 is exact in binary, so the key at 0.25 is hit without rounding.
  Frames(9, 0.0625);  // entry + 0.5 s: run0, run1, run0
  EXPECT_EQ(visual->spriteSets, 3);
  EXPECT_EQ(visual->sprite, "run0");
}

TEST_F(AnimFixture, AnimClipFloatChannelsCallTheirBoundSetter) {
  auto clip = std::make_shared<AnimationClip>("glow", 1.0f);
  clip->AddChannel(ChannelProperty::Float, "", "glow").Key(0.0f, 0.0f).Key(1.0f, 10.0f);
  auto* o = GameObject::Create("lamp");
  auto* anim = o->AddComponent<Animator>(animtest::OneState(clip, StateEndAction::Hold));
  // Starts outside the channel's 0 to 10, so a setter that is never called shows up.
  float glow = -1.0f;
  anim->BindFloat("glow", [&glow](float v) { glow = v; });
  // One entry frame at 0 and two steps reach 0.25 s, a quarter of the way to 10.
  Frames(3, 0.125);
  EXPECT_FLOAT_EQ(glow, 2.5f);
}

TEST_F(AnimFixture, AnimClipMissingTargetsAreLoggedAndSkipped) {
  animtest::LogLines log;
  auto clip = std::make_shared<AnimationClip>("c", 1.0f);
  clip->AddChannel(ChannelProperty::Position, "Gone").Key(0.0f, Vector3{1, 1, 0});
  clip->AddChannel(ChannelProperty::Color).Key(0.0f, Color::red());
  // Added after the two channels without a target, to show that a missing target costs only its
  // own channel.
  clip->AddChannel(ChannelProperty::Scale).Key(0.0f, Vector3{2, 2, 2});
  auto* o = GameObject::Create("bare");
  o->AddComponent<Animator>(animtest::OneState(clip, StateEndAction::Hold));
  Frame(0.125);
  EXPECT_EQ(o->transform().localScale(), (Vector3{2, 2, 2}));
  EXPECT_TRUE(log.Contains("no child \"Gone\""));
  EXPECT_TRUE(log.Contains("no animated visual"));
}

TEST_F(AnimFixture, AnimClipRebindFindsAChildMadeLater) {
  auto clip = std::make_shared<AnimationClip>("c", 1.0f);
  clip->AddChannel(ChannelProperty::Position, "Late").Key(0.0f, Vector3{3, 0, 0});
  auto* o = GameObject::Create("parent");
  auto* anim = o->AddComponent<Animator>(animtest::OneState(clip, StateEndAction::Hold));
  Frame(0.125);
  auto* late = GameObject::Create("Late", &o->transform());
  Frame(0.125);
  // The path was looked up before the child existed, and another frame does not look again; that
  // takes Rebind().
  EXPECT_EQ(late->transform().localPosition(), Vector3{});
  anim->Rebind();
  Frame(0.125);
  EXPECT_EQ(late->transform().localPosition(), (Vector3{3, 0, 0}));
}

}  // namespace
