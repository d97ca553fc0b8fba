#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <algorithm>

#include "platform/qt/canvas_peer.h"
#include "platform/qt/qt_peer.h"
#include "platform/vcl/sysutils.h"

QPainter* CanvasPeer::painter() {
  if (painter_) return painter_;
  if (!own_ && image_ && !image_->isNull()) {
    if (image_->format() == QImage::Format_Indexed8) *image_ = image_->convertToFormat(QImage::Format_RGB32);
    own_ = std::make_unique<QPainter>(image_);
  }
  return own_.get();
}

void CanvasPeer::End() { own_.reset(); }

QPaintDevice* CanvasPeer::device() {
  if (painter_) return painter_->device();
  return image_;
}

namespace {
// Prepares the painter with Windows' pixel-exact settings.
QPainter* Ready(CanvasPeer* peer) {
  if (!peer) return nullptr;
  QPainter* p = peer->painter();
  if (p) p->setRenderHint(QPainter::Antialiasing, false);
  return p;
}

QPen PenOf(TPen& pen) {
  if (pen.Style() == psClear) return QPen(Qt::NoPen);
  QPen p(ToQColor(pen.Color()));
  p.setWidth(std::max(1, pen.Width()));
  p.setCosmetic(pen.Width() <= 1);
  p.setCapStyle(Qt::FlatCap);
  p.setJoinStyle(Qt::MiterJoin);
  switch (pen.Style()) {
    case psDash: p.setDashPattern({18.0, 6.0}); break;
    case psDot: p.setDashPattern({3.0, 3.0}); break;
    case psDashDot: p.setDashPattern({9.0, 6.0, 3.0, 6.0}); break;
    case psDashDotDot: p.setDashPattern({9.0, 3.0, 3.0, 3.0, 3.0, 3.0}); break;
    default: break;
  }
  return p;
}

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

QImage ImageOf(const TBitmap& b) { return b.image() ? b.image()->image : QImage(); }
}  // namespace

TCanvas::TCanvas() {
  font_.SetName("System");
  brush_.SetColor(clWhite);
}

TCanvas::~TCanvas() = default;

void TCanvas::LineTo(int x, int y) {
  if (QPainter* p = Ready(peer_)) {
    p->setPen(PenOf(pen_));
    int x0 = penPos_.x, y0 = penPos_.y;
    // Windows leaves out the end point of a line.
    int dx = x - x0, dy = y - y0;
    int steps = std::max(std::abs(dx), std::abs(dy));
    if (steps > 0) {
      double ex = x - double(dx) / steps, ey = y - double(dy) / steps;
      if (steps == 1) p->drawPoint(x0, y0);
      else p->drawLine(QPointF(x0, y0), QPointF(ex, ey));
    }
  }
  penPos_ = {x, y};
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  QPainter* p = Ready(peer_);
  if (!p) return;
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  bool outline = pen_.Style() != psClear;
  int inset = outline ? 1 : 0;
  if (brush_.Style() != bsClear && x2 - x1 > 2 * inset && y2 - y1 > 2 * inset)
    p->fillRect(QRect(x1 + inset, y1 + inset, x2 - x1 - 2 * inset, y2 - y1 - 2 * inset), BrushOf(brush_));
  if (outline && x2 > x1 && y2 > y1) {
    p->setPen(PenOf(pen_));
    p->setBrush(Qt::NoBrush);
    p->drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
  }
}

void TCanvas::FillRect(const TRect& r) {
  if (QPainter* p = Ready(peer_))
    if (r.Right > r.Left && r.Bottom > r.Top)
      p->fillRect(QRect(r.Left, r.Top, r.Width(), r.Height()), BrushOf(brush_));
}

void TCanvas::FrameRect(const TRect& r) {
  QPainter* p = Ready(peer_);
  if (!p || r.Right <= r.Left || r.Bottom <= r.Top) return;
  QPen pen(ToQColor(brush_.Color()));
  pen.setWidth(1);
  pen.setCosmetic(true);
  p->setPen(pen);
  p->setBrush(Qt::NoBrush);
  p->drawRect(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1));
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (QPainter* p = Ready(peer_)) {
    p->setPen(PenOf(pen_));
    p->setBrush(BrushOf(brush_));
    p->drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
  }
}

