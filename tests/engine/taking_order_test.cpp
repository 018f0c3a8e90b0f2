#include "engine/taking_order.h"

#include <gtest/gtest.h>

#include <vector>

namespace plorvane {
namespace {

TEST(TakingOrder, LargestFirstWithEachGroupInListOrder) {
  const struct {
    std::vector<uint64_t> Sizes;
    std::vector<size_t> Groups;
    std::vector<size_t> Order;
  } kCases[] = {
      {{}, {}, {}},
      {{5}, {0}, {0}},
      {{10, 30, 20}, {0, 1, 2}, {1, 2, 0}},
      // Equal sizes (and unreadable sizes, 0) keep list order.
      {{7, 7, 0, 7}, {0, 1, 2, 3}, {0, 1, 3, 2}},
      // 0 and 2 can meet: 2 is larger, but 0 is listed first and takes 2's place.
      {{10, 30, 40, 20}, {0, 1, 0, 2}, {0, 1, 3, 2}},
      // A group of three spread over the order keeps its places, in list order.
      {{1, 50, 9, 40, 3}, {0, 0, 1, 0, 2}, {0, 1, 2, 4, 3}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.Sizes.size() << " sources");
    EXPECT_EQ(TakingOrder(c.Sizes, c.Groups), c.Order);
  }
}

}  // namespace
}  // namespace plorvane
