/*
 * Converts text between UTF-8, UTF-16, Windows-1252 and code page 850, and folds, compares, cuts
 * and trims Windows-1252 strings. The conversions work character by character through Unicode:
 * UTF-8 input is decoded by NextCodePoint, and the code page tables supply the rest. A character
 * without a place in the target becomes a substitute, so no conversion reports failure. No state
 * is kept between calls. Comparing and folding whole strings both rest on the single-byte
 * AnsiUpperChar and AnsiLowerChar.
 */
#include "platform/win/text.h"

#include <cstdint>
#include <cstring>

#include "platform/win/codepage.h"

namespace {

// Decodes one UTF-8 sequence at s[i], advancing i; a broken sequence gives U+FFFD for one byte.
char32_t NextCodePoint(const std::string& s, std::size_t& i) {
  unsigned char c = s[i++];
  if (c < 0x80) return c;
  // The number of continuation bytes the lead byte announces; -1 for a stray continuation byte (80
  // to BF) and for C0 and C1, which could only start overlong forms. F5 and above come out as 2
  // here, so the next line has to test for them again.
  int extra = c >= 0xF0 && c < 0xF5 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 && c < 0xE0 ? 1 : -1;
  if (extra < 0 || c >= 0xF5) return 0xFFFD;
  // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for 1, 2 or 3 further
  // bytes. The euro sign E2 82 AC starts with 2 and grows to 0x82, then 0x20AC.
  char32_t u = c & (0x3F >> extra);
  std::size_t start = i;
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      // Back to the byte after the lead, so that what follows is decoded on its own: E2 41 gives
      // U+FFFD and then 'A'.
      i = start;
      return 0xFFFD;
    }
    u = (u << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  static const char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  // Rejects overlong forms (E0 80 80 gives 0, below the 0x800 that three bytes must reach), values
  // beyond Unicode and surrogates.
  if (u < kMin[extra] || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) return 0xFFFD;
  return u;
}

char ToAnsiChar(char32_t u) {
  int c = UnicodeToCp1252(u);
  return c < 0 ? '?' : static_cast<char>(c);
}

// Writes at most three bytes, so u must lie below 0x10000.
void AppendUtf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

// True when every CR is followed by LF and every LF follows a CR.
bool AllCrLf(const std::string& text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  std::size_t lf = 0, cr = 0;
  for (const char* p = begin; (p = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)))); ++p) {
    if (p == begin || p[-1] != '\r') return false;
    ++lf;
  }
  // Every LF has its own CR by now, so equal counts mean that no CR stands alone: "a\r\r\n" has
  // one LF but two CRs and fails.
  for (const char* p = begin; (p = static_cast<const char*>(std::memchr(p, '\r', std::size_t(end - p)))); ++p) ++cr;
  return cr == lf;
}

}  // namespace

std::string HashHex(const std::string& bytes) {
  std::uint64_t h = 14695981039346656037ull;
  // The product is meant to wrap at 64 bits. The cast to unsigned char keeps bytes from 0x80 up
  // from being sign-extended into the hash.
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  static const char hex[] = "0123456789abcdef";
  std::string out;
  // Highest digit first, leading zeros included, so the length is fixed.
  for (int shift = 60; shift >= 0; shift -= 4) out += hex[(h >> shift) & 15];
  return out;
}

std::string WithCrLf(std::string text) {
  if (AllCrLf(text)) return text;
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      out += "\r\n";
      // Steps over the LF of a pair, which would otherwise count as a second break: "a\r\r\nb"
      // becomes two breaks, not three.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += c;
    }
  }
  return out;
}

std::string Utf8ToAnsi(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  // NextCodePoint moves i on by at least one byte, even for broken input, so the loop ends.
  for (std::size_t i = 0; i < utf8.size();) out += ToAnsiChar(NextCodePoint(utf8, i));
  return out;
}

std::string ansi(const std::string& utf8) { return Utf8ToAnsi(utf8); }
std::string ansi(const char* utf8) { return Utf8ToAnsi(utf8 ? utf8 : ""); }

std::string AnsiToUtf8(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) AppendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

bool IsUtf8(const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // n is 0 for a byte that cannot lead a sequence; the second test catches a sequence cut off by
    // the end of the text and keeps the loop below within bounds.
    if (n == 0 || i + n > bytes.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(bytes[i + k]) >> 6) != 2) return false;
    i += n;
  }
  return true;
}

