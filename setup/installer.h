#pragma once
// The installer program's start-up.
namespace setup {

// Creates the backdrop, welcome, install and directory windows and shows the first two.
void CreateSetupWindows();
// The whole program: start-up, message loop until the backdrop closes or a cancel is confirmed.
int RunSetup();

}  // namespace setup
