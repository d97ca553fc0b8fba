// The start-up picture on the screen and its design preview.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>

#include "editor/controls/splash.h"
#include "editor/main_form.h"
#include "editor/quinvel.h"
#include "platform/win/clock.h"
#include "tests/support/drawing.h"
#include "tests/support/gui.h"

// Reads single pixels back from the screen and from an off-screen bitmap to pin down where the
// splash control draws, how long it waits and when it goes away. The run-time tests set the
// options first and hand over the picture last, because that assignment draws and waits at once.
// They then read the screen while the control is alive, since its destruction may blank the
// picture. The design-time tests create the control under an owner in design mode and look at its
// painted preview instead. Time is virtual except where a test measures a real wait.
void Register_quinvel_resources();

using drawing::Fill;
using drawing::Painted;
using drawing::kMarker;

namespace {
// The value read back for a screen pixel that nothing has painted since the last InvalidateRect,
// so it stands for "blank" in the checks below.
constexpr TColor kInvalid = TColor(CLR_INVALID);

// User plus system time of the whole process. The microseconds are added before the division, so
// partial milliseconds carry over: 600 us and 700 us give 1 ms, not 0.
long long ProcessorMs() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  return (use.ru_utime.tv_sec + use.ru_stime.tv_sec) * 1000LL + (use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1000;
}

// The wall time f takes, in real time, and the processor time it uses.
struct Took {
  long long ms, processorMs;
};
// Leaves virtual time switched on, whichever mode it found, so the rest of the test runs on the
// virtual clock again. The wall time is taken before that switch.
Took RealTimeOf(const std::function<void()>& f) {
  UseVirtualTime(false);
  long long processor = ProcessorMs();
  auto start = std::chrono::steady_clock::now();
  f();
  auto wall = std::chrono::steady_clock::now() - start;
  UseVirtualTime(true);
  return {std::chrono::duration_cast<std::chrono::milliseconds>(wall).count(), ProcessorMs() - processor};
}

// A 640 x 480 screen, empty, and a context to read it.
class Screen640 : public ::testing::Test {
 protected:
  void SetUp() override {
    // The expected coordinates rest on this size: the centre of the screen is (320, 240).
    SetDisplaySize(640, 480);
    screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    // A null window invalidates the whole screen, so what an earlier test drew cannot satisfy a
    // check here.
    InvalidateRect(nullptr, nullptr, 1);
  }
  void TearDown() override { DeleteDC(screen); }
  TColor At(int x, int y) { return drawing::PixelOf(screen, x, y); }
  // A run-time splash that shows picture once it arrives, without waiting.
  std::unique_ptr<TSplashScreen> Showing(const TBitmap& picture, const std::function<void(TSplashScreen&)>& set = {}) {
    // Without an owner the returned pointer alone frees the control. Callers hold it while they
    // read pixels, because destruction repaints the screen by default.
    auto s = std::make_unique<TSplashScreen>(nullptr);
    // The options have to be set before the picture: it is drawn on assignment, so a later change
    // would come too late to be seen.
    if (set) set(*s);
    s->SetSplashBitmap(picture);
    return s;
  }
  HDC screen = nullptr;
};

TEST_F(Screen640, TheEditorsStartShowsTheFramedPictureCentredAndWaits) {
  gui::UseTestProgramDir();
  // Real time is needed here, as the test compares the wait with the processor time used.
  Took start = RealTimeOf([] { CreateQuinvelWindows(); });
  EXPECT_GE(start.ms, 2000);
  // It sleeps: the processor is free for most of the wait.
  EXPECT_LT(start.processorMs, start.ms / 4);
  TSplashScreen* s = Form1->SplashScreen1;
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Width(), 0) << "sized while the picture was still empty";
  EXPECT_EQ(s->Height(), 0);
  EXPECT_EQ(s->SplashBitmap().Width(), 280);
  EXPECT_EQ(s->SplashBitmap().Height(), 160);

