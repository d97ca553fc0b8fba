#pragma once
// A test process's own world: a fresh temporary folder with the Windows installation, the XDG
// folders, HOME, a program directory and a current directory, and the platform started on it.
#include <string>

// Makes the folder (/tmp/<prefix>-XXXXXX), sets the environment, enters cwd/ and starts the
// platform in virtual time; returns the folder (also in KODRANE_TEST_DIR).
std::string PrepareTestEnvironment(const char* prefix, int argc, char** argv);
// Puts the world back as PrepareTestEnvironment left it, between tests: the environment variables
// as they were then, the folder's own folders emptied (not replaced, so that the process stays in
// cwd/), anything else in it removed, the Windows installation made again on the empty root and
// the process back in cwd/.
void RenewTestEnvironment();
// Removes everything inside the folder (host path) and keeps the folder, also what a test made
// unreadable or read-only.
void EmptyDir(const std::string& hostDir);
