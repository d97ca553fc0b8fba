/*
 * Declares the panel, bevel, image and timer controls. Their setters store the value and ask for a
 * repaint; the panel's bevel and border setters also realign the children, because those values
 * move the inner area. Painting reads the stored values afresh, so there is no derived state to
 * keep in step.
 */
#pragma once
// Panels, bevels, images and timers.
#include <memory>
#include <string>

#include "platform/vcl/controls.h"

enum TPanelBevel { bvNone, bvLowered, bvRaised };

class TPanel : public TCustomControl {
 public:
  explicit TPanel(TComponent* AOwner);
  TPanelBevel BevelInner() const { return bevelInner_; }
  void SetBevelInner(TPanelBevel v) { bevelInner_ = v; Realign(); }
  TPanelBevel BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TPanelBevel v) { bevelOuter_ = v; Realign(); }
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int v) { bevelWidth_ = v; Realign(); }
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int v) { borderWidth_ = v; Realign(); }
  TAlignment Alignment() const { return alignment_; }
  // The alignment moves the caption alone, so the children need no realigning.
  void SetAlignment(TAlignment v) { alignment_ = v; Invalidate(); }
  // The area inside the bevels and the border, where aligned children go.
  TRect InnerRect() const;
  // Hands the inner area to the alignment of child controls; a change to InnerRect therefore moves
  // them too.
  TRect AlignRect() const override { return InnerRect(); }
 protected:
  void Paint() override;
  void TextChanged() override { Invalidate(); }
 private:
  void Realign();
  // With these defaults the inset is 1: the raised outer bevel counts 1, the missing inner bevel
  // and the border 0.
  TPanelBevel bevelInner_ = bvNone, bevelOuter_ = bvRaised;
  int bevelWidth_ = 1, borderWidth_ = 0;
  TAlignment alignment_ = taCenter;
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine };
enum TBevelStyle { bsLowered, bsRaised };

class TBevel : public TGraphicControl {
 public:
  explicit TBevel(TComponent* AOwner);
  TBevelShape Shape() const { return shape_; }
  void SetShape(TBevelShape v) { shape_ = v; Invalidate(); }
  TBevelStyle Style() const { return style_; }
  void SetStyle(TBevelStyle v) { style_ = v; Invalidate(); }
 protected:
  void Paint() override;
 private:
  TBevelShape shape_ = bsBox;
  TBevelStyle style_ = bsLowered;
};

class TImage : public TGraphicControl {
 public:
  explicit TImage(TComponent* AOwner);
  TBitmap& Picture() { return picture_; }
  bool AutoSize() const { return autoSize_; }
  // Turning it on fits the control to the picture at once, not just at the next change of picture.
  void SetAutoSize(bool v);
  bool Center() const { return center_; }
  void SetCenter(bool v) { center_ = v; Invalidate(); }
  bool Stretch() const { return stretch_; }
  void SetStretch(bool v) { stretch_ = v; Invalidate(); }
 protected:
  void Paint() override;
 private:
  // Runs on the bitmap's OnChange as well as from SetAutoSize.
  void PictureChanged();
  TBitmap picture_;
  bool autoSize_ = false, center_ = false, stretch_ = false;
};

class TimerPeer;
class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* AOwner);
  // Defined out of line because the unique_ptr can delete a TimerPeer only where that type is
  // complete.
  ~TTimer() override;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  unsigned Interval() const { return interval_; }
  void SetInterval(unsigned ms);
  TNotifyEvent OnTimer;
  // Called by the message loop at each tick.
  void Timer();
 private:
  void Update();
  bool enabled_ = true;
  // In milliseconds, so one tick a second unless changed.
  unsigned interval_ = 1000;
  std::unique_ptr<TimerPeer> peer_;
};

// Draws a 3-D frame: top and left in topColor, bottom and right in bottomColor; rect shrinks by width.
void Frame3D(TCanvas& canvas, TRect& rect, TColor topColor, TColor bottomColor, int width);
