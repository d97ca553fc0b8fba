/*
 * Keeps a list of directories in three places: the settings file, the list box oftendir and the
 * path fields of Form6. Creation loads the file into the list box and copies it on to Form6, which
 * must exist by then. The edit buttons change only the list box; OK writes it to the file and
 * refreshes the fields. Cancel just closes, and the next activation reloads the list box, which
 * drops edits that were not stored.
 */
#include "wizards/dirdlg.h"

#include <cstdint>

#include "platform/vcl/sysutils.h"
#include "platform/win/drives.h"
#include "platform/win/text.h"
#include "shared/shared.h"
#include "wizards/frequent.h"

TDirDlg* DirDlg = nullptr;

namespace {
const char* const kSection = "OftenUsedDirs";

std::string ItemKey(int k) { return "Item" + IntToStr(k); }
}  // namespace

TDirDlg::TDirDlg(TComponent* AOwner) : TForm(AOwner) {
  SetName("DirDlg");
  SetCaption(ansi("Kodrane - Oft genutzte Verzeichnisse"));
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(349);
  SetClientHeight(264);
  Font().SetName("MS Sans Serif");
  Font().SetHeight(-11);
  Font().SetStyle(fsBold);
  Font().SetColor(clBlack);

  Bevel1 = new TBevel(this);
  Bevel1->SetName("Bevel1");
  Bevel1->SetParent(this);
  Bevel1->SetBounds(8, 8, 337, 217);
  Bevel1->SetShape(bsFrame);

  // In tab order.
  verz = MakeLabelEdit("verz", "Verzeichnis:", 40);
  addBtn = MakeArrow("addBtn", 40, "ARROWDOWN");
  addBtn->SetHint(ansi("Verzeichnis hinzufügen"));
  addBtn->SetShowHint(true);
  addBtn->OnClick = [this](TObject* s) { addBtnClick(s); };

  oftendir = new TListBox(this);
  oftendir->SetName("oftendir");
  oftendir->SetParent(this);
  oftendir->SetBounds(24, 72, 241, 89);
  oftendir->SetColumns(2);
  oftendir->SetItemHeight(13);
  oftendir->OnClick = [this](TObject* s) { oftendirClick(s); };

  speedbutton2 = MakeArrow("speedbutton2", 112, "ARROWRIGHT");
  speedbutton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  // The button shows only a picture, so its purpose is given in words here.
  speedbutton2->SetAccessibleName("Verzeichnis entfernen");
  changer = MakeLabelEdit("changer", ansi("Verzeichnis ändern:"), 192);
  SpeedButton1 = MakeArrow("SpeedButton1", 192, "ARROWUP");
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  SpeedButton1->SetAccessibleName("Verzeichnis ersetzen");

  OKBtn = new TBitBtn(this);
  OKBtn->SetName("OKBtn");
  OKBtn->SetParent(this);
  OKBtn->SetBounds(176, 236, 77, 27);
  OKBtn->SetCaption("&OK");
  OKBtn->SetDefault(true);
  OKBtn->SetModalResult(mrOk);
  OKBtn->SetNumGlyphs(2);
  OKBtn->Glyph().LoadFromResourceName("BK_OK");
  OKBtn->OnClick = [this](TObject* s) { OKBtnClick(s); };

  CancelBtn = new TBitBtn(this);
  CancelBtn->SetName("CancelBtn");
  CancelBtn->SetParent(this);
  CancelBtn->SetBounds(268, 236, 77, 27);
  CancelBtn->SetKind(bkCancel);
  CancelBtn->SetCaption("&Abbruch");
  CancelBtn->OnClick = [this](TObject* s) { CancelBtnClick(s); };

  SetActiveControl(verz);
  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnActivate = [this](TObject* s) { FormActivate(s); };
}

TLabelEdit* TDirDlg::MakeLabelEdit(const char* name, const std::string& caption, int top) {
  auto* edit = new TLabelEdit(this);
  edit->SetName(name);
  edit->SetParent(this);
  edit->SetBounds(24, top, 241, 20);
  edit->SetLabelCaption(caption);
  // A new field has its label on the left, so this call moves it above: with top 40, the gap of 6
  // and a label 13 high, the label lands at 21.
  edit->SetLabelAlignment(laTop);
  return edit;
}

