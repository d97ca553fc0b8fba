#pragma once
// The frequent-commands wizard: a modeless window whose six notebook pages build MD, RD, CD, COPY,
// DEL, MOVE, DELTREE, REN and DIR lines; OK inserts one line for each chosen command.
#include <string>

#include "platform/vcl/buttons.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/tabnotbk.h"

class TForm6 : public TForm {
 public:
  explicit TForm6(TComponent* AOwner);

  TTabbedNotebook* TabbedNotebook1;
  // Verzeichnisse
  TRadioButton* md;
  TComboBox* mdver;
  TRadioButton* rd;
  TComboBox* rdver;
  TRadioButton* cd;
  TComboBox* cdver;
  TRadioButton *cd2, *cd3;
  // Copy
  TRadioButton* copy;
  TLabel* Label1;
  TComboBox* copysource;
  TLabel* Label2;
  TComboBox* copydest;
  // copyy and copyy2 are opposites, and a click on one enables or disables the other. movey with
  // movey2 and dirw with dirb are paired likewise.
  TCheckBox *copyv, *copyy, *copyy2;
  // Delete
  TRadioButton* delete_;  // "delete" is a C++ word
  TLabel* Label3;
  TComboBox* delpath;
  TCheckBox* delp;
  // Move
  TRadioButton* move;
  TLabel* Label4;
  TComboBox* movesource;
  TLabel* Label5;
  TComboBox* movedest;
  TCheckBox *movey, *movey2;
  // Deltree/Rename
  TRadioButton* deltree;
  TLabel* Label6;
  TComboBox* deltreepath;
  TCheckBox* deltreey;
  TBevel* Bevel1;
  TRadioButton* ren;
  TLabel* Label7;
  TComboBox* rensource;
  TLabel* Label8;
  TComboBox* rendest;
  // Dir
  TRadioButton* dir;
  TLabel* Label9;
  TComboBox* dirpath;
  TCheckBox *dirp, *dirw, *dirs, *dirl, *dirb, *dira;
  // Goes into the command only while dira is checked; dirooptions depends on diro in the same way.
  TEdit* diraoptions;
  TBitBtn* BitBtn2;
  TCheckBox* diro;
  TEdit* dirooptions;
  TBitBtn* BitBtn1;
  // The right-hand column
  TBitBtn *OK, *cancel, *BitBtn3, *BitBtn4;

  void OKClick(TObject* Sender);
  void cancelClick(TObject* Sender);
  void copyyClick(TObject* Sender);
  void copyy2Click(TObject* Sender);
  void moveyClick(TObject* Sender);
  void movey2Click(TObject* Sender);
  void dirwClick(TObject* Sender);
  void dirbClick(TObject* Sender);
  void diraClick(TObject* Sender);
  void diroClick(TObject* Sender);
  void BitBtn2Click(TObject* Sender);
  void BitBtn1Click(TObject* Sender);
  void BitBtn3Click(TObject* Sender);
  void BitBtn4Click(TObject* Sender);

 private:
  // The Build methods are meant to run once, from the constructor. A second call would create a
  // second set of controls and overwrite the pointers to the first.
  void BuildVerzeichnisse(TTabPage* page);
  void BuildCopy(TTabPage* page);
  void BuildDelete(TTabPage* page);
  void BuildMove(TTabPage* page);
  void BuildDeltreeRename(TTabPage* page);
  void BuildDir(TTabPage* page);
  void BuildButtons();
  TRadioButton* MakeRadio(TTabPage* page, const char* name, const std::string& caption, int left, int top);
  TComboBox* MakeCombo(TTabPage* page, const char* name, int left, int top);
  TCheckBox* MakeBox(TTabPage* page, const char* name, const std::string& caption, int left, int top);
  // The control passed as focus must already exist, so a field is made before its label.
  TLabel* MakeLabel(TTabPage* page, const char* name, const std::string& caption, int left, int top, TWinControl* focus);
  TBitBtn* MakeButton(const char* name, int top);
  TBitBtn* MakePickerButton(TTabPage* page, const char* name, int left, int top);
  TEdit* MakeLetters(TTabPage* page, const char* name, int left, int top);
  // Unchecks the command's button and inserts its line; false when it was not chosen.
  void InsertIfChosen(TRadioButton* button, const std::string& line);
  // The switch methods start each switch with a blank and return an empty string when no box is
  // checked, so the result can follow the last path directly.
  std::string CopySwitches() const;
  std::string MoveSwitches() const;
  std::string DirSwitches() const;
};

extern TForm6* Form6;
