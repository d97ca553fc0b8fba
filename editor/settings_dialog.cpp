/*
 * Lets the user edit values of quinvel.ini and carries the layout over to the running main window.
 * The constructor only builds the controls; FormActivate fills them from the file. OK writes them
 * back and changes Form1 key by key, while Cancel just closes. The two program names are only
 * stored here, because the main window's launch commands read them from the file at each click.
 * ApplyFlag serves the main window's start as well, so both read a flag alike.
 */
#include "editor/settings_dialog.h"

#include <exception>

#include "editor/main_form.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/inifiles.h"
#include "platform/win/text.h"
#include "shared/shared.h"

// Null until CreateQuinvelWindows has created the dialog.
TForm5* Form5 = nullptr;

// Loading and saving both take the name from here, so the dialog reads back the file it wrote.
std::string SettingsFileByLength() { return ProgramDirByLength() + "quinvel.ini"; }

// With ToolBar=2 neither branch calls apply: the box keeps the tick it had, and the next OK writes
// 0 or 1 over the 2.
void ApplyFlag(long value, const std::function<void(bool)>& apply) {
  if (value == 1) apply(true);
  else if (value == 0) apply(false);
}

namespace {
// As the main window reads the key at start.
void LoadBox(TIniFile& ini, const char* key, TCheckBox* box) {
  ApplyFlag(ini.ReadInteger("Layout", key, 1), [box](bool on) { box->SetChecked(on); });
}

long Flag(TCheckBox* box) { return box->Checked() ? 1 : 0; }
}  // namespace

// The groups are made before their contents, since each control needs its parent. The form is the
// owner of them all, and in the VCL the owner frees them.
TForm5::TForm5(TComponent* AOwner) : TForm(AOwner) {
  SetName("Form5");
  SetCaption(ansi("Kodrane - Allgemeine Einstellungen"));
  SetHelpContext(8);
  SetBorderStyle(bsDialog);
  SetFormStyle(fsStayOnTop);
  SetPosition(poScreenCenter);
  SetClientWidth(377);
  SetClientHeight(257);
  Font().SetName("MS Sans Serif");
  // A negative height is the character height in pixels: 11 * 72 / 96 gives about 8 points at 96
  // dpi.
  Font().SetHeight(-11);
  Font().SetStyle(fsBold);

  GroupBox1 = MakeGroup("GroupBox1", "&Layout", 8, 8, 169, 97);
  tool = MakeBox("tool", "T&oolbar", 24);
  status = MakeBox("status", "St&atusleiste", 48);
  zeilen = MakeBox("zeilen", "&Zeilenumbruch", 72);

  GroupBox2 = MakeGroup("GroupBox2", "&Standard-Dateiname beim Starten", 184, 8, 185, 97);
  Label1 = MakeLabel(GroupBox2, "Label1", "&Dateiname mit Endung", 12, 28);
  Edit1 = MakeEdit(GroupBox2, "Edit1", 12, 48, 161);
  // Room for a DOS name: 8 characters, the dot and 3 for the extension make 12.
  Edit1->SetMaxLength(12);
  Label1->SetFocusControl(Edit1);

  GroupBox3 = MakeGroup("GroupBox3", "&Tools", 8, 112, 361, 89);
  Label2 = MakeLabel(GroupBox3, "Label2", "Dat&eimanager:", 12, 28);
  filem = MakeEdit(GroupBox3, "filem", 108, 24, 209);
  Label2->SetFocusControl(filem);
  BitBtn4 = MakeButton(GroupBox3, "BitBtn4", 321, 24, 28, 24);
  BitBtn4->SetCaption("...");
  BitBtn4->OnClick = [this](TObject* s) { BitBtn4Click(s); };
  Label3 = MakeLabel(GroupBox3, "Label3", "&Ms-Dos:", 12, 60);
  Edit2 = MakeEdit(GroupBox3, "Edit2", 108, 56, 209);
  Label3->SetFocusControl(Edit2);
  BitBtn5 = MakeButton(GroupBox3, "BitBtn5", 321, 56, 28, 24);
  BitBtn5->SetCaption("...");
  BitBtn5->OnClick = [this](TObject* s) { BitBtn5Click(s); };

  BitBtn1 = MakeButton(this, "BitBtn1", 8, 216, 89, 33);
  BitBtn1->SetCaption("&OK");
  BitBtn1->SetDefault(true);
  // The glyph holds two pictures side by side, the normal and the disabled one.
  BitBtn1->SetNumGlyphs(2);
  BitBtn1->Glyph().LoadFromResourceName("BK_OK");
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2 = MakeButton(this, "BitBtn2", 144, 216, 89, 33);
  // In the VCL a kind brings its own caption, so the German one is set after it. The dialog is
  // opened with Show, where a modal result closes nothing; the click handler does that.
  BitBtn2->SetKind(bkCancel);
  BitBtn2->SetCaption("&Abbruch");
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  BitBtn3 = MakeButton(this, "BitBtn3", 280, 216, 89, 33);
  BitBtn3->SetKind(bkHelp);
  BitBtn3->SetHelpContext(8);

  OpenDialog1 = new TOpenDialog(this);
  OpenDialog1->SetName("OpenDialog1");
  OpenDialog1->Title = "Kodrane - Durchsuchen";
  OpenDialog1->Filter = ansi("Ausführbare Dateien (*.exe;*.pif;*.bat;*.com)|*.exe;*.pif;*.bat;*.com");
  OpenDialog1->DefaultExt = "exe";
  OpenDialog1->Options = ofPathMustExist | ofFileMustExist;
  OpenDialog1->FileEditStyle = fsComboBox;

  SetActiveControl(tool);
  OnActivate = [this](TObject* s) { FormActivate(s); };
}

