/*
 * Keeps one process-wide set of drawing child limits behind a mutex, so each get returns a whole
 * copy, never half-written.
 */
#include "engine/drawing_child.h"

#include <mutex>

namespace plorvane {

namespace {

std::mutex limitsLock;
TDrawingChildLimits limits;

}  // namespace

TDrawingChildLimits GetDrawingChildLimits() {
  const std::lock_guard lock(limitsLock);
  return limits;
}

void SetDrawingChildLimits(const TDrawingChildLimits& value) {
  const std::lock_guard lock(limitsLock);
  limits = value;
}

}  // namespace plorvane
