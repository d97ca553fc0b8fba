/*
 * Builds DOS command lines from the controls of a notebook window and inserts them into the text
 * at the caret. The constructor creates the pages through the Build methods, which use the Make
 * methods for controls of a common size. The controls themselves hold the state. Clicks write no
 * text until OKClick runs: the other handlers enable or disable controls, open other windows or
 * close this one. OKClick reads the fields, joins them with the switches and passes each line to
 * InsertIfChosen, which drops it unless the command's radio button is checked.
 */
#include "wizards/frequent.h"

#include "platform/win/text.h"
#include "shared/shared.h"
#include "wizards/attrib_a.h"
#include "wizards/attrib_o.h"
#include "wizards/dirdlg.h"
#include "wizards/reference.h"

// Null until the code that creates the window assigns it; the constructor does not.
TForm6* Form6 = nullptr;

namespace {
// Row n puts buttons and boxes at 16 + n * kRow and fields 2 pixels higher, since fields are 21
// high instead of 17. In row 2 a button spans 72 to 89 and a field 70 to 91, so both are centred
// on 80.5.
constexpr int kRow = 28;   // height of a row on the pages
constexpr int kField = 96;  // left edge of the fields
// Ends each inserted line, so the next chosen command starts on a line of its own.
const char* const kCrLf = "\r\n";

// An unchecked box gives an empty string, so callers can join the results without testing them.
// The text brings its own leading blank.
std::string SwitchIf(const TCheckBox* box, const std::string& text) { return box->Checked() ? text : std::string(); }
}  // namespace

TForm6::TForm6(TComponent* AOwner) : TForm(AOwner) {
  SetName("Form6");
  SetCaption(ansi("Kodrane - Wichtige Befehle "));
  SetBorderStyle(bsDialog);
  SetFormStyle(fsStayOnTop);
  SetPosition(poScreenCenter);
  SetClientWidth(581);
  SetClientHeight(336);
  Font().SetName("MS Sans Serif");
  Font().SetHeight(-11);
  Font().SetStyle(fsBold);
  Font().SetColor(clBlack);

  TabbedNotebook1 = new TTabbedNotebook(this);
  TabbedNotebook1->SetName("TabbedNotebook1");
  TabbedNotebook1->SetParent(this);
  TabbedNotebook1->SetBounds(8, 8, 449, 321);
  TabbedNotebook1->TabFont().SetName("Arial");
  TabbedNotebook1->TabFont().SetHeight(-11);
  TabbedNotebook1->TabFont().SetStyle(fsBold);
  BuildVerzeichnisse(TabbedNotebook1->AddPage("Verzeichnisse"));
  BuildCopy(TabbedNotebook1->AddPage("Copy"));
  BuildDelete(TabbedNotebook1->AddPage("Delete"));
  BuildMove(TabbedNotebook1->AddPage("Move"));
  BuildDeltreeRename(TabbedNotebook1->AddPage("Deltree/Rename"));
  BuildDir(TabbedNotebook1->AddPage("Dir"));
  // Indexes count from 0 in the order of the AddPage calls, so 5 opens the window on Dir. A page
  // added before Dir shifts this number.
  TabbedNotebook1->SetPageIndex(5);
  BuildButtons();
  // Has to follow BuildButtons, which creates the OK button.
  SetActiveControl(OK);
}

void TForm6::BuildVerzeichnisse(TTabPage* page) {
  md = MakeRadio(page, "md", "&md", 16, 16);
  mdver = MakeCombo(page, "mdver", kField, 14);
  rd = MakeRadio(page, "rd", "&rd", 16, 16 + kRow);
  rdver = MakeCombo(page, "rdver", kField, 14 + kRow);
  cd = MakeRadio(page, "cd", "&cd", 16, 16 + 2 * kRow);
  cdver = MakeCombo(page, "cdver", kField, 14 + 2 * kRow);
  // cd2 and cd3 have no field because their command text is already complete.
  cd2 = MakeRadio(page, "cd2", "c&d..", 16, 16 + 3 * kRow);
  cd3 = MakeRadio(page, "cd3", "cd&\\", 16, 16 + 4 * kRow);
}

