#pragma once
// The clock behind GetTickCount, Sleep and the timers. It runs in real time; in virtual time
// it stands still until AdvanceVirtualTime moves it on, Sleep moves it instead of waiting, and
// each timer fires as the clock passes its time. Windows' timers fire from the message loop, so
// a Sleep, which handles no messages, moves the clock without firing them.
#include <functional>

#include "platform/win/windows.h"

void UseVirtualTime(bool on);
bool InVirtualTime();
// Moves virtual time on by ms, firing each timer that falls due on the way in order of time,
// with the clock at its time while it fires.
void AdvanceVirtualTime(DWORD ms);

// A timer of virtual time: tick runs every ms (at least 1) until the timer is stopped.
int StartVirtualTimer(unsigned ms, std::function<void()> tick);
void StopVirtualTimer(int id);
