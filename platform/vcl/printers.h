#pragma once
// The printer object and its text file: lines written to the file go to the current printer.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/graphics.h"

class PrinterDevice;

// The current printer: the PDF file that WIN.INI [Kodrane] PrintToFile= names (a DOS path) while
// that is set, else the one chosen in the print or printer set-up dialog, else the system's
// default printer.
class TPrinter {
 public:
  TPrinter();
  ~TPrinter();
  std::string Title;  // the job's name in the printer queue
  // BeginDoc starts a job (EInOutError when the printer cannot take it), EndDoc sends it.
  void BeginDoc();
  void EndDoc();
  void Abort();
  void NewPage();
  bool Printing() const { return printing_; }
  int PageNumber() const { return page_; }
  // The printable area in device pixels.
  int PageWidth() const;
  int PageHeight() const;
  // The font text is printed with: Courier New, 10 points, so the columns of a batch file line up.
  TFont& Font() { return font_; }
  int TextHeight() const;
  void TextOut(int x, int y, const std::string& text);  // EInOutError when the device fails
  // The text in pieces that each fit the page's width, in order; at least one (an empty text).
  std::vector<std::string> FitToPage(const std::string& text) const;
  PrinterDevice& Device() { return *device_; }

 private:
  std::unique_ptr<PrinterDevice> device_;
  TFont font_;
  bool printing_ = false;
  int page_ = 0;
};

TPrinter* Printer();

// Each line a printer text file prints, as it goes to the printer (a test's record of a job).
void SetPrintedLineRecorder(std::function<void(const std::string& line)> recorder);

// A text file on the printer: Rewrite starts the job, every Writeln prints a line (a new page when
// the page is full; a line wider than the page goes on in the next printed line), CloseFile ends
// the job. Failures raise EInOutError.
struct TextFile {
  bool assigned = false;
  bool open = false;
  int y = 0;
};
void AssignPrn(TextFile& f);
void Rewrite(TextFile& f);
void Writeln(TextFile& f, const std::string& line);
void CloseFile(TextFile& f);
