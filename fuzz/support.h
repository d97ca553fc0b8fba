#pragma once
// What every harness needs: a Windows installation of its own in a temporary folder, and a
// harness failure that libFuzzer reports with the input that caused it.
#include <string>

// Sets KODRANE_ROOT (and HOME) to a new temporary folder and creates the installation there;
// support.cpp's LLVMFuzzerInitialize calls it for every harness.
void PrepareFuzzWorld();
// Prints what broke and aborts, so that libFuzzer keeps the input.
[[noreturn]] void Broken(const std::string& what);