  // The picture covers columns 180..459 and rows 160..319.
  TBitmap splash;
  splash.LoadFromResourceName("SPLASH");
  // The four corners and the middle. The picture is 280 x 160, so its origin is 320 - 140 = 180
  // and 240 - 80 = 160, and its last pixel is (279, 159).
  for (TPoint p : {Point(0, 0), Point(279, 0), Point(0, 159), Point(279, 159), Point(140, 80)})
    EXPECT_EQ(At(180 + p.x, 160 + p.y), splash.Pixel(p.x, p.y)) << p.x << "," << p.y;
  const TColor white = clWhite, grey = clGray;
  // The frame: two coloured rings, then black, on every side.
  struct Px { int x, y; TColor c; };
  // Going outwards on the left, 179 and 178 are the rings and 177 the outline; on the right the
  // same steps are 460, 461 and 462. The last two rows check the corners of the outline and of the
  // inner ring.
  const Px frame[] = {
      {179, 240, white}, {178, 240, white}, {177, 240, clBlack}, {460, 240, grey}, {461, 240, grey}, {462, 240, clBlack},
      {320, 159, white}, {320, 158, white}, {320, 157, clBlack}, {320, 320, grey}, {320, 321, grey}, {320, 322, clBlack},
      {177, 157, clBlack}, {462, 157, clBlack}, {462, 322, clBlack}, {177, 322, clBlack},
      {179, 159, white}, {460, 159, grey}, {460, 320, grey}, {179, 320, white},
  };
  for (const Px& p : frame) EXPECT_EQ(At(p.x, p.y), p.c) << p.x << "," << p.y;
  // One pixel beyond the outline on each side, to show that the frame ends there.
  for (TPoint p : {Point(176, 240), Point(463, 240), Point(320, 156), Point(320, 323)})
    EXPECT_EQ(At(p.x, p.y), kInvalid) << p.x << "," << p.y;

  // The main window repaints over the picture (the tips of the day it offers are closed).
  gui::OnNextModal([](const std::string&) { gui::CloseModal(); });
  Form1->Show();
  gui::Pump(100);
  EXPECT_EQ(At(320, 240), kInvalid);
}

// Going clockwise, each side owns the corner where it starts: the top has the top left, the right
// side the top right, the bottom the bottom right and the left side the bottom left. Four
// different colours make the owner visible.
TEST_F(Screen640, EachCornerTakesTheColourOfTheSideThatReachesIt) {
  TBitmap picture;
  Fill(picture, 40, 20, clTeal);
  auto s = Showing(picture, [](TSplashScreen& s) {
    s.SetDrawSplashFrame(true);
    // The width includes the black outline, so 3 means two coloured rings and one black one.
    s.SetFrameWidth(3);
    s.SetFrameTColor(clRed);
    s.SetFrameLColor(clLime);
    s.SetFrameRColor(clBlue);
    s.SetFrameBColor(clYellow);
  });
  // Picture at 300..339 x 230..249.
  EXPECT_EQ(At(300, 230), clTeal);
  // j counts the rings outwards from the picture, whose edges are columns 300 and 339 and rows 230
  // and 249.
  for (int j : {0, 1}) {
    SCOPED_TRACE(j);
    EXPECT_EQ(At(299 - j, 229 - j), clRed);
    EXPECT_EQ(At(340 + j, 229 - j), clBlue);
    EXPECT_EQ(At(340 + j, 250 + j), clYellow);
    EXPECT_EQ(At(299 - j, 250 + j), clLime);
    EXPECT_EQ(At(299 - j, 240), clLime);
    EXPECT_EQ(At(320, 229 - j), clRed);
    EXPECT_EQ(At(340 + j, 240), clBlue);
    EXPECT_EQ(At(320, 250 + j), clYellow);
  }
  // The third step outwards is the outline: 299 - 2 = 297 and 229 - 2 = 227 at the top left, 340 +
  // 2 = 342 and 250 + 2 = 252 at the bottom right.
  for (TPoint p : {Point(297, 227), Point(342, 227), Point(342, 252), Point(297, 252), Point(297, 240), Point(320, 252)})
    EXPECT_EQ(At(p.x, p.y), clBlack) << p.x << "," << p.y;
}

