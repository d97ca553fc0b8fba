// The canvas draws by Windows' pixel rules; device contexts reach the screen and its windows.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"
#include "platform/win/gdi.h"
#include "tests/support/drawing.h"
#include "tests/support/gui.h"

// The tests draw a few known shapes and read single pixels back. The Canvas fixture draws on a
// small white bitmap in memory, and the Display fixture binds a canvas to a context of a 640 by
// 480 screen. A drawn picture lies over the screen and its windows until a repaint or an
// invalidation removes it, and CLR_INVALID is read where nothing was drawn. Further tests cover
// MulDiv's rounding, which contexts may be made and deleted, and the walk through the program's
// windows.
void Register_quinvel_resources();

using drawing::Fill;
using drawing::kMarker;
using drawing::PixelOf;

namespace {
class Canvas : public ::testing::Test {
 protected:
  // Each test starts on a white picture, so a white pixel read later means that nothing was drawn
  // there.
  void SetUp() override { Fill(bitmap, 80, 30, clWhite); }
  TCanvas& c() { return bitmap.Canvas(); }
  TBitmap bitmap;
};

TEST_F(Canvas, FillRectLeavesOutItsRightAndBottomEdge) {
  c().Brush().SetColor(clRed);
  // The right and bottom bounds are exclusive: columns 2 to 5 and rows 3 to 4 turn red, 4 by 2
  // pixels.
  c().FillRect(Rect(2, 3, 6, 5));
  EXPECT_EQ(bitmap.Pixel(2, 3), clRed);
  EXPECT_EQ(bitmap.Pixel(5, 4), clRed);
  EXPECT_EQ(bitmap.Pixel(6, 4), clWhite);
  EXPECT_EQ(bitmap.Pixel(5, 5), clWhite);
  EXPECT_EQ(bitmap.Pixel(1, 3), clWhite);
}

// Start, end and last drawn pixel of one line. For the diagonal from (20,0) to (24,4) the last is
// (23,3), one step short of the end.
struct LineCase {
  int x0, y0, x1, y1;
  int lastX, lastY;  // the last pixel drawn; the end point stays white
};

TEST_F(Canvas, LinesLeaveOutTheirEndPoint) {
  const LineCase cases[] = {
      {1, 1, 6, 1, 5, 1}, {6, 2, 1, 2, 2, 2}, {10, 1, 10, 7, 10, 6}, {20, 0, 24, 4, 23, 3}, {30, 8, 34, 4, 33, 5},
  };
  for (const LineCase& k : cases) {
    // A fresh white picture for each line, so that no earlier line can blacken the pixels checked
    // here.
    Fill(bitmap, 80, 30, clWhite);
    c().Pen().SetColor(clBlack);
    c().MoveTo(k.x0, k.y0);
    c().LineTo(k.x1, k.y1);
    EXPECT_EQ(bitmap.Pixel(k.x0, k.y0), clBlack) << k.x0 << "," << k.y0;
    EXPECT_EQ(bitmap.Pixel(k.lastX, k.lastY), clBlack) << k.lastX << "," << k.lastY;
    EXPECT_EQ(bitmap.Pixel(k.x1, k.y1), clWhite) << k.x1 << "," << k.y1;
    // The pen still moves to the end point it left undrawn, so a following LineTo would start on
    // that pixel and fill it.
    EXPECT_EQ(c().PenPos().x, k.x1);
  }
  // A line to its own start draws nothing.
  Fill(bitmap, 80, 30, clWhite);
  c().MoveTo(3, 3);
  c().LineTo(3, 3);
  EXPECT_EQ(bitmap.Pixel(3, 3), clWhite);
}

TEST_F(Canvas, DashedPenDrawsEighteenOnAndSixOff) {
  c().Pen().SetStyle(psDash);
  c().MoveTo(0, 10);
  c().LineTo(80, 10);
  // The pattern repeats every 24 pixels from the start of the line: 0 to 17 are black, 18 to 23
  // stay white, 24 is black again. The line ends at 80, outside the bitmap, so column 79 is still
  // part of it. The pen's colour is left at its default, which has to be black.
  for (int x = 0; x < 80; ++x) EXPECT_EQ(bitmap.Pixel(x, 10), x % 24 < 18 ? clBlack : clWhite) << x;
}

TEST_F(Canvas, RectangleOutlineLiesInsideAndAClearBrushKeepsTheInside) {
  c().Brush().SetStyle(bsClear);
  c().Pen().SetColor(clBlue);
  c().Rectangle(2, 2, 12, 8);
  // The bounds 12 and 8 are exclusive, so the outline runs along columns 2 and 11 and rows 2 and
  // 7. The four corners come first, then a point on the top and one on the left edge.
  for (TPoint p : {Point(2, 2), Point(11, 2), Point(11, 7), Point(2, 7), Point(6, 2), Point(2, 5)})
    EXPECT_EQ(bitmap.Pixel(p.x, p.y), clBlue) << p.x << "," << p.y;
  EXPECT_EQ(bitmap.Pixel(6, 5), clWhite);
  EXPECT_EQ(bitmap.Pixel(12, 2), clWhite);
  EXPECT_EQ(bitmap.Pixel(2, 8), clWhite);
  // A solid brush fills the inside, also within the outline only.
  c().Brush().SetStyle(bsSolid);
  c().Brush().SetColor(clYellow);
  c().Rectangle(20, 2, 30, 8);
  EXPECT_EQ(bitmap.Pixel(20, 2), clBlue);
  // (21,3) and (28,6) are opposite corners of the inside, directly next to the one-pixel outline,
  // so a fill that is too small by a pixel fails here.
  EXPECT_EQ(bitmap.Pixel(21, 3), clYellow);
  EXPECT_EQ(bitmap.Pixel(28, 6), clYellow);
  EXPECT_EQ(bitmap.Pixel(29, 7), clBlue);
}

TEST_F(Canvas, TextIsUnsmoothedAndHasABackgroundOnlyWithASolidBrush) {
  c().Font().SetName("Arial");
  // A negative height asks for the height of the characters without the leading above them, so the
  // whole text cell measures at least 16.
  c().Font().SetHeight(-16);
  c().Font().SetColor(clRed);
  int w = c().TextWidth("Hallo"), h = c().TextHeight("Hallo");
  EXPECT_GT(w, 20);
  EXPECT_GE(h, 16);
  // Doubling the text doubles the width exactly only if letters advance by whole pixels and no
  // pair is moved closer together.
  EXPECT_EQ(c().TextWidth("HalloHallo"), 2 * w);

  c().Brush().SetStyle(bsClear);
  c().TextOut(2, 2, "Hallo");
  std::set<TColor> colours;
  for (int y = 2; y < 2 + h; ++y)
    for (int x = 2; x < 2 + w; ++x) colours.insert(bitmap.Pixel(x, y));
  // Comparing the whole set of colours catches smoothing: blended edges would add shades between
  // white and red.
  EXPECT_EQ(colours, (std::set<TColor>{clWhite, clRed}));
  // TextOut leaves the pen at the right end of the text, here 2 plus its width.
  EXPECT_EQ(c().PenPos().x, 2 + w);

  Fill(bitmap, 80, 30, clWhite);
  c().Brush().SetStyle(bsSolid);
  c().Brush().SetColor(clYellow);
  c().TextOut(2, 2, "Hallo");
  colours.clear();
  for (int y = 2; y < 2 + h; ++y)
    for (int x = 2; x < 2 + w; ++x) colours.insert(bitmap.Pixel(x, y));
  // No white is left in the cell, so the brush filled all of it behind the letters and not just a
  // part.
  EXPECT_EQ(colours, (std::set<TColor>{clYellow, clRed}));
  // The first column to the right and the first row below stay white: the background is exactly as
  // large as TextWidth and TextHeight say.
  EXPECT_EQ(bitmap.Pixel(2 + w, 2), clWhite);
  EXPECT_EQ(bitmap.Pixel(2, 2 + h), clWhite);
}

TEST_F(Canvas, BitmapsAreDrawnAtTheirSizeOrIntoARectangle) {
  TBitmap picture;
  Fill(picture, 4, 2, clGreen);
  // One red pixel in the bottom right corner shows whether the picture arrives whole and the right
  // way round.
  picture.Canvas().SetPixel(3, 1, clRed);
  c().Draw(10, 10, picture);
  EXPECT_EQ(bitmap.Pixel(10, 10), clGreen);
  EXPECT_EQ(bitmap.Pixel(13, 11), clRed);
  EXPECT_EQ(bitmap.Pixel(14, 11), clWhite);
  EXPECT_EQ(bitmap.Pixel(13, 12), clWhite);

  // The 4 by 2 picture doubles to 8 by 4, so each source pixel becomes a 2 by 2 block. The red one
  // at (3,1) covers columns 26 and 27 and rows 12 and 13.
  c().StretchDraw(Rect(20, 10, 28, 14), picture);
  EXPECT_EQ(bitmap.Pixel(20, 10), clGreen);
  EXPECT_EQ(bitmap.Pixel(26, 12), clRed);
  EXPECT_EQ(bitmap.Pixel(27, 13), clRed);
  EXPECT_EQ(bitmap.Pixel(28, 13), clWhite);
}

TEST_F(Canvas, AnEightBitPictureKeepsItsColoursWhenDrawn) {
  Register_quinvel_resources();
  TBitmap splash;
  splash.LoadFromResourceName("SPLASH");
  // Without a palette the comparison below would say nothing about 8-bit pictures, so the test
  // stops here.
  ASSERT_TRUE(splash.HasPalette());
  EXPECT_EQ(splash.PaletteSize(), 256);
  TBitmap copy;
  // The copy starts in the marker colour, so that a pixel Draw leaves out shows up as a
  // difference.
  Fill(copy, splash.Width(), splash.Height(), kMarker);
  copy.Canvas().Draw(0, 0, splash);
  EXPECT_EQ(drawing::Difference(copy, splash), "");
}

TEST(MulDiv, RoundsHalvesAwayFromZeroAndAnswersMinusOneForNoResult) {
  struct Case { int a, b, c, result; };
  // 127*255/254 is 127.5 and becomes 128; -3*5/2 is -7.5 and becomes -8. A zero divisor and a
  // quotient beyond int both give -1. In the last case the product overflows 32 bits but the
  // quotient fits, so the product has to be held in a wider type.
  const Case cases[] = {
      {1, 105, 16, 7},   {2, 105, 16, 13},  {3, 105, 16, 20}, {127, 255, 254, 128}, {5, -255, 15, -85},
      {-3, 5, 2, -8},    {3, 5, -2, -8},    {-3, -5, 2, 8},   {7, 1, 0, -1},         {INT_MAX, 2, 1, -1},
      {INT_MAX, 2, 2, INT_MAX},
  };
  for (const Case& k : cases) EXPECT_EQ(MulDiv(k.a, k.b, k.c), k.result) << k.a << "*" << k.b << "/" << k.c;
}

class Display : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDisplaySize(640, 480);
    dc = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    ASSERT_NE(dc, nullptr);
    screen.SetHandle(dc);
  }
  void TearDown() override {
    // The canvas lets go of the context before it is deleted, so it never holds a dead handle.
    screen.SetHandle(nullptr);
    DeleteDC(dc);
  }
  HDC dc = nullptr;
  TCanvas screen;
};

