// The installer's progress gauge: spots filled for a value, what is drawn when, the width rule.
#include <gtest/gtest.h>

#include "setup/gauge.h"
#include "tests/support/drawing.h"
#include "tests/support/gui.h"

using drawing::Fill;
using drawing::Painted;
using drawing::kMarker;

const TColor kFace = ColorToRGB(clBtnFace);
const TColor kShadow = ColorToRGB(clBtnShadow);
const TColor kHighlight = ColorToRGB(clBtnHighlight);

namespace {
// The install window's gauge: 325 x 20, 40 spots for the values 0 to 42.
class Gauge : public ::testing::Test {
 protected:
  void SetUp() override {
    form = drawing::ShownForm(700, 200);
    gauge = new TGauge95(form);
    gauge->SetParent(form);
    gauge->SetLeft(15);
    gauge->SetTop(30);
    gauge->SetMaxValue(42);
    gauge->SetSteps(6);
    gauge->SetSpots(40);
    gauge->SetWidth(325);
    drawing::Settle();
  }
  void TearDown() override { delete form; }
  // The gauge as the window shows it now.
  void OnWindow(TBitmap& out) { drawing::Grab(form, Rect(15, 30, 15 + 325, 50), out); }
  // Spot k (from 1) of a 325-wide gauge: pitch 8, x 4 + 8 (k - 1) to 8 k, rows 4 to 15.
  static TColor Spot(const TBitmap& b, int k) { return b.Pixel(6 + 8 * (k - 1), 10); }
  static int Filled(const TBitmap& b) {
    int n = 0;
    for (int k = 1; k <= 40; ++k) n += Spot(b, k) == clNavy;
    return n;
  }
  // Covers the gauge on the window with the marker colour, straight onto the window.
  void Mark() {
    HDC dc = GetDC(gauge);
    TCanvas c;
    c.SetHandle(dc);
    c.Brush().SetColor(kMarker);
    c.FillRect(Rect(0, 0, 325, 20));
    c.SetHandle(nullptr);
    ReleaseDC(gauge, dc);
  }
  TForm* form = nullptr;
  TGauge95* gauge = nullptr;
};

TEST(GaugeConstruction, LoweredEmptyAndTwoHundredSixtyFiveWide) {
  TGauge95 g(nullptr);
  EXPECT_EQ(g.Width(), 265) << "267 through the width rule";
  EXPECT_EQ(g.Height(), 20);
  EXPECT_EQ(g.BevelOuter(), bvLowered);
  EXPECT_EQ(g.BarColor(), clNavy);
  EXPECT_EQ(g.CurrValue(), 0);
  EXPECT_EQ(g.MaxValue(), 100);
  EXPECT_EQ(g.Spots(), 20);
  EXPECT_EQ(g.Caption(), "");

  TComponent designer(nullptr);
  designer.SetDesigning(true);
  auto* designed = new TGauge95(&designer);
  EXPECT_EQ(designed->CurrValue(), 100) << "full while designed";
}

TEST_F(Gauge, EachValueOfTheInstallFillsItsShareOfTheSpots) {
  const int counts[] = {5, 11, 17, 22, 28, 34, 40};
  TBitmap shown;
  for (int k = 1; k <= 7; ++k) {
    gauge->SetCurrValue(6 * k);
    EXPECT_EQ(gauge->SpotsDrawn(), counts[k - 1]);
    OnWindow(shown);
    EXPECT_EQ(Filled(shown), counts[k - 1]) << "value " << 6 * k << " on the window";
    Painted(*gauge, shown);
    EXPECT_EQ(Filled(shown), counts[k - 1]) << "value " << 6 * k << " painted";
  }
}

TEST_F(Gauge, SpotsAreFiveByTwelveBlocksThreePixelsApart) {
  gauge->SetCurrValue(42);
  TBitmap shown;
  Painted(*gauge, shown);
  EXPECT_EQ(shown.Pixel(4, 4), clNavy);
  EXPECT_EQ(shown.Pixel(8, 15), clNavy);
  EXPECT_EQ(shown.Pixel(9, 10), kFace);
  EXPECT_EQ(shown.Pixel(11, 10), kFace);
  EXPECT_EQ(shown.Pixel(12, 10), clNavy);
  EXPECT_EQ(shown.Pixel(6, 3), kFace);
  EXPECT_EQ(shown.Pixel(6, 16), kFace);
  EXPECT_EQ(shown.Pixel(3, 10), kFace);
  EXPECT_EQ(shown.Pixel(320, 10), clNavy) << "spot 40 ends at x 320";
  EXPECT_EQ(shown.Pixel(321, 10), kFace);
  // The lowered bevel: shadow on the top and left, highlight on the bottom and right.
  EXPECT_EQ(shown.Pixel(0, 10), kShadow);
  EXPECT_EQ(shown.Pixel(100, 0), kShadow);
  EXPECT_EQ(shown.Pixel(324, 10), kHighlight);
  EXPECT_EQ(shown.Pixel(100, 19), kHighlight);
}

TEST_F(Gauge, ARaisedValuePaintsOnlyTheNewSpotsOverTheWindow) {
  gauge->SetCurrValue(6);
  Mark();
  gauge->SetCurrValue(12);
  TBitmap shown;
  OnWindow(shown);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(Spot(shown, k), kMarker) << "spot " << k << " is not drawn again";
  for (int k = 6; k <= 11; ++k) EXPECT_EQ(Spot(shown, k), clNavy) << "spot " << k;
  EXPECT_EQ(Spot(shown, 12), kMarker);
  EXPECT_EQ(shown.Pixel(10, 10), kMarker) << "nothing is erased between the spots";

  // The same value draws nothing; a lower one repaints the whole gauge.
  Mark();
  gauge->SetCurrValue(12);
  OnWindow(shown);
  EXPECT_EQ(Filled(shown), 0);
  gauge->SetCurrValue(6);
  OnWindow(shown);
  EXPECT_EQ(Filled(shown), 5);
  EXPECT_EQ(shown.Pixel(10, 10), kFace);
}

TEST_F(Gauge, ValuesAreKeptBetweenTheBoundsAndEqualBoundsAreRefused) {
  TBitmap shown;
  gauge->SetCurrValue(100);
  EXPECT_EQ(gauge->CurrValue(), 42);
  OnWindow(shown);
  EXPECT_EQ(Filled(shown), 40);
  gauge->SetCurrValue(12);
  OnWindow(shown);
  EXPECT_EQ(Filled(shown), 11);
  gauge->SetCurrValue(-5);
  EXPECT_EQ(gauge->CurrValue(), 0);
  OnWindow(shown);
  EXPECT_EQ(Filled(shown), 0);

  gauge->SetMaxValue(0);
  EXPECT_EQ(gauge->MaxValue(), 42);
  gauge->SetMinValue(42);
  EXPECT_EQ(gauge->MinValue(), 0);
  // A bound moved past the value takes the value with it.
  gauge->SetCurrValue(30);
  gauge->SetMaxValue(21);
  EXPECT_EQ(gauge->CurrValue(), 21);
  OnWindow(shown);
  EXPECT_EQ(Filled(shown), 40);
  gauge->SetMinValue(25);
  EXPECT_EQ(gauge->CurrValue(), 25);
  // Bounds may cross; only equality is refused.
  gauge->SetMinValue(-10);
  gauge->SetMaxValue(-20);
  EXPECT_EQ(gauge->MaxValue(), -20);
  EXPECT_EQ(gauge->CurrValue(), -20);
}

TEST_F(Gauge, SpotsDrawnWrapsAtTwoHundredFiftySixAndThePictureStaysRight) {
  // 300 spots of 1 pixel, 1 apart: width 2 + 1 + 300 * 2.
  gauge->SetHSpace(1);
  gauge->SetSpots(300);
  gauge->SetWidth(603);
  gauge->SetMaxValue(300);
  gauge->SetCurrValue(270);
  EXPECT_EQ(gauge->SpotsDrawn(), 14);
  HDC dc = GetDC(gauge);
  TCanvas c;
  c.SetHandle(dc);
  c.Brush().SetColor(kMarker);
  c.FillRect(Rect(0, 0, 603, 20));
  gauge->SetCurrValue(280);
  EXPECT_EQ(gauge->SpotsDrawn(), 24);
  // Spot k lies at x 2k: the first 14 stay covered, from 15 on they are painted again.
  EXPECT_EQ(drawing::PixelOf(dc, 2 * 14, 10), kMarker);
  for (int k : {15, 100, 270, 280}) EXPECT_EQ(drawing::PixelOf(dc, 2 * k, 10), clNavy) << "spot " << k;
  EXPECT_EQ(drawing::PixelOf(dc, 2 * 281, 10), kMarker);
  c.SetHandle(nullptr);
  ReleaseDC(gauge, dc);
}

TEST(GaugeWidth, TheSpotAreaIsRoundedToWholeSpotsHalvesUp) {
  struct Case { TSpotCount spots; int set, width; };
  const Case cases[] = {{40, 325, 325}, {40, 344, 325}, {40, 345, 365}, {20, 267, 265}, {20, 3, 5}};
  for (const Case& k : cases) {
    TGauge95 g(nullptr);
    g.SetSpots(k.spots);
    g.SetWidth(k.set);
    EXPECT_EQ(g.Width(), k.width) << k.spots << " spots, " << k.set;
  }
  TGauge95 g(nullptr);
  g.SetWidth(325);
  g.SetSpots(40);
  EXPECT_EQ(g.Width(), 325);
  g.SetVSpace(7);
  EXPECT_EQ(g.Width(), 325);
  g.SetHSpace(4);
  EXPECT_EQ(g.Width(), 326) << "inset 6: 319 / 40 rounds to 8";
  g.SetSpots(0);
  EXPECT_EQ(g.Spots(), 1);
}

TEST(GaugeWidth, AnAlignedGaugeTakesItsWidthAsGiven) {
  TForm* form = drawing::ShownForm(400, 200);
  auto* g = new TGauge95(form);
  g->SetParent(form);
  g->SetAlign(alTop);
  g->SetWidth(301);
  EXPECT_EQ(g->Width(), form->ClientWidth());
  g->SetCurrValue(100);
  TBitmap shown;
  Fill(shown, form->ClientWidth(), 20, kMarker);
  g->PaintTo(shown.Canvas());
  // Pitch (width - 5) div 20; what is left over stays background right of the last spot.
  int pitch = (form->ClientWidth() - 5) / 20;
  EXPECT_EQ(shown.Pixel(1 + 20 * pitch - 1, 10), clNavy);
  EXPECT_EQ(shown.Pixel(1 + 20 * pitch, 10), kFace);
  delete form;
}
}  // namespace
