/*
 * Paints a rectangle as a row of solid bands whose colours step evenly between two ends. Each
 * setter stores its value and invalidates the control, and the next Paint builds the whole picture
 * again in a bitmap before copying it, so half-drawn bands don't show.
 */
#include "setup/gradient.h"

TGradientFill::TGradientFill(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetBounds(Left(), Top(), 105, 105);
}

void TGradientFill::SetBeginColor(TColor v) {
  beginColor_ = v;
  Invalidate();
}

void TGradientFill::SetEndColor(TColor v) {
  endColor_ = v;
  Invalidate();
}

void TGradientFill::SetFillDirection(TFillDirection v) {
  direction_ = v;
  Invalidate();
}

void TGradientFill::SetNumberOfColors(TNumberOfColors v) {
  colors_ = v;
  Invalidate();
}

void TGradientFill::Paint() { DrawGradient(); }

void TGradientFill::DrawGradient() {
  TBitmap bitmap;
  bitmap.SetSize(Width(), Height());
  bool reversed = direction_ == fdBottomToTop || direction_ == fdRightToLeft;
  TColor start = ColorToRGB(reversed ? endColor_ : beginColor_);
  TColor end = ColorToRGB(reversed ? beginColor_ : endColor_);
  int dr = GetRValue(end) - GetRValue(start);
  int dg = GetGValue(end) - GetGValue(start);
  int db = GetBValue(end) - GetBValue(start);
  bool rows = direction_ == fdTopToBottom || direction_ == fdBottomToTop;
  int size = rows ? bitmap.Height() : bitmap.Width();
  int n = colors_ ? colors_ : 1;
  TCanvas& canvas = bitmap.Canvas();
  canvas.Brush().SetStyle(bsSolid);
  for (int i = 0; i < n; ++i) {
    // One band's end is the next one's start, so rounding leaves no gaps: 100 pixels in 16 bands
    // give 0 to 6, 6 to 13, and the last ends at 100.
    int from = MulDiv(i, size, n), to = MulDiv(i + 1, size, n);
    TColor colour = start;
    // A single band keeps the start colour, as n - 1 would be a zero divisor. Otherwise the last
    // band gets exactly the end colour.
    if (n >= 2)
      colour = RGB(std::uint8_t(GetRValue(start) + MulDiv(i, dr, n - 1)),
                   std::uint8_t(GetGValue(start) + MulDiv(i, dg, n - 1)),
                   std::uint8_t(GetBValue(start) + MulDiv(i, db, n - 1)));
    canvas.Brush().SetColor(colour);
    canvas.FillRect(rows ? Rect(0, from, bitmap.Width(), to) : Rect(from, 0, to, bitmap.Height()));
  }
  Canvas().Draw(0, 0, bitmap);
}
