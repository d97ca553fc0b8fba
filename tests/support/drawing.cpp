/*
 * Produces the bitmaps that drawing tests compare and names the first pixel where two of them
 * differ. Painted and Grab resize the bitmap they are given, so its former content is lost.
 * ShownForm ends with Settle, so that Grab finds the form already painted.
 */
#include "tests/support/drawing.h"

#include "tests/support/gui.h"

namespace drawing {
std::string Difference(const TBitmap& a, const TBitmap& b) {
  // Sizes come first, because the loops below read both bitmaps with a's coordinates.
  if (a.Width() != b.Width() || a.Height() != b.Height())
    return "size " + std::to_string(a.Width()) + "x" + std::to_string(a.Height()) + " != " +
           std::to_string(b.Width()) + "x" + std::to_string(b.Height());
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y))
        return std::to_string(x) + "," + std::to_string(y) + ": " + ColorToString(a.Pixel(x, y)) +
               " != " + ColorToString(b.Pixel(x, y));
  return "";
}

void Painted(TControl& c, TBitmap& out) {
  Fill(out, c.Width(), c.Height(), kMarker);
  c.PaintTo(out.Canvas());
}

// Application owns the form and frees it, so callers need not delete it.
TForm* ShownForm(int width, int height) {
  auto* form = new TForm(Application);
  form->SetBounds(0, 0, width, height);
  form->SetBorderStyle(bsSingle);
  form->SetColor(clSilver);
  form->Show();
  Settle();
  return form;
}

void Settle() { gui::Pump(50); }

void Grab(TWinControl* window, const TRect& r, TBitmap& out) {
  HDC dc = GetDC(window);
  out.SetSize(r.Width(), r.Height());
  for (int y = 0; y < r.Height(); ++y)
    for (int x = 0; x < r.Width(); ++x) out.Canvas().SetPixel(x, y, PixelOf(dc, r.Left + x, r.Top + y));
  ReleaseDC(window, dc);
}
}  // namespace drawing
