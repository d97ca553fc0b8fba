/*
 * Draws progress as filled blocks and remembers in spotsDrawn_ how many the window already shows.
 * Raising the value draws only the blocks beyond that count, while a full paint sets it to zero
 * and draws them all again. The width setter, the spacing and the block count work together,
 * because the drawing divides the inner width evenly among the blocks.
 */
#include "setup/gauge.h"

#include <cmath>
#include <cstdint>

#include "platform/win/gdi.h"

TGauge95::TGauge95(TComponent* AOwner) : TPanel(AOwner) {
  SetCaption("");
  SetTabStop(false);
  barColor_ = clNavy;
  SetBevelOuter(bvLowered);
  SetWidth(267);
  SetHeight(20);
  if (Designing()) currValue_ = maxValue_;
}

int TGauge95::BorderOffset() const {
  int b = BorderWidth();
  if (BevelOuter() != bvNone) b += BevelWidth();
  if (BevelInner() != bvNone) b += BevelWidth();
  return b;
}

// Rounds the width so that each spot gets whole pixels. With a border offset of 1, spacing 3 and
// 20 spots, 267 leaves 267 - 5 = 262; 262 / 20 = 13.1 becomes 13, and the width 5 + 13 * 20 = 265.
// An aligned gauge keeps the width it is given.
void TGauge95::SetWidth(int w) {
  int width = w;
  if (Align() == alNone) {
    int inset = 2 * BorderOffset() + hSpace_;
    long double spots = std::trunc(static_cast<long double>(w - inset) / spots_ + 0.5L);
    width = inset + static_cast<int>(spots) * spots_;
  }
  TControl::SetWidth(std::int16_t(width));
  lastWidth_ = std::int16_t(TControl::Width());
}

void TGauge95::SetBarColor(TColor v) {
  if (v == barColor_) return;
  barColor_ = v;
  Repaint();
}

void TGauge95::SetSteps(TStepCount v) {
  if (v == steps_) return;
  steps_ = v;
  Repaint();
}

void TGauge95::SetVSpace(std::uint16_t v) {
  if (v == vSpace_) return;
  vSpace_ = v;
  Repaint();
}

void TGauge95::SetSpots(TSpotCount v) {
  if (v < 1) v = 1;
  if (v > 65500) v = 65500;
  if (v == spots_) return;
  spots_ = v;
  // Rounds again from the last resulting width, not from the one first asked for, so the order of
  // width and layout calls can change the result.
  SetWidth(lastWidth_);
  Repaint();
}

void TGauge95::SetHSpace(std::uint16_t v) {
  if (v == hSpace_) return;
  hSpace_ = v;
  SetWidth(lastWidth_);
  Repaint();
}

void TGauge95::SetMinValue(std::int32_t v) {
  // Refusing a bound equal to the other keeps the range from being zero, which DrawSpots divides
  // by.
  if (v == minValue_ || v == maxValue_) return;
  minValue_ = v;
  if (currValue_ < v) currValue_ = v;
  Repaint();
}

void TGauge95::SetMaxValue(std::int32_t v) {
  if (v == maxValue_ || v == minValue_) return;
  maxValue_ = v;
  if (currValue_ > v) currValue_ = v;
  Repaint();
}

void TGauge95::SetCurrValue(std::int32_t v) {
  if (v > currValue_) {
    currValue_ = v > maxValue_ ? maxValue_ : v;
    PaintNewSpots();
  } else if (v < currValue_) {
    currValue_ = v < minValue_ ? minValue_ : v;
    Repaint();
  }
}

// The new spots go straight onto the window, over what it shows; nothing is erased.
void TGauge95::PaintNewSpots() {
  if (!HandleAllocated()) {
    DrawSpots();
    return;
  }
  HDC dc = GetDC(Handle());
  Canvas().SetHandle(dc);
  DrawSpots();
  // The canvas lets go of the borrowed device context before it is released.
  Canvas().SetHandle(nullptr);
  ReleaseDC(Handle(), dc);
}

void TGauge95::Paint() {
  if (Parent()) TPanel::Paint();
  // The panel has just painted over the old spots, so counting restarts and DrawSpots fills them
  // all.
  spotsDrawn_ = 0;
  DrawSpots();
}

void TGauge95::DrawSpots() {
  auto difference = [](std::int32_t a, std::int32_t b) {
    return static_cast<long double>(std::int32_t(std::uint32_t(a) - std::uint32_t(b)));
  };
  // Extended precision; the small addend makes the maximum fill every spot.
  long double quotient =
      difference(currValue_, minValue_) / (difference(maxValue_, minValue_) / spots_) + 0.00000001L;
  // With bounds 0 and 42 and 40 spots, one spot stands for 1.05: value 6 gives 5.71, so 5 spots,
  // and 42 gives all 40.
  long double whole = std::trunc(quotient);
  std::int32_t count = std::isfinite(whole) && std::fabs(whole) < 2147483647.0L ? std::int32_t(whole) : 0;
  std::int16_t n = std::int16_t(count);
  if (spotsDrawn_ >= n || !Visible() || !Parent()) return;
  int b = BorderOffset();
  int w = TControl::Width(), h = Height();
  int pitch = (w - 2 * b - hSpace_) / spots_;
  TCanvas& canvas = Canvas();
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(barColor_);
  // With offset 1, spacing 3 and pitch 8, spot 1 covers x from 4 up to 9 and spot 2 from 12 up to
  // 17, which leaves 3 pixels between them.
  for (int k = spotsDrawn_ + 1; k <= n; ++k)
    canvas.FillRect(Rect(b + hSpace_ + (k - 1) * pitch, b + vSpace_, b + k * pitch, h - b - vSpace_));
  spotsDrawn_ = std::uint8_t(n);
}
