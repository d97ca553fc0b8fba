// Push buttons and group boxes on Qt's own widgets.
#include <QGroupBox>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>

#include "platform/qt/canvas_peer.h"
#include "platform/qt/native_peer.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/stdctrls_button.h"

namespace {
// Windows draws a glyph without the colour of its bottom left pixel.
QPixmap GlyphPart(const QImage& image, int index, int width) {
  // Cuts one picture out of a row of equally wide ones: in a strip 36 wide holding two, index 1
  // covers columns 18 to 35. The conversion adds the alpha channel that the loop below needs.
  QImage part = image.copy(index * width, 0, width, image.height()).convertToFormat(QImage::Format_ARGB32);
  // Taken from the whole strip, so every part uses the corner colour of the first picture.
  QRgb transparent = image.pixel(0, image.height() - 1);
  // Compares the colour without its alpha. Each matching pixel becomes fully transparent, inside
  // the drawing as well as around it.
  for (int y = 0; y < part.height(); ++y)
    for (int x = 0; x < part.width(); ++x)
      if ((part.pixel(x, y) & 0xFFFFFF) == (transparent & 0xFFFFFF)) part.setPixel(x, y, 0);
  return QPixmap::fromImage(part);
}

class QtButtonPeer : public NativePeer, public ButtonPeer {
 public:
  explicit QtButtonPeer(TButton* button) : NativePeer(button, new NativeWidget<QPushButton>(button)) {
    // A button that is no tab stop can still take the focus by a click.
    widget_->setFocusPolicy(button->TabStop() ? Qt::StrongFocus : Qt::ClickFocus);
    QObject::connect(this->button(), &QPushButton::clicked, [button] {
      Application->Guarded([button] { button->Click(); });
    });
  }
  QPushButton* button() const { return static_cast<QPushButton*>(widget_.data()); }

  // Qt shows '&' as the underlined accelerator and "&&" as '&', as Windows does. The accelerator
  // itself goes through the form, which offers it to its controls in turn; Qt's own shortcut for
  // it would only move the focus between buttons that share a letter.
  void SetText(const std::string& text) override {
    NativePeer::SetText(text);
    button()->setText(ToQ(text));
    button()->setShortcut(QKeySequence());
  }
  void SetColor(TColor color) override {
    QPalette pal = widget_->palette();
    pal.setColor(QPalette::Button, ToQColor(color));
    pal.setColor(QPalette::Window, ToQColor(color));
    widget_->setPalette(pal);
  }
  void SetDefault(bool isDefault) override { button()->setDefault(isDefault); }
  void SetGlyph(const TBitmap* glyph, int numGlyphs) override {
    if (!glyph || !glyph->image() || glyph->image()->image.isNull()) {
      button()->setIcon(QIcon());
      return;
    }
    const QImage& image = glyph->image()->image;
    int width = image.width() / std::max(1, numGlyphs);
    QIcon icon;
    icon.addPixmap(GlyphPart(image, 0, width), QIcon::Normal);
    if (numGlyphs > 1) icon.addPixmap(GlyphPart(image, 1, width), QIcon::Disabled);
    button()->setIcon(icon);
    button()->setIconSize(QSize(width, image.height()));
  }
};

class QtGroupBoxPeer : public NativePeer {
 public:
  explicit QtGroupBoxPeer(TGroupBox* box) : NativePeer(box, new NativeWidget<QGroupBox>(box)) {}
  void SetText(const std::string& text) override {
    NativePeer::SetText(text);
    static_cast<QGroupBox*>(widget_.data())->setTitle(ToQ(text));
  }
};
}  // namespace

std::unique_ptr<ButtonPeer> CreateButtonPeer(TButton* button) { return std::make_unique<QtButtonPeer>(button); }

std::unique_ptr<ControlPeer> CreateGroupBoxPeer(TGroupBox* box) { return std::make_unique<QtGroupBoxPeer>(box); }