void TForm6::BuildCopy(TTabPage* page) {
  copy = MakeRadio(page, "copy", "&copy", 16, 16);
  // The field is made before its label, because MakeLabel hands it to the label as the control
  // that the access key focuses.
  copysource = MakeCombo(page, "copysource", kField, 14 + kRow);
  // The access key is o here and not v as on the Move page, since the /V box below uses v.
  Label1 = MakeLabel(page, "Label1", "v&on:", 32, 18 + kRow, copysource);
  copydest = MakeCombo(page, "copydest", kField, 14 + 2 * kRow);
  Label2 = MakeLabel(page, "Label2", "&nach:", 32, 18 + 2 * kRow, copydest);
  copyv = MakeBox(page, "copyv", ansi("/&V (prüft, ob die Datei(en) richtig geschrieben wurden)"), 16, 16 + 3 * kRow);
  copyy = MakeBox(page, "copyy", ansi("/&Y (unterdrückt die Frage, ob Dateien überschrieben werden sollen)"), 16,
                  16 + 4 * kRow);
  // The lambda keeps a bare pointer to the form. That holds because the form owns the box, so the
  // box does not outlive it.
  copyy->OnClick = [this](TObject* s) { copyyClick(s); };
  copyy2 = MakeBox(page, "copyy2", ansi("/&-Y (Stellt die Frage, ob Dateien überschrieben werden sollen)"), 16,
                   16 + 5 * kRow);
  copyy2->OnClick = [this](TObject* s) { copyy2Click(s); };
}

void TForm6::BuildDelete(TTabPage* page) {
  delete_ = MakeRadio(page, "delete", "&Del", 16, 16);
  delpath = MakeCombo(page, "delpath", kField, 14 + kRow);
  Label3 = MakeLabel(page, "Label3", ansi("&Löschen:"), 32, 18 + kRow, delpath);
  delp = MakeBox(page, "delp", ansi("/&P (Fragt nach jeder Datei, ob sie wirklich gelöscht werden soll)"), 16,
                 16 + 2 * kRow);
}

void TForm6::BuildMove(TTabPage* page) {
  move = MakeRadio(page, "move", "&Move", 16, 16);
  movesource = MakeCombo(page, "movesource", kField, 14 + kRow);
  Label4 = MakeLabel(page, "Label4", "&von:", 32, 18 + kRow, movesource);
  movedest = MakeCombo(page, "movedest", kField, 14 + 2 * kRow);
  Label5 = MakeLabel(page, "Label5", "&nach:", 32, 18 + 2 * kRow, movedest);
  movey = MakeBox(page, "movey", ansi("/&Y (unterdrückt Frage, ob Dateien überschrieben werden sollen)"), 16,
                  16 + 3 * kRow);
  movey->OnClick = [this](TObject* s) { moveyClick(s); };
  movey2 = MakeBox(page, "movey2", ansi("/&-Y (Stellt die Frage, ob Dateien überschrieben werden sollen)"), 16,
                   16 + 4 * kRow);
  movey2->OnClick = [this](TObject* s) { movey2Click(s); };
}

void TForm6::BuildDeltreeRename(TTabPage* page) {
  deltree = MakeRadio(page, "deltree", "&Deltree", 16, 16);
  deltreepath = MakeCombo(page, "deltreepath", kField, 14 + kRow);
  Label6 = MakeLabel(page, "Label6", ansi("&Löschen:"), 32, 18 + kRow, deltreepath);
  deltreey = MakeBox(page, "deltreey", ansi("/&Y (unterdrückt Frage, ob Unterverzeichnisse gelöscht werden sollen)"),
                     16, 16 + 2 * kRow);
  // The bevel spans 92 to 100, between the /Y box that ends at 89 and the Ren button that starts
  // at 108. From here on the offsets are 8 larger than in the usual rows.
  Bevel1 = new TBevel(this);
  Bevel1->SetName("Bevel1");
  Bevel1->SetParent(page);
  Bevel1->SetBounds(8, 8 + 3 * kRow, 425, 8);
  Bevel1->SetShape(bsBottomLine);
  ren = MakeRadio(page, "ren", "&Ren", 16, 24 + 3 * kRow);
  rensource = MakeCombo(page, "rensource", kField, 22 + 4 * kRow);
  Label7 = MakeLabel(page, "Label7", "&von:", 32, 26 + 4 * kRow, rensource);
  rendest = MakeCombo(page, "rendest", kField, 22 + 5 * kRow);
  Label8 = MakeLabel(page, "Label8", "&nach:", 32, 26 + 5 * kRow, rendest);
}

