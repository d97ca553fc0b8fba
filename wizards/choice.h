#pragma once
// The CHOICE wizard: a modeless window that builds a CHOICE line from its switches and fields.
#include <string>

#include "platform/components/scaler.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/spin.h"
#include "platform/vcl/stdctrls.h"

class TForm3 : public TForm {
 public:
  explicit TForm3(TComponent* AOwner);

  TCheckBox* CheckBox1;  // /c: with the key list Edit1
  TEdit* Edit1;
  TCheckBox* CheckBox2;  // /n
  TCheckBox* CheckBox3;  // /s
  TCheckBox* CheckBox4;  // /t: with the default key Edit3 and the seconds Edit2
  TSpinEdit* Edit2;
  TComboBox* Edit3;
  TEdit* Edit4;  // the prompt
  TBitBtn *BitBtn1, *BitBtn2, *BitBtn3;
  TLabel *Label1, *Label2, *Label3;
  TScaler* Scaler1;

  void FormCreate(TObject* Sender);
  void CheckBox1Click(TObject* Sender);
  void CheckBox4Click(TObject* Sender);
  void Edit1Exit(TObject* Sender);
  void BitBtn1Click(TObject* Sender);
  void BitBtn2Click(TObject* Sender);

 private:
  TCheckBox* MakeBox(const char* name, const std::string& caption, int top, int width);
  TLabel* MakeLabel(const char* name, const std::string& caption, int left, int top, TWinControl* focus);
  TBitBtn* MakeButton(const char* name, int top);
};

extern TForm3* Form3;

// Blank means the character 32 only.
std::string StripLeadingBlanks(const std::string& s);
std::string StripTrailingBlanks(const std::string& s);
std::string StripBlanks(const std::string& s);
