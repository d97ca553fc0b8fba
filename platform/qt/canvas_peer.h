#pragma once
// A surface for TCanvas: a painter on a widget during its paint, or on a bitmap's image.
#include <QImage>
#include <QPainter>
#include <memory>

#include "platform/vcl/graphics.h"

class CanvasPeer {
 public:
  explicit CanvasPeer(QPainter* painter) : painter_(painter) {}
  explicit CanvasPeer(QImage* image) : image_(image) {}
  // The painter to draw with; a bitmap's painter is opened on demand and closed by End().
  QPainter* painter();
  void End();
  QImage* image() const { return image_; }
  QPaintDevice* device();
 private:
  QPainter* painter_ = nullptr;
  QImage* image_ = nullptr;
  std::unique_ptr<QPainter> own_;
};

struct TBitmap::Image {
  QImage image;
};