TEST_F(Screen640, AFrameIsAtLeastOneRingAndTheBlackOutline) {
  for (std::int16_t width : {1, 0, -4}) {
    // Blanks the previous pass, whose frame covered the same pixels.
    InvalidateRect(nullptr, nullptr, 1);
    TBitmap picture;
    Fill(picture, 40, 20, clTeal);
    auto s = Showing(picture, [width](TSplashScreen& s) {
      s.SetDrawSplashFrame(true);
      s.SetFrameWidth(width);
    });
    // Widths below 2 are raised to 2, and the getter reports the raised value: one ring at column
    // 299, the outline at 298 and nothing at 297.
    EXPECT_EQ(s->FrameWidth(), 2);
    EXPECT_EQ(At(299, 240), clWhite) << width;
    EXPECT_EQ(At(298, 240), clBlack) << width;
    EXPECT_EQ(At(297, 240), kInvalid) << width;
  }
}

TEST_F(Screen640, RunTimeCentringHalvesEachSize) {
  TBitmap picture;
  // Odd sizes tell two roundings apart. Halving the difference would start the picture at column
  // 169 and row 229, and both are checked to be blank.
  Fill(picture, 301, 21, clTeal);
  auto s = Showing(picture);
  // 640 div 2 - 301 div 2 = 170; 480 div 2 - 21 div 2 = 230.
  EXPECT_EQ(At(169, 235), kInvalid);
  EXPECT_EQ(At(170, 235), clTeal);
  EXPECT_EQ(At(470, 235), clTeal);
  EXPECT_EQ(At(471, 235), kInvalid);
  EXPECT_EQ(At(200, 229), kInvalid);
  EXPECT_EQ(At(200, 230), clTeal);
  EXPECT_EQ(At(200, 250), clTeal);
  EXPECT_EQ(At(200, 251), kInvalid);
}

TEST_F(Screen640, APictureLargerThanTheScreenIsCutOnAllSides) {
  TBitmap picture;
  Fill(picture, 700, 500, clTeal);
  // The origin lies off the screen, at 320 - 350 = -30 and 240 - 250 = -10. Picture pixel (30, 10)
  // therefore lands on (0, 0), and (669, 489) on (639, 479).
  picture.Canvas().SetPixel(30, 10, clRed);
  picture.Canvas().SetPixel(669, 489, clBlue);
  auto s = Showing(picture);
  EXPECT_EQ(At(0, 0), clRed);
  EXPECT_EQ(At(639, 479), clBlue);
}

TEST_F(Screen640, TheTilePictureCoversTheScreenFromItsTopLeftCorner) {
  TBitmap tile, picture;
  Fill(tile, 100, 100, clGreen);
  // Marks the origin of the tile, so red shows up wherever a new copy begins, at multiples of 100.
  tile.Canvas().SetPixel(0, 0, clRed);
  Fill(picture, 40, 20, clTeal);
  // The picture is passed even though it is not to be shown: its arrival is what sets off the
  // drawing of the tiles.
  auto s = Showing(picture, [&](TSplashScreen& s) {
    s.SetTileBitmap(tile);
    s.SetTile(true);
    s.SetSplash(false);
  });
  for (TPoint p : {Point(0, 0), Point(100, 0), Point(600, 400), Point(0, 400)}) EXPECT_EQ(At(p.x, p.y), clRed);
  EXPECT_EQ(At(639, 479), clGreen);
  EXPECT_EQ(At(320, 240), clGreen) << "no centred picture";

  // Neither tiles nor picture: nothing is drawn.
  InvalidateRect(nullptr, nullptr, 1);
  // The tile bitmap is set but tiling is not switched on, which leaves it off by default.
  auto none = Showing(picture, [&](TSplashScreen& s) {
    s.SetTileBitmap(tile);
    s.SetSplash(false);
  });
  EXPECT_EQ(At(0, 0), kInvalid);
  EXPECT_EQ(At(320, 240), kInvalid);
}

