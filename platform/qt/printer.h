#pragma once
// The Qt printer behind TPrinter, shared with the print and printer set-up dialogs.
#include <QPainter>
#include <QPrinter>
#include <memory>

class PrinterDevice {
 public:
  QPrinter printer{QPrinter::HighResolution};
  std::unique_ptr<QPainter> painter;
  // A print or printer set-up dialog was accepted: its choice is the current printer.
  bool chosen = false;
  // Directs the printer to WIN.INI [Kodrane] PrintToFile= when that names a file; false otherwise.
  bool UsePrintToFile();
};
