#pragma once
// The start-up picture. At run time it draws straight onto the screen as soon as its picture is
// loaded (tiles, the centred picture, its frame), waits, and at its first paint hides and frees
// itself; its destruction has the screen repainted. Designed, it previews the pictures in its
// bounds. Which of the two it is, is fixed when it is constructed (the owner's design state).
#include <cstdint>
#include <memory>

#include "platform/vcl/controls.h"
#include "platform/vcl/graphics.h"

class TSplashScreen : public TCustomControl {
 public:
  explicit TSplashScreen(TComponent* AOwner);
  ~TSplashScreen() override;

  bool AutoSize() const { return autoSize_; }
  // True takes the picture's size (and the frame's) now; later changes do not resize.
  void SetAutoSize(bool v);
  bool DelayEnabled() const { return delayEnabled_; }
  void SetDelayEnabled(bool v) { delayEnabled_ = v; }
  // Milliseconds the program waits, handling nothing, after the picture is shown.
  std::int16_t DelayTime() const { return delayTime_; }
  void SetDelayTime(std::int16_t v) { delayTime_ = v; }
  bool DrawSplashFrame() const { return drawSplashFrame_; }
  void SetDrawSplashFrame(bool v);
  TColor FrameBColor() const { return frameBColor_; }
  void SetFrameBColor(TColor v);
  TColor FrameLColor() const { return frameLColor_; }
  void SetFrameLColor(TColor v);
  TColor FrameTColor() const { return frameTColor_; }
  void SetFrameTColor(TColor v);
  TColor FrameRColor() const { return frameRColor_; }
  void SetFrameRColor(TColor v);
  // At least 2: the coloured rings and a black outer ring.
  std::int16_t FrameWidth() const { return frameWidth_; }
  void SetFrameWidth(std::int16_t v);
  bool Splash() const { return splash_; }
  void SetSplash(bool v) { splash_ = v; }
  bool Tile() const { return tile_; }
  void SetTile(bool v) { tile_ = v; }
  bool RepaintWindows() const { return repaintWindows_; }
  void SetRepaintWindows(bool v) { repaintWindows_ = v; }
  // The control's own pictures; assigning copies into them.
  TBitmap& TileBitmap() { return *tileBitmap_; }
  void SetTileBitmap(const TBitmap& v) { tileBitmap_->Assign(v); }
  TBitmap& SplashBitmap() { return *splashBitmap_; }
  void SetSplashBitmap(const TBitmap& v) { splashBitmap_->Assign(v); }

  // The window's paint: the preview when designed; at run time the control hides and posts
  // itself the message that frees it.
  void PaintTo(TCanvas& canvas) override;
  void WndProc(TMessage& message) override;

 protected:
  void Paint() override;

 private:
  void SplashBitmapLoaded();
  void TileScreen();
  void ShowSplash();
  void DrawFrame(TCanvas& canvas, std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom);
  void BusyWait(std::int16_t ms);
  void RepaintScreen();
  void DesignBitmapChanged();
  void Tiles(TCanvas& canvas, int width, int height);

  bool design_;
  bool autoSize_ = false;
  std::unique_ptr<TCanvas> screenCanvas_;
  bool drawSplashFrame_ = false;
  bool delayEnabled_ = false;
  std::int16_t delayTime_ = 2000;
  TColor frameTColor_ = clWhite, frameLColor_ = clWhite, frameBColor_ = clGray, frameRColor_ = clGray;
  std::int16_t frameWidth_ = 2;
  bool splash_ = true, tile_ = false, repaintWindows_ = true;
  std::unique_ptr<TBitmap> tileBitmap_, splashBitmap_;
  HDC displayDC_ = nullptr;
};
