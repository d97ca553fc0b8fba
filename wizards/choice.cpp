/*
 * Assembles a CHOICE command from the window's fields and pastes it into the editor. Two check
 * boxes enable the fields that belong to them, and leaving the key field rebuilds the list of
 * default keys, so the parts stay in step while the user types. Nothing is stored between events:
 * BitBtn1Click reads the controls afresh, builds the line and sends it through the clipboard to
 * Form1->memo1. The blank-stripping helpers at the top serve the key list.
 */
#include "wizards/choice.h"

#include "editor/main_form.h"
#include "platform/vcl/clipbrd.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/text.h"

TForm3* Form3 = nullptr;

// A string of blanks alone gives npos, which must not reach substr: it would throw.
std::string StripLeadingBlanks(const std::string& s) {
  std::size_t i = s.find_first_not_of(' ');
  return i == std::string::npos ? std::string() : s.substr(i);
}

// i is the index of the last character to keep, so the length is i + 1: "JN  " has i = 1 and keeps
// 2.
std::string StripTrailingBlanks(const std::string& s) {
  std::size_t i = s.find_last_not_of(' ');
  return i == std::string::npos ? std::string() : s.substr(0, i + 1);
}

// Blanks inside stay: "  J N " becomes "J N".
std::string StripBlanks(const std::string& s) { return StripLeadingBlanks(StripTrailingBlanks(s)); }

TForm3::TForm3(TComponent* AOwner) : TForm(AOwner) {
  SetName("Form3");
  SetCaption(ansi("Kodrane - Wizard Choice"));
  SetHelpContext(6);
  SetBorderStyle(bsDialog);
  SetFormStyle(fsStayOnTop);
  SetPosition(poScreenCenter);
  SetClientWidth(511);
  SetClientHeight(222);
  Font().SetName("MS Sans Serif");
  Font().SetHeight(-11);
  Font().SetStyle(fsBold);
  Scaler1 = new TScaler(this);
  Scaler1->SetName("Scaler1");

  // In tab order.
  CheckBox1 = MakeBox("CheckBox1", ansi("/&c: (Mögliche Tasten, Standart:\"JN\")"), 8, 273);
  CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };
  Edit1 = new TEdit(this);
  Edit1->SetName("Edit1");
  Edit1->SetParent(this);
  Edit1->SetBounds(288, 5, 113, 24);
  Edit1->SetText("JN");
  // Disabled to match the unticked CheckBox1; Edit2 and Edit3 start the same way for CheckBox4.
  Edit1->SetEnabled(false);
  Edit1->SetHelpContext(6);
  Edit1->OnExit = [this](TObject* s) { Edit1Exit(s); };
  CheckBox2 = MakeBox("CheckBox2", ansi("/&n (Berwirkt, daß die Eingabeaufforderung nicht angezeigt wird)"), 36, 400);
  CheckBox3 = MakeBox("CheckBox3", ansi("/&s (Groß-und Kleinschreibung beachten)"), 60, 400);
  CheckBox4 = MakeBox("CheckBox4", ansi("/&t: (Wartet eine bestimmte Anzahl von Sekunden)"), 84, 400);
  CheckBox4->OnClick = [this](TObject* s) { CheckBox4Click(s); };

  Edit2 = new TSpinEdit(this);
  Edit2->SetName("Edit2");
  Edit2->SetParent(this);
  Edit2->SetBounds(304, 106, 57, 24);
  // In the VCL equal limits switch the range check off, so the two zeros do not pin the value to
  // 0.
  Edit2->SetMinValue(0);
  Edit2->SetMaxValue(0);
  Edit2->SetValue(0);
  Edit2->SetEnabled(false);

  Edit3 = new TComboBox(this);
  Edit3->SetName("Edit3");
  Edit3->SetParent(this);
  Edit3->SetBounds(304, 136, 57, 24);
  Edit3->SetStyle(csDropDown);
  Edit3->SetDropDownCount(5);
  Edit3->Items().Add("J");
  Edit3->Items().Add("N");
  Edit3->SetEnabled(false);

  Edit4 = new TEdit(this);
  Edit4->SetName("Edit4");
  Edit4->SetParent(this);
  Edit4->SetBounds(8, 188, 393, 24);
  Edit4->SetHelpContext(6);

  BitBtn1 = MakeButton("BitBtn1", 8);
  BitBtn1->SetCaption("&OK");
  BitBtn1->SetDefault(true);
  BitBtn1->SetNumGlyphs(2);
  BitBtn1->Glyph().LoadFromResourceName("BK_OK");
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2 = MakeButton("BitBtn2", 48);
  BitBtn2->SetKind(bkCancel);
  // Has to follow SetKind, which puts in its own caption.
  BitBtn2->SetCaption("&Abbruch");
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  BitBtn3 = MakeButton("BitBtn3", 88);
  BitBtn3->SetKind(bkHelp);

  // The labels come last because each takes the field its shortcut key leads to, and that pointer
  // must already be set.
  Label1 = MakeLabel("Label1", "&Anzahl Sekunden:(0-99):", 32, 110, Edit2);
  Label2 = MakeLabel("Label2", ansi("Stan&dartwert der danach übergeben wird:"), 32, 140, Edit3);
  Label3 = MakeLabel("Label3", "T&ext der ausgegeben wird:", 8, 168, Edit4);

  OnCreate = [this](TObject* s) { FormCreate(s); };
}

