// What the editor and the installer share: the trailing backslash and the texts' length limits.
#include <gtest/gtest.h>

#include "platform/win/text.h"
#include "shared/shared.h"

TEST(AddBackslash, EdgeCases) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"", "\\"},
      {"C:\\QUINVEL\\", "C:\\QUINVEL\\"},
      {"C:\\QUINVEL", "C:\\QUINVEL\\"},
      {std::string(254, 'a'), std::string(254, 'a') + "\\"},
      // The join is cut at 255, so a full-length text comes back unchanged.
      {std::string(255, 'a'), std::string(255, 'a')},
  };
  for (const Case& c : cases) EXPECT_EQ(AddBackslash(c.in), c.out) << c.in.size();
}

TEST(TextLimits, JoinsCutAt255AndFieldsAtTheirLimit) {
  EXPECT_EQ(Concat({std::string(200, 'x'), std::string(100, 'y')}).size(), 255u);
  EXPECT_EQ(Concat({"Echo ", "Hallo", "\r\n"}), "Echo Hallo\r\n");
  EXPECT_EQ(Cut(std::string(300, 'n'), kMaxTextLength), std::string(255, 'n'));
  EXPECT_EQ(Cut("Echo", kMaxEchoRemMode), "Echo");
  EXPECT_EQ(Cut("Echo-Wizard", kMaxEchoRemMode), "Echo-W");
  EXPECT_EQ(ansi("Geändert").size(), 8u);
}
