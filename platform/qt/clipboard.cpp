#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "platform/qt/qt_peer.h"
#include "platform/vcl/clipbrd.h"

namespace {
// The desktop's text ends its lines with LF, Windows' with CR LF. As Wine's clipboard does, line
// breaks go out as LF and a LF without its CR comes in as CR LF; nothing else changes.
QString ToDesktop(const QString& text) {
  QString out = text;
  out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return out;
}

QString FromDesktop(const QString& text) {
  QString out;
  out.reserve(text.size() + text.size() / 16);
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QChar('\n') && (i == 0 || text[i - 1] != QChar('\r'))) out += QChar('\r');
    out += text[i];
  }
  return out;
}
}  // namespace

std::string TClipboard::AsText() const { return FromQ(FromDesktop(QApplication::clipboard()->text())); }

void TClipboard::SetAsText(const std::string& text) { QApplication::clipboard()->setText(ToDesktop(ToQ(text))); }

bool TClipboard::HasFormat(UINT format) const {
  const QMimeData* d = QApplication::clipboard()->mimeData();
  return (format == CF_TEXT || format == CF_OEMTEXT) && d && d->hasText();
}

void TClipboard::Clear() { QApplication::clipboard()->clear(); }

TClipboard* Clipboard() {
  static TClipboard clipboard;
  return &clipboard;
}

// Qt's clipboard needs no opening or closing, so this pair only reports success.
BOOL OpenClipboard(HWND) { return 1; }
BOOL EmptyClipboard() {
  Clipboard()->Clear();
  return 1;
}
BOOL CloseClipboard() { return 1; }
BOOL IsClipboardFormatAvailable(UINT format) { return Clipboard()->HasFormat(format); }
