#include "editor/main_form.h"

#include "editor/controls/splash.h"
#include "editor/controls/tips.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/drives.h"
#include "platform/win/text.h"
#include "shared/shared.h"

TForm1* Form1 = nullptr;
// True while the text has no unsaved changes. memo1Change clears it and TitleRefresh sets it; the
// commands that would lose the text ask about saving only when it is false.
bool SavedFlag = true;
std::string DefaultFileName;
std::string ProgramDir;
// Names opened so far, given to the open dialog as its history. The open command adds to it
// without testing for null, so the list must be created before the first file is opened;
// SaveHistory follows the same rule for saving under a new name.
TStringList* OpenHistory = nullptr;
TStringList* SaveHistory = nullptr;
std::string EchoRemMode;

namespace {
// The start-up picture, in the order the window's design applies it: the size is taken while the
// picture is still empty, so the control stays 0 x 0; loading the picture shows it and waits.
TSplashScreen* NewSplashScreen(TForm1* form) {
  // The form is the owner, so the pointer returned here is not the caller's to free.
  auto* splash = new TSplashScreen(form);
  splash->SetName("SplashScreen1");
  splash->SetParent(form);
  splash->SetLeft(176);
  splash->SetTop(152);
  splash->SetWidth(0);
  splash->SetHeight(0);
  splash->SetAutoSize(true);
  // The delay is off by default. This and the settings that follow must come before the picture is
  // loaded, since loading draws and waits at once and a later change would miss that.
  splash->SetDelayEnabled(true);
  splash->SetDelayTime(2000);
  splash->SetDrawSplashFrame(true);
  splash->SetFrameBColor(clGray);
  splash->SetFrameLColor(clWhite);
  splash->SetFrameTColor(clWhite);
  splash->SetFrameRColor(clGray);
  splash->SetFrameWidth(3);
  splash->SetSplash(true);
  splash->SetTile(false);
  splash->SetRepaintWindows(true);
  // At run time this call puts the picture on the screen and holds the program for the two seconds
  // set above.
  splash->SplashBitmap().LoadFromResourceName("SPLASH");
  return splash;
}
}  // namespace

// Ends in a backslash, so that callers can append a file name directly, as they do with
// "quinvel.ini".
std::string ProgramDirOfExe() { return AddBackslash(ExtractFilePath(ProgramFileName())); }

// Drops the last 11 characters instead of looking for the last backslash, so the result is the
// directory only when the program's file name has exactly 11 characters. C:\K\quinvel.exe has 16
// characters and leaves the first 5, C:\K\. A path of 11 characters or fewer gives an empty
// string.
std::string ProgramDirByLength() {
  std::string exe = ProgramFileName();
  return exe.size() > 11 ? exe.substr(0, exe.size() - 11) : std::string();
}

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner) {
  SetName("Form1");
  SetBounds(0, 0, 625, 434);
  SetPosition(poScreenCenter);
  SetCaption("Kodrane v1.10");
  SetColor(clSilver);
  Font().SetName("Arial");
  Font().SetHeight(-11);
  Font().SetStyle(fsBold);
  SetHelpContext(1);
  // The order of these five calls matters. The tool bar hangs up the drop-down menus, the status
  // bar hands a panel to the main menu and the editor takes the popup menu, so the menus come
  // before all three. The editor's change handler writes to the status panels, so the status bar
  // comes before the editor.
  CreateComponents();
  CreateMenus();
  CreateToolBar();
  CreateStatusBar();
  CreateEditor();
  // Possible only now that CreateEditor has made memo1; the menu below likewise comes from
  // CreateMenus.
  SetActiveControl(memo1);
  SetMenu(MainMenu1);
  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  OnActivate = [this](TObject* s) { FormActivate(s); };
  OnCloseQuery = [this](TObject* s, bool& canClose) { FormCloseQuery(s, canClose); };
}

// The open dialog overwrites this name with the user's choice. The open command therefore notes
// the old name first and puts it back until the new file has loaded, so that a failed load does
// not rename the text still in the editor.
std::string TForm1::DocName() const { return OpenDialog1->FileName(); }

// Kept whole: a cut name would name another file. Every load and save refuses a longer one.
void TForm1::SetDocName(const std::string& name) { OpenDialog1->SetFileName(name); }

