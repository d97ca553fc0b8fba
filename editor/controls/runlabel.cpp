/*
 * Moves a text across the control by recomputing its place from the step number, not by adding up
 * distances, so rounding errors do not build up. Start enables the timer, each tick advances
 * currentStep_ and repaints, and Paint measures the text, asks TextPos for the corner and copies a
 * finished bitmap to the screen. TextPos relies on the measures Paint has just stored, so that
 * order matters.
 */
#include "editor/controls/runlabel.h"

#include <cstdlib>

namespace {
using Wide = __int128;

// n / 2^k rounded to the nearest integer, an exact half to the even neighbour.
long long RoundHalfEven(Wide n, int k) {
  // Works on the magnitude, since shifting a negative number would round down. k must be at least
  // 1. 5 / 2 stops at 2 because 2 is even, 7 / 2 goes to 4.
  bool negative = n < 0;
  Wide m = negative ? -n : n;
  Wide q = m >> k;
  Wide rest = m - (q << k);
  Wide half = Wide(1) << (k - 1);
  if (rest > half || (rest == half && (q & 1))) ++q;
  return static_cast<long long>(negative ? -q : q);
}

// s / steps as a 40-bit mantissa M and a scale k (the ratio is M / 2^k); a 1 in the 41st bit
// rounds the magnitude up.
void Ratio40(int s, int steps, Wide* mantissa, int* scale) {
  // Neither s nor steps may be 0: the first would loop forever, the second divides by zero.
  // RunOffset checks both. For 33 / 66 the search ends at k = 40 with a mantissa of 2^39.
  Wide num = std::abs(s), den = std::abs(steps);
  int k = 0;
  while ((num << k) / den < (Wide(1) << 39)) ++k;
  while ((num << k) / den >= (Wide(1) << 40)) --k;
  Wide m41 = (num << (k + 1)) / den;
  Wide m = (m41 + 1) >> 1;
  *mantissa = (s < 0) != (steps < 0) ? -m : m;
  *scale = k;
}
}  // namespace

// Halfway through, at step 33 of 66, an extent of 40 and a size of 270 give 310 / 2 - 40 = 115 in
// both directions. extent + size must fit 16 bits.
std::int16_t RunOffset(std::int16_t s, std::int16_t steps, std::int16_t extent, std::int16_t size, bool forward) {
  std::int16_t sum = std::int16_t(extent + size);
  // Steps of 0 leave the text where a pass begins.
  Wide m = 0;
  // With m = 0 any scale would do, but RoundHalfEven needs at least 1.
  int k = 1;
  if (s != 0 && steps != 0) Ratio40(s, steps, &m, &k);
  // Needs 128 bits: for 1 / 32767 the scale is 54, and 2^54 times a 16-bit sum can exceed 64 bits.
  Wide share = forward ? m : (Wide(1) << k) - m;
  long long position = RoundHalfEven(share * sum, k);
  return std::int16_t(position - extent);
}

TRunString::TRunString(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetBounds(Left(), Top(), 105, 20);
  rText_ = "Running label";
  SetCaption(rText_);
  rFont_ = std::make_unique<TFont>();
  rFont_->SetName("System");
  rFont_->SetSize(10);
  rFont_->SetColor(clBlack);
  // Attached after the defaults, so that setting them does not call FontChanged.
  rFont_->OnChange = [this](TObject* s) { FontChanged(s); };
  timer_ = new TTimer(this);
  timer_->SetEnabled(false);
  timer_->OnTimer = [this](TObject* s) { TimerTick(s); };
  timer_->SetInterval(unsigned(speed_));
}

TRunString::~TRunString() {
  // The timer goes first, so no tick can reach a half-destroyed label.
  delete timer_;
  rFont_.reset();
}

void TRunString::SetLabelStyle(TRLabelStyle v) {
  if (v == labelStyle_) return;
  labelStyle_ = v;
  FontChanged(this);
}

void TRunString::SetDirection(TRDirection v) { direction_ = v; }

void TRunString::SetRText(const std::string& v) {
  if (v == rText_) return;
  rText_ = v;
  SetCaption(v);  // what a screen reader reads
  FontChanged(this);
}

// At run time nothing is redrawn here. A running pass whose step is already past a lowered count
// ends at its next tick.
void TRunString::SetSteps(std::int16_t v) {
  if (v == steps_) return;
  steps_ = v;
  if (!Designing()) return;
  stepToView_ = std::int16_t(steps_ / 2);
  Invalidate();
}

