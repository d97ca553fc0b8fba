// TPrinter on Qt's printer: a CUPS printer or a PDF file; the printer's text file draws its lines.
#include "platform/qt/printer.h"

#include <QFontMetrics>
#include <algorithm>
#include <QPageLayout>

#include "platform/qt/qt_peer.h"
#include "platform/vcl/printers.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/drives.h"
#include "platform/win/profile.h"

namespace {
std::function<void(const std::string&)> gRecorder;

void Fail() { throw EInOutError("E/A-Fehler"); }

// Windows' TextOut shows a tab as a block; a batch file's indent reads better as spaces.
std::string ExpandTabs(const std::string& line) {
  std::string out;
  for (char c : line) {
    if (c != '\t') out += c;
    else out.append(8 - out.size() % 8, ' ');
  }
  return out;
}
// How many characters from start fit width, at least one so that printing goes on. Counted
// character by character, so that a long line costs no more than its length.
int FittingLength(const QFontMetrics& metrics, const QString& text, int start, int width) {
  int n = 0, used = 0;
  while (start + n < text.size()) {
    used += metrics.horizontalAdvance(text[start + n]);
    if (used > width) break;
    ++n;
  }
  while (n > 1 && metrics.horizontalAdvance(text.mid(start, n)) > width) --n;  // kerning
  return std::max(n, 1);
}
}  // namespace

bool PrinterDevice::UsePrintToFile() {
  std::string file = GetProfileString("Kodrane", "PrintToFile", "");
  if (file.empty()) return false;
  std::string host = file[0] == '/' ? file : DosToHost(file);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromUtf8(host.c_str()));
  return true;
}

TPrinter::TPrinter() : device_(new PrinterDevice) {
  font_.SetName("Courier New");
  font_.SetSize(10);
}

TPrinter::~TPrinter() {
  if (printing_) Abort();
}

void TPrinter::BeginDoc() {
  if (printing_) Fail();
  // The platform's file wins; else a dialog's choice stays; else the default printer. With neither
  // a printer nor a file the job cannot start, as on Windows without a printer driver.
  if (!device_->UsePrintToFile() && !device_->chosen) device_->printer.setOutputFileName(QString());
  device_->printer.setDocName(ToQ(Title));
  auto painter = std::make_unique<QPainter>();
  if (!painter->begin(&device_->printer)) Fail();
  QFont f = ToQFont(font_);
  f.setPointSize(font_.Size());
  painter->setFont(f);
  painter->setPen(ToQColor(font_.Color()));
  device_->painter = std::move(painter);
  printing_ = true;
  page_ = 1;
}

void TPrinter::EndDoc() {
  if (!printing_) Fail();
  printing_ = false;
  page_ = 0;
  bool ok = device_->painter->end();
  device_->painter.reset();
  if (!ok) Fail();
}

void TPrinter::Abort() {
  if (!printing_) return;
  device_->printer.abort();
  device_->painter->end();
  device_->painter.reset();
  printing_ = false;
  page_ = 0;
}

void TPrinter::NewPage() {
  if (!printing_ || !device_->printer.newPage()) Fail();
  ++page_;
}

int TPrinter::PageWidth() const {
  return device_->printer.pageLayout().paintRectPixels(device_->printer.resolution()).width();
}

int TPrinter::PageHeight() const {
  return device_->printer.pageLayout().paintRectPixels(device_->printer.resolution()).height();
}

int TPrinter::TextHeight() const {
  if (!printing_) Fail();
  return device_->painter->fontMetrics().height();
}

void TPrinter::TextOut(int x, int y, const std::string& text) {
  if (!printing_) Fail();
  QPainter& p = *device_->painter;
  p.drawText(x, y + p.fontMetrics().ascent(), ToQ(text));
}

std::vector<std::string> TPrinter::FitToPage(const std::string& text) const {
  if (!printing_) Fail();
  QFontMetrics metrics = device_->painter->fontMetrics();
  QString line = ToQ(text);
  std::vector<std::string> pieces;
  int start = 0;
  do {
    int n = FittingLength(metrics, line, start, PageWidth());
    pieces.push_back(FromQ(line.mid(start, n)));
    start += n;
  } while (start < line.size());
  return pieces;
}

TPrinter* Printer() {
  static TPrinter* printer = new TPrinter;  // lives to the end, past the application object
  return printer;
}

void SetPrintedLineRecorder(std::function<void(const std::string&)> recorder) { gRecorder = std::move(recorder); }

void AssignPrn(TextFile& f) { f = TextFile{true, false, 0}; }

void Rewrite(TextFile& f) {
  if (!f.assigned || f.open) Fail();
  Printer()->BeginDoc();
  f.open = true;
  f.y = 0;
}

void Writeln(TextFile& f, const std::string& line) {
  if (!f.open) Fail();
  TPrinter* printer = Printer();
  int height = printer->TextHeight();
  for (const std::string& piece : printer->FitToPage(ExpandTabs(line))) {
    if (f.y > 0 && f.y + height > printer->PageHeight()) {
      printer->NewPage();
      f.y = 0;
    }
    printer->TextOut(0, f.y, piece);
    f.y += height;
  }
  if (gRecorder) gRecorder(line);
}

void CloseFile(TextFile& f) {
  if (!f.open) return;
  f.open = false;
  Printer()->EndDoc();
}
