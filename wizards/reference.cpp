/*
 * Shows a sorted list of commands and, below it, the help text for the one clicked. The
 * constructor builds the menu, the list and the memo in that order. A click turns the list
 * position into a section number and reads that section's text from befehl.dat into the memo. The
 * popup menu replaces the memo's text with the sources or changes the number of list columns.
 */
#include "wizards/reference.h"

#include "editor/main_form.h"
#include "platform/vcl/inifiles.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/text.h"

// The constructor does not set this. It has to be assigned before the frequent-commands window
// calls Show on it.
TForm2* Form2 = nullptr;

namespace {
// The entries in list order; an entry's position is its section in befehl.dat.
const char* const kEntries[] = {
    "%0-%9_", ">nul", "@echo off_", "append*", "attrib*", "break", "call_", "chcp", "chdir(cd)", "chkdsk*",
    "choice_", "cls", "command*", "copy", "ctty", "date", "dblspace", "debug*", "defrag", "del",
    "deltree", "dir", "diskcomp*", "diskcopy*", "doskey*", "dosshell*", "drivespace", "echo_", "edit*", "emm386*",
    "exit", "expand", "fasthelp", "fastopen*", "fc*", "fdisk", "find*", "for_", "format*", "goto_",
    "graphics*", "help*", "if_", "interlnk", "intersvr", "keyb*", "label*", "lh", "loadfix", "loadhigh",
    "md", "mem*", "memmaker", "mkdir", "mode*", "more*", "move", "msav", "msbackup", "mscdex",
    "msd", "nlsfunc", "path", "pause_", "power", "print*", "prompt", "qbasic*", "rd", "rem_",
    "ren", "rename", "replace", "restore*", "rmdir", "scandisk*", "set", "setver*", "share*", "shift_",
    "smartdrive*", "sort*", "subst*", "sys*", "time", "tree*", "type", "undelete*", "unformat*", "ver",
    "verify", "vol", "vsafe", "xcopy*",
};
}  // namespace

TForm2::TForm2(TComponent* AOwner) : TForm(AOwner) {
  SetName("Form2");
  SetBorderStyle(bsSizeable);
  SetBorderIcons(biSystemMenu | biMinimize);
  // Keeps the position given by SetBounds below.
  SetPosition(poDesigned);
  SetBounds(376, 42, 209, 419);
  SetCaption(ansi("Kodrane - Befehle"));
  Font().SetColor(clBlack);
  Font().SetHeight(-11);
  Font().SetName("MS Sans Serif");
  Font().SetStyle(fsBold);
  SetFormStyle(fsStayOnTop);
  SetHelpContext(7);
  // The menu comes first, because the form and the list both take PopupMenu1.
  CreateMenu();
  SetPopupMenu(PopupMenu1);
  CreateList();
  CreateMemo();
  Scaler1 = new TScaler(this);
  Scaler1->SetName("Scaler1");
  Scaler1->Xdevelop = 640;
  Scaler1->Ydevelop = 480;
}

void TForm2::CreateMenu() {
  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->SetName("PopupMenu1");
  TMenuItem* root = PopupMenu1->Items();
  Quellen1 = NewItem(this, root, "Quellen1", ansi("Quellen && Copyrigths"));
  // A caption of "-" makes a separator line.
  N1 = NewItem(this, root, "N1", "-");
  onecol = NewItem(this, root, "onecol", ansi("&eine Spalte"));
  twocols = NewItem(this, root, "twocols", ansi("&zwei Spalten "));
  for (TMenuItem* item : {Quellen1, N1, onecol, twocols}) item->SetHelpContext(7);
  Quellen1->OnClick = [this](TObject* s) { Quellen1Click(s); };
  onecol->OnClick = [this](TObject* s) { onecolClick(s); };
  twocols->OnClick = [this](TObject* s) { twocolsClick(s); };
}

void TForm2::CreateList() {
  ListBox1 = new TListBox(this);
  ListBox1->SetName("ListBox1");
  ListBox1->SetParent(this);
  ListBox1->SetBounds(9, 8, 185, 193);
  ListBox1->SetItemHeight(13);
  for (const char* entry : kEntries) ListBox1->Items().Add(entry);
  ListBox1->SetPopupMenu(PopupMenu1);
  // ListBox1Click uses the position after sorting, so the sorted order has to agree with the
  // section numbers: "copy" is entry 13 and needs section 13. A new entry in the middle moves up
  // the number of each one after it.
  ListBox1->SetSorted(true);
  ListBox1->SetTabOrder(0);
  ListBox1->SetHelpContext(7);
  ListBox1->OnClick = [this](TObject* s) { ListBox1Click(s); };
}

void TForm2::CreateMemo() {
  Memo1 = new TMyMemo(this);
  Memo1->SetName("Memo1");
  Memo1->SetParent(this);
  Memo1->SetBounds(9, 216, 185, 169);
  Memo1->SetColor(clAppWorkSpace);
  Memo1->SetReadOnly(true);
  // Each help text is added as one line, so wrapping is what makes it readable in this narrow
  // field.
  Memo1->SetWordWrap(true);
  Memo1->SetScrollBars(ssNone);
  Memo1->SetTabOrder(1);
  Memo1->SetHelpContext(7);
  Memo1->Lines().Add("Klicken Sie auf den Befehl, zu ");
  Memo1->Lines().Add("dem ");
  Memo1->Lines().Add("Sie eine Hilfe erhalten wollen.");
}

void TForm2::ListBox1Click(TObject* Sender) {
  // The name is appended without a separator, so the directory has to end in one.
  std::string fileName = ProgramDirByLength() + "befehl.dat";
  auto* ini = new TIniFile(fileName);
  Memo1->Clear();
  // The last argument is the default: it appears when the file, the section or the key is missing.
  Memo1->Lines().Add(ini->ReadString(IntToStr(ListBox1->ItemIndex()), "Message", "Fehler in befehl.dat"));
  delete ini;
}

void TForm2::Quellen1Click(TObject* Sender) {
  Memo1->Clear();
  Memo1->Lines().Add("Quellen: Ms-Dos Benutzerhandbuch, Online Hilfen");
  Memo1->Lines().Add("Ms-Dos und Ms-Windows sind eingetragene Warenzeichen der Microsoft Corporation");
  Memo1->Lines().Add("Wenn nicht anders vermerkt sind die Namen der Firmen und der Produkte... ");
  Memo1->Lines().Add("eingetragene Warenzeichen der jeweiligen Firmen.");
  Memo1->Lines().Add("Com.Com, das Programm zum Umwandeln von Batchdateien in COM-Programme, ist Teil des "
                     "Kodrane-Projekts.");
  Memo1->ScrollToLine(1);
}

// 0 turns columns off and gives a plain list that scrolls vertically; with 2 the list scrolls
// sideways.
void TForm2::onecolClick(TObject* Sender) { ListBox1->SetColumns(0); }

void TForm2::twocolsClick(TObject* Sender) { ListBox1->SetColumns(2); }
