#pragma once
// The editor's main window: tool bar, editor, status bar, menus and the shared state of the program.
#include <string>

#include "editor/controls/menus2.h"
#include "editor/controls/smemo.h"
#include "platform/components/explorerbutton.h"
#include "platform/components/lmd.h"
#include "platform/components/scaler.h"
#include "platform/vcl/classes.h"
#include "platform/vcl/comdlg.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"

class TSplashScreen;
class TTips;

class TForm1 : public TForm {
 public:
  explicit TForm1(TComponent* AOwner);

  // Tool bar and its buttons.
  TPanel* Panel1;
  TExplorerButton *NewBtn, *OpenBtn, *SaveBtn, *CutBtn, *CopyBtn, *SpeedButton2, *BitBtn2, *BitBtn1,
      *rembtn, *SpeedButton3, *wizardBtn, *msdos, *filemanager, *projectgo, *reference, *help,
      *configurate;
  TBevel *Bevel1, *Bevel2, *Bevel3, *Bevel4;
  // The editor and the status bar.
  TSMemo* memo1;
  TPanel *Status, *Panel2, *Panel3, *Panel4, *Panel5;

  // Main menu.
  TMainMenu2* MainMenu1;
  TMenuItem *Datei1, *neu, *ffnen2, *Speichern1, *Speichernunter1, *Drucken1, *printsetup, *N13, *info,
      *N1, *Beenden1, *N10, *lastfile;
  TMenuItem *Bearbeiten1, *Rckgngig1, *N12, *Ausschneiden1, *Kopieren1, *Einfgen1, *leeren1, *N2,
      *Suchen1, *Gehe1, *Alles1;
  TMenuItem *Einfgen2, *cls1, *off1, *pause1, *N7, *DatumZeit1;
  TMenuItem *Optionen1, *Einstellungen1, *N5, *Schrift1, *Farbe1;
  TMenuItem *Tools1, *manager1, *Dos1, *Starten1, *N6, *com2;
  TMenuItem *Wizard1, *choice1, *echo1, *Intern1, *Rem1;
  TMenuItem *Hilfe1, *Hilfe2, *Helponhelp, *Suchen3, *N4, *Befehle1, *Tips1, *N3, *ber1;
  // Context menu and the tool bar's drop-down menus.
  TPopupMenu* PopupMenu1;
  TMenuItem *Gehezu1, *N8, *back, *Ausschneiden2, *Kopieren2, *Einfgen3, *N11, *Suchen2;
  TPopupMenu* DropDownMenu1;
  TMenuItem *offbtn, *cls, *pausebtn;
  TPopupMenu* DropDownMenu2;
  TMenuItem *SpeedButton4, *SpeedButton1, *FontBtn;

  // Non-visual components.
  TOpenDialog* OpenDialog1;
  TSaveDialog* SaveDialog1;
  TFindDialog* FindDialog1;
  TTimer* Timer1;
  TFontDialog* FontDialog1;
  TColorDialog* ColorDialog1;
  TPrinterSetupDialog* printersetup;
  TPrintDialog* PrintDialog1;
  TLMDApp* LMDApp1;
  TLMDSysInfo* Sys;
  TScaler* Scaler1;
  TSplashScreen* SplashScreen1;
  TTips* Tips;

  // Form events.
  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormActivate(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

  // Documents.
  void neu1(TObject* Sender);
  void ffnen2Click(TObject* Sender);
  void SaveBtnClick(TObject* Sender);
  void Speichernunter1Click(TObject* Sender);
  void Beenden1Click(TObject* Sender);
  void lastfileClick(TObject* Sender);

  // Editing and the status bar.
  void memo1Change(TObject* Sender);
  void memo1KeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  void memo1Click(TObject* Sender);
  void memo1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void Timer1Timer(TObject* Sender);
  void PopupMenu1Popup(TObject* Sender);
  void Ausschneiden1Click(TObject* Sender);
  void Kopieren1Click(TObject* Sender);
  void Einfgen1Click(TObject* Sender);
  void leeren1Click(TObject* Sender);
  void Alles1Click(TObject* Sender);
  void backClick(TObject* Sender);
  void off1Click(TObject* Sender);
  void pause1Click(TObject* Sender);
  void cls1Click(TObject* Sender);
  void DatumZeit1Click(TObject* Sender);

  // Find and go to line.
  void Suchen1Click(TObject* Sender);
  void Gehe1Click(TObject* Sender);
  void FindDialog1Find(TObject* Sender);

  // Launching programs.
  void manager1Click(TObject* Sender);
  void Dos1Click(TObject* Sender);
  void Starten1Click(TObject* Sender);
  void com2Click(TObject* Sender);
  void Hilfe2Click(TObject* Sender);

  // Printing, font, colour and help.
  void Drucken1Click(TObject* Sender);
  void printsetupClick(TObject* Sender);
  void Schrift1Click(TObject* Sender);
  void Farbe1Click(TObject* Sender);
  void HelponhelpClick(TObject* Sender);
  void Suchen3Click(TObject* Sender);

  // Other windows.
  void Einstellungen1Click(TObject* Sender);
  void infoClick(TObject* Sender);
  void ber1Click(TObject* Sender);
  void Tips1Click(TObject* Sender);
  void Befehle1Click(TObject* Sender);
  void BitBtn1Click(TObject* Sender);
  void remBtnClick(TObject* Sender);
  void BitBtn2Click(TObject* Sender);
  void Intern1Click(TObject* Sender);

  // The document name is the open dialog's file name; a longer name than the limit is refused.
  std::string DocName() const;
  void SetDocName(const std::string& name);

 private:
  void SetTipsAtStart(bool on);
  void CreateToolBar();
  void CreateEditor();
  void CreateStatusBar();
  void CreateMenus();
  void CreateComponents();
  TExplorerButton* ToolButton(const char* name, int x, const char* hint, void (TForm1::*handler)(TObject*));
  TMenuItem* Item(TMenuItem* parent, const char* name, const char* caption, const char* shortCut,
                  const char* hint, void (TForm1::*handler)(TObject*));
};

extern TForm1* Form1;

// Shared state of the editor program.
extern bool SavedFlag;
extern std::string DefaultFileName;
extern std::string ProgramDir;
extern TStringList* OpenHistory;
extern TStringList* SaveHistory;
extern std::string EchoRemMode;

// ProgramDir as the running program file gives it.
std::string ProgramDirOfExe();
// The running program file's path less its last 11 characters (the length of "QUINVEL.EXE").
std::string ProgramDirByLength();