void TForm6::BuildDir(TTabPage* page) {
  dir = MakeRadio(page, "dir", "&Dir", 16, 8);
  dirpath = MakeCombo(page, "dirpath", kField, 6 + 26);
  Label9 = MakeLabel(page, "Label9", "D&ir:", 32, 10 + 26, dirpath);
  // This page uses steps of 26 and 22 instead of kRow. The five boxes run from 60 to 148 (/B); top
  // then becomes 174 for the /A row and 206 for the /O row.
  int top = 8 + 2 * 26;
  dirp = MakeBox(page, "dirp", "/&P (Zeigt Liste seitenweise an)", 16, top);
  dirw = MakeBox(page, "dirw", "/&W (Zeigt Liste tabellenweise an)", 16, top + 22);
  dirw->OnClick = [this](TObject* s) { dirwClick(s); };
  dirs = MakeBox(page, "dirs", "/&S (Zeigt Liste mit allen Unterverzeichnissen an)", 16, top + 2 * 22);
  dirl = MakeBox(page, "dirl", "/&L (Zeigt Liste unsotiert und in Kleinbuchstaben an)", 16, top + 3 * 22);
  dirb = MakeBox(page, "dirb", "/&B (Listet die Dateinamen zeilenweise und ohne Dateikopf auf)", 16, top + 4 * 22);
  dirb->OnClick = [this](TObject* s) { dirbClick(s); };
  top += 5 * 22 + 4;
  dira = MakeBox(page, "dira", "/&A: ", 16, top + 4);
  // MakeBox gives a width of 417, which would run across the letters field at 80 and the picker
  // button at 264. With 57 the box ends at 73.
  dira->SetWidth(57);
  dira->OnClick = [this](TObject* s) { diraClick(s); };
  diraoptions = MakeLetters(page, "diraoptions", 80, top);
  BitBtn2 = MakePickerButton(page, "BitBtn2", 264, top);
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  top += 32;
  diro = MakeBox(page, "diro", "/&O:", 16, top + 4);
  diro->SetWidth(57);
  diro->OnClick = [this](TObject* s) { diroClick(s); };
  dirooptions = MakeLetters(page, "dirooptions", 80, top);
  BitBtn1 = MakePickerButton(page, "BitBtn1", 264, top);
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
}

void TForm6::BuildButtons() {
  OK = MakeButton("OK", 32);
  OK->SetCaption("&OK");
  OK->SetDefault(true);
  OK->SetNumGlyphs(2);
  OK->Glyph().LoadFromResourceName("BK_OK");
  OK->OnClick = [this](TObject* s) { OKClick(s); };
  cancel = MakeButton("cancel", 72);
  // SetKind also sets a standard caption, so the German caption has to come after it. The cancel
  // kind makes Esc press this button too.
  cancel->SetKind(bkCancel);
  cancel->SetCaption("&Abbruch");
  cancel->OnClick = [this](TObject* s) { cancelClick(s); };
  BitBtn3 = MakeButton("BitBtn3", 112);
  BitBtn3->SetKind(bkIgnore);
  BitBtn3->SetCaption("&Befehlsref.");
  BitBtn3->OnClick = [this](TObject* s) { BitBtn3Click(s); };
  BitBtn4 = MakeButton("BitBtn4", 152);
  BitBtn4->SetCaption("Verz.");
  // Style 0 removes the bold that the button would otherwise take from the form.
  BitBtn4->Font().SetStyle(0);
  BitBtn4->Glyph().LoadFromResourceName("OPENBTN");
  BitBtn4->OnClick = [this](TObject* s) { BitBtn4Click(s); };
}

