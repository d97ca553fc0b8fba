/*
 * Carries out the drawing calls of TCanvas with a QPainter. The painter comes from the CanvasPeer,
 * which either was given one or opens its own on an image. A drawing method fetches it through
 * Ready, which also resets its modes, draws, and reports the touched area through Done. One-pixel
 * lines are computed point by point in LineTracer, while wider ones are left to Qt. The peer's own
 * painter stays open between calls, so code that reads or copies the image has to call End first.
 */
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/qt/canvas_peer.h"
#include "platform/qt/qt_peer.h"
#include "platform/vcl/sysutils.h"

CanvasPeer::~CanvasPeer() = default;

// A painter given from outside comes first. Otherwise one is opened at the first drawing and kept
// until End; null means that there is nothing to draw on.
QPainter* CanvasPeer::painter() {
  if (painter_) return painter_;
  if (!own_ && image_ && !image_->isNull()) {
    // QPainter cannot draw on an image with a colour table, so the first drawing turns it into
    // RGB32 and the palette is gone.
    if (image_->format() == QImage::Format_Indexed8) *image_ = image_->convertToFormat(QImage::Format_RGB32);
    own_ = std::make_unique<QPainter>(image_);
  }
  return own_.get();
}

void CanvasPeer::End() { own_.reset(); }

// Fails without touching the result when the peer has no image or the point lies outside it. The
// painter closed here is opened again by the next drawing.
bool CanvasPeer::PixelAt(int x, int y, QRgb* colour) {
  if (!image_) return false;
  End();
  if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return false;
  *colour = image_->pixel(x, y);
  return true;
}

QPaintDevice* CanvasPeer::device() {
  if (painter_) return painter_->device();
  return image_ && !image_->isNull() ? image_ : nullptr;
}

