// Device contexts that reach the screen, and the window services around them.
//
// Windows lets a program draw on the whole display; the picture is part of no window and stays
// until the windows beneath repaint over it. Here the display is a frameless window above every
// other, shaped to the pixels drawn on it and transparent for input; a program window that paints
// takes its area back, and InvalidateRect of the null window clears it. The window is drawn
// through its backing store at once, without the message loop, as Windows shows such drawing at
// once.
#include <QApplication>
#include <QBackingStore>
#include <QExposeEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <set>
#include <vector>

#include "platform/qt/canvas_peer.h"
#include "platform/qt/qt_peer.h"
#include "platform/vcl/forms.h"
#include "platform/win/gdi.h"
#include "platform/win/text.h"

namespace {
QSize gDisplaySize;

QRect ScreenRect() {
  if (!gDisplaySize.isEmpty()) return QRect(QPoint(0, 0), gDisplaySize);
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry() : QRect(0, 0, 640, 480);
}

// The pixels of r that something was drawn on (alpha above 0), as a region.
QRegion OpaquePart(const QImage& image, const QRect& r) {
  std::vector<QRect> runs;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    int x = r.left();
    while (x <= r.right()) {
      while (x <= r.right() && qAlpha(line[x]) == 0) ++x;
      int start = x;
      while (x <= r.right() && qAlpha(line[x]) != 0) ++x;
      if (x > start) runs.push_back(QRect(start, y, x - start, 1));
    }
  }
  QRegion region;
  region.setRects(runs.data(), int(runs.size()));
  return region;
}

class Overlay : public QWindow {
 public:
  Overlay() {
    setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput |
             Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus | Qt::Tool);
    setSurfaceType(QSurface::RasterSurface);
    setTitle(QStringLiteral("Display"));
    qApp->installEventFilter(this);
  }

  // The screen's pictures; alpha 0 where the screen shows the windows.
  QImage image;

  void Fit() {
    QRect screen = ScreenRect();
    if (image.size() == screen.size()) return;
    image = QImage(screen.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    shown_ = QRegion();
    hide();
  }

  // Shows what was just drawn in r.
  void Reveal(const QRect& r) {
    QRect area = r & image.rect();
    if (area.isEmpty()) return;
    shown_ += OpaquePart(image, area);
    if (shown_.isEmpty()) return;
    setGeometry(ScreenRect());
    Shape();
    if (!isVisible()) show();
    if (!Windowless()) raise();
    Flush(QRegion(area) & shown_);
  }

  // A window painted over r (screen coordinates): the screen's picture there is gone.
  void Cover(const QRegion& global) {
    QRegion r = global.translated(-ScreenRect().topLeft()) & shown_;
    if (r.isEmpty()) return;
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& rect : r) p.fillRect(rect, Qt::transparent);
    p.end();
    shown_ -= r;
    if (shown_.isEmpty()) hide();
    else Shape();
  }

  void Clear() { Cover(QRegion(ScreenRect())); }

  bool Shows(int x, int y) const { return shown_.contains(QPoint(x, y)); }

 protected:
  void exposeEvent(QExposeEvent*) override {
    if (isExposed()) Flush(shown_);
  }
  bool eventFilter(QObject* obj, QEvent* e) override {
    if (e->type() == QEvent::Paint && !shown_.isEmpty() && obj->isWidgetType()) {
      auto* w = static_cast<QWidget*>(obj);
      if (w->isVisible()) Cover(static_cast<QPaintEvent*>(e)->region().translated(w->mapToGlobal(QPoint(0, 0))));
    }
    return false;
  }

 private:
  // Platforms without a screen (the tests' offscreen one) know no stacking and no shapes.
  static bool Windowless() {
    QString name = QGuiApplication::platformName();
    return name == QLatin1String("offscreen") || name == QLatin1String("minimal");
  }
  void Shape() {
    if (!Windowless()) setMask(shown_);
  }
  void Flush(const QRegion& region) {
    if (region.isEmpty() || !handle()) return;
    if (!store_) store_ = std::make_unique<QBackingStore>(this);
    if (store_->size() != size()) store_->resize(size());
    store_->beginPaint(region);
    {
      QPainter p(store_->paintDevice());
      p.setCompositionMode(QPainter::CompositionMode_Source);
      for (const QRect& r : region) p.drawImage(r, image, r);
    }
    store_->endPaint();
    store_->flush(region);
  }

  QRegion shown_;
  std::unique_ptr<QBackingStore> store_;
};

Overlay& TheOverlay() {
  static Overlay* overlay = [] {
    auto* o = new Overlay;
    QObject::connect(qApp, &QObject::destroyed, [o] { delete o; });
    return o;
  }();
  return *overlay;
}

class DisplayDC : public CanvasPeer {
 public:
  DisplayDC() : CanvasPeer(&TheOverlay().image) {}
  void Drawn(const QRect& bounds) override {
    End();
    TheOverlay().Reveal(bounds);
  }
  bool PixelAt(int x, int y, QRgb* colour) override {
    End();
    if (!TheOverlay().Shows(x, y)) return false;
    *colour = image_->pixel(x, y);
    return true;
  }
};

// Draws into the window's backing store outside a paint and shows the result at once.
class WindowDC : public CanvasPeer {
 public:
  explicit WindowDC(QWidget* widget) : CanvasPeer(static_cast<QImage*>(nullptr)), widget_(widget) {}
  ~WindowDC() override { End(); }