void TForm1::CreateComponents() {
  LMDApp1 = new TLMDApp(this);
  LMDApp1->SetName("LMDApp1");
  LMDApp1->Title = "Kodrane v1.10";
  LMDApp1->IconResource = "MAINICON";
  LMDApp1->HintPause = 0;
  Sys = new TLMDSysInfo(this);
  Sys->SetName("Sys");
  Scaler1 = new TScaler(this);
  Scaler1->SetName("Scaler1");
  OpenDialog1 = new TOpenDialog(this);
  OpenDialog1->SetName("OpenDialog1");
  SaveDialog1 = new TSaveDialog(this);
  SaveDialog1->SetName("SaveDialog1");
  const std::string filter = "Batch-Dateien (*.bat)|*.bat|Text-Dateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*";
  OpenDialog1->Title = ansi("Kodrane - Datei öffnen...");
  OpenDialog1->Filter = filter;
  OpenDialog1->Options = ofHideReadOnly | ofPathMustExist | ofFileMustExist;
  OpenDialog1->FileEditStyle = fsComboBox;
  SaveDialog1->Title = "Kodrane - Speichern unter...";
  SaveDialog1->Filter = filter;
  SaveDialog1->Options = ofHideReadOnly | ofOverwritePrompt;
  SaveDialog1->FileEditStyle = fsComboBox;
  FindDialog1 = new TFindDialog(this);
  FindDialog1->SetName("FindDialog1");
  // The search is always case-sensitive, forward and over the whole text: no option to offer.
  FindDialog1->Options = frDown | frHideMatchCase | frHideWholeWord | frHideUpDown;
  FindDialog1->OnFind = [this](TObject* s) { FindDialog1Find(s); };
  Timer1 = new TTimer(this);
  Timer1->SetName("Timer1");
  Timer1->SetInterval(1000);
  Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
  FontDialog1 = new TFontDialog(this);
  FontDialog1->SetName("FontDialog1");
  FontDialog1->Font().SetName("MS LineDraw");
  ColorDialog1 = new TColorDialog(this);
  ColorDialog1->SetName("ColorDialog1");
  ColorDialog1->Color = clAppWorkSpace;
  printersetup = new TPrinterSetupDialog(this);
  printersetup->SetName("printersetup");
  PrintDialog1 = new TPrintDialog(this);
  PrintDialog1->SetName("PrintDialog1");
  SplashScreen1 = NewSplashScreen(this);
  Tips = new TTips(this);
  Tips->SetName("Tips");
  Tips->SetTitle("Kodrane - Tips und Tricks");
  Tips->SetHeader(ansi("Wußten Sie schon ?"));
  Tips->SetShowAtStart(true);
  TStringList tips;
  tips.Add(ansi("Wenn Sie auf der Arbeitsfläche die rechte Maustaste klicken, erhalten Sie ein Popup-Menu."));
  tips.Add(ansi("Wenn Sie die [F2] -Taste drücken, können Sie die aktuelle Batch- Datei ausführen. "));
  tips.Add(ansi("Wenn Sie die [F3] -Taste drücken, erscheint die Befehlsreferenz."));
  tips.Add(ansi("Wenn Sie einen bestimmten Text suchen, in den Befehlswizard für Rem, Echo oder Choice einfügen "
                "wollen, selektieren (auswählen) Sie diesen Text und wählen dann den jeweiligen Menüpunkt."));
  tips.Add(ansi("Wenn Sie eine schon vorhergeöffnete Datei wieder öffnen wollen: Wählen Sie Datei| 1 oder Datei| "
                "Öffnen in der Dateiliste."));
  tips.Add(ansi("Wenn Sie in einer Batchdatei die Zeichen \"ä, ö, ü oder ß\" benutzen wollen müssen Sie entweder "
                "\"ae, oe, ue oder ss\" eingeben, oder Sie benutzen den ASCII-Code (Alt+ 0123 für ä, Alt+ 0148 für "
                "ö, Alt+ 0129 für ä und Alt+ 0225 für ß)."));
  tips.Add(ansi("Achtung ! Sie sollten die Kodrane Dateien, wie bei den meisten anderen Programmen nicht "
                "umbenennen !"));
  tips.Add(ansi("Mit der Taste [F4], oder über den Menüpunkt Datei| Dateinformationen, erhalten Sie Informationen "
                "über die aktuelle Datei und über ihr System."));
  tips.Add(ansi("Mit z.B.\"IF EXIST A:\\NUL ECHO Laufwerk A existiert oder ist lese-/ schreibbereit\" prüfen Sie "
                "ob ein Datenträger oder ein Verzeichnis existiert oder lese-/ schreibbereit ist."));
  Tips->SetTips(tips);
}

