// Documents: new, open, save, save as, exit, reopen the last file and the question to save.
#include "editor/main_form.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/inifiles.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/text.h"
#include "shared/shared.h"

namespace {
// A name the document name could not hold is refused with the failure of the file operation.
void RefuseLongName(const std::string& name, bool creating) {
  if (name.size() <= kMaxDocNameLength) return;
  if (creating) throw EFCreateError(FmtStr(SFCreateError(), name));
  throw EFOpenError(FmtStr(SFOpenError(), name));
}

// Every text line followed by CR LF; a line the editor wraps on screen stays one line.
void SaveLines(TForm1* form, const std::string& name) {
  RefuseLongName(name, true);
  form->memo1->Lines().SaveToFile(name);
}

// The file is read completely before it replaces the editor's text.
void LoadLines(TForm1* form, const std::string& name) {
  RefuseLongName(name, false);
  form->memo1->Lines().LoadFromFile(name);
}

// The caption names the document as the command gives it; the two menu items use the name.
void TitleRefresh(TForm1* form, const std::string& caption, const std::string& name) {
  form->SetCaption(Concat({"Kodrane v1.10 [", caption, "]"}));
  form->Panel2->SetCaption("");
  SavedFlag = true;
  form->Starten1->SetCaption(Concat({"&Starten von ", name}));
  form->com2->SetCaption(Concat({"&Erstelle aus ", name, " Com-Datei"}));
}

// Not cut at 255: with a long name the cut would drop the question itself.
int AskToSave(const std::string& name) {
  return MessageDlg("Aktuelle Datei " + name + " noch speichern ?", mtConfirmation, mbYesNoCancel, 0);
}

// The save question before changes would be lost: false when the user cancels.
bool SaveChangesFirst(TForm1* form) {
  if (SavedFlag) return true;
  switch (AskToSave(form->DocName())) {
    case mrYes: SaveLines(form, form->DocName()); return true;
    case mrNo: return true;
    default: return false;
  }
}
}  // namespace

void TForm1::neu1(TObject* Sender) {
  if (!SaveChangesFirst(this)) return;
  RefuseLongName(DefaultFileName, true);
  SetDocName(DefaultFileName);
  memo1->Clear();
  TitleRefresh(this, DefaultFileName, DocName());
}

void TForm1::ffnen2Click(TObject* Sender) {
  if (!SaveChangesFirst(this)) return;
  std::string current = DocName();
  if (OpenDialog1->Execute()) {
    std::string chosen = OpenDialog1->FileName();
    SetDocName(current);  // until the file has loaded
    LoadLines(this, chosen);
    SetDocName(chosen);
    TitleRefresh(this, DocName(), DocName());
    OpenHistory->Add(DocName());
    OpenDialog1->HistoryList = OpenHistory;
  }
  ProgramDir = ProgramDirOfExe();
  TIniFile ini(ProgramDir + "quinvel.ini");
  lastfile->SetCaption(Concat({"&1 ", DocName()}));
  lastfile->SetVisible(true);
  ini.WriteString("Main", "LastFileName", DocName());
}

void TForm1::SaveBtnClick(TObject* Sender) {
  SaveLines(this, DocName());
  TitleRefresh(this, DocName(), DocName());
}

void TForm1::Speichernunter1Click(TObject* Sender) {
  SaveDialog1->SetFileName(DocName());
  if (!SaveDialog1->Execute()) return;
  std::string name = SaveDialog1->FileName();
  SaveLines(this, name);
  TitleRefresh(this, name, name);
  SetDocName(name);
  SaveHistory->Add(name);
  SaveDialog1->HistoryList = SaveHistory;
}

void TForm1::Beenden1Click(TObject* Sender) { Close(); }

void TForm1::FormCloseQuery(TObject* Sender, bool& CanClose) {
  if (SavedFlag) return;
  switch (AskToSave(DocName())) {
    case mrYes:
      CanClose = true;
      SaveLines(this, DocName());
      break;
    case mrNo: CanClose = true; break;
    default: CanClose = false;
  }
}

void TForm1::lastfileClick(TObject* Sender) {
  ProgramDir = ProgramDirOfExe();
  TIniFile ini(ProgramDir + "quinvel.ini");
  std::string last = ini.ReadString("Main", "LastFileName", "");
  if (!SavedFlag) {
    int answer = AskToSave(DocName());
    if (answer == mrCancel) return;
    if (answer == mrYes) {
      SaveLines(this, DocName());
      SavedFlag = true;
    }
  }
  LoadLines(this, last);  // a failed load leaves the changes marked as changed
  SetDocName(last);
  TitleRefresh(this, last, DocName());
}