TEST_F(Display, DrawingShowsOnTheScreenUntilTheNullWindowIsInvalidated) {
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 640);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 480);
  EXPECT_EQ(PixelOf(dc, 100, 100), TColor(CLR_INVALID));
  screen.Brush().SetColor(clRed);
  screen.FillRect(Rect(100, 100, 110, 105));
  EXPECT_EQ(PixelOf(dc, 100, 100), clRed);
  // Column 110 is the exclusive right edge of the filled rectangle and so remains undrawn.
  EXPECT_EQ(PixelOf(dc, 110, 100), TColor(CLR_INVALID));
  // Another context of the display sees the same screen; deleting one leaves the picture.
  HDC other = CreateDC("display", nullptr, nullptr, nullptr);
  EXPECT_EQ(PixelOf(other, 109, 104), clRed);
  EXPECT_TRUE(DeleteDC(other));
  EXPECT_EQ(PixelOf(dc, 109, 104), clRed);

  // A null window stands for the whole screen, and everything drawn on it is dropped.
  InvalidateRect(nullptr, nullptr, 1);
  EXPECT_EQ(PixelOf(dc, 100, 100), TColor(CLR_INVALID));
}

TEST_F(Display, AWindowThatRepaintsTakesItsAreaBack) {
  TForm* form = drawing::ShownForm(200, 100);
  // The display context counts from the corner of the screen, so the form's client corner has to
  // be converted first.
  TPoint origin = form->ClientToScreen(Point(0, 0));
  screen.Brush().SetColor(clLime);
  screen.FillRect(Rect(0, 0, 640, 480));
  EXPECT_EQ(PixelOf(dc, origin.x + 10, origin.y + 10), clLime);
  form->Repaint();
  EXPECT_EQ(PixelOf(dc, origin.x + 10, origin.y + 10), TColor(CLR_INVALID));
  // The last pixel of the client area is read as well, to show that the repaint cleared all of it
  // and not just the part near the origin.
  EXPECT_EQ(PixelOf(dc, origin.x + form->ClientWidth() - 1, origin.y + form->ClientHeight() - 1), TColor(CLR_INVALID));
  // Outside the window the picture stays.
  EXPECT_EQ(PixelOf(dc, origin.x + 10, origin.y + form->ClientHeight() + 10), clLime);
  delete form;
}

