/*
 * Paints panels, bevels and images and passes on timer ticks. Panel and bevel draw their edges
 * with Frame3D, which shrinks the rectangle it is given, so that the next frame or the filling
 * starts inside the last one. An image repaints, and may resize itself, when its bitmap reports a
 * change.
 */
#include "platform/vcl/extctrls.h"

#include "platform/vcl/forms.h"

void Frame3D(TCanvas& canvas, TRect& r, TColor topColor, TColor bottomColor, int width) {
  canvas.Pen().SetWidth(1);
  canvas.Pen().SetStyle(psSolid);
  // Right and Bottom lie just outside the rectangle, so they step back onto the last pixels while
  // lines are drawn and forward again at the end. With width 1, (0, 0, 185, 41) comes back as (1,
  // 1, 184, 40).
  --r.Bottom;
  --r.Right;
  for (int i = 0; i < width; ++i) {
    canvas.Pen().SetColor(topColor);
    canvas.MoveTo(r.Left, r.Bottom);
    canvas.LineTo(r.Left, r.Top);
    canvas.LineTo(r.Right, r.Top);
    canvas.Pen().SetColor(bottomColor);
    canvas.LineTo(r.Right, r.Bottom);
    canvas.LineTo(r.Left - 1, r.Bottom);
    ++r.Left;
    ++r.Top;
    --r.Right;
    --r.Bottom;
  }
  ++r.Bottom;
  ++r.Right;
}

TPanel::TPanel(TComponent* AOwner) : TCustomControl(AOwner) {
  SetColor(clBtnFace);
  SetBounds(0, 0, 185, 41);
}

TRect TPanel::InnerRect() const {
  // Must come to the same area as the one Paint fills, or aligned children would cover the bevels.
  int inset = borderWidth_;
  if (bevelOuter_ != bvNone) inset += bevelWidth_;
  if (bevelInner_ != bvNone) inset += bevelWidth_;
  return Rect(inset, inset, Width() - inset, Height() - inset);
}

void TPanel::Realign() {
  Invalidate();
  AlignControls();
}

void TPanel::Paint() {
  TCanvas& c = Canvas();
  TRect r = ClientRect();
  auto bevel = [&](TPanelBevel b) {
    if (b == bvNone) return;
    TColor top = b == bvLowered ? clBtnShadow : clBtnHighlight;
    TColor bottom = b == bvLowered ? clBtnHighlight : clBtnShadow;
    Frame3D(c, r, top, bottom, bevelWidth_);
  };
  bevel(bevelOuter_);
  // The border lies between the outer and the inner bevel.
  r = Rect(r.Left + borderWidth_, r.Top + borderWidth_, r.Right - borderWidth_, r.Bottom - borderWidth_);
  bevel(bevelInner_);
  c.Brush().SetColor(Color());
  c.Brush().SetStyle(bsSolid);
  c.FillRect(r);
  if (Caption().empty()) return;
  c.Font().Assign(Font());
  c.Brush().SetStyle(bsClear);
  int th = c.TextHeight(Caption());
  int tw = c.TextWidth(Caption());
  int x = r.Left + 1;
  if (alignment_ == taCenter) x = r.Left + (r.Width() - tw) / 2;
  else if (alignment_ == taRightJustify) x = r.Right - tw - 1;
  c.TextRect(r, x, r.Top + (r.Height() - th) / 2, Caption());
}

TBevel::TBevel(TComponent* AOwner) : TGraphicControl(AOwner) { SetBounds(0, 0, 50, 50); }

void TBevel::Paint() {
  TCanvas& c = Canvas();
  TColor a = style_ == bsLowered ? clBtnShadow : clBtnHighlight;
  TColor b = style_ == bsLowered ? clBtnHighlight : clBtnShadow;
  int w = Width(), h = Height();
  auto line = [&](TColor color, int x1, int y1, int x2, int y2) {
    c.Pen().SetColor(color);
    c.Pen().SetWidth(1);
    c.Pen().SetStyle(psSolid);
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
  };
  TRect r = ClientRect();
  switch (shape_) {
    case bsBox: Frame3D(c, r, a, b, 1); break;
    case bsFrame:
      // Two frames one pixel apart make the groove: at a width of 50 the first has its right edge
      // at 48, the second at 49.
      r.Right--, r.Bottom--;
      Frame3D(c, r, a, a, 1);
      r = Rect(1, 1, w, h);
      Frame3D(c, r, b, b, 1);
      break;
    case bsTopLine: line(a, 0, 0, w, 0); line(b, 0, 1, w, 1); break;
    case bsBottomLine: line(a, 0, h - 2, w, h - 2); line(b, 0, h - 1, w, h - 1); break;
    case bsLeftLine: line(a, 0, 0, 0, h); line(b, 1, 0, 1, h); break;
    case bsRightLine: line(a, w - 2, 0, w - 2, h); line(b, w - 1, 0, w - 1, h); break;
  }
}

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetBounds(0, 0, 105, 105);
  picture_.OnChange = [this](TObject*) { PictureChanged(); };
}

void TImage::SetAutoSize(bool v) {
  autoSize_ = v;
  PictureChanged();
}

void TImage::PictureChanged() {
  // An empty picture leaves the size alone, so the control does not collapse to nothing.
  if (autoSize_ && !picture_.Empty()) SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
  Invalidate();
}

void TImage::Paint() {
  if (picture_.Empty()) return;
  // Stretching wins over centring.
  if (stretch_) {
    Canvas().StretchDraw(ClientRect(), picture_);
    return;
  }
  // A picture larger than the control gets a negative offset: 200 wide in 105 starts at -47,
  // showing its middle.
  int x = center_ ? (Width() - picture_.Width()) / 2 : 0;
  int y = center_ ? (Height() - picture_.Height()) / 2 : 0;
  Canvas().Draw(x, y, picture_);
}

void TTimer::Timer() {
  // A tick that arrives after the timer was disabled is dropped. Guarded hands an exception from
  // the handler to the application.
  if (enabled_ && OnTimer) Application->Guarded([this] { OnTimer(this); });
}
