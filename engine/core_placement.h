#pragma once

namespace plorvane {

// The core the calling thread runs on now, or -1 where that cannot be told.
int CurrentCore();

// Moves the calling thread, the `index`-th (from 1) worker started by a thread on `starterCore`,
// to a core of its own among the cores it may run on, and leaves the system free to move it again
// later. A new thread starts on the core of the thread that started it, and some systems take tens
// of milliseconds to move it to an idle one. Does nothing where the system cannot be asked.
void MoveToACoreOfItsOwn(int index, int starterCore);

}  // namespace plorvane
