#include "cli/heap_tuning.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace plorvane::cli {

void KeepFreedMemoryForTheRun() {
#if defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD)
  // Blocks up to 32 MiB (the largest threshold the allocator takes) come from the heap, and the
  // heap gives back only what exceeds 256 MiB at its top. Larger pixel blocks are kept by the
  // engine itself.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
}

}  // namespace plorvane::cli
