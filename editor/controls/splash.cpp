#include "editor/controls/splash.h"

#include "platform/win/gdi.h"

namespace {
constexpr UINT WM_FREESPLASH = WM_USER + 1;
}

TSplashScreen::TSplashScreen(TComponent* AOwner) : TCustomControl(AOwner), design_(Designing()) {
  tileBitmap_ = std::make_unique<TBitmap>();
  splashBitmap_ = std::make_unique<TBitmap>();
  screenCanvas_ = std::make_unique<TCanvas>();
  if (design_) {
    splashBitmap_->OnChange = [this](TObject*) { DesignBitmapChanged(); };
    tileBitmap_->OnChange = [this](TObject*) { DesignBitmapChanged(); };
  } else {
    displayDC_ = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    screenCanvas_->SetHandle(displayDC_);
    splashBitmap_->OnChange = [this](TObject*) { SplashBitmapLoaded(); };
  }
  SetBounds(Left(), Top(), 200, 120);
}

TSplashScreen::~TSplashScreen() {
  tileBitmap_.reset();
  splashBitmap_.reset();
  screenCanvas_.reset();
  if (!design_) {
    if (repaintWindows_) RepaintScreen();
    DeleteDC(displayDC_);
  }
}

void TSplashScreen::SetAutoSize(bool v) {
  autoSize_ = v;
  if (!v) return;
  int w = splashBitmap_->Width(), h = splashBitmap_->Height();
  if (drawSplashFrame_) {
    w += 2 * frameWidth_;
    h += 2 * frameWidth_;
  }
  SetBounds(Left(), Top(), w, h);
  Invalidate();
}

void TSplashScreen::SetDrawSplashFrame(bool v) {
  drawSplashFrame_ = v;
  Invalidate();
}

void TSplashScreen::SetFrameBColor(TColor v) {
  frameBColor_ = v;
  Invalidate();
}

void TSplashScreen::SetFrameLColor(TColor v) {
  frameLColor_ = v;
  Invalidate();
}

void TSplashScreen::SetFrameTColor(TColor v) {
  frameTColor_ = v;
  Invalidate();
}

void TSplashScreen::SetFrameRColor(TColor v) {
  frameRColor_ = v;
  Invalidate();
}

void TSplashScreen::SetFrameWidth(std::int16_t v) {
  frameWidth_ = v < 2 ? 2 : v;
  Invalidate();
}

void TSplashScreen::SplashBitmapLoaded() {
  if (design_) return;
  if (tile_) TileScreen();
  if (splash_) ShowSplash();
  if (delayEnabled_) BusyWait(delayTime_);
  // Runs once: later pictures draw nothing. Nothing of this object is touched after this line.
  splashBitmap_->OnChange = nullptr;
}

void TSplashScreen::Tiles(TCanvas& canvas, int width, int height) {
  const TBitmap& tile = *tileBitmap_;
  if (tile.Empty()) return;
  for (int y = 0; y <= height; y += tile.Height())
    for (int x = 0; x < width; x += tile.Width()) canvas.Draw(x, y, tile);
}

void TSplashScreen::TileScreen() { Tiles(*screenCanvas_, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)); }

void TSplashScreen::ShowSplash() {
  const TBitmap& picture = *splashBitmap_;
  if (picture.Width() == 0 || picture.Height() == 0) return;
  int w = picture.Width(), h = picture.Height();
  int x = GetSystemMetrics(SM_CXSCREEN) / 2 - w / 2;
  int y = GetSystemMetrics(SM_CYSCREEN) / 2 - h / 2;
  screenCanvas_->Draw(x, y, picture);
  if (drawSplashFrame_)
    DrawFrame(*screenCanvas_, std::int16_t(x), std::int16_t(y), std::int16_t(x + w), std::int16_t(y + h));
}

