#pragma once
// Colours, fonts, pens, brushes, canvases and bitmaps.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/vcl/classes.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/windows.h"

// 00BBGGRR for a colour; -(n + 1) names Windows system colour n.
using TColor = std::int32_t;
enum : TColor {
  clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
  clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
  clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
  clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clLtGray = 0xC0C0C0,
  clDkGray = 0x808080, clWhite = 0xFFFFFF, clNone = 0x1FFFFFFF,
  clScrollBar = -1, clBackground = -2, clActiveCaption = -3, clInactiveCaption = -4,
  clMenu = -5, clWindow = -6, clWindowFrame = -7, clMenuText = -8, clWindowText = -9,
  clCaptionText = -10, clActiveBorder = -11, clInactiveBorder = -12, clAppWorkSpace = -13,
  clHighlight = -14, clHighlightText = -15, clBtnFace = -16, clBtnShadow = -17,
  clGrayText = -18, clBtnText = -19, clInactiveCaptionText = -20, clBtnHighlight = -21,
};
// The colour a TColor stands for now, as 00BBGGRR (system colours looked up).
TColor ColorToRGB(TColor c);
// "clSilver" for a named colour, else "$" and eight hexadecimal digits.
std::string ColorToString(TColor c);
// A colour identifier or a whole number ("$00FF0000", "255"); anything else throws EConvertError.
TColor StringToColor(const std::string& s);
constexpr TColor RGB(int r, int g, int b) { return TColor(r | (g << 8) | (b << 16)); }
constexpr int GetRValue(TColor c) { return c & 0xFF; }
constexpr int GetGValue(TColor c) { return (c >> 8) & 0xFF; }
constexpr int GetBValue(TColor c) { return (c >> 16) & 0xFF; }

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

// A graphics object notifies its owner when it changes.
class TGraphicsObject : public TObject {
 public:
  TNotifyEvent OnChange;
 protected:
  void Changed() { if (OnChange) OnChange(this); }
};

class TFont : public TGraphicsObject {
 public:
  const std::string& Name() const { return name_; }
  void SetName(const std::string& v) { if (v != name_) { name_ = v; Changed(); } }
  // Height below 0 is pixels of the character, above 0 the cell; Size is points.
  int Height() const { return height_; }
  void SetHeight(int v);
  int Size() const;
  void SetSize(int points);
  TColor Color() const { return color_; }
  void SetColor(TColor v) { if (v != color_) { color_ = v; Changed(); } }
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles v) { if (v != style_) { style_ = v; Changed(); } }
  void Assign(const TFont& f);
  bool operator==(const TFont& f) const {
    return name_ == f.name_ && height_ == f.height_ && color_ == f.color_ && style_ == f.style_;
  }
 private:
  std::string name_ = "System";
  int height_ = -13;
  TColor color_ = clWindowText;
  TFontStyles style_ = 0;
};

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
enum TPenMode { pmCopy, pmNot, pmXor };
class TPen : public TGraphicsObject {
 public:
  TColor Color() const { return color_; }
  void SetColor(TColor v) { if (v != color_) { color_ = v; Changed(); } }
  TPenStyle Style() const { return style_; }
  void SetStyle(TPenStyle v) { if (v != style_) { style_ = v; Changed(); } }
  int Width() const { return width_; }
  void SetWidth(int v) { if (v != width_) { width_ = v; Changed(); } }
  TPenMode Mode() const { return mode_; }
  void SetMode(TPenMode v) { if (v != mode_) { mode_ = v; Changed(); } }
 private:
  TColor color_ = clBlack;
  TPenStyle style_ = psSolid;
  int width_ = 1;
  TPenMode mode_ = pmCopy;
};

enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };
class TBrush : public TGraphicsObject {
 public:
  TColor Color() const { return color_; }
  void SetColor(TColor v) { if (v != color_) { color_ = v; Changed(); } }
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle v) { if (v != style_) { style_ = v; Changed(); } }
 private:
  TColor color_ = clWhite;
  TBrushStyle style_ = bsSolid;
};

class TBitmap;
class CanvasPeer;

// Draws with Windows' rules: a filled rectangle leaves out its right and bottom edge, a line
// leaves out its end point, a rectangle's outline lies inside it, styled pens (dash 18 on 6 off)
// run clockwise from the top-left corner, text is drawn unsmoothed with the brush behind it unless
// the brush is clear. Every operation selects the pen, brush and font afresh.
class TCanvas : public TObject {
 public:
  TCanvas();
  ~TCanvas() override;
  TFont& Font() { return font_; }
  TPen& Pen() { return pen_; }
  TBrush& Brush() { return brush_; }
  TPoint PenPos() const { return penPos_; }
  void SetPenPos(TPoint p) { penPos_ = p; }

  void MoveTo(int x, int y) { penPos_ = {x, y}; }
  void LineTo(int x, int y);
  void Rectangle(int x1, int y1, int x2, int y2);
  void FillRect(const TRect& r);
  void FrameRect(const TRect& r);
  void Ellipse(int x1, int y1, int x2, int y2);
  void Polygon(const TPoint* points, int count);
  void Polyline(const TPoint* points, int count);
  void TextOut(int x, int y, const std::string& text);
  void TextRect(const TRect& r, int x, int y, const std::string& text);
  int TextWidth(const std::string& text);
  int TextHeight(const std::string& text);
  void Draw(int x, int y, const TBitmap& bitmap);
  void StretchDraw(const TRect& r, const TBitmap& bitmap);
  void CopyRect(const TRect& dest, TCanvas& source, const TRect& src);
  TColor Pixel(int x, int y);
  void SetPixel(int x, int y, TColor c);

  // The surface the canvas draws on; without one, drawing does nothing.
  void SetPeer(CanvasPeer* peer) { peer_ = peer; }
  CanvasPeer* Peer() const { return peer_; }
  bool HasSurface() const { return peer_ != nullptr; }
  // The device context drawn on: a CreateDC or GetDC context, or a bitmap's or a paint's.
  HDC Handle() const { return peer_; }
  void SetHandle(HDC dc) { peer_ = static_cast<CanvasPeer*>(dc); }
  // The drawing tools are selected afresh by every operation; nothing to do.
  void Refresh() {}

 private:
  TFont font_;
  TPen pen_;
  TBrush brush_;
  TPoint penPos_;
  CanvasPeer* peer_ = nullptr;
};

// A device-dependent bitmap with its own canvas; 8-bit bitmaps keep their colour table.
class TBitmap : public TGraphicsObject {
 public:
  TBitmap();
  TBitmap(const TBitmap&) = delete;
  ~TBitmap() override;
  int Width() const;
  int Height() const;
  void SetWidth(int w);
  void SetHeight(int h);
  void SetSize(int w, int h);
  bool Empty() const { return Width() <= 0 || Height() <= 0; }
  void Assign(const TBitmap& other);
  // Loads a Windows BMP; throws EInvalidGraphic on a broken file.
  void LoadFromFile(const std::string& dosName);
  void LoadFromResourceName(const std::string& name);
  void LoadFromBytes(const unsigned char* data, std::size_t size);
  bool HasPalette() const;
  int PaletteSize() const;
  TCanvas& Canvas();
  TColor Pixel(int x, int y) const;
  // The platform's image behind the bitmap (opaque to the programs).
  struct Image;
  Image* image() const { return image_.get(); }
 private:
  std::unique_ptr<Image> image_;
  std::unique_ptr<CanvasPeer> canvasPeer_;
  TCanvas canvas_;
};

class EInvalidGraphic : public Exception {
 public:
  using Exception::Exception;
};
