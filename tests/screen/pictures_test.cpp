// The pictures on the wizard's buttons say what the buttons do.
#include <gtest/gtest.h>

#include "editor/quinvel.h"
#include "platform/win/text.h"
#include "tests/support/gui.h"
#include "wizards/frequent.h"

namespace {
struct Colours {
  int red = 0, green = 0;
};

// Pixels of the enabled half of a button's two-picture glyph.
Colours Count(TBitmap& glyph) {
  Colours c;
  for (int y = 0; y < glyph.Height(); ++y)
    for (int x = 0; x < glyph.Width() / 2; ++x) {
      TColor p = glyph.Canvas().Pixel(x, y);
      int r = GetRValue(p), g = GetGValue(p), b = GetBValue(p);
      c.red += r >= 128 && g < 64 && b < 64;
      c.green += g >= 128 && r < 64 && b < 64;
    }
  return c;
}

TEST(WizardPictures, TheReferenceButtonShowsNoCancelCross) {
  gui::UseTestProgramDirWithoutTips();
  CreateQuinvelWindows();
  Colours reference = Count(Form6->BitBtn3->Glyph());
  Colours cancel = Count(Form6->cancel->Glyph());
  EXPECT_GT(cancel.red, 20) << "the cancel button's red cross";
  EXPECT_EQ(reference.red, 0) << "Befehlsref. carries no red cross";
  EXPECT_GT(reference.green, 20) << "Befehlsref. carries the green figure of going on";
}
}  // namespace