namespace {
// The painter with Windows' pixel-exact settings: no smoothing of edges, text or scaled pictures.
QPainter* Ready(CanvasPeer* peer) {
  // Callers must expect null, which means no peer or no picture. The modes are set on every call
  // because the painter outlives a single drawing.
  if (!peer) return nullptr;
  QPainter* p = peer->painter();
  if (p) {
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setRenderHint(QPainter::TextAntialiasing, false);
    p->setRenderHint(QPainter::SmoothPixmapTransform, false);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
  }
  return p;
}

void Done(CanvasPeer* peer, const QRect& bounds) {
  if (peer) peer->Drawn(bounds.normalized());
}

// Changes the painter until the next mode is set, so callers go back to SourceOver once they have
// drawn.
void UseMode(QPainter* p, TPenMode mode) {
  switch (mode) {
    case pmXor: p->setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
    case pmNot: p->setCompositionMode(QPainter::RasterOp_NotDestination); break;
    default: p->setCompositionMode(QPainter::CompositionMode_SourceOver); break;
  }
}

// Windows' styled cosmetic lines: pixels on and off, in this order, repeated along the line.
std::vector<int> PatternOf(TPenStyle style) {
  // Entries alternate between on and off: a dash is 18 pixels drawn, then 6 left out. An empty
  // list means a solid line, which psClear would get too, so callers test for psClear beforehand.
  switch (style) {
    case psDash: return {18, 6};
    case psDot: return {3, 3};
    case psDashDot: return {9, 6, 3, 6};
    case psDashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
  }
}

// Leaves the pen's style out: lines wider than one pixel come out solid.
QPen WidePen(TPen& pen) {
  QPen p(ToQColor(pen.Color()));
  p.setWidth(pen.Width());
  p.setCapStyle(Qt::RoundCap);
  p.setJoinStyle(Qt::RoundJoin);
  return p;
}

// Collects the pixels of one-pixel lines: Bresenham steps from the start point, leaving out the
// end point as Windows does; the style pattern runs on from line to line of one outline.
class LineTracer {
 public:
  explicit LineTracer(TPenStyle style) : pattern_(PatternOf(style)) {}
  // err weighs the steps in x against those in y. From (0,0) to (3,1) it starts at 3 - 1 = 2 and
  // collects (0,0), (1,0) and (2,1); the end point (3,1) is left out. A line of zero length
  // therefore adds nothing.
  void Line(int x0, int y0, int x1, int y1) {
    int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx - dy;
    int x = x0, y = y0;
    while (x != x1 || y != y1) {
      if (On()) points_.push_back(QPoint(x, y));
      int e2 = 2 * err;
      if (e2 > -dy) { err -= dy; x += sx; }
      if (e2 < dx) { err += dx; y += sy; }
    }
  }
  void Paint(QPainter* p, TPen& pen) {
    if (points_.empty()) return;
    QPen one(ToQColor(pen.Color()));
    one.setWidth(1);
    // Keeps the points one pixel in size under any scaling of the painter.
    one.setCosmetic(true);
    p->setPen(one);
    UseMode(p, pen.Mode());
    p->drawPoints(points_.data(), int(points_.size()));
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
  }
 private:
  // Says whether the next pixel is drawn and moves on in the pattern, so it must be called exactly
  // once per pixel. With {3, 3} three calls give true and three false. The patterns have an even
  // number of entries, so after the wrap to 0 the line is on again.
  bool On() {
    if (pattern_.empty()) return true;
    bool on = index_ % 2 == 0;
    if (++run_ >= pattern_[index_]) {
      run_ = 0;
      index_ = (index_ + 1) % int(pattern_.size());
    }
    return on;
  }
  std::vector<int> pattern_;
  int index_ = 0, run_ = 0;
  std::vector<QPoint> points_;
};

QBrush BrushOf(TBrush& brush) {
  QColor c = ToQColor(brush.Color());
  switch (brush.Style()) {
    case bsClear: return QBrush(Qt::NoBrush);
    case bsHorizontal: return QBrush(c, Qt::HorPattern);
    case bsVertical: return QBrush(c, Qt::VerPattern);
    case bsFDiagonal: return QBrush(c, Qt::FDiagPattern);
    case bsBDiagonal: return QBrush(c, Qt::BDiagPattern);
    case bsCross: return QBrush(c, Qt::CrossPattern);
    case bsDiagCross: return QBrush(c, Qt::DiagCrossPattern);
    default: return QBrush(c);
  }
}

// Windows 3.1 draws text without smoothing: every pixel of a glyph has the text colour.
QFont TextFont(const TFont& font) {
  QFont f = ToQFont(font);
  f.setStyleStrategy(QFont::StyleStrategy(f.styleStrategy() | QFont::NoAntialias));
  // Whole-pixel advances and no kerning: a text is as wide as its characters together.
  f.setHintingPreference(QFont::PreferFullHinting);
  f.setKerning(false);
  return f;
}

// Measures for the device that is drawn on, so widths agree with the text as it appears there;
// without one, Qt's default metrics serve.
QFontMetrics MetricsOf(CanvasPeer* peer, const QFont& f) {
  QPaintDevice* device = peer ? peer->device() : nullptr;
  return device ? QFontMetrics(f, device) : QFontMetrics(f);
}

QRect BoundsOf(int x1, int y1, int x2, int y2, int pad) {
  return QRect(QPoint(std::min(x1, x2) - pad, std::min(y1, y2) - pad),
               QPoint(std::max(x1, x2) + pad, std::max(y1, y2) + pad));
}

const QImage& ImageOf(const TBitmap& b) {
  // A bitmap being drawn on finishes its drawing before it is copied.
  const_cast<TBitmap&>(b).Canvas().Peer()->End();
  return b.image()->image;
}
}  // namespace

TCanvas::TCanvas() {
  font_.SetName("System");
  brush_.SetColor(clWhite);
}

TCanvas::~TCanvas() = default;

