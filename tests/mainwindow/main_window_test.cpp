// The main window as a user meets it: its windows, menus, tool bar, status bar and hints.
#include <gtest/gtest.h>

#include "editor/about.h"
#include "editor/fileinfo.h"
#include "editor/main_form.h"
#include "editor/quinvel.h"
#include "editor/settings_dialog.h"
#include "platform/vcl/clipbrd.h"
#include "platform/win/help.h"
#include "platform/win/text.h"
#include "shared/shared.h"
#include "tests/support/gui.h"
#include "wizards/attrib_a.h"
#include "wizards/attrib_o.h"
#include "wizards/choice.h"
#include "wizards/dirdlg.h"
#include "wizards/echorem.h"
#include "wizards/frequent.h"
#include "wizards/reference.h"

namespace {
// Creates the program's windows anew for each test, after the test program directory is in place
// and with the tips turned off. Nothing is shown yet; a test that needs layout or mouse input
// calls Form1->Show() itself.
class MainWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    gui::UseTestProgramDirWithoutTips();
    CreateQuinvelWindows();
  }
};

// One expected menu item. parent is the component name of the item or popup menu that holds it, or
// empty for the menu bar. The texts are UTF-8 and pass through ansi() before they are compared
// with the form's. Among rows with the same parent the order counts, because it gives the expected
// index.
struct MenuRow {
  const char* parent;
  const char* name;
  const char* caption;
  const char* shortcut;
  const char* hint;
};

