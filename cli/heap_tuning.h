#pragma once

namespace plorvane::cli {

// Keeps the memory a source frees for the next one instead of handing it back to the system:
// a batch run asks for much the same buffers source after source, and every page given back is
// faulted in again.
void KeepFreedMemoryForTheRun();

}  // namespace plorvane::cli
