#include "engine/core_placement.h"

#if defined(__linux__)
#include <sched.h>
#endif

#include <vector>

namespace plorvane {

int CurrentCore() {
#if defined(__linux__)
  return ::sched_getcpu();
#else
  return -1;
#endif
}

void MoveToACoreOfItsOwn(int index, int starterCore) {
#if defined(__linux__)
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (index < 1 || ::sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
  // The allowed cores other than the starter's, in order; the index-th of them, counted round.
  std::vector<int> others;
  for (int core = 0; core < CPU_SETSIZE; ++core) {
    if (CPU_ISSET(core, &allowed) && core != starterCore) others.push_back(core);
  }
  if (others.empty()) return;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(others[static_cast<size_t>(index - 1) % others.size()], &one);
  // Pinned for a moment (which moves the thread there at once), then free again.
  if (::sched_setaffinity(0, sizeof one, &one) == 0) ::sched_setaffinity(0, sizeof allowed, &allowed);
#else
  (void)index;
  (void)starterCore;
#endif
}

}  // namespace plorvane
