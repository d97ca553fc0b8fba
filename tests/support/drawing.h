#pragma once
// Helpers of the drawing tests: bitmaps filled with a colour, pixels read back from bitmaps and
// from device contexts, forms shown on the offscreen screen.
#include <string>

#include "platform/vcl/forms.h"
#include "platform/vcl/graphics.h"
#include "platform/win/gdi.h"

namespace drawing {
// A colour no control here paints with: whatever keeps it was not drawn over.
inline constexpr TColor kMarker = RGB(255, 0, 255);

inline void Fill(TBitmap& b, int width, int height, TColor colour) {
  b.SetSize(width, height);
  b.Canvas().Brush().SetStyle(bsSolid);
  b.Canvas().Brush().SetColor(colour);
  b.Canvas().FillRect(Rect(0, 0, width, height));
}

// A control's full paint onto a bitmap of its size that was filled with kMarker first.
void Painted(TControl& c, TBitmap& out);

// The pixel of a device context as a TColor (CLR_INVALID stays -1).
inline TColor PixelOf(HDC dc, int x, int y) { return TColor(GetPixel(dc, x, y)); }

// Where the two bitmaps differ first, as "x,y: a != b"; empty when they are the same.
std::string Difference(const TBitmap& a, const TBitmap& b);
// A form of this outer size at the screen's top left corner, shown and painted.
TForm* ShownForm(int width = 400, int height = 300);
// Waits until the widget set has painted what is pending.
void Settle();
// A window's pixels (client coordinates) as a bitmap of the given rectangle.
void Grab(TWinControl* window, const TRect& r, TBitmap& out);
}  // namespace drawing
