// The platform's clock in virtual time: the tick count, Sleep and the timers.
#include <gtest/gtest.h>

#include <string>

#include "platform/vcl/extctrls.h"
#include "platform/win/clock.h"

namespace {
// The clock stands still between calls, and each test counts from its own start, so time spent by
// earlier tests does not matter. AdvanceVirtualTime moves the clock and fires the timers that fall
// due on the way, while Sleep only moves it and leaves overdue timers to the next advance.
TEST(VirtualClock, StandsStillUntilMovedAndSleepMovesItAtOnce) {
  ASSERT_TRUE(InVirtualTime());
  DWORD start = GetTickCount();
  EXPECT_EQ(GetTickCount(), start);
  AdvanceVirtualTime(250);
  EXPECT_EQ(GetTickCount() - start, 250u);
  Sleep(5000);
  EXPECT_EQ(GetTickCount() - start, 5250u);
}

TEST(VirtualClock, TimersFireInOrderOfTimeWithTheClockAtTheirTime) {
  DWORD start = GetTickCount();
  std::string fired;
  TTimer fast(nullptr), slow(nullptr);
  fast.SetInterval(200);
  slow.SetInterval(300);
  auto note = [&](const char* name) {
    // The name is captured by value because the handler outlives the call to note.
    return [&, name](TObject*) { fired += name + std::to_string(GetTickCount() - start) + " "; };
  };
  fast.OnTimer = note("f");
  slow.OnTimer = note("s");
  AdvanceVirtualTime(650);
  // At 600 both timers are due, and the fast one comes first.
  EXPECT_EQ(fired, "f200 s300 f400 f600 s600 ");
  EXPECT_EQ(GetTickCount() - start, 650u);

  fired.clear();
  fast.SetEnabled(false);
  slow.SetInterval(100);  // counts afresh from now
  AdvanceVirtualTime(100);
  EXPECT_EQ(fired, "s750 ");
}

TEST(VirtualClock, ATimerASleepPassedFiresOnceAtTheNextChance) {
  int ticks = 0;
  TTimer timer(nullptr);
  timer.SetInterval(100);
  timer.OnTimer = [&](TObject*) { ++ticks; };
  Sleep(1000);
  EXPECT_EQ(ticks, 0) << "a sleep handles no messages";
  // Advancing by nothing still handles what is due. The ten intervals slept through give one tick,
  // and the next comes a full 100 after it.
  AdvanceVirtualTime(0);
  EXPECT_EQ(ticks, 1);
  AdvanceVirtualTime(99);
  EXPECT_EQ(ticks, 1);
  AdvanceVirtualTime(1);
  EXPECT_EQ(ticks, 2);
}

TEST(VirtualClock, ATickMayStopItsTimerAndStartAnother) {
  std::string fired;
  TTimer first(nullptr), second(nullptr);
  second.SetEnabled(false);
  first.SetInterval(10);
  second.SetInterval(5);
  first.OnTimer = [&](TObject*) {
    fired += "1";
    first.SetEnabled(false);
    second.SetEnabled(true);
  };
  second.OnTimer = [&](TObject*) { fired += "2"; };
  AdvanceVirtualTime(30);
  EXPECT_EQ(fired, "12222");  // at 10, then 15, 20, 25 and 30
}
}  // namespace
