#pragma once
// The installer's progress bar: a row of separate blocks (spots) in a lowered panel. Raising the
// value paints only the spots newly reached, straight onto the window; lowering it, or changing
// the layout or a colour, repaints the whole gauge. The width keeps the spot area divisible into
// equal spots.
#include <cstdint>

#include "platform/vcl/extctrls.h"

using TSpotCount = std::uint16_t;  // 1..65500
using TStepCount = std::int32_t;   // 1..2147483647

class TGauge95 : public TPanel {
 public:
  explicit TGauge95(TComponent* AOwner);

  TColor BarColor() const { return barColor_; }
  void SetBarColor(TColor v);
  // Kept between the bounds: a larger value paints the new spots, a smaller one repaints.
  std::int32_t CurrValue() const { return currValue_; }
  void SetCurrValue(std::int32_t v);
  // A bound equal to the other one is refused.
  std::int32_t MinValue() const { return minValue_; }
  void SetMinValue(std::int32_t v);
  std::int32_t MaxValue() const { return maxValue_; }
  void SetMaxValue(std::int32_t v);
  // Stored only; the drawing does not use it.
  TStepCount Steps() const { return steps_; }
  void SetSteps(TStepCount v);
  // Values outside 1..65500 are taken as the nearest of the two.
  TSpotCount Spots() const { return spots_; }
  void SetSpots(TSpotCount v);
  // Pixels above and below the spots.
  std::uint16_t VSpace() const { return vSpace_; }
  void SetVSpace(std::uint16_t v);
  // Pixels left of each spot and after the last one.
  std::uint16_t HSpace() const { return hSpace_; }
  void SetHSpace(std::uint16_t v);
  // Unaligned, the part inside the frame and the spacing becomes the nearest whole multiple of
  // Spots, halves upward. Reading gives the width the last assignment produced.
  int Width() const { return lastWidth_; }
  void SetWidth(int w);
  // Spots filled on the window since the last full paint, kept in 8 bits.
  std::uint8_t SpotsDrawn() const { return spotsDrawn_; }

 protected:
  void Paint() override;

 private:
  void DrawSpots();
  void PaintNewSpots();
  int BorderOffset() const;

  std::int32_t currValue_ = 0, maxValue_ = 100, minValue_ = 0;
  TSpotCount spots_ = 20;
  std::uint16_t hSpace_ = 3, vSpace_ = 3;
  TStepCount steps_ = 100;
  TColor barColor_ = clNavy;
  std::uint8_t spotsDrawn_ = 0;
  std::int16_t lastWidth_ = 0;
};