TBitBtn* TDirDlg::MakeArrow(const char* name, int top, const char* picture) {
  auto* button = new TBitBtn(this);
  button->SetName(name);
  button->SetParent(this);
  button->SetBounds(277, top, 20, 20);
  button->Glyph().LoadFromResourceName(picture);
  return button;
}

// The caller owns the returned object, which is freed when the calling method ends.
std::unique_ptr<TIniFile> TDirDlg::OpenDirSettings() const {
  return std::make_unique<TIniFile>(AddBackslash(ExtractFilePath(ProgramFileName())) + "quinvel.ini");
}

int TDirDlg::LoadList() {
  auto ini = OpenDirSettings();
  // Count is a 16-bit signed number: the low 16 bits of what is read.
  int count = std::int16_t(std::uint16_t(ini->ReadInteger(kSection, "Count", 0) & 0xFFFF));
  oftendir->Items().Clear();
  // Keys count from 1 while list indexes count from 0. A missing key still adds an entry, so the
  // list keeps count rows; a stored 65535 becomes -1 and adds none.
  for (int k = 1; k <= count; ++k) oftendir->Items().Add(ini->ReadString(kSection, ItemKey(k), ""));
  return count;
}

void TDirDlg::FillPathLists(int count) {
  TComboBox* const fields[] = {Form6->dirpath,    Form6->mdver,     Form6->rdver,      Form6->cdver,
                               Form6->copysource, Form6->copydest,  Form6->delpath,    Form6->movesource,
                               Form6->movedest,   Form6->deltreepath, Form6->rensource, Form6->rendest};
  for (TComboBox* field : fields) {
    std::string typed = field->Text();
    field->Items().Clear();  // the platform's reset empties the text as well: it is put back
    field->SetText(typed);
    // Both limits matter: count may be negative, which leaves the field's list empty, and it must
    // not run past the end of oftendir.
    for (int k = 0; k < count && k < oftendir->Items().Count(); ++k) field->Items().Add(oftendir->Items()[k]);
  }
}

void TDirDlg::FormCreate(TObject* Sender) { FillPathLists(LoadList()); }

// Every showing starts from the stored list.
void TDirDlg::FormActivate(TObject* Sender) { LoadList(); }

void TDirDlg::addBtnClick(TObject* Sender) {
  oftendir->Items().Add(Cut(verz->Text()));
  verz->SetText("");
}

void TDirDlg::oftendirClick(TObject* Sender) {
  // ItemIndex is negative when nothing is selected, and then changer keeps its text.
  if (oftendir->ItemIndex() >= 0) changer->SetText(oftendir->Items()[oftendir->ItemIndex()]);
}

// Replaces the selected entry by changer's text, or appends it when none is selected.
void TDirDlg::SpeedButton1Click(TObject* Sender) {
  int p = oftendir->ItemIndex();
  std::string text = Cut(changer->Text());
  if (p < 0) {
    oftendir->Items().Add(text);
    return;
  }
  // p is read before the deletion so that the new text takes the old place. For the last of four
  // entries p is 3; after the deletion three remain, and inserting at 3 puts the text at the end
  // again.
  oftendir->Items().Delete(p);
  oftendir->Items().Insert(p, text);
}

void TDirDlg::SpeedButton2Click(TObject* Sender) {
  if (oftendir->ItemIndex() >= 0) oftendir->Items().Delete(oftendir->ItemIndex());
}

void TDirDlg::OKBtnClick(TObject* Sender) {
  auto ini = OpenDirSettings();
  // Erasing first removes leftover keys: when five entries shrink to three, Item4 and Item5 would
  // otherwise stay in the file.
  ini->EraseSection(kSection);
  int n = oftendir->Items().Count();
  ini->WriteInteger(kSection, "Count", n);
  for (int k = 1; k <= n; ++k) ini->WriteString(kSection, ItemKey(k), oftendir->Items()[k - 1]);
  FillPathLists(n);
}

void TDirDlg::CancelBtnClick(TObject* Sender) { Close(); }
