#pragma once
// A test process's own world: a fresh temporary folder with the Windows installation, the XDG
// folders, HOME, a program directory and a current directory, and the platform started on it.
#include <string>

// Makes the folder (/tmp/<prefix>-XXXXXX), sets the environment, enters cwd/ and starts the
// platform in virtual time; returns the folder (also in KODRANE_TEST_DIR).
std::string PrepareTestEnvironment(const char* prefix, int argc, char** argv);