// The picture covers columns l .. r - 1 and rows t .. b - 1. Ring j lies j pixels outside the
// first; each corner takes the colour of the side that reaches it: top-left the top, top-right
// the right, bottom-right the bottom, bottom-left the left. The outermost ring is black.
void TSplashScreen::DrawFrame(TCanvas& canvas, std::int16_t l, std::int16_t t, std::int16_t r, std::int16_t b) {
  TPen& pen = canvas.Pen();
  TPenStyle style = pen.Style();
  int width = pen.Width();
  TColor colour = pen.Color();
  pen.SetStyle(psSolid);
  pen.SetWidth(1);
  int k = frameWidth_ - 1;
  auto line = [&](TColor c, int x1, int y1, int x2, int y2) {
    pen.SetColor(c);
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
  };
  for (int j = 0; j < k; ++j) line(frameLColor_, l - 1 - j, t - j, l - 1 - j, b + j + 1);
  for (int j = 0; j < k; ++j) line(frameTColor_, l - 1 - j, t - 1 - j, r + j, t - 1 - j);
  for (int j = 0; j < k; ++j) line(frameRColor_, r + j, t - 1 - j, r + j, b + j);
  for (int j = 0; j < k; ++j) line(frameBColor_, l - j, b + j, r + j + 1, b + j);
  pen.SetColor(clBlack);
  canvas.MoveTo(l - 1 - k, t - 1 - k);
  canvas.LineTo(r + k, t - 1 - k);
  canvas.LineTo(r + k, b + k);
  canvas.LineTo(l - 1 - k, b + k);
  canvas.LineTo(l - 1 - k, t - 1 - k);
  pen.SetStyle(style);
  pen.SetWidth(width);
  pen.SetColor(colour);
}

// Waits without handling any message, as the program did at start-up. The program read the tick
// count again and again; sleeping for the time still left keeps the processor free.
void TSplashScreen::BusyWait(std::int16_t ms) {
  DWORD start = GetTickCount();
  std::int32_t elapsed = std::int32_t(GetTickCount() - start);
  while (elapsed < std::int32_t(ms)) {
    Sleep(DWORD(std::int32_t(ms) - elapsed));
    elapsed = std::int32_t(GetTickCount() - start);
  }
}

// Invalidates the hidden windows below the active one and, with the null handle at the end,
// every window: the whole screen is redrawn and the picture goes.
void TSplashScreen::RepaintScreen() {
  HWND w = GetActiveWindow();
  do {
    w = GetNextWindow(w, GW_HWNDNEXT);
    if (!IsWindowVisible(w)) InvalidateRect(w, nullptr, 1);
  } while (w);
}

void TSplashScreen::DesignBitmapChanged() {
  // Opaque exactly when the picture covers the control; windowed controls here are always drawn
  // on their colour first, so only the repaint remains.
  Invalidate();
}

void TSplashScreen::Paint() {
  TCanvas& canvas = Canvas();
  if (design_) {
    Tiles(canvas, Width(), Height());
    const TBitmap& picture = *splashBitmap_;
    int w = picture.Width(), h = picture.Height();
    int x = w < Width() ? (Width() - w) / 2 : 0;
    int y = h < Height() ? (Height() - h) / 2 : 0;
    canvas.StretchDraw(Rect(x, y, x + w, y + h), picture);
    if (drawSplashFrame_)
      DrawFrame(canvas, std::int16_t(x), std::int16_t(y), std::int16_t(x + w), std::int16_t(y + h));
  }
  canvas.Refresh();
  canvas.Brush().SetStyle(bsClear);
  canvas.Pen().SetStyle(psDash);
  canvas.Pen().SetWidth(1);
  canvas.Pen().SetColor(clBlack);
  canvas.Rectangle(0, 0, Width(), Height());
}

void TSplashScreen::PaintTo(TCanvas& canvas) {
  if (design_) {
    TCustomControl::PaintTo(canvas);
    return;
  }
  if (!Visible()) return;  // hidden already: the message is on its way
  SetVisible(false);
  PostMessage(Handle(), WM_FREESPLASH, 0, 0);
}

void TSplashScreen::WndProc(TMessage& message) {
  if (message.Msg == WM_FREESPLASH) {
    delete this;
    return;
  }
  TCustomControl::WndProc(message);
}
