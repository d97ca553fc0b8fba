#pragma once
// The often-used directories: a list the user edits by hand, stored in the settings file's section
// OftenUsedDirs and offered in the twelve path fields of the frequent-commands wizard.
#include <memory>
#include <string>

#include "platform/vcl/buttons.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/inifiles.h"
#include "platform/vcl/listbox.h"
#include "wizards/labeledit.h"

class TDirDlg : public TForm {
 public:
  explicit TDirDlg(TComponent* AOwner);

  TBitBtn* OKBtn;
  TBitBtn* CancelBtn;
  TBevel* Bevel1;
  TLabelEdit* verz;
  TListBox* oftendir;
  TBitBtn* addBtn;
  TLabelEdit* changer;
  TBitBtn* speedbutton2;
  TBitBtn* SpeedButton1;

  void FormCreate(TObject* Sender);
  void FormActivate(TObject* Sender);
  void addBtnClick(TObject* Sender);
  void oftendirClick(TObject* Sender);
  void SpeedButton1Click(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void OKBtnClick(TObject* Sender);
  void CancelBtnClick(TObject* Sender);

 private:
  // "quinvel.ini" beside the running program file, opened for one step.
  std::unique_ptr<TIniFile> OpenDirSettings() const;
  // Reads the stored list into oftendir; returns Count as read.
  int LoadList();
  // The wizard's twelve path lists get the first count entries; their typed texts stay.
  void FillPathLists(int count);
  TLabelEdit* MakeLabelEdit(const char* name, const std::string& caption, int top);
  TBitBtn* MakeArrow(const char* name, int top, const char* picture);
};

extern TDirDlg* DirDlg;