std::u16string AnsiToUtf16(const std::string& text) {
  std::u16string out;
  out.reserve(text.size());
  for (char c : text) out += Cp1252ToUnicode(static_cast<unsigned char>(c));
  return out;
}

std::string Utf16ToAnsi(const std::u16string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char16_t u = text[i];
    if (u >= 0xD800 && u < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
      ++i;  // a character beyond the BMP: one '?'
    out += ToAnsiChar(u);
  }
  return out;
}

std::string AnsiToOem(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    char16_t u = Cp1252ToUnicode(static_cast<unsigned char>(c));
    int oem = UnicodeToCp850(u);
    // One byte in, one byte out: lengths and column positions survive the conversion.
    out += oem < 0 ? BestFitChar(u) : static_cast<char>(oem);
  }
  return out;
}

std::string OemToAnsi(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    char16_t u = Cp850ToUnicode(static_cast<unsigned char>(c));
    int a = UnicodeToCp1252(u);
    out += a < 0 ? BestFitChar(u) : static_cast<char>(a);
  }
  return out;
}

std::string Cut(const std::string& s, std::size_t limit) { return s.size() > limit ? s.substr(0, limit) : s; }

std::string Concat(std::initializer_list<std::string> parts) {
  std::string out;
  for (const std::string& p : parts) {
    out += p;
    // Cut would drop whatever follows, so the remaining parts need not be copied.
    if (out.size() >= kMaxText) break;
  }
  return Cut(out);
}

char AnsiUpperChar(char ch) {
  unsigned char c = static_cast<unsigned char>(ch);
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 32);
  // 0xF7 is the division sign; 32 less would turn it into the multiplication sign 0xD7. ß (0xDF)
  // lies below the range and stays.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char>(c - 32);
  // These pairs are not 32 apart in the code page.
  switch (c) {
    case 0x9A: return static_cast<char>(0x8A);  // š
    case 0x9C: return static_cast<char>(0x8C);  // œ
    case 0x9E: return static_cast<char>(0x8E);  // ž
    case 0xFF: return static_cast<char>(0x9F);  // ÿ
  }
  return ch;
}

char AnsiLowerChar(char ch) {
  unsigned char c = static_cast<unsigned char>(ch);
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c + 32);
  // The range ends at 0xDE, so ß is left alone, and 0xD7 is left out as the counterpart of 0xF7
  // above.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char>(c + 32);
  switch (c) {
    case 0x8A: return static_cast<char>(0x9A);
    case 0x8C: return static_cast<char>(0x9C);
    case 0x8E: return static_cast<char>(0x9E);
    case 0x9F: return static_cast<char>(0xFF);
  }
  return ch;
}

std::string AnsiUpperCase(const std::string& s) {
  std::string out = s;
  for (char& c : out) c = AnsiUpperChar(c);
  return out;
}

std::string AnsiLowerCase(const std::string& s) {
  std::string out = s;
  for (char& c : out) c = AnsiLowerChar(c);
  return out;
}

int CompareText(const std::string& a, const std::string& b) {
  std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Unsigned, so that accented letters sort after the ASCII ones: Ä (0xC4) comes after Z (0x5A).
    // The order is that of the codes, not of a dictionary.
    unsigned char x = static_cast<unsigned char>(AnsiUpperChar(a[i]));
    unsigned char y = static_cast<unsigned char>(AnsiUpperChar(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  // With an equal beginning the shorter text sorts first.
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

bool SameText(const std::string& a, const std::string& b) {
  return a.size() == b.size() && CompareText(a, b) == 0;
}

namespace {
// Without the cast, a signed char would make ä (0xE4) negative and so a blank.
bool Blank(char c) { return static_cast<unsigned char>(c) <= ' '; }
}  // namespace

std::string TrimWhiteLeft(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size() && Blank(s[i])) ++i;
  return s.substr(i);
}

std::string TrimWhiteRight(const std::string& s) {
  std::size_t n = s.size();
  while (n > 0 && Blank(s[n - 1])) --n;
  return s.substr(0, n);
}

std::string TrimWhite(const std::string& s) { return TrimWhiteRight(TrimWhiteLeft(s)); }
