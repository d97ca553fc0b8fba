#pragma once
// The editor program's start-up.

// Creates the two file histories and the eleven windows in their fixed order.
void CreateQuinvelWindows();
// The whole program: start-up, message loop until the main window closes, end.
int RunQuinvel();
