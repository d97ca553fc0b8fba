#pragma once
// What the editor's windows and the installer share: text limits and two small helpers.
#include <string>

constexpr std::size_t kMaxTextLength = 255;     // every text
constexpr std::size_t kMaxDocNameLength = 255;  // the document name: longer names are refused, not cut
constexpr std::size_t kMaxEchoRemMode = 6;     // "Echo" or "Rem"

// The directory with exactly one trailing backslash ("\" for an empty text).
std::string AddBackslash(const std::string& directory);
// Pastes text into the editor at the caret by way of the clipboard, which is left empty.
void InsertTextAtCaret(const std::string& text);
