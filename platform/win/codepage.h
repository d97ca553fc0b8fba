#pragma once
// Code page tables behind text.h.

char16_t Cp1252ToUnicode(unsigned char c);
int UnicodeToCp1252(char32_t u);  // -1 when 1252 has no such character
char16_t Cp850ToUnicode(unsigned char c);
int UnicodeToCp850(char32_t u);   // -1 when 850 has no such character
// An ASCII look-alike for a character that a code page lacks, or '?'.
char BestFitChar(char32_t u);
