#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <limits>

namespace plorvane {

// Passes calls on to a yield function at most once per interval, so that a long loop may call it
// on every row for a few nanoseconds and the caller still gets control at a steady pace. The
// first call always passes, whatever the clock reads; the interval counts from the end of the
// last yield. An empty yield function makes every call a no-op.
class TYieldPacer {
 public:
  using TClock = std::chrono::steady_clock;
  // The clock read; a test sets its own.
  using TNow = std::function<TClock::time_point()>;

  explicit TYieldPacer(std::function<void()> yield, TClock::duration interval = std::chrono::milliseconds(8),
                       TNow now = &TClock::now)
      : FYield(std::move(yield)), FInterval(interval.count()), FNow(std::move(now)) {}

  void operator()() {
    if (!FYield) return;
    const TClock::rep now = Now();
    TClock::rep last = FLast.load(std::memory_order_relaxed);
    if (last != kNever && now - last < FInterval) return;
    if (!FLast.compare_exchange_strong(last, now, std::memory_order_relaxed)) return;
    FYield();
    FLast.store(Now(), std::memory_order_relaxed);
  }

 private:
  // No yield has passed yet.
  static constexpr TClock::rep kNever = std::numeric_limits<TClock::rep>::min();

  TClock::rep Now() const { return FNow().time_since_epoch().count(); }

  std::function<void()> FYield;
  TClock::rep FInterval;
  TNow FNow;
  std::atomic<TClock::rep> FLast{kNever};
};

}  // namespace plorvane
