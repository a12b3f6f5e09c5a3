// Texts, numbers and geometry of the shared helpers.
#include <gtest/gtest.h>

#include <engine/scene/Engine.h>

#include "Scripts/Others/Bezier.h"
#include "Scripts/Others/GameExtension.h"
#include "support/EngineFixture.h"

using engine::Vector3;

// Pins down the exact texts and positions that the shared helpers return, mainly through tables of
// input and expected result. The text and geometry tests call plain functions and need no engine.
// Those that turn, layer or switch off an object use the engine fixture, because the delayed
// switch-off happens only as frames pass. Float positions are compared with a small tolerance,
// texts character by character.
TEST(GameExtension, ShortNumbers) {
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "0"},          {999, "999"},         {1000, "1.0k"},          {1500, "1.5k"}, {1250, "1.3k"}, {1150, "1.2k"} /* 1.15f is 1.150000 in seven digits */, {123456789, "123.5m"},
      {999999, "1000.0k"}, {1234567, "1.2m"}, {2000000000, "2.0b"}, {-5000, "-5000"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(GameExtension::ConvertToShortNumber(value), text) << value;
}

TEST(GameExtension, TagsAndNumberTexts) {
  EXPECT_EQ(GameExtension::ToColor("5", "FF7800"), "<color=#FF7800>5</color>");
  // A colour's parts are scaled to 255 and rounded, so 0.5 gives 127.5 and then 128, hex 80. This
  // form also writes the alpha, unlike the one taking a hex text.
  EXPECT_EQ(GameExtension::ToColor("x", engine::Color(1, 0, 0.5f, 1)), "<color=#FF0080FF>x</color>");
  EXPECT_EQ(GameExtension::ToColor(2.205f, "ffffff"), "<color=#ffffff>2.205</color>");
  EXPECT_EQ(GameExtension::ToSize("Boss", 120), "<size=120>Boss</size>");
  EXPECT_EQ(GameExtension::ToText(0.1f), "0.1");
  EXPECT_EQ(GameExtension::ToText(120.0f), "120");
  // The float nearest 0.95 lies slightly below it, yet the result rounds up, because the value is
  // first taken to seven digits as 0.95.
  EXPECT_EQ(GameExtension::ToFixed(0.95f, 1), "1.0");
  // A negative number that rounds to zero loses its minus sign.
  EXPECT_EQ(GameExtension::ToFixed(-0.04f, 1), "0.0");
  EXPECT_EQ(GameExtension::ToFixed(999.999f, 1), "1000.0");
  EXPECT_EQ(GameExtension::ToFixed(0.0004f, 2), "0.00");
  EXPECT_EQ(GameExtension::ToFixed(12345678.0f, 1), "12345680.0") << "beyond seven digits the float is rounded";
  // Round cuts digits off toward zero, unlike ToFixed: 2.789 becomes 2.7 and not 2.8, and -2.789
  // becomes -2.78.
  EXPECT_FLOAT_EQ(GameExtension::Round(2.789f, 1), 2.7f);
  EXPECT_FLOAT_EQ(GameExtension::Round(-2.789f, 2), -2.78f);
}

TEST(GameExtension, TimeSpanDisplays) {
  const TimeSpan dayAndMore = TimeSpan::FromSeconds(86400 + 2 * 3600 + 3 * 60 + 4);
  // The day part appears only when there is a whole day, and the two displays write it
  // differently.
  EXPECT_EQ(GameExtension::Display(dayAndMore), "1. 02:03:04");
  EXPECT_EQ(GameExtension::Display(TimeSpan::FromSeconds(59)), "00:00:59");
  EXPECT_EQ(GameExtension::GetDisplay(dayAndMore), "1 D, 02:03:04");
  EXPECT_EQ(GameExtension::GetDisplay(TimeSpan::FromSeconds(3600)), "01:00:00");
}

