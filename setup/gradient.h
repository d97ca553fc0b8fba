#pragma once
// The installer's backdrop: the control's area in solid colour bands running from one colour to
// another, built off screen and copied in one piece.
#include <cstdint>

#include "platform/vcl/controls.h"

// The first two stack horizontal bands from the top, the last two put vertical bands side by side
// from the left; the "to top" and "to left" ones put EndColor first.
enum TFillDirection : std::uint8_t { fdTopToBottom, fdBottomToTop, fdLeftToRight, fdRightToLeft };
using TNumberOfColors = std::uint8_t;  // 1..255; 0 paints like 1

class TGradientFill : public TGraphicControl {
 public:
  explicit TGradientFill(TComponent* AOwner);

  // Stored only.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v) { autoSize_ = v; }
  TColor BeginColor() const { return beginColor_; }
  void SetBeginColor(TColor v);
  TColor EndColor() const { return endColor_; }
  void SetEndColor(TColor v);
  TFillDirection FillDirection() const { return direction_; }
  void SetFillDirection(TFillDirection v);
  TNumberOfColors NumberOfColors() const { return colors_; }
  void SetNumberOfColors(TNumberOfColors v);

 protected:
  void Paint() override;

 private:
  void DrawGradient();

  TFillDirection direction_ = fdTopToBottom;
  TColor beginColor_ = clBlue;
  TColor endColor_ = clBlack;
  bool autoSize_ = false;
  TNumberOfColors colors_ = 16;
};