TCheckBox* TForm3::MakeBox(const char* name, const std::string& caption, int top, int width) {
  auto* box = new TCheckBox(this);
  box->SetName(name);
  box->SetParent(this);
  box->SetBounds(8, top, width, 17);
  box->SetCaption(caption);
  box->SetHelpContext(6);
  return box;
}

TLabel* TForm3::MakeLabel(const char* name, const std::string& caption, int left, int top, TWinControl* focus) {
  auto* label = new TLabel(this);
  label->SetName(name);
  label->SetParent(this);
  label->SetBounds(left, top, 65, 16);
  label->SetCaption(caption);
  label->SetFocusControl(focus);
  return label;
}

TBitBtn* TForm3::MakeButton(const char* name, int top) {
  auto* button = new TBitBtn(this);
  button->SetName(name);
  button->SetParent(this);
  button->SetBounds(414, top, 89, 33);
  button->SetHelpContext(6);
  return button;
}

// The help contexts set on the controls are looked up in this file, found beside the program
// whatever the current directory is.
void TForm3::FormCreate(TObject* Sender) { Application->SetHelpFile(ProgramDirOfExe() + "morva.hlp"); }

void TForm3::CheckBox1Click(TObject* Sender) { Edit1->SetEnabled(CheckBox1->Checked()); }

void TForm3::CheckBox4Click(TObject* Sender) {
  Edit2->SetEnabled(CheckBox4->Checked());
  Edit3->SetEnabled(CheckBox4->Checked());
}

// Offers each allowed key as a default: "JN" gives the entries "J" and "N". Clear comes first, or
// the keys of the previous text would stay in the list. A repeated key appears twice.
void TForm3::Edit1Exit(TObject* Sender) {
  Edit3->Clear();
  for (char key : StripBlanks(Cut(Edit1->Text()))) Edit3->Items().Add(std::string(1, key));
}

// With keys "JN", default J, 5 seconds and the text "Weiter?" the line is "Choice /c:JN  /t:J,5
// Weiter?". The double blanks arise because every switch brings a blank on both sides.
void TForm3::BitBtn1Click(TObject* Sender) {
  Close();
  std::string line = "Choice";
  if (CheckBox1->Checked()) line = Concat({line, " /c:", Cut(Edit1->Text()), " "});
  if (CheckBox2->Checked()) line = Concat({line, " /n "});
  if (CheckBox3->Checked()) line = Concat({line, " /s "});
  if (CheckBox4->Checked())
    line = Concat({line, " /t:", Cut(Edit3->Text()), ",", IntToStr(Edit2->Value()), " "});
  line = Concat({line, " ", Cut(Edit4->Text()), "\r\n"});
  // Pasted like every insertion, but the line stays on the clipboard.
  Clipboard()->SetAsText(line);
  // SendMessage returns after the memo has handled the paste, which replaces a selection if there
  // is one. The clipboard must be filled before this.
  SendMessage(Form1->memo1->Handle(), WM_PASTE, 0, 0);
}

void TForm3::BitBtn2Click(TObject* Sender) { Close(); }