TEST(DeviceContexts, OnlyTheDisplayDriverIsKnownAndOnlyMadeContextsAreDeleted) {
  EXPECT_EQ(CreateDC("PRINTER", nullptr, nullptr, nullptr), nullptr);
  TBitmap b;
  Fill(b, 4, 4, clWhite);
  // This context belongs to the bitmap's canvas and did not come from CreateDC, so DeleteDC
  // refuses it. The drawing that follows shows that the handle still works after the refused call.
  EXPECT_FALSE(DeleteDC(b.Canvas().Handle()));
  b.Canvas().Brush().SetColor(clRed);
  b.Canvas().FillRect(Rect(0, 0, 1, 1));
  EXPECT_EQ(PixelOf(b.Canvas().Handle(), 0, 0), clRed);
}

TEST(DeviceContexts, AWindowContextDrawsAtOnceUntilTheWindowRepaints) {
  TForm* form = drawing::ShownForm(200, 100);
  HDC dc = GetDC(form);
  TCanvas canvas;
  canvas.SetHandle(dc);
  canvas.Brush().SetColor(kMarker);
  // A window's context counts from its client area, so no conversion to screen coordinates is
  // needed, unlike with the display context.
  canvas.FillRect(Rect(10, 10, 20, 20));
  EXPECT_EQ(PixelOf(dc, 10, 10), kMarker);
  EXPECT_EQ(PixelOf(dc, 20, 20), clSilver);
  form->Repaint();
  // The repaint brings back the form's own silver where the marker was drawn.
  EXPECT_EQ(PixelOf(dc, 10, 10), clSilver);
  canvas.SetHandle(nullptr);
  EXPECT_TRUE(ReleaseDC(form, dc));

  // A hidden window shows nothing of what is drawn on it.
  form->Hide();
  dc = GetDC(form);
  canvas.SetHandle(dc);
  canvas.FillRect(Rect(10, 10, 20, 20));
  EXPECT_EQ(PixelOf(dc, 10, 10), TColor(CLR_INVALID));
  canvas.SetHandle(nullptr);
  ReleaseDC(form, dc);
  delete form;
}

