/*
 * Holds a picture in a QImage and lets a canvas draw into it through a CanvasPeer. The peer may
 * keep a painter open on the image, so methods that replace or read the pixels call End first, and
 * those that replace them report it with Changed. The loaders decode into a separate image, so a
 * failed load throws and leaves the old picture in place.
 */
#include <QImage>

#include "platform/qt/canvas_peer.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/drives.h"
#include "platform/win/resources.h"
#include "platform/win/text.h"

TBitmap::TBitmap() : image_(std::make_unique<Image>()) {
  canvasPeer_ = std::make_unique<CanvasPeer>(&image_->image);
  canvas_.SetPeer(canvasPeer_.get());
}

TBitmap::~TBitmap() {
  // The painter must be finished while the image it draws on still exists.
  canvasPeer_->End();
}

int TBitmap::Width() const { return image_->image.width(); }
int TBitmap::Height() const { return image_->image.height(); }

void TBitmap::SetSize(int w, int h) {
  if (w == Width() && h == Height()) return;
  canvasPeer_->End();
  if (w <= 0 || h <= 0) {
    image_->image = QImage();
  } else {
    // The old picture keeps its top left corner: growing adds white, shrinking cuts off right and
    // bottom. The new image is RGB32, so a bitmap with a palette loses it here.
    QImage next(w, h, QImage::Format_RGB32);
    next.fill(Qt::white);
    if (!image_->image.isNull()) {
      QPainter p(&next);
      p.drawImage(0, 0, image_->image);
    }
    image_->image = next;
  }
  Changed();
}

void TBitmap::SetWidth(int w) { SetSize(w, Height()); }
void TBitmap::SetHeight(int h) { SetSize(Width(), h); }

void TBitmap::Assign(const TBitmap& other) {
  if (&other == this) return;
  canvasPeer_->End();
  // The source may have a painter open as well; closing it puts everything drawn so far into the
  // copy.
  const_cast<TBitmap&>(other).canvasPeer_->End();
  image_->image = other.image_->image.copy();
  Changed();
}

void TBitmap::LoadFromBytes(const unsigned char* data, std::size_t size) {
  QImage img;
  if (!data || !img.loadFromData(data, int(size), "BMP")) throw EInvalidGraphic(ansi("Bitmap ist ungültig"));
  canvasPeer_->End();
  image_->image = img;
  Changed();
}

void TBitmap::LoadFromFile(const std::string& dosName) {
  QImage img;
  if (!img.load(QString::fromLocal8Bit(DosToHost(dosName).c_str()), "BMP"))
    throw EFOpenError(FmtStr(SFOpenError(), dosName));
  canvasPeer_->End();
  image_->image = img;
  Changed();
}

void TBitmap::LoadFromResourceName(const std::string& name) {
  std::size_t size = 0;
  const unsigned char* data = FindResourceData(name, &size);
  if (!data) throw EInvalidGraphic(ansi("Ressource ") + name + ansi(" nicht gefunden"));
  LoadFromBytes(data, size);
}

bool TBitmap::HasPalette() const { return image_->image.format() == QImage::Format_Indexed8; }
int TBitmap::PaletteSize() const { return HasPalette() ? image_->image.colorCount() : 0; }

TCanvas& TBitmap::Canvas() { return canvas_; }

TColor TBitmap::Pixel(int x, int y) const {
  canvasPeer_->End();
  const QImage& img = image_->image;
  // Outside the picture the answer is -1, which RGB never yields.
  if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return TColor(-1);
  QRgb c = img.pixel(x, y);
  return RGB(qRed(c), qGreen(c), qBlue(c));
}