// Makes one menu entry under parent, owned by the form. Caption, shortcut and hint go through
// ansi() here, so callers pass plain literals. An empty shortcut or hint means none, and a caption
// of "-" makes a separator.
TMenuItem* TForm1::Item(TMenuItem* parent, const char* name, const char* caption, const char* shortCut,
                        const char* hint, void (TForm1::*handler)(TObject*)) {
  TMenuItem* item = NewItem(this, parent, name, ansi(caption), TextToShortCut(ansi(shortCut)), ansi(hint));
  // Headings and separators pass a null handler and get no click event. The lambda keeps the
  // form's address, which holds because the form owns the item and outlives it.
  if (handler) item->OnClick = [this, handler](TObject* s) { (this->*handler)(s); };
  return item;
}

// Builds the main menu, the editor's popup and the two drop-down menus of the tool bar. The order
// of the calls is the order of the entries on screen. Many handlers appear in more than one menu,
// so a change to one of them affects each place it is used.
void TForm1::CreateMenus() {
  MainMenu1 = new TMainMenu2(this);
  MainMenu1->SetName("MainMenu1");
  MainMenu1->FixedMenu = fmNone;
  TMenuItem* top = MainMenu1->Items();

  Datei1 = Item(top, "Datei1", "&Datei", "", "", nullptr);
  neu = Item(Datei1, "neu", "&Neu", "", "Erstellt eine neue Datei", &TForm1::neu1);
  ffnen2 = Item(Datei1, "ffnen2", "Ö&ffnen...", "", "Öffnet eine bereits bestehende Datei", &TForm1::ffnen2Click);
  Speichern1 = Item(Datei1, "Speichern1", "&Speichern", "Strg+S", "Speichert die aktuelle Datei", &TForm1::SaveBtnClick);
  Speichernunter1 = Item(Datei1, "Speichernunter1", "Speichern &unter...", "",
                         "Speichert die aktuelle Datei unter dem angegebenen Namen", &TForm1::Speichernunter1Click);
  Drucken1 = Item(Datei1, "Drucken1", "Dru&cken", "Strg+P", "Druckt die aktuelle Datei", &TForm1::Drucken1Click);
  printsetup = Item(Datei1, "printsetup", "Drucker &einrichten...", "", "Stellt den Standartdrucker ein",
                    &TForm1::printsetupClick);
  N13 = Item(Datei1, "N13", "-", "", "", nullptr);
  info = Item(Datei1, "info", "&Dateinformationen", "F4",
              "Zeigt Informationen zu der aktuellen Datei und zum System", &TForm1::infoClick);
  N1 = Item(Datei1, "N1", "-", "", "", nullptr);
  Beenden1 = Item(Datei1, "Beenden1", "&Beenden", "Strg+B", "Beendet Kodrane", &TForm1::Beenden1Click);
  N10 = Item(Datei1, "N10", "-", "", "", nullptr);
  // Has no text and stays hidden until a document name is known; the open command then gives it
  // the caption "&1 " plus the name and makes it visible.
  lastfile = Item(Datei1, "lastfile", "", "", "Öffnet die als letztes geöffnete Datei", &TForm1::lastfileClick);
  lastfile->SetVisible(false);

  Bearbeiten1 = Item(top, "Bearbeiten1", "&Bearbeiten", "", "", nullptr);
  Rckgngig1 = Item(Bearbeiten1, "Rckgngig1", "&Rügkgängig", "Strg+Z", "Macht das letzte Ereignis rückgängig",
                   &TForm1::backClick);
  N12 = Item(Bearbeiten1, "N12", "-", "", "", nullptr);
  Ausschneiden1 = Item(Bearbeiten1, "Ausschneiden1", "&Ausschneiden", "Strg+X",
                       "Schneidet einen selektierten Text aus und legt ihn in der Zwischenablage ab",
                       &TForm1::Ausschneiden1Click);
  Kopieren1 = Item(Bearbeiten1, "Kopieren1", "&Kopieren", "Strg+C",
                   "Kopiert einen selektierten Text in die Zwischenablage", &TForm1::Kopieren1Click);
  Einfgen1 = Item(Bearbeiten1, "Einfgen1", "E&infügen", "Strg+V", "Fügt einen Text aus der Zwischenablage ein",
                  &TForm1::Einfgen1Click);
  leeren1 = Item(Bearbeiten1, "leeren1", "&Zwischenablage leeren", "", "Leert die Zwischenablage",
                 &TForm1::leeren1Click);
  N2 = Item(Bearbeiten1, "N2", "-", "", "", nullptr);
  Suchen1 = Item(Bearbeiten1, "Suchen1", "S&uchen...", "", "Sucht nach einer bestimmten Zeichenkette",
                 &TForm1::Suchen1Click);
  Gehe1 = Item(Bearbeiten1, "Gehe1", "&Gehe zu Zeile...", "", "Geht zu der angegeben Zeile", &TForm1::Gehe1Click);
  Alles1 = Item(Bearbeiten1, "Alles1", "A&lles auswählen", "Strg+L", "Wählt den gesamten Text aus",
                &TForm1::Alles1Click);

  Einfgen2 = Item(top, "Einfgen2", "&Einfügen", "", "", nullptr);
  cls1 = Item(Einfgen2, "cls1", "&cls", "", "Fügt den Befehl cls ein", &TForm1::cls1Click);
  off1 = Item(Einfgen2, "off1", "@&echo off", "", "Fügt den Befehl @echo off ein", &TForm1::off1Click);
  pause1 = Item(Einfgen2, "pause1", "&pause", "", "Fügt den Befehl pause ein", &TForm1::pause1Click);
  N7 = Item(Einfgen2, "N7", "-", "", "", nullptr);
  // A doubled ampersand appears as one "&" in the menu, while a single one underlines the letter
  // after it.
  DatumZeit1 = Item(Einfgen2, "DatumZeit1", "&Datum && Zeit einfügen", "", "Fügt das aktuelle Datum und die Zeit ein",
                    &TForm1::DatumZeit1Click);

  Optionen1 = Item(top, "Optionen1", "&Optionen", "", "", nullptr);
  Einstellungen1 = Item(Optionen1, "Einstellungen1", "&Allgemeine Einstellungen...", "",
                        "Stellt die Statusbar, Toolbar u.s.w. ein", &TForm1::Einstellungen1Click);
  N5 = Item(Optionen1, "N5", "-", "", "", nullptr);
  Schrift1 = Item(Optionen1, "Schrift1", "S&chrift", "", "Wählt die Schrift und die Farbe des Textes",
                  &TForm1::Schrift1Click);
  Farbe1 = Item(Optionen1, "Farbe1", "&Farbe", "", "Wählt die Hintergrundfarbe", &TForm1::Farbe1Click);

  Tools1 = Item(top, "Tools1", "&Tools", "", "", nullptr);
  manager1 = Item(Tools1, "manager1", "&Dateimanager starten", "", "Startet den Dateimanager", &TForm1::manager1Click);
  Dos1 = Item(Tools1, "Dos1", "&MS-DOS starten", "", "Startet MS-DOS", &TForm1::Dos1Click);
  // The caption is just a beginning: TitleRefresh replaces it with the same words and the
  // document's name. The entry com2 below is completed in the same way.
  Starten1 = Item(Tools1, "Starten1", "&Starten von ", "F2", "Startet das aktuelle Projekt", &TForm1::Starten1Click);
  N6 = Item(Tools1, "N6", "-", "", "", nullptr);
  com2 = Item(Tools1, "com2", "&Erstelle aus", "", "Erstellt aus der aktuellen eine Com-Datei", &TForm1::com2Click);

  Wizard1 = Item(top, "Wizard1", "&Wizard", "", "", nullptr);
  choice1 = Item(Wizard1, "choice1", "&Choice-Befehls-Wizard", "", "Befehls-Wizard zu choice", &TForm1::BitBtn2Click);
  echo1 = Item(Wizard1, "echo1", "&Echo-Befehls-Wizard", "", "Befehls-Wizard zu echo", &TForm1::BitBtn1Click);
  Intern1 = Item(Wizard1, "Intern1", "&Wizard für wichtige Befehle", "",
                 "Befehls-Wizard zu wichtigen internen Befehlen, wie  copy, move, del...", &TForm1::Intern1Click);
  Rem1 = Item(Wizard1, "Rem1", "&Rem-Befehls-Wizard", "", "Befehls-Wizard zu Rem", &TForm1::remBtnClick);

  Hilfe1 = Item(top, "Hilfe1", "&Hilfe", "", "", nullptr);
  Hilfe2 = Item(Hilfe1, "Hilfe2", "&Hilfe-Index", "F1", "Zeigt die Hilfe an", &TForm1::Hilfe2Click);
  Helponhelp = Item(Hilfe1, "Helponhelp", "H&ilfe über Hilfe", "", "", &TForm1::HelponhelpClick);
  Suchen3 = Item(Hilfe1, "Suchen3", "&Suchen", "", "", &TForm1::Suchen3Click);
  N4 = Item(Hilfe1, "N4", "-", "", "", nullptr);
  Befehle1 = Item(Hilfe1, "Befehle1", "B&efehlsreferenz", "F3", "Zeigt die Befehlsreferenz", &TForm1::Befehle1Click);
  Tips1 = Item(Hilfe1, "Tips1", "&Tips && Tricks", "", "", &TForm1::Tips1Click);
  N3 = Item(Hilfe1, "N3", "-", "", "", nullptr);
  ber1 = Item(Hilfe1, "ber1", "Ü&ber Kodrane", "", "Infos zu Kodrane und Morvath", &TForm1::ber1Click);

  // CreateEditor attaches this menu to the text. Its entries share handlers with the main menu but
  // are separate objects, so enabling or disabling one does not change its twin.
  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->SetName("PopupMenu1");
  PopupMenu1->OnPopup = [this](TObject* s) { PopupMenu1Popup(s); };
  TMenuItem* pop = PopupMenu1->Items();
  Gehezu1 = Item(pop, "Gehezu1", "&Gehe zu Zeile...", "", "Geht zu der angegebenen Zeile", &TForm1::Gehe1Click);
  N8 = Item(pop, "N8", "-", "", "", nullptr);
  back = Item(pop, "back", "&Rückgängig", "Strg+Z", "Macht das letzte Ereignis rückgängig", &TForm1::backClick);
  Ausschneiden2 = Item(pop, "Ausschneiden2", "&Ausschneiden", "Strg+X",
                       "Schneidet einen selektierten Text aus und legt ihn in der Zwischenablage ab",
                       &TForm1::Ausschneiden1Click);
  Kopieren2 = Item(pop, "Kopieren2", "&Kopieren", "Strg+C", "Kopiert einen selektierten Text in die Zwischenablage",
                   &TForm1::Kopieren1Click);
  Einfgen3 = Item(pop, "Einfgen3", "&Einfügen", "Strg+V", "Fügt einen Text aus der Zwischenablage ein",
                  &TForm1::Einfgen1Click);
  N11 = Item(pop, "N11", "-", "", "", nullptr);
  Suchen2 = Item(pop, "Suchen2", "&Suchen", "", "", &TForm1::Suchen1Click);

  // This menu and the next one open from the buttons wizardBtn and configurate, which
  // CreateToolBar connects to them.
  DropDownMenu1 = new TPopupMenu(this);
  DropDownMenu1->SetName("DropDownMenu1");
  offbtn = Item(DropDownMenu1->Items(), "offbtn", "@&echo off-Wizard", "", "", &TForm1::off1Click);
  cls = Item(DropDownMenu1->Items(), "cls", "&cls-Wizard", "", "", &TForm1::cls1Click);
  pausebtn = Item(DropDownMenu1->Items(), "pausebtn", "&pause-Wizard", "", "", &TForm1::pause1Click);
  DropDownMenu2 = new TPopupMenu(this);
  DropDownMenu2->SetName("DropDownMenu2");
  SpeedButton4 = Item(DropDownMenu2->Items(), "SpeedButton4", "&Allgemeine Einstellungen", "", "",
                      &TForm1::Einstellungen1Click);
  SpeedButton1 = Item(DropDownMenu2->Items(), "SpeedButton1", "&Hintergrundfarbe", "", "", &TForm1::Farbe1Click);
  FontBtn = Item(DropDownMenu2->Items(), "FontBtn", "&Schriftart", "", "", &TForm1::Schrift1Click);
}