TEST(GameExtension, PolylineWalk) {
  const std::vector<Vector3> line = {{0, 0, 0}, {3, 0, 0}, {3, 4, 2}};
  struct Case {
    float distance;
    Vector3 expected;
  };
  const std::vector<Case> cases = {
      {-1, {0, 0, 0}}, {0, {0, 0, 0}}, {1.5f, {1.5f, 0, 0}}, {3, {3, 0, 0}},
      {4, {3, 1, 1}} /* z moves by at most r */, {5, {3, 2, 2}}, {100, {3, 4, 2}},
  };
  // Distances are used up along x and y. At 4, the first segment takes 3 and the remaining 1 moves
  // y by 1 and z by 1; at 5, the remaining 2 brings z to its end value while y is only halfway.
  // Distances outside the path stop at its ends.
  for (const auto& c : cases) {
    const Vector3 p = GameExtension::GetPositionAtDistance(line, c.distance);
    EXPECT_NEAR(p.x, c.expected.x, 1e-5f) << c.distance;
    EXPECT_NEAR(p.y, c.expected.y, 1e-5f) << c.distance;
    EXPECT_NEAR(p.z, c.expected.z, 1e-5f) << c.distance;
  }
  EXPECT_EQ(GameExtension::GetPositionAtDistance({{7, 7, 1}}, 3), (Vector3{7, 7, 1}));
}

TEST(GameExtension, BezierSamples) {
  const auto line = Bezier::GetBezier({{0, 0, 0}, {10, 0, 5}}, 0.25f);
  ASSERT_EQ(line.size(), 4u) << "t = 1 is not sampled";
  EXPECT_NEAR(line[1].x, 2.5f, 1e-5f);
  EXPECT_EQ(line[1].z, 5.0f) << "samples take the last point's depth";
  const auto arc = Bezier::GetBezier({{0, 0, 0}, {5, 10, 0}, {10, 0, 0}}, 0.5f);
  ASSERT_EQ(arc.size(), 2u);
  // Halfway along, the middle point weighs one half and the ends a quarter each: 0.5 * 10 = 5.
  EXPECT_NEAR(arc[1].y, 5.0f, 1e-5f);
  EXPECT_TRUE(Bezier::GetBezier({{1, 1, 1}}, 0.1f).empty());
  const auto raised = Bezier::GetBezier({{0, 0, 0}, {1, 1, 1}}, 0.0f);
  EXPECT_GE(raised.size(), 1000u) << "a zero step is raised to the minimum and never stalls";
  // Adding up a small float step may end just under 1 and allow one extra sample, hence the range.
  EXPECT_LE(raised.size(), 1001u);
}

namespace {
class GameExtensionScene : public testsupport::EngineFixture {};
}  // namespace

TEST_F(GameExtensionScene, LookAtLayerAndSetOff) {
  auto* o = engine::GameObject::Create("o");
  o->transform().position({1, 1, 0});
  // The target is straight above the object, so its local left axis has to end up pointing along
  // positive y.
  GameExtension::LookAt(o->transform(), Vector3::left(), {1, 5, 0});
  const Vector3 left = o->transform().rotation() * Vector3::left();
  EXPECT_NEAR(left.y, 1.0f, 1e-5f);

  o->layer(5);
  EXPECT_TRUE(GameExtension::EqualsLayer(*o, engine::LayerMask::Of(5) | engine::LayerMask::Of(2)));
  EXPECT_FALSE(GameExtension::EqualsLayer(*o, engine::LayerMask::Of(2)));

  GameExtension::SetOff(*o, 0.5f, 2.0f);
  EXPECT_EQ(o->transform().position().z, 2.0f);
  Frames(20);
  // At about 60 frames a second the delay is 30 frames. After 40 frames the first call would have
  // switched the object off; the second runs out after 30 of its own, within the 32 that follow
  // it.
  GameExtension::SetOff(*o, 0.5f, 0.0f);  // a second call restarts the delay
  Frames(20);
  EXPECT_TRUE(o->activeSelf());
  Frames(12);
  EXPECT_FALSE(o->activeSelf());
}

TEST(GameExtensionGrouped, TheNumberFormatZeroCommaZero) {
  struct Case {
    long long value;
    const char* text;
  };
  const Case cases[] = {{0, "00"},          {5, "05"},         {42, "42"},           {999, "999"},
                        {1000, "1,000"},    {12500, "12,500"}, {1234567, "1,234,567"}, {-12500, "-12,500"},
                        {-9223372036854775807LL - 1, "-9,223,372,036,854,775,808"}};
  // At least two digits are written, so 5 becomes "05". The lowest 64-bit value is included
  // because its positive counterpart does not fit the type.
  for (const Case& c : cases) EXPECT_EQ(GameExtension::ToGrouped(c.value), c.text) << c.value;
}