void TCanvas::LineTo(int x, int y) {
  TPoint from = penPos_;
  // Moved before the early returns, so the position advances even with a clear pen or nothing to
  // draw on.
  penPos_ = {x, y};
  QPainter* p = Ready(peer_);
  if (!p || pen_.Style() == psClear) return;
  if (pen_.Width() > 1) {
    p->setPen(WidePen(pen_));
    UseMode(p, pen_.Mode());
    p->drawLine(from.x, from.y, x, y);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
  } else {
    LineTracer line(pen_.Style());
    line.Line(from.x, from.y, x, y);
    line.Paint(p, pen_);
  }
  Done(peer_, BoundsOf(from.x, from.y, x, y, pen_.Width()));
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  QPainter* p = Ready(peer_);
  if (!p) return;
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  bool outline = pen_.Style() != psClear;
  // The filling keeps clear of the outline, which may be dotted or drawn in another mode.
  // Rectangle(0, 0, 10, 5) fills 8 by 3 pixels from (1,1); without an outline it fills all 10 by
  // 5.
  int inset = outline ? 1 : 0;
  if (brush_.Style() != bsClear && x2 - x1 > 2 * inset && y2 - y1 > 2 * inset)
    p->fillRect(QRect(x1 + inset, y1 + inset, x2 - x1 - 2 * inset, y2 - y1 - 2 * inset), BrushOf(brush_));
  if (outline && x2 > x1 && y2 > y1) {
    // The outline runs clockwise from the top-left corner, as one styled line.
    LineTracer line(pen_.Style());
    // The right and bottom edges are exclusive, so the last pixels lie one before them. Each line
    // omits its end point, which leaves every corner to the line starting there; a corner drawn
    // twice would cancel itself out in pmXor.
    int r = x2 - 1, b = y2 - 1;
    line.Line(x1, y1, r, y1);
    line.Line(r, y1, r, b);
    line.Line(r, b, x1, b);
    line.Line(x1, b, x1, y1);
    // All four lines have zero length in this case and added nothing.
    if (r == x1 && b == y1) line.Line(r, b, r + 1, b);  // a single pixel
    line.Paint(p, pen_);
  }
  Done(peer_, QRect(x1, y1, x2 - x1, y2 - y1));
}

void TCanvas::FillRect(const TRect& r) {
  QPainter* p = Ready(peer_);
  // Swapped edges draw nothing here, while Rectangle puts them in order.
  if (!p || r.Right <= r.Left || r.Bottom <= r.Top) return;
  QRect q(r.Left, r.Top, r.Width(), r.Height());
  p->fillRect(q, BrushOf(brush_));
  Done(peer_, q);
}

void TCanvas::FrameRect(const TRect& r) {
  QPainter* p = Ready(peer_);
  if (!p || r.Right <= r.Left || r.Bottom <= r.Top) return;
  // The frame takes the colour of the brush, not of the pen, and is one pixel wide. The strips
  // overlap at the corners.
  QBrush b(ToQColor(brush_.Color()));
  p->fillRect(QRect(r.Left, r.Top, r.Width(), 1), b);
  p->fillRect(QRect(r.Left, r.Bottom - 1, r.Width(), 1), b);
  p->fillRect(QRect(r.Left, r.Top, 1, r.Height()), b);
  p->fillRect(QRect(r.Right - 1, r.Top, 1, r.Height()), b);
  Done(peer_, QRect(r.Left, r.Top, r.Width(), r.Height()));
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  QPainter* p = Ready(peer_);
  if (!p) return;
  QPen pen = pen_.Style() == psClear ? QPen(Qt::NoPen) : QPen(ToQColor(pen_.Color()));
  if (pen_.Style() != psClear) pen.setWidth(std::max(1, pen_.Width()));
  p->setPen(pen);
  p->setBrush(BrushOf(brush_));
  // Qt's outline reaches one pixel beyond the given width and height. Ellipse(0, 0, 10, 10)
  // therefore passes 9, and a one-pixel pen covers 0 to 9.
  p->drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
  Done(peer_, QRect(x1, y1, x2 - x1, y2 - y1));
}

void TCanvas::Polygon(const TPoint* points, int count) {
  QPainter* p = Ready(peer_);
  if (!p || count <= 0) return;
  QPolygon poly;
  for (int i = 0; i < count; ++i) poly << QPoint(points[i].x, points[i].y);
  // Filled without a pen first; the outline follows from LineTracer, so its pixels match those of
  // the other one-pixel lines.
  p->setPen(Qt::NoPen);
  p->setBrush(BrushOf(brush_));
  p->drawPolygon(poly);
  if (pen_.Style() != psClear) {
    LineTracer line(pen_.Style());
    for (int i = 0; i < count; ++i) {
      const TPoint& a = points[i];
      // The remainder closes the figure: with three points, the last line runs from point 2 back
      // to point 0.
      const TPoint& b = points[(i + 1) % count];
      line.Line(a.x, a.y, b.x, b.y);
    }
    line.Paint(p, pen_);
  }
  Done(peer_, poly.boundingRect().adjusted(-1, -1, 1, 1));
}