// Makes a 25 by 25 button on Panel1, which must exist already. The name serves twice: as the
// component's name and, in lower case, as the name of its picture resources.
TExplorerButton* TForm1::ToolButton(const char* name, int x, const char* hint,
                                    void (TForm1::*handler)(TObject*)) {
  auto* b = new TExplorerButton(this);
  b->SetName(name);
  b->SetParent(Panel1);
  b->SetBounds(x, 4, 25, 25);
  b->SetHint(ansi(hint));
  b->SetShowHint(true);
  b->SetOptions(boMonoDisplay | boPopupMark);
  // NewBtn, for example, loads "newbtn" and "newbtn_nf". Renaming a button therefore means
  // renaming both resources too.
  std::string picture = AnsiLowerCase(name);
  b->Bitmap().LoadFromResourceName(picture);
  b->NoFocusBitmap().LoadFromResourceName(picture + "_nf");
  // Two buttons pass null, since they open a menu and have no command of their own.
  if (handler) b->OnClick = [this, handler](TObject* s) { (this->*handler)(s); };
  return b;
}

void TForm1::CreateToolBar() {
  Panel1 = new TPanel(this);
  Panel1->SetName("Panel1");
  Panel1->SetParent(this);
  Panel1->SetAlign(alTop);
  // Leaves 4 pixels above and below the buttons: 4 + 25 + 4 = 33.
  Panel1->SetHeight(33);
  Panel1->Font().SetName("Arial");
  Panel1->Font().SetHeight(-8);
  // Buttons within a group are 32 apart, 25 for the button and 7 for the gap; a new group starts
  // 48 after the last button, which leaves room for a dividing line. The last button ends at 584 +
  // 25 = 609, inside the form's width of 625.
  NewBtn = ToolButton("NewBtn", 8, "Erstellt eine neue Datei", &TForm1::neu1);
  OpenBtn = ToolButton("OpenBtn", 40, "Öffnet eine bereits vorhandene Datei", &TForm1::ffnen2Click);
  SaveBtn = ToolButton("SaveBtn", 72, "Speichert die aktuelle Datei unter dem aktuellen Dateinamen",
                       &TForm1::SaveBtnClick);
  CutBtn = ToolButton("CutBtn", 120, "Schneidet einen ausgewählten Text aus", &TForm1::Ausschneiden1Click);
  CopyBtn = ToolButton("CopyBtn", 152, "Kopiert einen ausgewählten Text und legt ihn in der Zwischenablage ab",
                       &TForm1::Kopieren1Click);
  SpeedButton2 = ToolButton("SpeedButton2", 184, "Fügt einen Text aus der Zwischnablage ein", &TForm1::Einfgen1Click);
  BitBtn2 = ToolButton("BitBtn2", 232, "Befehls-Wizard zu Choice", &TForm1::BitBtn2Click);
  BitBtn1 = ToolButton("BitBtn1", 264, "Befehls-Wizard zu Echo", &TForm1::BitBtn1Click);
  rembtn = ToolButton("rembtn", 296, "Befehls-Wizard zu Rem", &TForm1::remBtnClick);
  SpeedButton3 = ToolButton("SpeedButton3", 328, "Befehls-Wizard zu wichtigen Dos-Befehlen", &TForm1::Intern1Click);
  wizardBtn = ToolButton("wizardBtn", 360, "Befehls-Wizard zu @echo off, cls und pause", nullptr);
  msdos = ToolButton("msdos", 408, "Startet Ms-Dos", &TForm1::Dos1Click);
  filemanager = ToolButton("filemanager", 440, "Startet einen Dateimanager", &TForm1::manager1Click);
  projectgo = ToolButton("projectgo", 488, "Startet die aktuelle Datei", &TForm1::Starten1Click);
  reference = ToolButton("reference", 520, "Zeigt eine Befehlsreferenz", &TForm1::Befehle1Click);
  help = ToolButton("help", 552, "Startet die Online-Hilfe zu Morvath Kodrane", &TForm1::Hilfe2Click);
  configurate = ToolButton("configurate", 584, "Ändert die Einstellungen", nullptr);
  // Replaces the options ToolButton has set, so boPopupMark is dropped for the two buttons that
  // carry a menu.
  wizardBtn->SetOptions(boMonoDisplay);
  wizardBtn->SetDropDownMenu(DropDownMenu1);
  configurate->SetOptions(boMonoDisplay);
  configurate->SetDropDownMenu(DropDownMenu2);
  // Holds the addresses of the member pointers, so that the loop can fill them in. This array, the
  // positions below and the loop's bound of 4 have to change together.
  TBevel** bevels[] = {&Bevel1, &Bevel2, &Bevel3, &Bevel4};
  // Each line stands 12 pixels before the group it opens: 120 - 12 = 108, 232 - 12 = 220, 408 - 12
  // = 396 and 488 - 12 = 476.
  const int xs[] = {108, 220, 396, 476};
  for (int i = 0; i < 4; ++i) {
    auto* b = new TBevel(this);
    b->SetName("Bevel" + std::to_string(i + 1));
    b->SetParent(Panel1);
    b->SetShape(bsLeftLine);
    b->SetBounds(xs[i], 3, 8, 25);
    *bevels[i] = b;
  }
}

