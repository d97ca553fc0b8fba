#pragma once
// The common dialogs: open, save, find, font, colour, print and printer set-up.
#include <string>

#include "platform/vcl/classes.h"
#include "platform/vcl/graphics.h"

enum TOpenOption : unsigned {
  ofReadOnly = 1, ofOverwritePrompt = 2, ofHideReadOnly = 4, ofNoChangeDir = 8, ofShowHelp = 16,
  ofNoValidate = 32, ofAllowMultiSelect = 64, ofExtensionDifferent = 128, ofPathMustExist = 256,
  ofFileMustExist = 512, ofCreatePrompt = 1024, ofShareAware = 2048, ofNoReadOnlyReturn = 4096,
  ofNoTestFileCreate = 8192,
};
using TOpenOptions = unsigned;
enum TFileEditStyle { fsEdit, fsComboBox };

// File names in and out are DOS paths, a relative one against the current directory; the dialog
// shows the platform's drives. fsComboBox offers HistoryList in the file-name box. On OK the current
// directory becomes the file's (unless ofNoChangeDir).
class TOpenDialog : public TComponent {
 public:
  explicit TOpenDialog(TComponent* AOwner) : TComponent(AOwner) {}
  const std::string& FileName() const { return fileName_; }
  void SetFileName(const std::string& v) { fileName_ = v; }
  std::string Filter;  // "Batch-Dateien (*.bat)|*.bat|..."
  int FilterIndex = 1;  // the type selected whenever the dialog opens
  std::string Title;
  std::string InitialDir;
  std::string DefaultExt;
  TOpenOptions Options = 0;
  TFileEditStyle FileEditStyle = fsEdit;
  TStrings* HistoryList = nullptr;
  virtual bool Execute();
 protected:
  bool Run(bool save);
 private:
  std::string fileName_;
};

class TSaveDialog : public TOpenDialog {
 public:
  explicit TSaveDialog(TComponent* AOwner) : TOpenDialog(AOwner) {}
  bool Execute() override;
};

enum TFindOption : unsigned {
  frDown = 1, frFindNext = 2, frHideMatchCase = 4, frHideWholeWord = 8, frHideUpDown = 16,
  frMatchCase = 32, frDisableMatchCase = 64, frDisableUpDown = 128, frDisableWholeWord = 256,
  frReplace = 512, frReplaceAll = 1024, frWholeWord = 2048, frShowHelp = 4096,
};
using TFindOptions = unsigned;

class FindDialogWindow;
// Modeless: Execute shows it and returns; OnFind fires for every "Weitersuchen".
class TFindDialog : public TComponent {
 public:
  explicit TFindDialog(TComponent* AOwner);
  ~TFindDialog() override;
  std::string FindText;
  TFindOptions Options = frDown;
  TNotifyEvent OnFind;
  bool Execute();
  void CloseDialog();
  bool Visible() const;
 private:
  FindDialogWindow* window_ = nullptr;
};

class TFontDialog : public TComponent {
 public:
  explicit TFontDialog(TComponent* AOwner) : TComponent(AOwner) {}
  TFont& Font() { return font_; }
  bool Execute();
 private:
  TFont font_;
};

class TColorDialog : public TComponent {
 public:
  explicit TColorDialog(TComponent* AOwner) : TComponent(AOwner) {}
  TColor Color = clBlack;
  bool Execute();
};

class TPrintDialog : public TComponent {
 public:
  explicit TPrintDialog(TComponent* AOwner) : TComponent(AOwner) {}
  int Copies = 1;
  bool Execute();
};

class TPrinterSetupDialog : public TComponent {
 public:
  explicit TPrinterSetupDialog(TComponent* AOwner) : TComponent(AOwner) {}
  bool Execute();
};
