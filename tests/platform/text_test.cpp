#include <gtest/gtest.h>

#include "platform/win/text.h"

TEST(Text, AnsiMapsUtf8To1252Bytes) {
  EXPECT_EQ(ansi("Geändert"), "Ge\xE4ndert");
  EXPECT_EQ(ansi("öffnen ß Ü"), "\xF6" "ffnen \xDF \xDC");
  EXPECT_EQ(ansi("€ „x“ – ™"), "\x80 \x84x\x93 \x96 \x99");
  // Characters outside 1252 and broken sequences become one '?' each.
  EXPECT_EQ(ansi("a\xE2\x94\x80" "b"), "a?b");        // U+2500
  EXPECT_EQ(ansi("\xF0\x9F\x98\x80"), "?");           // beyond the BMP
  EXPECT_EQ(ansi("x\xC3"), "x?");                     // cut sequence
  EXPECT_EQ(ansi("\xC0\xAF"), "??");                  // overlong form
}

TEST(Text, EveryAnsiByteSurvivesUtf8AndUtf16) {
  std::string all;
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(all)), all);
  EXPECT_EQ(Utf16ToAnsi(AnsiToUtf16(all)), all);
  EXPECT_EQ(AnsiToUtf8("\x80\xE4"), "\xE2\x82\xAC\xC3\xA4");
  EXPECT_EQ(AnsiToUtf16("\x93\x9F"), std::u16string(u"\u201C\u0178"));
  EXPECT_EQ(Utf16ToAnsi(u"a\U0001F600b\u4E2D"), "a?b?");
}

TEST(Text, IsUtf8ChecksEachSequenceIsWhole) {
  struct Case {
    std::string bytes;
    bool utf8;
  } cases[] = {
      {"", true},
      {"plain ASCII", true},
      {"Ge\xC3\xA4ndert \xE2\x82\xAC \xF0\x9F\x98\x80", true},
      {"Ge\xE4ndert", false},     // a 1252 text
      {"x\xC3", false},           // cut at the end
      {"\xE2\x82", false},       // cut three-byte sequence
      {"\x80", false},            // a continuation byte without a lead
      {"\xC3\x41", false},       // a lead followed by a plain byte
      {"\xF8\x88\x80\x80\x80", false},  // five-byte leads are none
  };
  for (const Case& c : cases) EXPECT_EQ(IsUtf8(c.bytes), c.utf8) << c.bytes;
}

TEST(Text, OemConversionKeepsCharactersThat850Has) {
  // German letters and the Latin-1 range all exist in code page 850.
  std::string kept = ansi("ÄÖÜäöüß µ§°²½ ¿¡ ÿ ƒ Øø ©®");
  EXPECT_EQ(OemToAnsi(AnsiToOem(kept)), kept);
  EXPECT_EQ(AnsiToOem(ansi("äÄß")), "\x84\x8E\xE1");
  EXPECT_EQ(OemToAnsi("\x81\x94\x9A"), ansi("üöÜ"));
}

TEST(Text, OemConversionReplacesCharactersWithout850Form) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"€", "?"}, {"„Zitat“", "\"Zitat\""}, {"‚x‘", ",x'"}, {"a–b—c", "a-b-c"}, {"…", "."},
      {"Šš Žž Ÿ", "Ss Zz Y"}, {"™", "?"}, {"•", "?"},
  };
  for (const Case& c : cases) EXPECT_EQ(OemToAnsi(AnsiToOem(ansi(c.in))), ansi(c.out)) << c.in;
  // Exactly the characters 850 lacks change: count them over all of 1252.
  int changed = 0;
  for (int c = 0; c < 256; ++c) {
    std::string s(1, static_cast<char>(c));
    changed += OemToAnsi(AnsiToOem(s)) != s;
  }
  EXPECT_EQ(changed, 31);  // 0x80-0x9F except ƒ
}

TEST(Text, CutAndConcatStopAt255) {
  std::string a(200, 'a'), b(100, 'b');
  EXPECT_EQ(Cut(a + b), a + std::string(55, 'b'));
  EXPECT_EQ(Cut("abcdef", 3), "abc");
  EXPECT_EQ(Cut("abc", 3), "abc");
  std::string joined = Concat({a, b, "\r\n"});
  EXPECT_EQ(joined.size(), 255u);
  EXPECT_EQ(joined.substr(200), std::string(55, 'b'));
  // 253 characters plus CR LF fits; 254 plus CR LF loses the LF.
  EXPECT_EQ(Concat({std::string(253, 'x'), "\r\n"}).substr(253), "\r\n");
  EXPECT_EQ(Concat({std::string(254, 'x'), "\r\n"}).substr(253), "x\r");
  EXPECT_EQ(Concat({"a", "", "b"}), "ab");
}

TEST(Text, CaseOver1252Letters) {
  EXPECT_EQ(AnsiUpperCase(ansi("äöü ßµ šœžÿ àé ÷")), ansi("ÄÖÜ ßµ ŠŒŽŸ ÀÉ ÷"));
  EXPECT_EQ(AnsiLowerCase(ansi("ÄÖÜ ŠŒŽŸ ×")), ansi("äöü šœžÿ ×"));
  EXPECT_TRUE(SameText(ansi("Übung.BAT"), ansi("übung.bat")));
  EXPECT_FALSE(SameText("abc", "abcd"));
  EXPECT_EQ(CompareText("ABC", "abd"), -1);
  EXPECT_EQ(CompareText("b", "A"), 1);
  EXPECT_EQ(CompareText("ab", "AB"), 0);
  EXPECT_LT(CompareText("ab", "abc"), 0);
}

// Link and socket names are made from this hash, so a name once made must come out the same.
TEST(Text, HashHexIsFnv1a64) {
  EXPECT_EQ(HashHex(""), "cbf29ce484222325");
  EXPECT_EQ(HashHex("a"), "af63dc4c8601ec8c");
  EXPECT_EQ(HashHex("foobar"), "85944171f73967e8");
}