TEST_F(Screen640, OnlyTheFirstPictureIsShown) {
  TBitmap picture, other;
  Fill(picture, 40, 20, clTeal);
  Fill(other, 60, 60, clRed);
  auto s = Showing(picture);
  // Blanks the first picture, so that a second drawing would show up as red.
  InvalidateRect(nullptr, nullptr, 1);
  s->SetSplashBitmap(other);
  EXPECT_EQ(s->SplashBitmap().Width(), 60);
  EXPECT_EQ(At(320, 240), kInvalid);
}

// The message is queued before the wait starts. If the wait pumped messages, the recorder would
// have counted it by the time the wait ends; instead it arrives with the Pump afterwards.
TEST_F(Screen640, TheWaitHandlesNoMessages) {
  struct Recorder : TWinControl {
    using TWinControl::TWinControl;
    void WndProc(TMessage& m) override {
      if (m.Msg == WM_USER + 7) ++received;
    }
    int received = 0;
  } recorder(nullptr);
  TBitmap picture;
  Fill(picture, 40, 20, clTeal);
  PostMessage(&recorder, WM_USER + 7, 0, 0);
  // Declared outside the timed function, so the time measured does not include the control's
  // destruction.
  std::unique_ptr<TSplashScreen> s;
  Took wait = RealTimeOf([&] {
    s = Showing(picture, [](TSplashScreen& s) {
      s.SetDelayEnabled(true);
      s.SetDelayTime(300);
    });
  });
  EXPECT_GE(wait.ms, 300);
  EXPECT_EQ(recorder.received, 0);
  gui::Pump();
  EXPECT_EQ(recorder.received, 1);

  // A delay of zero or less means no wait at all, rather than a negative number taken as a huge
  // unsigned one. The limit of 250 ms leaves room for the drawing itself.
  for (std::int16_t none : {0, -5}) {
    wait = RealTimeOf([&] {
      Showing(picture, [none](TSplashScreen& s) {
        s.SetDelayEnabled(true);
        s.SetDelayTime(none);
      });
    });
    EXPECT_LT(wait.ms, 250) << none;
  }
}

TEST_F(Screen640, TheWaitCountsOnAcrossTheTickCountersWrap) {
  // Unsigned arithmetic modulo 2^32: this moves the tick counter to 500 ms before its wrap,
  // whatever it shows now.
  AdvanceVirtualTime(DWORD(0) - 500 - GetTickCount());
  TBitmap picture;
  Fill(picture, 40, 20, clTeal);
  DWORD before = GetTickCount();
  auto s = Showing(picture, [](TSplashScreen& s) {
    s.SetDelayEnabled(true);
    s.SetDelayTime(2000);
  });
  // The counter goes from 2^32 - 500 to 1500, and the unsigned difference is still 2000. A wait
  // that compared against an absolute end time could stop at once or run on past it.
  EXPECT_EQ(GetTickCount() - before, 2000u);
  EXPECT_LT(GetTickCount(), 2000u) << "the counter wrapped";
}

TEST_F(Screen640, DestructionRepaintsTheScreenOnlyWithRepaintWindows) {
  TBitmap picture;
  Fill(picture, 40, 20, clTeal);
  // With the option off, the picture outlives its control on the screen.
  auto s = Showing(picture, [](TSplashScreen& s) { s.SetRepaintWindows(false); });
  s.reset();
  EXPECT_EQ(At(320, 240), clTeal);
  s = Showing(picture);
  s.reset();
  EXPECT_EQ(At(320, 240), kInvalid);
}

