#pragma once
// The general settings dialog: the main window's layout, the default document name and the
// programs of the file manager and MS-DOS commands, kept in quinvel.ini.
#include <functional>
#include <string>

#include "platform/vcl/buttons.h"
#include "platform/vcl/comdlg.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

class TForm5 : public TForm {
 public:
  explicit TForm5(TComponent* AOwner);

  TGroupBox* GroupBox1;  // layout
  TCheckBox *tool, *status, *zeilen;
  TGroupBox* GroupBox2;  // default document name
  TLabel* Label1;
  TEdit* Edit1;
  TGroupBox* GroupBox3;  // tools
  TLabel* Label2;
  TEdit* filem;
  TBitBtn* BitBtn4;
  TLabel* Label3;
  TEdit* Edit2;
  TBitBtn* BitBtn5;
  TBitBtn *BitBtn1, *BitBtn2, *BitBtn3;
  TOpenDialog* OpenDialog1;

  void FormActivate(TObject* Sender);
  void BitBtn1Click(TObject* Sender);
  void BitBtn2Click(TObject* Sender);
  void BitBtn4Click(TObject* Sender);
  void BitBtn5Click(TObject* Sender);

 private:
  TGroupBox* MakeGroup(const char* name, const std::string& caption, int left, int top, int width, int height);
  TCheckBox* MakeBox(const char* name, const std::string& caption, int top);
  TLabel* MakeLabel(TWinControl* parent, const char* name, const std::string& caption, int left, int top);
  TEdit* MakeEdit(TWinControl* parent, const char* name, int left, int top, int width);
  TBitBtn* MakeButton(TWinControl* parent, const char* name, int left, int top, int width, int height);
  void Browse(TEdit* field);
};

extern TForm5* Form5;

// The settings file as this dialog finds it: beside the program file, found by its name's length.
std::string SettingsFileByLength();

// A layout flag of quinvel.ini: 1 switches on, 0 off (a missing key or a text that is no number
// reads as 1); any other value leaves the design state.
void ApplyFlag(long value, const std::function<void(bool)>& apply);
