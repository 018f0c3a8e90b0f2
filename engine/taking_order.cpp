/*
 * Sorts source indices by size, largest first with ties in list order, then refills each group's
 * places in that order with the group's own sources by ascending index; groupOf needs one entry
 * per size.
 */
#include "engine/taking_order.h"

#include <algorithm>
#include <numeric>

namespace plorvane {

std::vector<size_t> TakingOrder(const std::vector<uint64_t>& sizes, const std::vector<size_t>& groupOf) {
  const size_t count = sizes.size();
  std::vector<size_t> order(count);
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a] > sizes[b]; });
  // Each group's places in that order are given to its sources in list order.
  const size_t groups = count == 0 ? 0 : *std::max_element(groupOf.begin(), groupOf.end()) + 1;
  std::vector<std::vector<size_t>> places(groups);
  for (size_t place = 0; place < count; ++place) places[groupOf[order[place]]].push_back(place);
  std::vector<size_t> next(groups, 0);
  for (size_t source = 0; source < count; ++source) {
    const size_t group = groupOf[source];
    // Example: sizes {5, 9, 7} with groups {0, 0, 1} sort to [1, 2, 0]; group 0 owns places 0 and
    // 2, so the result is [0, 2, 1].
    order[places[group][next[group]++]] = source;
  }
  return order;
}

}  // namespace plorvane