// Every menu item in screen order.
const MenuRow kMenus[] = {
    {"", "Datei1", "&Datei", "", ""},
    {"Datei1", "neu", "&Neu", "", "Erstellt eine neue Datei"},
    {"Datei1", "ffnen2", "Ö&ffnen...", "", "Öffnet eine bereits bestehende Datei"},
    {"Datei1", "Speichern1", "&Speichern", "Strg+S", "Speichert die aktuelle Datei"},
    {"Datei1", "Speichernunter1", "Speichern &unter...", "", "Speichert die aktuelle Datei unter dem angegebenen Namen"},
    {"Datei1", "Drucken1", "Dru&cken", "Strg+P", "Druckt die aktuelle Datei"},
    {"Datei1", "printsetup", "Drucker &einrichten...", "", "Stellt den Standartdrucker ein"},
    {"Datei1", "N13", "-", "", ""},
    {"Datei1", "info", "&Dateinformationen", "F4", "Zeigt Informationen zu der aktuellen Datei und zum System"},
    {"Datei1", "N1", "-", "", ""},
    {"Datei1", "Beenden1", "&Beenden", "Strg+B", "Beendet Kodrane"},
    {"Datei1", "N10", "-", "", ""},
    {"Datei1", "lastfile", "&1 ", "", "Öffnet die als letztes geöffnete Datei"},
    {"", "Bearbeiten1", "&Bearbeiten", "", ""},
    {"Bearbeiten1", "Rckgngig1", "&Rügkgängig", "Strg+Z", "Macht das letzte Ereignis rückgängig"},
    {"Bearbeiten1", "N12", "-", "", ""},
    {"Bearbeiten1", "Ausschneiden1", "&Ausschneiden", "Strg+X", "Schneidet einen selektierten Text aus und legt ihn in der Zwischenablage ab"},
    {"Bearbeiten1", "Kopieren1", "&Kopieren", "Strg+C", "Kopiert einen selektierten Text in die Zwischenablage"},
    {"Bearbeiten1", "Einfgen1", "E&infügen", "Strg+V", "Fügt einen Text aus der Zwischenablage ein"},
    {"Bearbeiten1", "leeren1", "&Zwischenablage leeren", "", "Leert die Zwischenablage"},
    {"Bearbeiten1", "N2", "-", "", ""},
    {"Bearbeiten1", "Suchen1", "S&uchen...", "", "Sucht nach einer bestimmten Zeichenkette"},
    {"Bearbeiten1", "Gehe1", "&Gehe zu Zeile...", "", "Geht zu der angegeben Zeile"},
    {"Bearbeiten1", "Alles1", "A&lles auswählen", "Strg+L", "Wählt den gesamten Text aus"},
    {"", "Einfgen2", "&Einfügen", "", ""},
    {"Einfgen2", "cls1", "&cls", "", "Fügt den Befehl cls ein"},
    {"Einfgen2", "off1", "@&echo off", "", "Fügt den Befehl @echo off ein"},
    {"Einfgen2", "pause1", "&pause", "", "Fügt den Befehl pause ein"},
    {"Einfgen2", "N7", "-", "", ""},
    {"Einfgen2", "DatumZeit1", "&Datum && Zeit einfügen", "", "Fügt das aktuelle Datum und die Zeit ein"},
    {"", "Optionen1", "&Optionen", "", ""},
    {"Optionen1", "Einstellungen1", "&Allgemeine Einstellungen...", "", "Stellt die Statusbar, Toolbar u.s.w. ein"},
    {"Optionen1", "N5", "-", "", ""},
    {"Optionen1", "Schrift1", "S&chrift", "", "Wählt die Schrift und die Farbe des Textes"},
    {"Optionen1", "Farbe1", "&Farbe", "", "Wählt die Hintergrundfarbe"},
    {"", "Tools1", "&Tools", "", ""},
    {"Tools1", "manager1", "&Dateimanager starten", "", "Startet den Dateimanager"},
    {"Tools1", "Dos1", "&MS-DOS starten", "", "Startet MS-DOS"},
    {"Tools1", "Starten1", "&Starten von unbenann.bat", "F2", "Startet das aktuelle Projekt"},
    {"Tools1", "N6", "-", "", ""},
    {"Tools1", "com2", "&Erstelle aus unbenann.bat Com-Datei", "", "Erstellt aus der aktuellen eine Com-Datei"},
    {"", "Wizard1", "&Wizard", "", ""},
    {"Wizard1", "choice1", "&Choice-Befehls-Wizard", "", "Befehls-Wizard zu choice"},
    {"Wizard1", "echo1", "&Echo-Befehls-Wizard", "", "Befehls-Wizard zu echo"},
    {"Wizard1", "Intern1", "&Wizard für wichtige Befehle", "", "Befehls-Wizard zu wichtigen internen Befehlen, wie  copy, move, del..."},
    {"Wizard1", "Rem1", "&Rem-Befehls-Wizard", "", "Befehls-Wizard zu Rem"},
    {"", "Hilfe1", "\b&Hilfe", "", ""},
    {"Hilfe1", "Hilfe2", "&Hilfe-Index", "F1", "Zeigt die Hilfe an"},
    {"Hilfe1", "Helponhelp", "H&ilfe über Hilfe", "", ""},
    {"Hilfe1", "Suchen3", "&Suchen", "", ""},
    {"Hilfe1", "N4", "-", "", ""},
    {"Hilfe1", "Befehle1", "B&efehlsreferenz", "F3", "Zeigt die Befehlsreferenz"},
    {"Hilfe1", "Tips1", "&Tips && Tricks", "", ""},
    {"Hilfe1", "N3", "-", "", ""},
    {"Hilfe1", "ber1", "Ü&ber Kodrane", "", "Infos zu Kodrane und Morvath"},
    {"PopupMenu1", "Gehezu1", "&Gehe zu Zeile...", "", "Geht zu der angegebenen Zeile"},
    {"PopupMenu1", "N8", "-", "", ""},
    {"PopupMenu1", "back", "&Rückgängig", "Strg+Z", "Macht das letzte Ereignis rückgängig"},
    {"PopupMenu1", "Ausschneiden2", "&Ausschneiden", "Strg+X", "Schneidet einen selektierten Text aus und legt ihn in der Zwischenablage ab"},
    {"PopupMenu1", "Kopieren2", "&Kopieren", "Strg+C", "Kopiert einen selektierten Text in die Zwischenablage"},
    {"PopupMenu1", "Einfgen3", "&Einfügen", "Strg+V", "Fügt einen Text aus der Zwischenablage ein"},
    {"PopupMenu1", "N11", "-", "", ""},
    {"PopupMenu1", "Suchen2", "&Suchen", "", ""},
    {"DropDownMenu1", "offbtn", "@&echo off-Wizard", "", ""},
    {"DropDownMenu1", "cls", "&cls-Wizard", "", ""},
    {"DropDownMenu1", "pausebtn", "&pause-Wizard", "", ""},
    {"DropDownMenu2", "SpeedButton4", "&Allgemeine Einstellungen", "", ""},
    {"DropDownMenu2", "SpeedButton1", "&Hintergrundfarbe", "", ""},
    {"DropDownMenu2", "FontBtn", "&Schriftart", "", ""},
};

