#pragma once
// The running label: one line of text that moves across the label's area in a fixed number of
// steps, one step per tick of its own timer. Used by the editor's About and file information
// windows and by the installer's title band.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/vcl/controls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/graphics.h"

enum TRLabelStyle : std::uint8_t { rlNormal, rlRaised, rlLowered };
enum TRDirection : std::uint8_t { rdStatic, rdRightToLeft, rdLeftToRight, rdTopToBottom, rdBottomToTop };

// Where a drawing of `extent` pixels lies at step s of a pass along an axis of `size` pixels:
// entering from the far edge (from `size` to -extent) or, `forward`, from the near edge (from
// -extent to `size`). The ratio s / steps is rounded to 40 significant bits, the product with the
// 16-bit sum extent + size is exact and rounded to the nearest integer, halves to even.
std::int16_t RunOffset(std::int16_t s, std::int16_t steps, std::int16_t extent, std::int16_t size, bool forward);

class TRunString : public TGraphicControl {
 public:
  explicit TRunString(TComponent* AOwner);
  ~TRunString() override;

  TRLabelStyle LabelStyle() const { return labelStyle_; }
  void SetLabelStyle(TRLabelStyle v);
  TRDirection Direction() const { return direction_; }
  // Shows at the next tick or repaint.
  void SetDirection(TRDirection v);
  const std::string& RText() const { return rText_; }
  void SetRText(const std::string& v);
  std::int16_t Steps() const { return steps_; }
  virtual void SetSteps(std::int16_t v);
  // Milliseconds between two steps, 1 to 1000.
  std::int16_t Speed() const { return speed_; }
  void SetSpeed(std::int16_t v);
  // The label's own background, apart from the control's colour.
  TColor Color() const { return color_; }
  void SetColor(TColor v);
  // The label's own font, apart from the control's font.
  TFont& RFont() { return *rFont_; }
  void SetRFont(const TFont& v);
  // The step shown while the label is designed; fixed at run time.
  std::int16_t StepToView() const { return stepToView_; }
  void SetStepToView(std::int16_t v);

  TNotifyEvent OnBegin;
  TNotifyEvent OnStep;
  TNotifyEvent OnEnd;

  // Starts a pass at FromStep (kept when outside 0..Steps); a running pass goes on unchanged.
  void Start(std::int16_t FromStep);
  bool Running() const { return timer_->Enabled(); }
  std::int16_t CurrentStep() const { return currentStep_; }
  // The measures of the last paint: text size plus the relief, and the centring offsets.
  std::int16_t RTextWidth() const { return rTextWidth_; }
  std::int16_t RTextHeight() const { return rTextHeight_; }
  std::int16_t CenterX() const { return centerX_; }
  std::int16_t CenterY() const { return centerY_; }
  // Top left corner of the text's drawing for the step shown, from the last paint's measures.
  TPoint TextPos() const;

 protected:
  void Paint() override;
  using TControl::FontChanged;
  void FontChanged(TObject* Sender);

 private:
  void TimerTick(TObject* Sender);
  void DrawRText(TCanvas& canvas, std::int16_t x, std::int16_t y, const std::string& text);

  TRLabelStyle labelStyle_ = rlNormal;
  TRDirection direction_ = rdRightToLeft;
  std::string rText_;
  std::int16_t steps_ = 66;
  std::int16_t speed_ = 200;
  TTimer* timer_ = nullptr;
  TColor color_ = clBtnFace;
  std::unique_ptr<TFont> rFont_;
  std::int16_t depth_ = 1;
  std::int16_t stepToView_ = 33;
  std::int16_t currentStep_ = 0;
  std::int16_t rTextWidth_ = 0, rTextHeight_ = 0;
  std::int16_t centerX_ = 0, centerY_ = 0;
};

// The running label as windows hold it.
class TRunLabel : public TRunString {
 public:
  using TRunString::TRunString;
};