TEST(Windows, TheActiveWindowAndTheWindowsBelowIt) {
  TForm* a = drawing::ShownForm(100, 100);
  TForm* b = drawing::ShownForm(100, 100);
  // This form is never shown, yet the walk below must still reach it.
  TForm* hidden = new TForm(Application);
  EXPECT_TRUE(IsWindowVisible(a));
  EXPECT_FALSE(IsWindowVisible(hidden));
  EXPECT_FALSE(IsWindowVisible(nullptr));
  // A menu bar's drop-down is a window of Qt's inside the form's window, not a program window.
  auto* menu = new TMainMenu(a);
  auto* file = new TMenuItem(a);
  file->SetCaption("&Datei");
  menu->Items()->Add(file);
  auto* item = new TMenuItem(a);
  item->SetCaption("&Neu");
  file->Add(item);
  a->SetMenu(menu);
  // Handles the pending events so that the menu bar is in place before the windows are walked.
  gui::Pump();
  // Every program window is reached once from the first, and the walk ends with the null window.
  std::set<HWND> seen;
  int steps = 0;
  // The insertion fails if a window comes up twice, and the limit of 50 steps ends a walk that
  // runs in a circle.
  for (HWND w = GetNextWindow(a, GW_HWNDFIRST); w && ++steps < 50; w = GetNextWindow(w, GW_HWNDNEXT))
    EXPECT_TRUE(seen.insert(w).second);
  EXPECT_LT(steps, 50) << "the walk does not end";
  EXPECT_TRUE(seen.count(a) && seen.count(b) && seen.count(hidden));
  EXPECT_EQ(GetNextWindow(nullptr, GW_HWNDNEXT), nullptr);
  delete hidden;
  delete b;
  delete a;
}
}  // namespace
