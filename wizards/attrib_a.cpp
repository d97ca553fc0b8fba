// The /A: picker of the frequent-commands wizard: DIR's attribute letters.
#include "wizards/attrib_a.h"

#include "platform/win/text.h"
#include "wizards/frequent.h"
#include "wizards/letter_boxes.h"

// Null at start, and the constructor does not set it: the pointer has to be stored here by whoever
// creates the window.
Tattribute* attribute = nullptr;

// The form owns each control made here and frees it with itself, so there is no delete. GroupBox1
// has to come before Header1 and the boxes, which take it as their parent.
Tattribute::Tattribute(TComponent* AOwner) : TForm(AOwner) {
  SetName("attribute");
  SetCaption(ansi("Kodrane - Attribute für /A:"));
  SetBorderStyle(bsDialog);
  SetFormStyle(fsStayOnTop);
  SetPosition(poScreenCenter);
  SetClientWidth(391);
  SetClientHeight(263);
  Font().SetName("MS Sans Serif");
  Font().SetHeight(-11);
  Font().SetStyle(fsBold);
  Font().SetColor(clBlack);

  GroupBox1 = new TGroupBox(this);
  GroupBox1->SetName("GroupBox1");
  GroupBox1->SetParent(this);
  GroupBox1->SetBounds(8, 8, 281, 209);
  GroupBox1->SetCaption(ansi("Attribute für /A:"));

  Header1 = new THeader(this);
  Header1->SetName("Header1");
  Header1->SetParent(GroupBox1);
  Header1->SetBounds(12, 20, 257, 22);
  // The first section ends at 12 + 120 = 132, just left of the second column of boxes at 136.
  Header1->AddSection("Listet nach..." + std::string(9, ' '), 120);
  Header1->AddSection(ansi("Listet alles außer..."), 118);

  // Down the left column, then down the right one.
  adir = MakeBox("adir", "D: Verzeichnisse", 16, 0, &Tattribute::adirClick);
  ahidden = MakeBox("ahidden", "H: Versteckte D.", 16, 1, &Tattribute::ahiddenClick);
  asystem = MakeBox("asystem", "S: Systemdateien", 16, 2, &Tattribute::asystemClick);
  awritep = MakeBox("awritep", ansi("R: Schreibgeschützte D."), 16, 3, &Tattribute::awritepClick);
  aarchive = MakeBox("aarchive", "A: Zu archivierende D.", 16, 4, &Tattribute::aarchiveClick);
  anotdir = MakeBox("anotdir", "-D", 136, 0, &Tattribute::anotdirClick);
  anothidden = MakeBox("anothidden", "-H", 136, 1, &Tattribute::anothiddenClick);
  anotsystem = MakeBox("anotsystem", "-S", 136, 2, &Tattribute::anotsystemClick);
  anotwritep = MakeBox("anotwritep", "-R", 136, 3, &Tattribute::anotwritepClick);
  anotarchive = MakeBox("anotarchive", "-A", 136, 4, &Tattribute::anotarchiveClick);

  Label3 = new TLabel(this);
  Label3->SetName("Label3");
  Label3->SetParent(this);
  Label3->SetBounds(8, 232, 375, 16);
  Label3->SetCaption("!! Achtung nicht alle Attribute sind beliebig kombinierbar !!");

  OKBtn = new TBitBtn(this);
  OKBtn->SetName("OKBtn");
  OKBtn->SetParent(this);
  OKBtn->SetBounds(300, 16, 77, 27);
  OKBtn->SetCaption("OK");
  OKBtn->SetDefault(true);
  OKBtn->SetNumGlyphs(2);
  OKBtn->Glyph().LoadFromResourceName("BK_OK");
  OKBtn->OnClick = [this](TObject* s) { OKBtnClick(s); };

  CancelBtn = new TBitBtn(this);
  CancelBtn->SetName("CancelBtn");
  CancelBtn->SetParent(this);
  CancelBtn->SetBounds(300, 52, 77, 27);
  // The kind brings the standard caption and picture and lets Esc press the button.
  CancelBtn->SetKind(bkCancel);
  CancelBtn->OnClick = [this](TObject* s) { CancelBtnClick(s); };

  SetActiveControl(OKBtn);
}

TCheckBox* Tattribute::MakeBox(const char* name, const std::string& caption, int left, int row,
                               void (Tattribute::*handler)(TObject*)) {
  return MakeLetterBox(this, GroupBox1, name, caption, left, row, 116,
                       [this, handler](TObject* s) { (this->*handler)(s); });
}

// The left column's letters, then the right column's, each letter followed by a blank.
void Tattribute::OKBtnClick(TObject* Sender) {
  Close();
  Form6->diraoptions->SetText(CheckedLetters({
      {adir, "D "},     {ahidden, "H "},     {asystem, "S "},     {awritep, "R "},     {aarchive, "A "},
      {anotdir, "-D "}, {anothidden, "-H "}, {anotsystem, "-S "}, {anotwritep, "-R "}, {anotarchive, "-A "}}));
}

// diraoptions keeps its text, since only OK writes it.
void Tattribute::CancelBtnClick(TObject* Sender) { Close(); }

// Ticking adir disables anotdir, unticking it enables anotdir again. This holds because both start
// enabled and each click flips once; a second flip for the same click would undo the first.
void Tattribute::adirClick(TObject* Sender) { TogglePartner(anotdir); }
void Tattribute::ahiddenClick(TObject* Sender) { TogglePartner(anothidden); }
void Tattribute::asystemClick(TObject* Sender) { TogglePartner(anotsystem); }
void Tattribute::awritepClick(TObject* Sender) { TogglePartner(anotwritep); }
void Tattribute::aarchiveClick(TObject* Sender) { TogglePartner(anotarchive); }
void Tattribute::anotdirClick(TObject* Sender) { TogglePartner(adir); }
void Tattribute::anothiddenClick(TObject* Sender) { TogglePartner(ahidden); }
void Tattribute::anotsystemClick(TObject* Sender) { TogglePartner(asystem); }
void Tattribute::anotwritepClick(TObject* Sender) { TogglePartner(awritep); }
void Tattribute::anotarchiveClick(TObject* Sender) { TogglePartner(aarchive); }