void TCanvas::Polygon(const TPoint* points, int count) {
  if (QPainter* p = Ready(peer_)) {
    QPolygon poly;
    for (int i = 0; i < count; ++i) poly << QPoint(points[i].x, points[i].y);
    p->setPen(PenOf(pen_));
    p->setBrush(BrushOf(brush_));
    p->drawPolygon(poly);
  }
}

void TCanvas::Polyline(const TPoint* points, int count) {
  if (count <= 0) return;
  MoveTo(points[0].x, points[0].y);
  for (int i = 1; i < count; ++i) LineTo(points[i].x, points[i].y);
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  QPainter* p = Ready(peer_);
  if (!p) {
    penPos_.x = x + TextWidth(text);
    return;
  }
  QFont f = ToQFont(font_);
  p->setFont(f);
  QFontMetrics fm(f, p->device());
  QString s = ToQ(text);
  int w = fm.horizontalAdvance(s);
  if (brush_.Style() != bsClear) p->fillRect(QRect(x, y, w, fm.height()), ToQColor(brush_.Color()));
  p->setPen(ToQColor(font_.Color()));
  p->drawText(x, y + fm.ascent(), s);
  penPos_ = {x + w, y};
}

void TCanvas::TextRect(const TRect& r, int x, int y, const std::string& text) {
  QPainter* p = Ready(peer_);
  if (!p) return;
  QFont f = ToQFont(font_);
  p->setFont(f);
  QFontMetrics fm(f, p->device());
  QRect clip(r.Left, r.Top, r.Width(), r.Height());
  p->save();
  p->setClipRect(clip);
  if (brush_.Style() != bsClear) p->fillRect(clip, ToQColor(brush_.Color()));
  p->setPen(ToQColor(font_.Color()));
  p->drawText(x, y + fm.ascent(), ToQ(text));
  p->restore();
}

int TCanvas::TextWidth(const std::string& text) {
  QFont f = ToQFont(font_);
  QFontMetrics fm = peer_ && peer_->device() ? QFontMetrics(f, peer_->device()) : QFontMetrics(f);
  return fm.horizontalAdvance(ToQ(text));
}

int TCanvas::TextHeight(const std::string& text) {
  QFont f = ToQFont(font_);
  QFontMetrics fm = peer_ && peer_->device() ? QFontMetrics(f, peer_->device()) : QFontMetrics(f);
  return fm.height();
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
  if (bitmap.Empty()) return;
  if (QPainter* p = Ready(peer_)) p->drawImage(QPoint(x, y), ImageOf(bitmap));
}

void TCanvas::StretchDraw(const TRect& r, const TBitmap& bitmap) {
  if (bitmap.Empty()) return;
  if (QPainter* p = Ready(peer_)) p->drawImage(QRect(r.Left, r.Top, r.Width(), r.Height()), ImageOf(bitmap));
}

void TCanvas::CopyRect(const TRect& dest, TCanvas& source, const TRect& src) {
  QPainter* p = Ready(peer_);
  if (!p || !source.peer_ || !source.peer_->image()) return;
  source.peer_->End();
  p->drawImage(QRect(dest.Left, dest.Top, dest.Width(), dest.Height()), *source.peer_->image(),
               QRect(src.Left, src.Top, src.Width(), src.Height()));
}

TColor TCanvas::Pixel(int x, int y) {
  if (!peer_ || !peer_->image()) return clNone;
  peer_->End();
  QImage* img = peer_->image();
  if (x < 0 || y < 0 || x >= img->width() || y >= img->height()) return TColor(-1);
  QRgb c = img->pixel(x, y);
  return RGB(qRed(c), qGreen(c), qBlue(c));
}

void TCanvas::SetPixel(int x, int y, TColor c) {
  if (QPainter* p = Ready(peer_)) {
    p->setPen(ToQColor(c));
    p->drawPoint(x, y);
  }
}
