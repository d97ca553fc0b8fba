// The /O: picker of the frequent-commands wizard: DIR's sort letters.
#include "wizards/attrib_o.h"

#include "platform/win/text.h"
#include "wizards/frequent.h"
#include "wizards/letter_boxes.h"

// Stays null until the creator of the window stores it; the constructor leaves it alone.
Tattrib* attrib = nullptr;

// GroupBox2 is created first because Header1 and all the boxes are placed inside it. The form is
// the owner of every control and releases them when it is destroyed.
Tattrib::Tattrib(TComponent* AOwner) : TForm(AOwner) {
  SetName("attrib");
  SetCaption(ansi("Kodrane - Attribute für /O:"));
  SetBorderStyle(bsDialog);
  SetFormStyle(fsStayOnTop);
  SetPosition(poScreenCenter);
  SetClientWidth(388);
  SetClientHeight(287);
  Font().SetName("MS Sans Serif");
  Font().SetHeight(-11);
  Font().SetStyle(fsBold);
  Font().SetColor(clBlack);

  GroupBox2 = new TGroupBox(this);
  GroupBox2->SetName("GroupBox2");
  GroupBox2->SetParent(this);
  GroupBox2->SetBounds(8, 8, 281, 237);
  GroupBox2->SetCaption(ansi("Attribute für /O:"));

  Header1 = new THeader(this);
  Header1->SetName("Header1");
  Header1->SetParent(GroupBox2);
  Header1->SetBounds(12, 20, 257, 22);
  // The border after this section lies at 12 + 112 = 124, where the left column of boxes ends too.
  Header1->AddSection("Listet nach..." + std::string(7, ' '), 112);
  Header1->AddSection(ansi("Listet alles außer..."), 118);

  // Down the left column, then down the right one.
  oname = MakeBox("oname", "N: Name", 16, 0, &Tattrib::onameClick);
  oext = MakeBox("oext", "E: Erweiterung", 16, 1, &Tattrib::oextClick);
  odate = MakeBox("odate", "D: Datum/Zeit", 16, 2, &Tattrib::odateClick);
  osize = MakeBox("osize", ansi("S: Größe"), 16, 3, &Tattrib::osizeClick);
  odir = MakeBox("odir", "G: Verzeichnisse", 16, 4, &Tattrib::odirClick);
  ocomp = MakeBox("ocomp", "C: Komprimierung", 16, 5, &Tattrib::ocompClick);
  onotname = MakeBox("onotname", "-N", 128, 0, &Tattrib::onotnameClick);
  onotext = MakeBox("onotext", "-E", 128, 1, &Tattrib::onotextClick);
  onotdate = MakeBox("onotdate", "-D", 128, 2, &Tattrib::onotdateClick);
  onotsize = MakeBox("onotsize", "-S", 128, 3, &Tattrib::onotsizeClick);
  onotdir = MakeBox("onotdir", "-G", 128, 4, &Tattrib::onotdirClick);
  onotcomp = MakeBox("onotcomp", "-C", 128, 5, &Tattrib::onotcompClick);

  Label5 = new TLabel(this);
  Label5->SetName("Label5");
  Label5->SetParent(this);
  Label5->SetAutoSize(false);
  Label5->SetBounds(8, 258, 372, 16);
  Label5->SetAlignment(taCenter);
  Label5->SetCaption("!! Achtung: nicht alle Attribute sind beliebig kombinierbar !!");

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
  // Sets caption, picture and the Esc key in one go, so none of them is set by hand.
  CancelBtn->SetKind(bkCancel);
  CancelBtn->OnClick = [this](TObject* s) { CancelBtnClick(s); };

  SetActiveControl(OKBtn);
}

TCheckBox* Tattrib::MakeBox(const char* name, const std::string& caption, int left, int row,
                            void (Tattrib::*handler)(TObject*)) {
  return MakeLetterBox(this, GroupBox2, name, caption, left, row, 108,
                       [this, handler](TObject* s) { (this->*handler)(s); });
}

// The left column's letters, then the right column's, each letter followed by a blank.
void Tattrib::OKBtnClick(TObject* Sender) {
  Close();
  Form6->dirooptions->SetText(CheckedLetters({
      {oname, "N "},     {oext, "E "},     {odate, "D "},     {osize, "S "},     {odir, "G "},     {ocomp, "C "},
      {onotname, "-N "}, {onotext, "-E "}, {onotdate, "-D "}, {onotsize, "-S "}, {onotdir, "-G "}, {onotcomp, "-C "}}));
}

// Leaves without touching dirooptions.
void Tattrib::CancelBtnClick(TObject* Sender) { Close(); }

// Each handler names the box in the same row of the other column. A new letter needs two handlers
// that point at each other, or one side could still be ticked along with the other.
void Tattrib::onameClick(TObject* Sender) { TogglePartner(onotname); }
void Tattrib::oextClick(TObject* Sender) { TogglePartner(onotext); }
void Tattrib::odateClick(TObject* Sender) { TogglePartner(onotdate); }
void Tattrib::osizeClick(TObject* Sender) { TogglePartner(onotsize); }
void Tattrib::odirClick(TObject* Sender) { TogglePartner(onotdir); }
void Tattrib::ocompClick(TObject* Sender) { TogglePartner(onotcomp); }
void Tattrib::onotnameClick(TObject* Sender) { TogglePartner(oname); }
void Tattrib::onotextClick(TObject* Sender) { TogglePartner(oext); }
void Tattrib::onotdateClick(TObject* Sender) { TogglePartner(odate); }
void Tattrib::onotsizeClick(TObject* Sender) { TogglePartner(osize); }
void Tattrib::onotdirClick(TObject* Sender) { TogglePartner(odir); }
void Tattrib::onotcompClick(TObject* Sender) { TogglePartner(ocomp); }