// Turns the parent column into the item that holds the children. The menu bar and the popup menus
// hold theirs in a root item, reached through Items(); a submenu is itself the holder. A name that
// is neither gives null, which the caller asserts on.
TMenuItem* ParentItem(const std::string& parent) {
  if (parent.empty()) return Form1->MainMenu1->Items();
  if (auto* menu = dynamic_cast<TMenu*>(Form1->FindComponent(parent))) return menu->Items();
  return dynamic_cast<TMenuItem*>(Form1->FindComponent(parent));
}
}  // namespace

TEST_F(MainWindow, WindowsAreCreatedOnceInTheirOrderAndTheFirstIsTheMainForm) {
  // The list is the order of creation, as Application keeps its components. It has to be built
  // inside the test, because the form pointers are set only when SetUp creates the windows.
  std::vector<TForm*> expected = {Form1, Form2, Form3, AboutBox, Form5, Form6,
                                  attrib, attribute, echoremdlg, form11, DirDlg};
  // Application may own components that are not forms, so the cast filters them out before the
  // lists are compared.
  std::vector<TForm*> created;
  for (int i = 0; i < Application->ComponentCount(); ++i)
    if (auto* f = dynamic_cast<TForm*>(Application->Components(i))) created.push_back(f);
  EXPECT_EQ(created, expected);
  EXPECT_EQ(Application->MainForm(), Form1);
  // Creating the windows must not show them, not even the main form.
  for (TForm* f : created) EXPECT_FALSE(f->IsShown()) << f->Name();
  EXPECT_EQ(OpenHistory->Count(), 0);
  EXPECT_EQ(SaveHistory->Count(), 0);
}

TEST_F(MainWindow, CaptionCarriesTheDefaultDocumentName) {
  EXPECT_EQ(Form1->Caption(), "Kodrane v1.10 [unbenann.bat]");
  EXPECT_EQ(Form1->DocName(), "unbenann.bat");
  EXPECT_EQ(Application->Title(), "Kodrane v1.10");
  EXPECT_EQ(Form1->HelpContext(), 1);
  // The editor already has the focus chosen before the form is first shown.
  EXPECT_EQ(Form1->ActiveControl(), Form1->memo1);
}

TEST_F(MainWindow, MenusMatchTheirTableInOrder) {
  // Next expected index for each parent, starting at 0 when a parent first turns up. "neu" is
  // checked against 0 and "ffnen2" against 1 under Datei1, while Bearbeiten1 gets 1 under the menu
  // bar. A new row therefore has to go in at its place on screen.
  std::map<std::string, int> position;
  for (const MenuRow& row : kMenus) {
    SCOPED_TRACE(row.name);
    // The lookup is by component name, so an item that was renamed fails here even if its caption
    // is right.
    auto* item = dynamic_cast<TMenuItem*>(Form1->FindComponent(row.name));
    ASSERT_NE(item, nullptr);
    TMenuItem* parent = ParentItem(row.parent);
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(item->Parent(), parent);
    EXPECT_EQ(parent->IndexOf(item), position[row.parent]++);
    EXPECT_EQ(item->Caption(), ansi(row.caption));
    EXPECT_EQ(ShortCutToText(item->ShortCut()), ansi(row.shortcut));
    EXPECT_EQ(item->Hint(), ansi(row.hint));
    // Items on the menu bar just open their menus and separators do nothing, so neither may have a
    // handler. All other rows, those of the popup menus included, must have one.
    bool opensMenu = std::string(row.parent).empty();
    bool separator = std::string(row.caption) == "-";
    EXPECT_EQ(bool(item->OnClick), !opensMenu && !separator);
  }
  // The table loop checks the rows it has; the count also catches an eighth menu on the bar.
  EXPECT_EQ(Form1->MainMenu1->Items()->Count(), 7);
  // The entry for the last file is part of the table but stays hidden at the start, when the
  // history is empty.
  EXPECT_FALSE(Form1->lastfile->Visible());
}