// The form is the owner and frees the control; the page is the parent and displays it. The parent
// also forms the group: radio buttons on the same page exclude one another, while different pages
// can each have one checked.
TRadioButton* TForm6::MakeRadio(TTabPage* page, const char* name, const std::string& caption, int left, int top) {
  auto* button = new TRadioButton(this);
  button->SetName(name);
  button->SetParent(page);
  button->SetBounds(left, top, 73, 17);
  button->SetCaption(caption);
  return button;
}

TComboBox* TForm6::MakeCombo(TTabPage* page, const char* name, int left, int top) {
  auto* combo = new TComboBox(this);
  combo->SetName(name);
  combo->SetParent(page);
  combo->SetBounds(left, top, 329, 21);
  // This style keeps the field editable, so a path can be typed. No list entries are added here.
  combo->SetStyle(csDropDown);
  return combo;
}

TCheckBox* TForm6::MakeBox(TTabPage* page, const char* name, const std::string& caption, int left, int top) {
  auto* box = new TCheckBox(this);
  box->SetName(name);
  box->SetParent(page);
  box->SetBounds(left, top, 417, 17);
  box->SetCaption(caption);
  return box;
}

TLabel* TForm6::MakeLabel(TTabPage* page, const char* name, const std::string& caption, int left, int top,
                          TWinControl* focus) {
  auto* label = new TLabel(this);
  label->SetName(name);
  label->SetParent(page);
  label->SetBounds(left, top, 57, 16);
  label->SetCaption(caption);
  // The access key in the caption moves the focus to this control, as a label cannot take the
  // focus itself.
  label->SetFocusControl(focus);
  return label;
}

TEdit* TForm6::MakeLetters(TTabPage* page, const char* name, int left, int top) {
  auto* edit = new TEdit(this);
  edit->SetName(name);
  edit->SetParent(page);
  edit->SetBounds(left, top, 169, 24);
  // Must match the unchecked box beside it: diraClick and diroClick only flip the state, so a
  // field that started enabled would be disabled by checking the box. The picker button starts
  // disabled for the same reason.
  edit->SetEnabled(false);
  return edit;
}

TBitBtn* TForm6::MakePickerButton(TTabPage* page, const char* name, int left, int top) {
  auto* button = new TBitBtn(this);
  button->SetName(name);
  button->SetParent(page);
  button->SetBounds(left, top, 113, 25);
  button->SetCaption(ansi("Attribute wählen"));
  button->Font().SetName("Times New Roman");
  button->Font().SetHeight(-11);
  button->Font().SetStyle(fsBold);
  button->Glyph().LoadFromResourceName("CONFIGURATE");
  button->SetEnabled(false);
  return button;
}

// The parent is the window and not a page, so these buttons stay visible whichever tab is open.
// Their left edge at 476 clears the notebook, which ends at 457.
TBitBtn* TForm6::MakeButton(const char* name, int top) {
  auto* button = new TBitBtn(this);
  button->SetName(name);
  button->SetParent(this);
  button->SetBounds(476, top, 89, 33);
  return button;
}

void TForm6::InsertIfChosen(TRadioButton* button, const std::string& line) {
  if (!button->Checked()) return;
  // The form keeps its state after it closes, so a button left checked would insert the same line
  // again at the next OK. Fields and switches are not reset and reappear as they were.
  button->SetChecked(false);
  InsertTextAtCaret(line);
}

// Clicking /Y disables /-Y and the other way round, so the user cannot check both. With /V and /Y
// checked the result is " /V /Y".
std::string TForm6::CopySwitches() const {
  return Concat({SwitchIf(copyv, " /V"), SwitchIf(copyy, " /Y"), SwitchIf(copyy2, " /-Y")});
}

std::string TForm6::MoveSwitches() const { return Concat({SwitchIf(movey, " /Y"), SwitchIf(movey2, " /-Y")}); }

// The letters count only while their box is checked; text left in a disabled field is ignored.
// With dirp and diro checked and "N" in dirooptions the result is " /P /O:N".
std::string TForm6::DirSwitches() const {
  std::string s = Concat({SwitchIf(dirp, " /P"), SwitchIf(dirw, " /W"), SwitchIf(dirs, " /S"), SwitchIf(dirl, " /L"),
                          SwitchIf(dirb, " /B")});
  if (dira->Checked()) s = Concat({s, " /A:", diraoptions->Text()});
  if (diro->Checked()) s = Concat({s, " /O:", dirooptions->Text()});
  return s;
}