  QPainter* painter() override {
    if (own_) return own_.get();
    if (!Begin(QRect(QPoint(0, 0), widget_ ? widget_->size() : QSize()))) return nullptr;
    own_ = std::make_unique<QPainter>(store_->paintDevice());
    own_->translate(offset_);
    own_->setClipRect(QRect(QPoint(0, 0), widget_->size()));
    return own_.get();
  }
  void End() override {
    if (!own_) return;
    own_.reset();
    store_->endPaint();
  }
  void Drawn(const QRect& bounds) override {
    if (!own_) return;
    End();
    QRegion r = QRegion(bounds.translated(offset_)) & QRegion(QRect(offset_, widget_->size()));
    if (!r.isEmpty()) store_->flush(r, widget_->window()->windowHandle());
  }
  bool PixelAt(int x, int y, QRgb* colour) override {
    End();
    if (!widget_ || x < 0 || y < 0 || x >= widget_->width() || y >= widget_->height()) return false;
    if (!Begin(QRect(x, y, 1, 1))) return false;
    auto* image = dynamic_cast<QImage*>(store_->paintDevice());
    QPoint p = offset_ + QPoint(x, y);
    bool ok = image && image->rect().contains(p);
    if (ok) *colour = image->pixel(p);
    store_->endPaint();
    return ok;
  }

 private:
  // Opens the backing store for the widget's rectangle r; false while the window is not shown.
  bool Begin(const QRect& r) {
    if (!widget_ || !widget_->isVisible()) return false;
    QWidget* top = widget_->window();
    store_ = top->backingStore();
    if (!store_ || !top->windowHandle() || !top->windowHandle()->isExposed()) return false;
    offset_ = widget_->mapTo(top, QPoint(0, 0));
    store_->beginPaint(QRegion(r.translated(offset_)));
    return true;
  }

  QPointer<QWidget> widget_;
  QBackingStore* store_ = nullptr;
  QPoint offset_;
};

std::set<CanvasPeer*>& Contexts() {
  static std::set<CanvasPeer*> contexts;
  return contexts;
}

QWidget* WidgetOf(HWND wnd) {
  TWinControl* control = FindControl(wnd);
  auto* peer = control ? dynamic_cast<QtControlPeer*>(control->Peer()) : nullptr;
  return peer ? peer->clientWidget() : nullptr;
}

// The program's windows, shown or not: the forms' own top-level widgets, in a fixed order. The
// pop-up menus and dialogs that Qt makes inside a form's window are windows of Qt's only; counted
// as the form's, the form would follow itself and a walk through the windows would never end.
std::vector<QWidget*> ProgramWindows() {
  std::vector<QWidget*> list;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* form = dynamic_cast<TForm*>(ControlOf(w));
    QWidget* own = form ? WidgetOf(form) : nullptr;
    if (own && own->window() == w) list.push_back(w);
  }
  std::sort(list.begin(), list.end());
  return list;
}

HWND WindowOf(QWidget* w) { return w ? dynamic_cast<TWinControl*>(ControlOf(w)) : nullptr; }
}  // namespace

HDC CreateDC(const char* driver, const char*, const char*, const void*) {
  if (!driver || !SameText(driver, "DISPLAY")) return nullptr;
  TheOverlay().Fit();
  auto* dc = new DisplayDC;
  Contexts().insert(dc);
  return dc;
}

BOOL DeleteDC(HDC dc) {
  auto* peer = static_cast<CanvasPeer*>(dc);
  if (!Contexts().erase(peer)) return 0;
  delete peer;
  return 1;
}

HDC GetDC(HWND wnd) {
  if (!wnd) return CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  auto* dc = new WindowDC(WidgetOf(wnd));
  Contexts().insert(dc);
  return dc;
}

int ReleaseDC(HWND, HDC dc) { return DeleteDC(dc); }

COLORREF GetPixel(HDC dc, int x, int y) {
  QRgb c;
  auto* peer = static_cast<CanvasPeer*>(dc);
  if (!peer || !peer->PixelAt(x, y, &c)) return CLR_INVALID;
  return COLORREF(RGB(qRed(c), qGreen(c), qBlue(c)));
}

BOOL InvalidateRect(HWND wnd, const TRect* rect, BOOL) {
  if (!wnd) {
    TheOverlay().Clear();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) w->update();
    return 1;
  }
  QWidget* w = WidgetOf(wnd);
  if (!w) return 0;
  if (rect) w->update(QRect(rect->Left, rect->Top, rect->Width(), rect->Height()));
  else w->update();
  return 1;
}

HWND GetActiveWindow() { return WindowOf(QApplication::activeWindow()); }

HWND GetNextWindow(HWND wnd, UINT cmd) {
  std::vector<QWidget*> list = ProgramWindows();
  if (list.empty()) return nullptr;
  if (cmd == GW_HWNDFIRST) return WindowOf(list.front());
  if (cmd == GW_HWNDLAST) return WindowOf(list.back());
  QWidget* w = WidgetOf(wnd);
  w = w ? w->window() : nullptr;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] != w) continue;
    if (cmd == GW_HWNDNEXT) return i + 1 < list.size() ? WindowOf(list[i + 1]) : nullptr;
    if (cmd == GW_HWNDPREV) return i > 0 ? WindowOf(list[i - 1]) : nullptr;
  }
  return nullptr;
}

BOOL IsWindowVisible(HWND wnd) {
  TWinControl* control = FindControl(wnd);
  return control && control->Showing();
}

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN: return ScreenRect().width();
    case SM_CYSCREEN: return ScreenRect().height();
    default: return 0;
  }
}

void SetDisplaySize(int width, int height) { gDisplaySize = QSize(width, height); }
