// The installer's gradient backdrop: its bands, their colours and directions.
#include <gtest/gtest.h>

#include "setup/gradient.h"
#include "tests/support/drawing.h"

using drawing::Fill;
using drawing::Painted;
using drawing::kMarker;

namespace {
TEST(Gradient, ANewFillRunsFromBlueToBlackInSixteenBandsDownward) {
  TGradientFill g(nullptr);
  EXPECT_EQ(g.Width(), 105);
  EXPECT_EQ(g.Height(), 105);
  EXPECT_EQ(g.NumberOfColors(), 16);
  EXPECT_EQ(g.FillDirection(), fdTopToBottom);
  TBitmap shown;
  Painted(g, shown);
  // Band i: rows MulDiv(i, 105, 16) up to MulDiv(i + 1, 105, 16), blue 255 - 17 i.
  struct Row { int y, blue; };
  // The rows are first and last rows of bands. Band 1 starts at 105 / 16 = 6.56, rounded to 7, and
  // band 2 at 13.1, so rows 7 to 12 have blue 255 - 17 = 238.
  const Row rows[] = {{0, 255}, {6, 255}, {7, 238}, {12, 238}, {13, 221}, {19, 221}, {20, 204}, {92, 17}, {97, 17}, {98, 0}, {104, 0}};
  for (const Row& r : rows) {
    // Checking both outer columns shows that a band spans the full width.
    EXPECT_EQ(shown.Pixel(0, r.y), RGB(0, 0, r.blue)) << "row " << r.y;
    EXPECT_EQ(shown.Pixel(104, r.y), RGB(0, 0, r.blue)) << "row " << r.y;
  }
}

TEST(Gradient, ReversedDirectionsPutTheEndColourFirst) {
  TGradientFill g(nullptr);
  TBitmap shown;
  struct Case { TFillDirection d; TPoint first, last; };
  // "first" is where the end colour, black, must appear and "last" where the start colour, blue,
  // must; neither follows the order on screen. For fdLeftToRight black is at x 104.
  const Case cases[] = {
      {fdBottomToTop, Point(50, 0), Point(50, 104)},
      {fdLeftToRight, Point(104, 50), Point(0, 50)},
      {fdRightToLeft, Point(0, 50), Point(104, 50)},
  };
  for (const Case& k : cases) {
    g.SetFillDirection(k.d);
    Painted(g, shown);
    EXPECT_EQ(shown.Pixel(k.first.x, k.first.y), clBlack) << int(k.d);
    EXPECT_EQ(shown.Pixel(k.last.x, k.last.y), clBlue) << int(k.d);
  }
  // Vertical bands span the full height.
  g.SetFillDirection(fdLeftToRight);
  Painted(g, shown);
  EXPECT_EQ(shown.Pixel(3, 0), shown.Pixel(3, 104));
  EXPECT_EQ(shown.Pixel(3, 0), clBlue);
  // Columns split just as rows do: band 1 starts at x 7.
  EXPECT_EQ(shown.Pixel(7, 50), RGB(0, 0, 238));
}

TEST(Gradient, TheInstallersBackdropHasTwoHundredFiftyFiveBands) {
  TGradientFill g(nullptr);
  g.SetBounds(0, 0, 640, 480);
  g.SetFillDirection(fdBottomToTop);
  g.SetNumberOfColors(255);
  TBitmap shown;
  Painted(g, shown);
  EXPECT_EQ(shown.Pixel(320, 0), clBlack);
  EXPECT_EQ(shown.Pixel(320, 479), RGB(0, 0, 255));
  // Band i from row MulDiv(i, 480, 255): blue MulDiv(i, 255, 254).
  struct Band { int i, row, blue, blueBefore; };
  // Each band is checked at its first row and at the row above, which pins the edge. Band 127
  // starts at 239.06, so row 239, and its blue of 127.5 rounds up to 128, while band 126 has
  // 126.496, so 126: the colours skip 127 there.
  for (Band b : {Band{1, 2, 1, 0}, Band{127, 239, 128, 126}, Band{200, 376, 201, 200}, Band{253, 476, 254, 253}}) {
    EXPECT_EQ(shown.Pixel(320, b.row), RGB(0, 0, b.blue)) << "band " << b.i;
    EXPECT_EQ(shown.Pixel(320, b.row - 1), RGB(0, 0, b.blueBefore)) << "band " << b.i - 1;
  }
}

TEST(Gradient, MoreBandsThanRowsStillGiveEveryRowOneBand) {
  TGradientFill g(nullptr);
  g.SetBounds(0, 0, 20, 100);
  g.SetNumberOfColors(255);
  TBitmap shown;
  Painted(g, shown);
  for (int y = 0; y < 100; ++y) {
    EXPECT_NE(shown.Pixel(10, y), kMarker) << "row " << y;
    EXPECT_EQ(shown.Pixel(0, y), shown.Pixel(19, y)) << "row " << y;
    if (y) {
      // With 255 bands on 100 rows a row moves on by about 2.55 bands, so neighbouring rows must
      // differ and get strictly darker.
      EXPECT_LT(GetBValue(shown.Pixel(0, y)), GetBValue(shown.Pixel(0, y - 1))) << "row " << y;
    }
  }
}

TEST(Gradient, OneBandIsTheStartColourAndSystemColoursAreResolved) {
  TGradientFill g(nullptr);
  // With one band there is no step between colours, so a share computed over bands - 1 would
  // divide by zero.
  g.SetNumberOfColors(1);
  TBitmap shown;
  Painted(g, shown);
  EXPECT_EQ(shown.Pixel(0, 0), clBlue);
  EXPECT_EQ(shown.Pixel(104, 104), clBlue);
  // Reversed, the single band takes the end colour instead, which is also why the zero-band case
  // below expects black.
  g.SetFillDirection(fdBottomToTop);
  Painted(g, shown);
  EXPECT_EQ(shown.Pixel(104, 104), clBlack);

  g.SetNumberOfColors(0);
  Painted(g, shown);
  EXPECT_EQ(shown.Pixel(50, 50), clBlack) << "no bands paints like one";

  g.SetNumberOfColors(2);
  g.SetFillDirection(fdTopToBottom);
  // clBtnFace names a system colour rather than an RGB value, so it must be resolved before its
  // parts can be blended.
  g.SetBeginColor(clBtnFace);
  g.SetEndColor(clWhite);
  Painted(g, shown);
  EXPECT_EQ(shown.Pixel(0, 0), RGB(192, 192, 192));
  EXPECT_EQ(shown.Pixel(0, 104), clWhite);
}

TEST(Gradient, AutoSizeIsOnlyStored) {
  TGradientFill g(nullptr);
  TBitmap before, after;
  Painted(g, before);
  g.SetAutoSize(true);
  EXPECT_TRUE(g.AutoSize());
  Painted(g, after);
  EXPECT_EQ(g.Width(), 105);
  EXPECT_EQ(g.Height(), 105);
  // An empty difference means the two pictures match pixel for pixel.
  EXPECT_EQ(drawing::Difference(before, after), "");
}
}  // namespace
