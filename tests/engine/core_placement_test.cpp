#include "engine/core_placement.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <thread>

namespace plorvane {
namespace {

cpu_set_t Affinity() {
  cpu_set_t set;
  CPU_ZERO(&set);
  EXPECT_EQ(sched_getaffinity(0, sizeof set, &set), 0);
  return set;
}

// A worker is moved for a moment only: afterwards it may run on every core it could before, also
// when it could run on one core alone.
TEST(CorePlacement, AWorkerIsLeftFreeToRunOnEveryCoreItCouldBefore) {
  const cpu_set_t before = Affinity();
  const int starter = CurrentCore();
  for (int index : {1, 2, 7}) {
    std::thread([&] {
      MoveToACoreOfItsOwn(index, starter);
      const cpu_set_t after = Affinity();
      EXPECT_TRUE(CPU_EQUAL(&before, &after)) << "worker " << index;
    }).join();
  }
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(starter < 0 ? 0 : starter, &one);
  std::thread([&] {
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    MoveToACoreOfItsOwn(1, starter);
    const cpu_set_t after = Affinity();
    EXPECT_TRUE(CPU_EQUAL(&one, &after));
  }).join();
}

}  // namespace
}  // namespace plorvane
