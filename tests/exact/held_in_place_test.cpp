// SPDX-License-Identifier: MIT
// What a solve run keeps off the heap: figures held in place, and the model's block reused.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "exact/fixed_vector.h"
#include "exact/recycled_blocks.h"

namespace {

TEST(FixedVector, HoldsUpToItsCapacityAndComparesAsAVector) {
  exact::FixedVector<int, 3> v(2, 7);
  v.push_back(1);
  EXPECT_EQ(std::vector<int>(v), (std::vector<int>{7, 7, 1}));
  EXPECT_THROW(v.push_back(2), std::length_error);
  EXPECT_THROW((exact::FixedVector<int, 3>(4, 0)), std::length_error);
  // Ordered as std::vector orders, so that it keys a map alike.
  EXPECT_LT((exact::FixedVector<int, 3>{1, 2}), (exact::FixedVector<int, 3>{1, 2, 0}));
  EXPECT_LT((exact::FixedVector<int, 3>{1, 2, 9}), (exact::FixedVector<int, 3>{1, 3}));
  EXPECT_EQ((exact::FixedVector<int, 3>(v.begin(), v.begin() + 2)),
            (exact::FixedVector<int, 3>{7, 7}));
}

TEST(RecycledBlocks, ABlockGivenBackIsTakenAgainOnlyForItsSize) {
  void* first = exact::TakeBlock(96);
  exact::GiveBlock(first, 96);
  void* again = exact::TakeBlock(96);
  EXPECT_EQ(again, first);
  exact::GiveBlock(again, 96);
  // Another size takes a new block and leaves the kept one alone.
  void* other = exact::TakeBlock(200);
  EXPECT_NE(other, first);
  exact::GiveBlock(other, 200);  // not of the kept size: back to the heap
  EXPECT_EQ(exact::TakeBlock(96), first);
  exact::GiveBlock(first, 96);
}

}  // namespace
