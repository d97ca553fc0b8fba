#pragma once
// What every harness needs: a Windows installation of its own in a temporary folder, and a
// harness failure that libFuzzer reports with the input that caused it.
#include <string>

// Sets KODRANE_ROOT (and HOME) to a new temporary folder and creates the installation there;
// support.cpp's LLVMFuzzerInitialize calls it for every harness.
void PrepareFuzzWorld();
// The host path of a scratch file in that folder.
std::string ScratchHostPath(const std::string& name);
// Prints what broke and aborts, so that libFuzzer keeps the input.
[[noreturn]] void Broken(const std::string& what);
// True when the bytes are well-formed UTF-8.
bool IsUtf8(const std::string& s);