// Each line is built only when its command is chosen; the lines land one behind the other.
void TForm6::OKClick(TObject* Sender) {
  // Close hides the window and does not destroy it, which the lines below rely on as they still
  // read its controls.
  Close();
  // The line is put together before InsertIfChosen tests the button, so building it must have no
  // side effects. Fields are not checked: an empty mdver gives "md " and a line end. The order of
  // these calls is the order of the inserted lines.
  InsertIfChosen(md, Concat({"md ", mdver->Text(), kCrLf}));
  InsertIfChosen(rd, Concat({"rd ", rdver->Text(), kCrLf}));
  InsertIfChosen(cd, Concat({"cd ", cdver->Text(), kCrLf}));
  InsertIfChosen(cd2, Concat({"cd..", kCrLf}));
  InsertIfChosen(cd3, Concat({"cd\\", kCrLf}));
  // With a.txt and b.txt in the fields and /V checked this gives "copy a.txt b.txt /V" and a line
  // end.
  InsertIfChosen(copy, Concat({"copy ", copysource->Text(), " ", copydest->Text(), CopySwitches(), kCrLf}));
  InsertIfChosen(delete_, Concat({"del ", delpath->Text(), SwitchIf(delp, " /P"), kCrLf}));
  InsertIfChosen(move, Concat({"move ", movesource->Text(), " ", movedest->Text(), MoveSwitches(), kCrLf}));
  InsertIfChosen(deltree, Concat({"Deltree ", deltreepath->Text(), SwitchIf(deltreey, " /Y"), kCrLf}));
  InsertIfChosen(ren, Concat({"Ren ", rensource->Text(), " ", rendest->Text(), kCrLf}));
  InsertIfChosen(dir, Concat({"Dir ", dirpath->Text(), " ", DirSwitches(), kCrLf}));
}

void TForm6::cancelClick(TObject* Sender) { Close(); }

// A switch and its opposite: a click on either flips the other's Enabled, whatever the new state.
void TForm6::copyyClick(TObject* Sender) { copyy2->SetEnabled(!copyy2->Enabled()); }
void TForm6::copyy2Click(TObject* Sender) { copyy->SetEnabled(!copyy->Enabled()); }
void TForm6::moveyClick(TObject* Sender) { movey2->SetEnabled(!movey2->Enabled()); }
void TForm6::movey2Click(TObject* Sender) { movey->SetEnabled(!movey->Enabled()); }
// The table view /W and the bare list /B lock each other in the same way as the /Y pairs.
void TForm6::dirwClick(TObject* Sender) { dirb->SetEnabled(!dirb->Enabled()); }
void TForm6::dirbClick(TObject* Sender) { dirw->SetEnabled(!dirw->Enabled()); }

// Field and picker button start disabled while dira is unchecked, so flipping both on each click
// keeps them enabled exactly while the box is checked.
void TForm6::diraClick(TObject* Sender) {
  diraoptions->SetEnabled(!diraoptions->Enabled());
  BitBtn2->SetEnabled(!BitBtn2->Enabled());
}

void TForm6::diroClick(TObject* Sender) {
  dirooptions->SetEnabled(!dirooptions->Enabled());
  BitBtn1->SetEnabled(!BitBtn1->Enabled());
}

// Show returns at once and nothing is copied into diraoptions here. The window must have been
// created before the click, as the pointer is used without a test; the same goes for the next
// three handlers.
void TForm6::BitBtn2Click(TObject* Sender) { attribute->Show(); }
void TForm6::BitBtn1Click(TObject* Sender) { attrib->Show(); }
void TForm6::BitBtn3Click(TObject* Sender) { Form2->Show(); }
// Unlike the three windows above, this one is modal: the wizard cannot be used until it closes.
void TForm6::BitBtn4Click(TObject* Sender) { DirDlg->ShowModal(); }