TEST_F(MainWindow, MenuBarShowsGermanShortcutsAndHelpAtTheRight) {
  Form1->Show();
  gui::Pump();
  std::string bar = gui::MenuBarCaptions(Form1);
  // The caption of Hilfe1 starts with a \b, as the table shows. It must not turn up in the text on
  // the bar.
  EXPECT_EQ(bar, ansi("&Datei|&Bearbeiten|&Einfügen|&Optionen|&Tools|&Wizard|&Hilfe")) << bar;
}

TEST_F(MainWindow, ToolBarHasSeventeenFlatButtonsWithTheirHints) {
  // x is the left edge for a screen 480 pixels high. Buttons of a group are 32 apart and a new
  // group starts after 48, so an inserted button moves the ones behind it. The array is local
  // because it reads the button pointers of the form SetUp has just made.
  struct Button {
    TExplorerButton* b;
    int x;
    const char* hint;
  } buttons[] = {
      {Form1->NewBtn, 8, "Erstellt eine neue Datei"},
      {Form1->OpenBtn, 40, "Öffnet eine bereits vorhandene Datei"},
      {Form1->SaveBtn, 72, "Speichert die aktuelle Datei unter dem aktuellen Dateinamen"},
      {Form1->CutBtn, 120, "Schneidet einen ausgewählten Text aus"},
      {Form1->CopyBtn, 152, "Kopiert einen ausgewählten Text und legt ihn in der Zwischenablage ab"},
      {Form1->SpeedButton2, 184, "Fügt einen Text aus der Zwischnablage ein"},
      {Form1->BitBtn2, 232, "Befehls-Wizard zu Choice"},
      {Form1->BitBtn1, 264, "Befehls-Wizard zu Echo"},
      {Form1->rembtn, 296, "Befehls-Wizard zu Rem"},
      {Form1->SpeedButton3, 328, "Befehls-Wizard zu wichtigen Dos-Befehlen"},
      {Form1->wizardBtn, 360, "Befehls-Wizard zu @echo off, cls und pause"},
      {Form1->msdos, 408, "Startet Ms-Dos"},
      {Form1->filemanager, 440, "Startet einen Dateimanager"},
      {Form1->projectgo, 488, "Startet die aktuelle Datei"},
      {Form1->reference, 520, "Zeigt eine Befehlsreferenz"},
      {Form1->help, 552, "Startet die Online-Hilfe zu Morvath Kodrane"},
      {Form1->configurate, 584, "Ändert die Einstellungen"},
  };
  int n = 0;
  // Adds 1 for each child that is a TExplorerButton and 0 for other controls. The count fails if
  // the panel gets a button that the table lacks.
  for (int i = 0; i < Form1->Panel1->ControlCount(); ++i)
    n += dynamic_cast<TExplorerButton*>(Form1->Panel1->Controls(i)) != nullptr;
  EXPECT_EQ(n, 17);
  // Positions grow with the screen height, and MulDiv rounds to the nearest pixel. At a height of
  // 600 the top 4 becomes 5 and the left edge 40 becomes 50; at 768 the top is 6.4, so 6, and the
  // left edge 8 is 12.8, so 13.
  int scaled4 = MulDiv(4, Screen->Height(), 480);
  for (const Button& b : buttons) {
    SCOPED_TRACE(b.hint);
    EXPECT_EQ(b.b->Left(), MulDiv(b.x, Screen->Height(), 480));
    EXPECT_EQ(b.b->Top(), scaled4);
    EXPECT_EQ(b.b->Hint(), ansi(b.hint));
    EXPECT_FALSE(b.b->Bitmap().Empty());
    EXPECT_FALSE(b.b->NoFocusBitmap().Empty());
    // These two buttons open a menu in place of running a handler. They have a DropDownMenu, no
    // OnClick and no boPopupMark; for the other fifteen it is the other way round.
    bool dropDown = b.b == Form1->wizardBtn || b.b == Form1->configurate;
    EXPECT_EQ(b.b->DropDownMenu() != nullptr, dropDown);
    EXPECT_EQ(bool(b.b->OnClick), !dropDown);
    EXPECT_EQ(b.b->Options(), dropDown ? boMonoDisplay : (boMonoDisplay | boPopupMark));
  }
  EXPECT_EQ(Form1->wizardBtn->DropDownMenu(), Form1->DropDownMenu1);
  EXPECT_EQ(Form1->configurate->DropDownMenu(), Form1->DropDownMenu2);
}

