#pragma once

#include <atomic>
#include <chrono>
#include <functional>

namespace plorvane {

// Passes calls on to a yield function at most once per interval, so that a long loop may call it
// on every row for a few nanoseconds and the caller still gets control at a steady pace. An empty
// yield function makes every call a no-op.
class TYieldPacer {
 public:
  using TClock = std::chrono::steady_clock;

  explicit TYieldPacer(std::function<void()> yield, TClock::duration interval = std::chrono::milliseconds(8))
      : FYield(std::move(yield)), FInterval(interval.count()) {}

  void operator()() {
    if (!FYield) return;
    const TClock::rep now = TClock::now().time_since_epoch().count();
    TClock::rep last = FLast.load(std::memory_order_relaxed);
    if (now - last < FInterval) return;
    if (!FLast.compare_exchange_strong(last, now, std::memory_order_relaxed)) return;
    FYield();
    FLast.store(TClock::now().time_since_epoch().count(), std::memory_order_relaxed);
  }

 private:
  std::function<void()> FYield;
  TClock::rep FInterval;
  std::atomic<TClock::rep> FLast{0};
};

}  // namespace plorvane