void TForm1::CreateEditor() {
  memo1 = new TSMemo(this);
  memo1->SetName("memo1");
  memo1->SetParent(this);
  memo1->SetAlign(alClient);
  memo1->SetColor(clAppWorkSpace);
  memo1->Font().SetName("MS LineDraw");
  memo1->Font().SetHeight(-11);
  // Keeps the selection visible when another window has the focus, so a match stays marked while
  // the find dialog is in front.
  memo1->SetHideSelection(false);
  // Typed characters are passed through the OEM character set and back, which limits the text to
  // characters a DOS batch file can hold.
  memo1->SetOEMConvert(true);
  // A vertical bar is enough, because word wrap below keeps lines within the window's width.
  // Wrapping also means that a row on screen need not be a whole line of the file.
  memo1->SetScrollBars(ssVertical);
  memo1->SetWordWrap(true);
  memo1->SetPopupMenu(PopupMenu1);
  // memo1Change clears SavedFlag and writes to Panel2 and Panel5. Connecting it after the settings
  // above keeps the set-up itself from marking the document as changed.
  memo1->OnChange = [this](TObject* s) { memo1Change(s); };
  memo1->OnClick = [this](TObject* s) { memo1Click(s); };
  memo1->OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { memo1KeyDown(s, k, sh); };
  memo1->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { memo1MouseMove(s, sh, x, y); };
}