TEST_F(MainWindow, StatusBarHasFourPanelsInTheirPlaces) {
  Form1->Show();
  gui::Pump();
  EXPECT_EQ(Form1->Status->Align(), alBottom);
  // From left to right the panels are 2, 3, 5, 4, which is not the order of their numbers. The
  // first and the last touch the inner edges of the status bar, so the row fills its whole width.
  EXPECT_EQ(Form1->Panel2->Left(), Form1->Status->InnerRect().Left);
  EXPECT_LT(Form1->Panel2->Left(), Form1->Panel3->Left());
  EXPECT_LT(Form1->Panel3->Left(), Form1->Panel5->Left());
  EXPECT_LT(Form1->Panel5->Left(), Form1->Panel4->Left());
  EXPECT_EQ(Form1->Panel4->Left() + Form1->Panel4->Width(), Form1->Status->InnerRect().Right);
  // Line and column both read 0 until the caret position is first reported.
  EXPECT_EQ(Form1->Panel5->Caption(), "Ze 0 Sp 0");
  EXPECT_EQ(Form1->Panel2->Caption(), "");
  // The editor fills the space between tool bar and status bar.
  EXPECT_EQ(Form1->memo1->Top(), Form1->Panel1->Top() + Form1->Panel1->Height());
  EXPECT_EQ(Form1->memo1->Top() + Form1->memo1->Height(), Form1->Status->Top());
}

TEST_F(MainWindow, HintsOfControlsAndMenuItemsReachTheHintPanel) {
  Form1->Show();
  gui::Pump();
  // The pointer over a control makes its hint the application's hint, and Panel3 displays that.
  // The panel for hints is thus a different one from the panel under the mouse.
  gui::MouseMove(Form1->Panel5, 3, 3);
  EXPECT_EQ(Form1->Panel3->Caption(), "Zeigt die aktuelle Position an");
  gui::MouseMove(Form1->Panel4, 3, 3);
  EXPECT_EQ(Form1->Panel3->Caption(), "Zeigt die Uhrzeit und das Datum an");
  gui::MouseMove(Form1->SaveBtn, 3, 3);
  EXPECT_EQ(Form1->Panel3->Caption(), "Speichert die aktuelle Datei unter dem aktuellen Dateinamen");
  // Sets the hint directly, in place of moving through an open menu. The text is shorter than that
  // of SaveBtn just before, so a caption left over from the button would fail the check.
  Application->SetHint(Form1->Speichern1->Hint());
  EXPECT_EQ(Form1->Panel3->Caption(), "Speichert die aktuelle Datei");
}

TEST(MainMenu2, HintsWithoutStatusPanelChangeNothing) {
  auto* form = new TForm(Application);
  auto* menu = new TMainMenu2(form);
  // No help menu is wanted here; the test is about the hint alone. The form has no status panel,
  // so the menu has nowhere to write the hint and must simply get by.
  menu->FixedMenu = fmNone;
  Application->SetHint("irgendwas");
  EXPECT_EQ(menu->Version(), "1.000");
  // The version can be read but not changed: setting "2.5" is accepted and has no effect.
  menu->SetVersion("2.5");
  EXPECT_EQ(menu->Version(), "1.000");
  // The form owns the menu, so deleting the form frees both.
  delete form;
}

