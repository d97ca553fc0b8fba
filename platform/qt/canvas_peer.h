#pragma once
// A surface for TCanvas: a painter on a widget during its paint, or on a bitmap's image. Device
// contexts that reach the screen (platform/qt/display_dc.cpp) derive from it; a TCanvas's handle
// (HDC) is its CanvasPeer.
#include <QImage>
#include <QPainter>
#include <memory>

#include "platform/vcl/graphics.h"

class CanvasPeer {
 public:
  explicit CanvasPeer(QPainter* painter) : painter_(painter) {}
  explicit CanvasPeer(QImage* image) : image_(image) {}
  virtual ~CanvasPeer();
  // The painter to draw with; a bitmap's painter is opened on demand and closed by End().
  virtual QPainter* painter();
  virtual void End();
  // Called after every drawing operation with the pixels it may have touched.
  virtual void Drawn(const QRect& bounds) {}
  // The colour shown at (x, y); false where the surface shows nothing there.
  virtual bool PixelAt(int x, int y, QRgb* colour);
  QImage* image() const { return image_; }
  QPaintDevice* device();

 protected:
  QPainter* painter_ = nullptr;
  QImage* image_ = nullptr;
  std::unique_ptr<QPainter> own_;
};

struct TBitmap::Image {
  QImage image;
};