void TCanvas::Polyline(const TPoint* points, int count) {
  // Without points the pen position stays where it was; otherwise it ends at the last one.
  if (count <= 0) return;
  MoveTo(points[0].x, points[0].y);
  for (int i = 1; i < count; ++i) LineTo(points[i].x, points[i].y);
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  QPainter* p = Ready(peer_);
  QFont f = TextFont(font_);
  QFontMetrics fm = MetricsOf(peer_, f);
  QString s = ToQ(text);
  int w = fm.horizontalAdvance(s);
  // Set before the test for a painter, so the position moves by the text's width even when nothing
  // can be drawn; y stays at the top of the text.
  penPos_ = {x + w, y};
  if (!p) return;
  QRect cell(x, y, w, fm.height());
  if (brush_.Style() != bsClear) p->fillRect(cell, ToQColor(brush_.Color()));
  p->setFont(f);
  p->setPen(ToQColor(font_.Color()));
  // Qt expects the baseline while y is the top of the cell: with y at 10 and an ascent of 11, the
  // text is drawn at 21.
  p->drawText(x, y + fm.ascent(), s);
  // Glyphs may reach past their advance (italics, overhangs).
  Done(peer_, cell.adjusted(-fm.height(), 0, fm.height(), 0));
}

void TCanvas::TextRect(const TRect& r, int x, int y, const std::string& text) {
  QPainter* p = Ready(peer_);
  if (!p) return;
  QFont f = TextFont(font_);
  QFontMetrics fm = MetricsOf(peer_, f);
  QRect clip(r.Left, r.Top, r.Width(), r.Height());
  // The painter stays in use afterwards, so the clipping has to be undone or it would cut off
  // later drawings.
  p->save();
  p->setClipRect(clip);
  // Fills the whole rectangle, not just the cell of the text as TextOut does.
  if (brush_.Style() != bsClear) p->fillRect(clip, ToQColor(brush_.Color()));
  p->setFont(f);
  p->setPen(ToQColor(font_.Color()));
  p->drawText(x, y + fm.ascent(), ToQ(text));
  p->restore();
  Done(peer_, clip);
}

int TCanvas::TextWidth(const std::string& text) {
  return MetricsOf(peer_, TextFont(font_)).horizontalAdvance(ToQ(text));
}

// The height comes from the font alone; the text makes no difference.
int TCanvas::TextHeight(const std::string& text) { return MetricsOf(peer_, TextFont(font_)).height(); }

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
  if (bitmap.Empty()) return;
  QPainter* p = Ready(peer_);
  if (!p) return;
  p->drawImage(QPoint(x, y), ImageOf(bitmap));
  Done(peer_, QRect(x, y, bitmap.Width(), bitmap.Height()));
}

void TCanvas::StretchDraw(const TRect& r, const TBitmap& bitmap) {
  if (bitmap.Empty()) return;
  QPainter* p = Ready(peer_);
  if (!p) return;
  QRect dest(r.Left, r.Top, r.Width(), r.Height());
  p->drawImage(dest, ImageOf(bitmap));
  Done(peer_, dest);
}

void TCanvas::CopyRect(const TRect& dest, TCanvas& source, const TRect& src) {
  QPainter* p = Ready(peer_);
  // Only a canvas with an image behind it can be a source; one that has just a painter copies
  // nothing.
  if (!p || !source.peer_ || !source.peer_->image()) return;
  source.peer_->End();
  QRect d(dest.Left, dest.Top, dest.Width(), dest.Height());
  // Differing sizes are stretched, with hard pixels because Ready turned smoothing off.
  p->drawImage(d, *source.peer_->image(), QRect(src.Left, src.Top, src.Width(), src.Height()));
  Done(peer_, d);
}

TColor TCanvas::Pixel(int x, int y) {
  QRgb c;
  if (!peer_ || !peer_->PixelAt(x, y, &c)) return TColor(-1);
  return RGB(qRed(c), qGreen(c), qBlue(c));
}

void TCanvas::SetPixel(int x, int y, TColor c) {
  if (QPainter* p = Ready(peer_)) {
    // A filled square of one pixel depends on neither the pen's width nor its mode.
    p->fillRect(QRect(x, y, 1, 1), ToQColor(c));
    Done(peer_, QRect(x, y, 1, 1));
  }
}
