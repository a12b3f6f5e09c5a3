// The registry of resettable static state.
#include "engine/core/StaticState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace engine {
namespace {

int g_counter = 0;
int g_other = 0;
const bool kCounterJoined = StaticState::Join("StaticStateTest.counter", [] { g_counter = 0; });

TEST(StaticState, ResetAllPutsEveryJoinedHolderBackOnce) {
  ASSERT_TRUE(kCounterJoined);
  // A second join under a known name keeps the first reset.
  EXPECT_TRUE(StaticState::Join("StaticStateTest.counter", [] { g_counter = 99; }));
  EXPECT_TRUE(StaticState::Join("StaticStateTest.other", [] { ++g_other; }));
  g_counter = 7;
  g_other = 0;
  StaticState::ResetAll();
  EXPECT_EQ(g_counter, 0);
  EXPECT_EQ(g_other, 1) << "each reset runs once per ResetAll";

  const auto names = StaticState::Names();
  EXPECT_EQ(std::count(names.begin(), names.end(), "StaticStateTest.counter"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "StaticStateTest.other"), 1);
}

}  // namespace
}  // namespace engine
