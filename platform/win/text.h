#pragma once
// Texts are std::string of Windows-1252 bytes: one byte per character, so lengths and cuts count bytes.
#include <cstddef>
#include <initializer_list>
#include <string>

// UTF-8 (source literals, host names) to Windows-1252; characters without a 1252 form become '?'.
std::string ansi(const char* utf8);
std::string ansi(const std::string& utf8);
std::string Utf8ToAnsi(const std::string& utf8);
std::string AnsiToUtf8(const std::string& text);
// True when every lead byte is followed by as many continuation bytes as it announces.
bool IsUtf8(const std::string& bytes);
std::u16string AnsiToUtf16(const std::string& text);
std::string Utf16ToAnsi(const std::u16string& text);

// The OEM code page 850. A 1252 character without an 850 form takes a look-alike or '?', so
// OemToAnsi(AnsiToOem(s)) changes exactly those characters.
std::string AnsiToOem(const std::string& text);
std::string OemToAnsi(const std::string& text);

// A stable made-up name for the bytes: their 64-bit FNV-1a hash as 16 lower-case hex digits.
std::string HashHex(const std::string& bytes);

// The text with every line break as CR LF: a CR LF, a lone CR and a lone LF each become CR LF.
std::string WithCrLf(std::string text);

constexpr std::size_t kMaxText = 255;
// The text cut at limit characters, as a field or a short string of that length stores it.
std::string Cut(const std::string& s, std::size_t limit = kMaxText);
// Joins the parts and cuts the result at 255 characters, as a short string would.
std::string Concat(std::initializer_list<std::string> parts);

// Without the characters up to and including the blank (control characters too) at the start, at
// the end, or at both ends.
std::string TrimWhiteLeft(const std::string& s);
std::string TrimWhiteRight(const std::string& s);
std::string TrimWhite(const std::string& s);

// Case over the 1252 letters (ä/Ä, š/Š, ÿ/Ÿ ...); ß and µ have no upper-case form.
char AnsiUpperChar(char c);
char AnsiLowerChar(char c);
std::string AnsiUpperCase(const std::string& s);
std::string AnsiLowerCase(const std::string& s);
bool SameText(const std::string& a, const std::string& b);
// < 0, 0 or > 0 as a sorts before, with or after b, ignoring case.
int CompareText(const std::string& a, const std::string& b);
