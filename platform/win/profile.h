#pragma once
// Private-profile (ini) files with Windows' rules. Files are DOS paths; a name without a directory
// lies in the Windows directory. Every call reads the file, every write rewrites it at once.
#include <cstddef>
#include <string>

// At most size-1 characters. section nullptr: every section name followed by '\0'; key nullptr:
// every key of the section followed by '\0'.
std::string GetPrivateProfileString(const char* section, const char* key, const std::string& def,
                                    const std::string& file, std::size_t size = 256);
// An optional sign and the leading decimal digits ("102abc" is 102, "B42" is 0); def when the key
// is missing or empty.
int GetPrivateProfileInt(const char* section, const char* key, int def, const std::string& file);
// key nullptr erases the section, value nullptr the key; false when the file cannot be written.
bool WritePrivateProfileString(const char* section, const char* key, const char* value,
                               const std::string& file);

// The same on WIN.INI in the Windows directory.
std::string GetProfileString(const char* section, const char* key, const std::string& def,
                             std::size_t size = 256);
int GetProfileInt(const char* section, const char* key, int def);
bool WriteProfileString(const char* section, const char* key, const char* value);
