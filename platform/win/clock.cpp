#include "platform/win/clock.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <thread>

namespace {
struct VirtualTimer {
  unsigned interval;
  DWORD due;
  std::function<void()> tick;
};

bool gVirtual = false;
DWORD gVirtualTicks = 0;
std::map<int, VirtualTimer> gTimers;
int gLastTimer = 0;

DWORD RealTicks() {
  static const auto start = std::chrono::steady_clock::now();
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  return static_cast<DWORD>(ms.count());
}

// Time until the timer is due; below 0 when a Sleep has passed its time already.
std::int32_t DueIn(const VirtualTimer& timer) { return std::int32_t(timer.due - gVirtualTicks); }

// The timer due first by the tick count target; gTimers.end() when none is. Times are compared as
// distances from now, so the 32-bit counter may wrap on the way.
std::map<int, VirtualTimer>::iterator NextDue(DWORD target) {
  const std::int32_t left = std::int32_t(target - gVirtualTicks);
  auto next = gTimers.end();
  for (auto it = gTimers.begin(); it != gTimers.end(); ++it)
    if (DueIn(it->second) <= left && (next == gTimers.end() || DueIn(it->second) < DueIn(next->second)))
      next = it;
  return next;
}
}  // namespace

DWORD GetTickCount() { return gVirtual ? gVirtualTicks : RealTicks(); }

void Sleep(DWORD ms) {
  if (gVirtual)
    gVirtualTicks += ms;
  else
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void UseVirtualTime(bool on) {
  if (on && !gVirtual) gVirtualTicks = RealTicks();
  gVirtual = on;
}

bool InVirtualTime() { return gVirtual; }

void AdvanceVirtualTime(DWORD ms) {
  const DWORD target = gVirtualTicks + ms;
  for (auto it = NextDue(target); it != gTimers.end(); it = NextDue(target)) {
    VirtualTimer& timer = it->second;
    // A timer whose time a Sleep passed fires now, once, as WM_TIMER does.
    if (DueIn(timer) > 0) gVirtualTicks = timer.due;
    timer.due = gVirtualTicks + timer.interval;
    auto tick = timer.tick;  // the tick may stop or start timers
    tick();
  }
  gVirtualTicks = target;
}

int StartVirtualTimer(unsigned ms, std::function<void()> tick) {
  DWORD interval = ms ? ms : 1;
  gTimers[++gLastTimer] = VirtualTimer{interval, gVirtualTicks + interval, std::move(tick)};
  return gLastTimer;
}

void StopVirtualTimer(int id) { gTimers.erase(id); }
