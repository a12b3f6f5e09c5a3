// A callable held inside the object: calls, copies, moves and the lifetime of
// what it captured.
#include "engine/core/InlineFunction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine {
namespace {

TEST(InlineFunction, CallsWithArgumentsAndReturnsTheResult) {
  InlineFunction<int(int, int)> add = [](int a, int b) { return a + b; };
  ASSERT_TRUE(static_cast<bool>(add));
  EXPECT_EQ(add(2, 3), 5);
  const std::string prefix = "bolt ";
  InlineFunction<std::string(const std::string&)> name = [prefix](const std::string& s) { return prefix + s; };
  EXPECT_EQ(name("7"), "bolt 7");
  InlineFunction<void()> none;
  EXPECT_FALSE(static_cast<bool>(none));
  InlineFunction<void()> null = nullptr;
  EXPECT_FALSE(static_cast<bool>(null));
}

TEST(InlineFunction, CopiesAreIndependentAndMovesEmptyTheSource) {
  int calls = 0;
  InlineFunction<int()> counter = [n = 0, &calls]() mutable {
    ++calls;
    return ++n;
  };
  EXPECT_EQ(counter(), 1);
  InlineFunction<int()> copy = counter;
  EXPECT_EQ(copy(), 2) << "the copy starts from the state at the copy";
  EXPECT_EQ(counter(), 2) << "and the original runs on by itself";
  InlineFunction<int()> moved = std::move(counter);
  EXPECT_FALSE(static_cast<bool>(counter));  // NOLINT: a moved-from function is empty
  EXPECT_EQ(moved(), 3);
  EXPECT_EQ(calls, 4);
}

// What a line's end point captures: a shared life token (as a Ref does) and a pointer.
TEST(InlineFunction, ReleasesWhatItCapturedWhenReplacedEmptiedOrDestroyed) {
  auto life = std::make_shared<int>(4);
  std::weak_ptr<int> watch = life;
  {
    InlineFunction<int()> f = [life, self = &watch] { return *life + (self->expired() ? 0 : 1); };
    EXPECT_EQ(life.use_count(), 2);
    InlineFunction<int()> g = f;
    EXPECT_EQ(life.use_count(), 3);
    EXPECT_EQ(g(), 5);
    g = [] { return 0; };
    EXPECT_EQ(life.use_count(), 2) << "replacing destroys the old callable";
    f = nullptr;
    EXPECT_EQ(life.use_count(), 1) << "emptying too";
    InlineFunction<int()> h = [life] { return *life; };
    InlineFunction<int()> k = std::move(h);
    EXPECT_EQ(life.use_count(), 2) << "a move hands the capture over";
    EXPECT_EQ(k(), 4);
  }
  EXPECT_EQ(life.use_count(), 1) << "destroyed with the function";
}

}  // namespace
}  // namespace engine
