/*
 * Passes text between the program and Qt's application clipboard. Nothing is stored here, so each
 * read sees the system's current content, and the Windows-style calls that clear or query it go
 * through the one object Clipboard() returns.
 */
#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "platform/qt/qt_peer.h"
#include "platform/vcl/clipbrd.h"

std::string TClipboard::AsText() const { return FromQ(QApplication::clipboard()->text()); }

void TClipboard::SetAsText(const std::string& text) { QApplication::clipboard()->setText(ToQ(text)); }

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