void TRunString::SetSpeed(std::int16_t v) {
  if (v == speed_) return;
  speed_ = v > 1000 ? 1000 : v < 1 ? 1 : v;
  timer_->SetInterval(unsigned(speed_));
}

void TRunString::SetColor(TColor v) {
  if (v == color_) return;
  color_ = v;
  FontChanged(this);
}

void TRunString::SetRFont(const TFont& v) { rFont_->Assign(v); }

void TRunString::SetStepToView(std::int16_t v) {
  if (!Designing() || v == stepToView_ || v < 0 || v > steps_) return;
  stepToView_ = v;
  FontChanged(this);
}

void TRunString::FontChanged(TObject*) { Invalidate(); }

void TRunString::Start(std::int16_t FromStep) {
  if (timer_->Enabled()) return;
  if (FromStep >= 0 && FromStep <= steps_) currentStep_ = FromStep;
  timer_->SetEnabled(true);
}

void TRunString::TimerTick(TObject*) {
  if (!timer_->Enabled()) return;
  // Raised only for a pass that begins at step 0, not for one started further on.
  if (currentStep_ == 0 && OnBegin) OnBegin(this);
  currentStep_ = std::int16_t(currentStep_ + 1);
  Repaint();
  if (OnStep) OnStep(this);
  if (currentStep_ >= steps_) {
    // Stopped before OnEnd so that the handler may call Start again. The reset to 0 comes after
    // it, so such a pass begins at step 0 whatever FromStep was. A handler must not free the
    // label, which is still written to here.
    timer_->SetEnabled(false);
    if (OnEnd) OnEnd(this);
    currentStep_ = 0;
  }
}

TPoint TRunString::TextPos() const {
  std::int16_t s = Designing() ? stepToView_ : currentStep_;
  std::int16_t w = std::int16_t(Width()), h = std::int16_t(Height());
  switch (direction_) {
    case rdRightToLeft: return {RunOffset(s, steps_, rTextWidth_, w, false), centerY_};
    case rdLeftToRight: return {RunOffset(s, steps_, rTextWidth_, w, true), centerY_};
    // Uses the far edge, as right to left does: the text enters at the bottom and moves up.
    // rdBottomToTop moves it down from above.
    case rdTopToBottom: return {centerX_, RunOffset(s, steps_, rTextHeight_, h, false)};
    case rdBottomToTop: return {centerX_, RunOffset(s, steps_, rTextHeight_, h, true)};
    default: return {centerX_, centerY_};
  }
}

void TRunString::Paint() {
  TBitmap bitmap;
  bitmap.SetSize(Width(), Height());
  TCanvas& canvas = bitmap.Canvas();
  canvas.Font().Assign(*rFont_);
  // Room for the relief on both sides: a text of 38 pixels at depth 1 counts as 40.
  rTextWidth_ = std::int16_t(canvas.TextWidth(rText_) + 2 * depth_);
  rTextHeight_ = std::int16_t(canvas.TextHeight(rText_) + 2 * depth_);
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(color_);
  canvas.FillRect(Rect(0, 0, Width(), Height()));
  // A text wider than the control starts at 0 instead of a negative offset.
  centerX_ = rTextWidth_ < Width() ? std::int16_t((Width() - rTextWidth_) / 2) : 0;
  centerY_ = rTextHeight_ < Height() ? std::int16_t((Height() - rTextHeight_) / 2) : 0;
  TPoint p = TextPos();
  DrawRText(canvas, std::int16_t(p.x), std::int16_t(p.y), rText_);
  Canvas().Draw(0, 0, bitmap);
}

void TRunString::DrawRText(TCanvas& canvas, std::int16_t x, std::int16_t y, const std::string& text) {
  // The colours below change this copy; changing rFont_ would raise its OnChange and ask for
  // another repaint during painting.
  canvas.Font().Assign(*rFont_);
  // Clear, so that each print leaves the ones beneath it visible.
  canvas.Brush().SetStyle(bsClear);
  auto relief = [&](TColor first, TColor second) {
    canvas.Font().SetColor(first);
    canvas.TextOut(x, y, text);
    canvas.Font().SetColor(second);
    canvas.TextOut(std::int16_t(x + 2 * depth_), std::int16_t(y + 2 * depth_), text);
  };
  if (labelStyle_ == rlRaised) relief(clBtnHighlight, clBtnShadow);
  else if (labelStyle_ == rlLowered) relief(clBtnShadow, clBtnHighlight);
  // The face comes last, halfway between the two relief prints, and covers their overlap.
  canvas.Font().SetColor(rFont_->Color());
  canvas.TextOut(std::int16_t(x + depth_), std::int16_t(y + depth_), text);
}