void TForm1::CreateStatusBar() {
  Status = new TPanel(this);
  Status->SetName("Status");
  Status->SetParent(this);
  Status->SetAlign(alBottom);
  Status->SetHeight(20);
  // One pixel on each side of a bar 20 high leaves the 18 that the panels below are given.
  Status->SetBorderWidth(1);
  // Makes one sunken field of the bar; align decides which side it sticks to, and width counts for
  // the left and right fields.
  auto panel = [this](const char* name, TAlign align, int width, const char* caption, const char* hint,
                      bool showHint) {
    auto* p = new TPanel(this);
    p->SetName(name);
    p->SetParent(Status);
    // Aligned controls are placed by their position along the bar, so a right-hand field starts
    // far out at 1000 to land at the right edge.
    p->SetBounds(align == alRight ? 1000 : 0, 0, width, 18);
    p->SetAlign(align);
    p->SetBevelInner(bvLowered);
    p->SetBevelOuter(bvNone);
    p->Font().SetName("Arial");
    p->Font().SetHeight(-9);
    p->Font().SetColor(clBlack);
    // Clears the bold style that the form's font would otherwise pass on.
    p->Font().SetStyle(0);
    p->SetCaption(ansi(caption));
    p->SetHint(ansi(hint));
    p->SetShowHint(showHint);
    return p;
  };
  Panel2 = panel("Panel2", alLeft, 62, "", "Zeigt an, ob die Datei geändert wurde", false);
  Panel2->SetAlignment(taLeftJustify);
  // The width of 0 has no effect: client alignment gives this field whatever the fields at the
  // sides leave over.
  Panel3 = panel("Panel3", alClient, 0, "", "", false);
  Panel3->SetAlignment(taLeftJustify);
  Panel4 = panel("Panel4", alRight, 108, "", "Zeigt die Uhrzeit und das Datum an", false);
  // The starting text stands until the first change, key or click in the editor replaces it with
  // the caret's row and column.
  Panel5 = panel("Panel5", alRight, 70, "Ze 0 Sp 0", "Zeigt die aktuelle Position an", false);
  // Panel5 also started at 1000 and would end up outside the clock. Moving it its own width of 70
  // to the left of Panel4 places it between the hint field and the clock.
  Panel5->SetLeft(Panel4->Left() - 70);
  // The menu must exist by now. memo1MouseMove writes the standing hint into the same panel, so
  // whatever the menu puts there lasts until the mouse is back over the text.
  MainMenu1->StatusPanel = Panel3;
}