TGroupBox* TForm5::MakeGroup(const char* name, const std::string& caption, int left, int top, int width,
                             int height) {
  auto* group = new TGroupBox(this);
  group->SetName(name);
  group->SetParent(this);
  group->SetBounds(left, top, width, height);
  group->SetCaption(caption);
  return group;
}

TCheckBox* TForm5::MakeBox(const char* name, const std::string& caption, int top) {
  auto* box = new TCheckBox(this);
  box->SetName(name);
  box->SetParent(GroupBox1);
  box->SetBounds(16, top, 145, 17);
  box->SetCaption(caption);
  return box;
}

TLabel* TForm5::MakeLabel(TWinControl* parent, const char* name, const std::string& caption, int left, int top) {
  auto* label = new TLabel(this);
  label->SetName(name);
  label->SetParent(parent);
  label->SetBounds(left, top, 90, 16);
  label->SetCaption(caption);
  return label;
}

TEdit* TForm5::MakeEdit(TWinControl* parent, const char* name, int left, int top, int width) {
  auto* edit = new TEdit(this);
  edit->SetName(name);
  edit->SetParent(parent);
  edit->SetBounds(left, top, width, 24);
  // Typed names turn into capitals, and so they are stored.
  edit->SetCharCase(ecUpperCase);
  return edit;
}

TBitBtn* TForm5::MakeButton(TWinControl* parent, const char* name, int left, int top, int width, int height) {
  auto* button = new TBitBtn(this);
  button->SetName(name);
  button->SetParent(parent);
  button->SetBounds(left, top, width, height);
  return button;
}

// Also when the user comes back from another window, so what was typed meanwhile is replaced.
void TForm5::FormActivate(TObject* Sender) {
  TIniFile ini(SettingsFileByLength());
  // Setting a text from code leaves an edit unmodified, as in Windows, so values merely loaded
  // here are not written back by OK.
  Edit1->SetText(ini.ReadString("Main", "StandardFileName", "unbenann.bat"));
  filem->SetText(ini.ReadString("Tools", "Filemanager", "winfile.exe"));
  Edit2->SetText(ini.ReadString("Tools", "Ms-Dos", "dosprmpt.pif"));
  LoadBox(ini, "ToolBar", tool);
  LoadBox(ini, "StatusBar", status);
  LoadBox(ini, "WordWrap", zeilen);
}

// The steps done before a failing write stay done; the later ones are skipped.
void TForm5::BitBtn1Click(TObject* Sender) {
  std::string fileName = SettingsFileByLength();
  // Closing hides the form but does not destroy it, so the boxes and fields can still be read
  // below.
  Close();
  try {
    TIniFile ini(fileName);
    // Each key is written before its effect is shown: if the StatusBar write fails, the tool bar
    // has already changed and the status bar has not.
    ini.WriteInteger("Layout", "ToolBar", Flag(tool));
    Form1->Panel1->SetVisible(tool->Checked());
    ini.WriteInteger("Layout", "StatusBar", Flag(status));
    Form1->Status->SetVisible(status->Checked());
    if (Edit1->Modified()) {
      ini.WriteString("Main", "StandardFileName", Edit1->Text());
      DefaultFileName = Edit1->Text();  // for the next New; the current document keeps its name
    }
    ini.WriteInteger("Layout", "WordWrap", Flag(zeilen));
    Form1->memo1->SetWordWrap(zeilen->Checked());
    // Wrapped lines never run past the right edge, so only the vertical bar is needed; FormCreate
    // pairs the two settings in the same way.
    Form1->memo1->SetScrollBars(zeilen->Checked() ? ssVertical : ssBoth);
    // An untouched field may show only the default winfile.exe. Writing that would replace the
    // fallback of manager1Click, which has the full path in the Windows folder. The MS-DOS entry
    // works the same way.
    if (filem->Modified()) ini.WriteString("Tools", "Filemanager", filem->Text());
    if (Edit2->Modified()) ini.WriteString("Tools", "Ms-Dos", Edit2->Text());
  } catch (const std::exception&) {
    MessageDlg(Concat({"Fehler beim Schreiben in ", fileName}), mtError, mbOK, 0);
  }
}

void TForm5::BitBtn2Click(TObject* Sender) { Close(); }

void TForm5::BitBtn4Click(TObject* Sender) { Browse(filem); }

void TForm5::BitBtn5Click(TObject* Sender) { Browse(Edit2); }

// Cancelled or not, the field counts as changed afterwards.
void TForm5::Browse(TEdit* field) {
  // Only the dialog's starting name is shortened to 79 characters; after a cancel the field still
  // holds its whole text.
  OpenDialog1->SetFileName(Cut(field->Text(), 79));
  if (OpenDialog1->Execute()) field->SetText(OpenDialog1->FileName());
  // Needed because SetText does not mark the field, and BitBtn1Click would then skip the chosen
  // program.
  field->SetModified(true);
}
