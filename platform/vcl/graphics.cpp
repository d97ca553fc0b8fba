/*
 * Converts font sizes between pixel heights and points, and colour values to RGB or text and back.
 * Font changes notify the owner through OnChange only when a value really differs. Negative colour
 * values index the system colour table, while text conversion uses a separate name table, so a
 * system colour is written by its name and not as the RGB it resolves to.
 */
#include "platform/vcl/graphics.h"

#include <cmath>

#include "platform/vcl/sysutils.h"
#include "platform/win/text.h"

void TFont::SetHeight(int v) {
  if (v == height_) return;
  height_ = v;
  Changed();
}

// Points and pixel heights at the platform's 96 pixels per inch.
int TFont::Size() const { return -static_cast<int>(std::lround(height_ * 72.0 / 96.0)); }

// The negative height means character pixels. 10 points give 13.33, so the height becomes -13, and
// Size() turns that back into 9.75, rounded to 10.
void TFont::SetSize(int points) { SetHeight(-static_cast<int>(std::lround(points * 96.0 / 72.0))); }

// The early return also covers assigning a font to itself. The fields are copied directly so that
// OnChange fires once for the whole change; the handler itself is not copied.
void TFont::Assign(const TFont& f) {
  if (*this == f) return;
  name_ = f.name_;
  height_ = f.height_;
  color_ = f.color_;
  style_ = f.style_;
  Changed();
}

namespace {
// Windows 3.1's default system colours, by index.
const TColor kSystemColors[] = {
    RGB(192, 192, 192), RGB(0, 128, 128),   RGB(0, 0, 128),     RGB(255, 255, 255),
    RGB(255, 255, 255), RGB(255, 255, 255), RGB(0, 0, 0),       RGB(0, 0, 0),
    RGB(0, 0, 0),       RGB(255, 255, 255), RGB(192, 192, 192), RGB(192, 192, 192),
    RGB(128, 128, 128), RGB(0, 0, 128),     RGB(255, 255, 255), RGB(192, 192, 192),
    RGB(128, 128, 128), RGB(128, 128, 128), RGB(0, 0, 0),       RGB(192, 192, 192),
    RGB(255, 255, 255),
};

struct ColorName {
  TColor value;
  const char* name;
};
const ColorName kColorNames[] = {
    {clBlack, "clBlack"}, {clMaroon, "clMaroon"}, {clGreen, "clGreen"}, {clOlive, "clOlive"},
    {clNavy, "clNavy"}, {clPurple, "clPurple"}, {clTeal, "clTeal"}, {clGray, "clGray"},
    {clSilver, "clSilver"}, {clRed, "clRed"}, {clLime, "clLime"}, {clYellow, "clYellow"},
    {clBlue, "clBlue"}, {clFuchsia, "clFuchsia"}, {clAqua, "clAqua"}, {clWhite, "clWhite"},
    {clScrollBar, "clScrollBar"}, {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"}, {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"}, {clWindow, "clWindow"}, {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"}, {clWindowText, "clWindowText"}, {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"}, {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"}, {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"}, {clBtnFace, "clBtnFace"}, {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"}, {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"}, {clBtnHighlight, "clBtnHighlight"},
};
}  // namespace

TColor ColorToRGB(TColor c) {
  if (c >= 0) return c & 0xFFFFFF;
  // Undoes the -(n + 1) coding: clBtnFace is -16, so index 15, the light grey entry. The lowest
  // named colour, clBtnHighlight at -21, reaches the last entry, index 20.
  int index = -c - 1;
  if (index < int(sizeof kSystemColors / sizeof kSystemColors[0])) return kSystemColors[index];
  return clBlack;
}

std::string ColorToString(TColor c) {
  // clLtGray and clDkGray have no entries of their own; their values come back as clSilver and
  // clGray.
  for (const ColorName& n : kColorNames)
    if (n.value == c) return n.name;
  return "$" + IntToHex(static_cast<std::uint32_t>(c), 8);
}

TColor StringToColor(const std::string& s) {
  for (const ColorName& n : kColorNames)
    if (SameText(n.name, s)) return n.value;
  return static_cast<TColor>(StrToInt(s));
}