TEST(MainMenu2, HelpMenuIsAddedOnLoadOnlyWithFmHelp) {
  Application->SetTitle("Testprogramm");
  std::vector<std::pair<UINT, std::string>> calls;
  // Catches the help calls, so no viewer is started. With HELP_KEY the number is the address of
  // the keyword, which is copied at once; with other commands it is not read as a pointer. The
  // result 1 reports success.
  SetWinHelpHandler([&](HWND, const std::string&, UINT cmd, long data) {
    calls.push_back({cmd, cmd == HELP_KEY ? std::string(reinterpret_cast<const char*>(data)) : ""});
    return 1;
  });
  Application->SetHelpFile("C:\\TEST.HLP");
  for (TFixedMenu fixed : {fmNone, fmHelp}) {
    auto* form = new TForm(Application);
    auto* menu = new TMainMenu2(form);
    // fmHelp is the value of a new menu, so a form that does not want the help menu has to say so.
    EXPECT_EQ(menu->FixedMenu, fmHelp);
    NewItem(form, menu->Items(), "Datei", "&Datei");
    menu->FixedMenu = fixed;
    form->SetMenu(menu);
    // The help menu is added at this step, which a form built by hand has to call itself.
    // FixedMenu, the menu's own items and SetMenu must be in place before it. With fmNone "&Datei"
    // stays alone; with fmHelp "&Help" follows it at index 1.
    form->AfterConstruction();
    if (fixed == fmNone) {
      EXPECT_EQ(menu->Items()->Count(), 1);
    } else {
      ASSERT_EQ(menu->Items()->Count(), 2);
      TMenuItem* help = menu->Items()->Items(1);
      EXPECT_EQ(help->Caption(), "&Help");
      ASSERT_EQ(help->Count(), 4);
      EXPECT_EQ(help->Items(0)->Caption(), "&Contents");
      EXPECT_EQ(help->Items(1)->Hint(), "Search for a keyword in the help file");
      EXPECT_TRUE(help->Items(2)->IsSeparator());
      // The hint is put together with the application title set at the top of the test.
      EXPECT_EQ(help->Items(3)->Hint(), "Display information on Testprogramm");
      // Clicks all four, the separator and the last item included. The two calls expected below
      // come from the first two items alone, so the others must not ask for help, and the fmNone
      // round adds none.
      for (int i = 0; i < 4; ++i) help->Items(i)->Click();
    }
    delete form;
  }
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].first, UINT(HELP_CONTENTS));
  // "Search" passes an empty keyword, which opens the viewer's search dialog without a word filled
  // in.
  EXPECT_EQ(calls[1], std::make_pair(UINT(HELP_KEY), std::string()));
  // The handler refers to the local list of calls, so it has to go before the test returns.
  SetWinHelpHandler(nullptr);
}

TEST(MainMenu2, DestructionPutsBackTheHintHandler) {
  int calls = 0;
  // Stands for a handler that was there before the menu. While the menu exists it takes the hints
  // itself and this one is not called; once the menu is gone it gets them again.
  Application->OnHint = [&](TObject*) { ++calls; };
  auto* form = new TForm(Application);
  // No pointer is kept, because the form owns the menu and deletes it below.
  new TMainMenu2(form);
  Application->SetHint("a");
  EXPECT_EQ(calls, 0);
  delete form;
  Application->SetHint("b");
  EXPECT_EQ(calls, 1);
  // The handler counts in a local variable, so it must not outlive the test.
  Application->OnHint = nullptr;
}

TEST_F(MainWindow, InsertTextAtCaretReplacesTheSelectionAndEmptiesTheClipboard) {
  Form1->Show();
  Form1->memo1->SetText("eins zwei drei");
  // Offset 5 is just behind "eins " and the length 4 covers "zwei", so the insertion has a
  // selection to replace and text on both sides that must stay.
  Form1->memo1->SetSelStart(5);
  Form1->memo1->SetSelLength(4);
  Clipboard()->SetAsText("vorher kopiert");
  int changes = 0;
  // Set after the text was filled in, so that only changes made by the insertion are counted.
  Form1->memo1->OnChange = [&](TObject*) { ++changes; };
  InsertTextAtCaret("vier");
  EXPECT_EQ(Form1->memo1->GetText(), "eins vier drei");
  // The text copied beforehand is gone as well: the insertion does not put the old clipboard
  // contents back.
  EXPECT_FALSE(Clipboard()->HasFormat(CF_TEXT));
  // A lower bound, since removing the selection and inserting the text may each report a change.
  EXPECT_GE(changes, 1);
}
