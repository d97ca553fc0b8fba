#pragma once
// Pictures and other data compiled into a program, found by upper-case name.
#include <cstddef>
#include <string>

void RegisterResource(const char* name, const unsigned char* data, std::size_t size);
// The bytes registered under name (compared without regard to case); size 0 when unknown.
const unsigned char* FindResourceData(const std::string& name, std::size_t* size);
