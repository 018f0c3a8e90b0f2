#include "engine/yield_pacer.h"

#include <gtest/gtest.h>

namespace plorvane {
namespace {

using namespace std::chrono_literals;
using TClock = TYieldPacer::TClock;

// A clock that stands still until the test moves it.
struct TTestClock {
  TClock::time_point Reading;
  TYieldPacer::TNow Now() {
    return [this] { return Reading; };
  }
};

// The first offer passes whatever the clock reads: just after the clock's start (a machine that
// started a moment ago), less than one interval after it, or long after it.
TEST(YieldPacer, FirstOfferPassesWhateverTheClockReads) {
  for (const TClock::duration start : {TClock::duration(0), TClock::duration(1), TClock::duration(1h - 1ns),
                                       TClock::duration(-5s), TClock::duration(400 * 24h)}) {
    SCOPED_TRACE(start.count());
    TTestClock clock{TClock::time_point(start)};
    int yields = 0;
    TYieldPacer pacer([&] { ++yields; }, 1h, clock.Now());
    pacer();
    EXPECT_EQ(yields, 1);
    pacer();
    EXPECT_EQ(yields, 1) << "the next offer waits for the interval";
  }
}

// Later offers pass once per interval, counted from the end of the last yield.
TEST(YieldPacer, LaterOffersPassOncePerIntervalFromTheEndOfTheLastYield) {
  TTestClock clock{TClock::time_point(0s)};
  int yields = 0;
  TYieldPacer pacer(
      [&] {
        ++yields;
        clock.Reading += 3ms;  // the yield itself takes time
      },
      8ms, clock.Now());
  pacer();  // yields from 0 to 3 ms
  const struct {
    TClock::duration Advance;
    int Yields;
  } steps[] = {{7ms, 1}, {1ms, 2}, {7ms + 999us, 2}, {1us, 3}};
  for (const auto& step : steps) {
    clock.Reading += step.Advance;
    pacer();
    EXPECT_EQ(yields, step.Yields) << clock.Reading.time_since_epoch().count();
  }
}

}  // namespace
}  // namespace plorvane
