#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plorvane {

// The order in which the jobs of a run take its sources: the largest first, so that the run does
// not end with one job still busy on a large source while the others have nothing left. Sources
// of the same group (`groupOf`, see GroupsOfMeetingNames) keep their list order among themselves:
// a source waiting for its turn at the names waits only for sources already taken.
std::vector<size_t> TakingOrder(const std::vector<uint64_t>& sizes, const std::vector<size_t>& groupOf);

}  // namespace plorvane