TEST_F(Screen640, TheFirstPaintHidesTheControlAndFreesItThroughAPostedMessage) {
  TForm* form = drawing::ShownForm(300, 200);
  // The form owns this one and the control frees itself during the Pump below, so s must not be
  // used or deleted after that.
  auto* s = new TSplashScreen(form);
  s->SetName("Splash");
  s->SetParent(form);
  s->SetBounds(10, 10, 50, 50);
  TBitmap picture;
  Fill(picture, 40, 20, clTeal);
  s->SetSplashBitmap(picture);
  // Drawn by the assignment itself, before any message has been handled.
  EXPECT_EQ(At(320, 240), clTeal);
  gui::Pump(100);
  EXPECT_EQ(form->FindComponent("Splash"), nullptr);
  EXPECT_EQ(form->ControlCount(), 0);
  EXPECT_EQ(At(320, 240), kInvalid) << "its destruction repainted the screen";
  delete form;
}

// Designed, the control only previews; it draws nothing on the screen.
class Preview : public ::testing::Test {
 protected:
  void SetUp() override {
    // Design mode is set on the owner before the control is created under it. The owner also frees
    // the control at the end, unless a test has deleted it first.
    designer.SetDesigning(true);
    splash = new TSplashScreen(&designer);
  }
  TComponent designer{nullptr};
  TSplashScreen* splash = nullptr;
};

TEST_F(Preview, AutoSizeTakesThePictureAndTheFrameAtThatMoment) {
  EXPECT_EQ(splash->Width(), 200);
  EXPECT_EQ(splash->Height(), 120);
  Register_quinvel_resources();
  splash->SplashBitmap().LoadFromResourceName("SPLASH");
  splash->SetDrawSplashFrame(true);
  splash->SetFrameWidth(3);
  splash->SetAutoSize(true);
  // 280 + 2 * 3 = 286 and 160 + 2 * 3 = 166, as the frame counts on both sides.
  EXPECT_EQ(splash->Width(), 286);
  EXPECT_EQ(splash->Height(), 166);
  splash->SetFrameWidth(5);
  EXPECT_EQ(splash->Width(), 286) << "later changes do not resize";
  // Setting the property to true again measures anew although it is true already: 280 + 2 * 5 =
  // 290. Setting it to false leaves the size alone.
  splash->SetAutoSize(true);
  EXPECT_EQ(splash->Width(), 290);
  splash->SetAutoSize(false);
  EXPECT_EQ(splash->Width(), 290);
  EXPECT_FALSE(splash->AutoSize());

  // At 286 x 166 with a frame of 3 the frame fills the border under the dashed outline.
  splash->SetFrameWidth(3);
  splash->SetBounds(0, 0, 286, 166);
  TBitmap shown, picture;
  picture.LoadFromResourceName("SPLASH");
  Painted(*splash, shown);
  EXPECT_EQ(shown.Pixel(0, 50), clBlack);
  EXPECT_EQ(shown.Pixel(1, 50), clWhite);
  EXPECT_EQ(shown.Pixel(2, 50), clWhite);
  // The picture starts at (3, 3) inside the frame, so row 50 of the control shows row 47 of the
  // picture.
  EXPECT_EQ(shown.Pixel(3, 50), picture.Pixel(0, 47));
  EXPECT_EQ(shown.Pixel(282, 162), picture.Pixel(279, 159));
  EXPECT_EQ(shown.Pixel(283, 50), clGray);
  EXPECT_EQ(shown.Pixel(284, 50), clGray);
  EXPECT_EQ(shown.Pixel(285, 50), clBlack);
  // The outline's gaps would show here, but the frame's own black ring lies beneath them, so the
  // whole row is black.
  for (int x = 0; x < 286; ++x) EXPECT_EQ(shown.Pixel(x, 0), clBlack) << x;
}

TEST_F(Preview, CentresThePictureInsideADashedOutline) {
  splash->SetBounds(0, 0, 640, 100);
  TBitmap picture;
  // The height gives (100 - 20) div 2 = 40, so the picture covers columns 169..469 and rows
  // 40..59.
  Fill(picture, 301, 20, clTeal);
  splash->SetSplashBitmap(picture);
  TBitmap shown;
  Painted(*splash, shown);
  // (640 - 301) div 2 = 169, not the run time's 170.
  EXPECT_EQ(shown.Pixel(168, 45), kMarker);
  EXPECT_EQ(shown.Pixel(169, 45), clTeal);
  EXPECT_EQ(shown.Pixel(469, 45), clTeal);
  EXPECT_EQ(shown.Pixel(470, 45), kMarker);
  EXPECT_EQ(shown.Pixel(200, 39), kMarker);
  EXPECT_EQ(shown.Pixel(200, 40), clTeal);
  // Black dashes of 18 with gaps of 6 along the edges, clockwise from the top left corner.
  for (int x = 0; x < 640; ++x) EXPECT_EQ(shown.Pixel(x, 0), x % 24 < 18 ? clBlack : kMarker) << x;
  // The corner pixel belongs to both edges and counts once. 639 % 24 = 15, so the dash runs on to
  // y = 2, the gap covers y = 3..8 and the next dash starts at y = 9.
  int along = 639;  // the right edge continues the pattern
  for (int y = 0; y < 100; ++y, ++along) EXPECT_EQ(shown.Pixel(639, y), along % 24 < 18 ? clBlack : kMarker) << y;
  EXPECT_EQ(shown.Pixel(320, 70), kMarker);
}

TEST_F(Preview, ShowsTileAndPictureWhateverTileAndSplashSay) {
  splash->SetBounds(0, 0, 50, 40);
  splash->SetTile(false);
  splash->SetSplash(false);
  TBitmap tile, picture;
  Fill(tile, 30, 30, clGreen);
  splash->SetTileBitmap(tile);
  TBitmap shown;
  Painted(*splash, shown);
  EXPECT_EQ(shown.Pixel(5, 5), clGreen);
  EXPECT_EQ(shown.Pixel(35, 35), clGreen);
  // A picture larger than the control starts at its top left corner and is cut.
  Fill(picture, 100, 100, clTeal);
  // The last pixel inside the outline of a 50 x 40 control. Centring would shift the picture by
  // -25 and -30; finding (48, 38) in place shows that the offset stops at 0.
  picture.Canvas().SetPixel(48, 38, clRed);
  splash->SetSplashBitmap(picture);
  Painted(*splash, shown);
  EXPECT_EQ(shown.Pixel(1, 1), clTeal);
  EXPECT_EQ(shown.Pixel(48, 38), clRed);
}

TEST_F(Preview, DrawsNothingOnTheScreenAndRepaintsNothingWhenDestroyed) {
  SetDisplaySize(640, 480);
  HDC dc = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  InvalidateRect(nullptr, nullptr, 1);
  TCanvas screen;
  screen.SetHandle(dc);
  screen.Brush().SetColor(clRed);
  // A red patch away from the picture: a repaint of the screen on destruction would blank it.
  screen.FillRect(Rect(0, 0, 10, 10));
  TBitmap picture;
  Fill(picture, 40, 20, clTeal);
  splash->SetDrawSplashFrame(true);
  splash->SetDelayEnabled(true);
  splash->SetSplashBitmap(picture);
  EXPECT_EQ(drawing::PixelOf(dc, 320, 240), kInvalid);
  // Deleting the control also takes it off its owner's list, so the fixture does not free it a
  // second time.
  delete splash;
  EXPECT_EQ(drawing::PixelOf(dc, 5, 5), clRed);
  // The canvas lets go of the context before the context is deleted.
  screen.SetHandle(nullptr);
  DeleteDC(dc);
}
}  // namespace
