// The help file as its reader meets it: every menu command, tool bar button, window and help
// context of the editor leads to a page reached from the contents, the words a user looks for are
// keywords, every page points on, and the help and the command reference keep one spelling.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "editor/about.h"
#include "editor/fileinfo.h"
#include "editor/main_form.h"
#include "editor/quinvel.h"
#include "editor/settings_dialog.h"
#include "platform/components/explorerbutton.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"
#include "platform/win/text.h"
#include "platform/winhelp/help_file.h"
#include "tests/support/gui.h"
#include "wizards/attrib_a.h"
#include "wizards/attrib_o.h"
#include "wizards/choice.h"
#include "wizards/dirdlg.h"
#include "wizards/echorem.h"
#include "wizards/frequent.h"
#include "wizards/reference.h"

namespace {

// With the variable unset the path is relative, so the tests then have to be started from the
// source folder.
std::string SourceFile(const std::string& name) {
  const char* src = getenv("KODRANE_SOURCE_DIR");
  return std::string(src ? src : ".") + "/data/" + name;
}

// Blanks and line breaks as one blank, so that a phrase may run over a line end.
std::string Flat(const std::string& text) {
  return std::regex_replace(text, std::regex("\\s+"), " ");
}

class HelpFileTest : public ::testing::Test {
 protected:
  // The links can be followed only after the file is loaded. If loading fails, the assertion
  // leaves this function and reached stays empty.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(LoadHelpFile(SourceFile("morva.hlp"), &file, &error)) << error;
    reached = Reachable();
  }

  // Follows the links from the contents page with a stack of topics still to visit. A topic's
  // links are read only when its id is new to seen, so pages that point at one another do not
  // loop. The ids are kept case-folded.
  std::set<std::string> Reachable() const {
    std::set<std::string> seen;
    std::vector<int> todo{file.Contents()};
    // Takes the target out of a link: "[Drucken](drucken)" gives "drucken".
    std::regex jump("\\]\\(([^)]+)\\)");
    while (!todo.empty()) {
      int i = todo.back();
      todo.pop_back();
      // A link to an unknown page yields a negative index and is passed over here without a
      // message; a page visited before makes insert report false.
      if (i < 0 || !seen.insert(FoldCase(file.topics[std::size_t(i)].id)).second) continue;
      for (const std::string& line : file.topics[std::size_t(i)].body)
        for (std::sregex_iterator m(line.begin(), line.end(), jump), end; m != end; ++m)
          todo.push_back(file.Find((*m)[1]));
    }
    return seen;
  }

  // The page's text, when the page exists and the contents lead to it; "" otherwise.
  std::string ReachedText(const std::string& id) const {
    int i = file.Find(id);
    // The set holds folded ids, so the id has to be folded before it is looked up.
    if (i < 0 || !reached.count(FoldCase(id))) return "";
    return Flat(TopicPlainText(file.topics[std::size_t(i)]));
  }

  // For a missing page both checks fail, as an empty text contains no phrase; the first message
  // then gives the cause. The checks do not end the test, so one run lists all the gaps.
  void ExpectCovered(const std::string& id, const std::string& phrase, const std::string& what) const {
    std::string text = ReachedText(id);
    EXPECT_FALSE(text.empty()) << what << ": page " << id << " is missing or not reached from the contents";
    EXPECT_NE(text.find(phrase), std::string::npos) << what << ": page " << id << " does not name \"" << phrase << "\"";
  }

  HelpFile file;
  // Folded ids of the pages that can be reached from the contents, filled once in SetUp.
  std::set<std::string> reached;
};

TEST_F(HelpFileTest, EveryPageIsReachedFromTheContentsAndPointsOn) {
  for (const HelpTopic& t : file.topics) {
    EXPECT_TRUE(reached.count(FoldCase(t.id))) << t.id << " is not reached from the contents";
    // The contents page is the one page that needs no "Siehe auch".
    if (file.Find(t.id) == file.Contents()) continue;
    bool seeAlso = false;
    // Counts only where it opens a line; the words in the middle of a sentence are not enough.
    for (const std::string& line : t.body) seeAlso = seeAlso || line.rfind("Siehe auch:", 0) == 0;
    EXPECT_TRUE(seeAlso) << t.id << " has no \"Siehe auch\"";
  }
}

TEST_F(HelpFileTest, TheWordsUsersSearchForAreKeywords) {
  for (const char* word :
       {"Batch-Datei", "Tastatur", "Tastenkombinationen", "F1", "F3", "F4", "DOS-Fenster", "DOS-Box",
        "Eingabeaufforderung", "Zwischenablage leeren", "wichtige Befehle", "kopieren", "löschen",
        "verschieben", "umbenennen", "Schriftart", "Tips und Tricks", "oft genutzte Verzeichnisse",
        "zuletzt geöffnete Datei", "Fehlermeldung", "Installation", "Morvath Tools", "Drucken", "Suchen",
        "Gehe zu Zeile", "Dateiinformationen", "demo.bat"}) {
    HelpKeyword found;
    EXPECT_TRUE(file.FindKeyword(word, &found)) << word;
  }
}

// Whole words in any case: "Muss" is caught, "musste" is not, because the t after "muss" is no
// word boundary. A further form needs its own entry.
const std::regex kNewSpelling("\\b(dass|muss|musst|lässt|passt|Schluss|bisschen|Prozess|gewusst|wusste)\\b",
                              std::regex::icase);

TEST(HelpSpelling, HelpAndCommandReferenceKeepTheOldSpellingAndOneFormOfEachWord) {
  std::string help = gui::ReadFile(SourceFile("morva.hlp"));
  // The command reference is an ANSI file. Its umlauts have to be turned into UTF-8 first, or
  // "lässt" in the pattern could not match them.
  std::string reference = AnsiToUtf8(gui::ReadFile(SourceFile("befehl.Dat")));
  // An unreadable file would hold no forbidden word, so both texts must have contents before they
  // are searched.
  ASSERT_FALSE(help.empty());
  ASSERT_FALSE(reference.empty());
  // The spellings used are "Batch-Datei" and "Dateiinformation". The second pattern, with a single
  // i, does not match inside the correct word, where another i follows "Datei".
  std::regex otherForm("Batchdatei|Dateinformation");
  for (const auto& [name, text] : {std::pair<std::string, std::string>{"morva.hlp", help}, {"befehl.Dat", reference}}) {
    std::smatch m;
    EXPECT_FALSE(std::regex_search(text, m, kNewSpelling)) << name << ": " << m.str();
    EXPECT_FALSE(std::regex_search(text, m, otherForm)) << name << ": " << m.str();
  }
}

TEST(HelpSpelling, TheProgramsMessagesKeepTheOldSpellingToo) {
  const char* src = getenv("KODRANE_SOURCE_DIR");
  std::filesystem::path root(src ? src : ".");
  int files = 0;
  // The folders are searched with all their subfolders, and one that does not exist makes the
  // iterator throw. The tests folder is not in the list; this very file would fail there, since
  // the pattern spells the words out.
  for (const char* dir : {"editor", "wizards", "setup", "shared", "platform", "tools/comcom"})
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / dir)) {
      std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h" && ext != ".c") continue;
      ++files;
      // The whole source text is searched, so a new spelling in a comment fails the test just as
      // one in a message does.
      std::string text = gui::ReadFile(entry.path().string());
      std::smatch m;
      EXPECT_FALSE(std::regex_search(text, m, kNewSpelling)) << entry.path() << ": " << m.str();
    }
  // Guards against a walk that finds next to nothing and therefore passes.
  EXPECT_GT(files, 100);
}

// The editor's windows, with the page each one's help lives on.
class EditorHelpTest : public HelpFileTest {
 protected:
  // The base class goes first, as it loads the help file and follows its links. A failed assertion
  // there leaves only the base function; the two steps after it still run.
  void SetUp() override {
    HelpFileTest::SetUp();
    gui::UseTestProgramDirWithoutTips();
    CreateQuinvelWindows();
  }
};

// Where an item's help is: the id of the page, and words that must stand on it exactly, apart from
// blanks and line breaks, which Flat makes equal.
struct ItemPage {
  const char* page;
  const char* phrase;
};

// Every item of the main window's menus, by name; an item missing here has no help.
const std::map<std::string, ItemPage> kItemPages = {
    {"Datei1", {"menue_datei", "Neu"}},
    {"neu", {"menue_datei", "Neu"}},
    {"ffnen2", {"menue_datei", "Öffnen..."}},
    {"Speichern1", {"menue_datei", "Speichern (Strg+S)"}},
    {"Speichernunter1", {"menue_datei", "Speichern unter..."}},
    {"Drucken1", {"drucken", "Datei|Drucken"}},
    {"printsetup", {"drucken", "Drucker einrichten..."}},
    {"info", {"dateiinfo", "Datei|Dateiinformationen (F4)"}},
    {"Beenden1", {"menue_datei", "Beenden (Strg+B)"}},
    {"lastfile", {"menue_datei", "zuletzt geöffnete Datei"}},
    {"Bearbeiten1", {"menue_bearbeiten", "Rückgängig"}},
    {"Rckgngig1", {"menue_bearbeiten", "Rückgängig (Strg+Z)"}},
    {"Ausschneiden1", {"menue_bearbeiten", "Ausschneiden (Strg+X)"}},
    {"Kopieren1", {"menue_bearbeiten", "Kopieren (Strg+C)"}},
    {"Einfgen1", {"menue_bearbeiten", "Einfügen (Strg+V)"}},
    {"leeren1", {"menue_bearbeiten", "Zwischenablage leeren"}},
    {"Suchen1", {"suchen", "Bearbeiten|Suchen..."}},
    {"Gehe1", {"suchen", "Bearbeiten|Gehe zu Zeile..."}},
    {"Alles1", {"menue_bearbeiten", "Alles auswählen (Strg+L)"}},
    {"Einfgen2", {"menue_einfuegen", "fertige Zeile"}},
    {"cls1", {"menue_einfuegen", "cls"}},
    {"off1", {"menue_einfuegen", "@echo off"}},
    {"pause1", {"menue_einfuegen", "pause"}},
    {"DatumZeit1", {"menue_einfuegen", "Datum & Zeit einfügen"}},
    {"Optionen1", {"menue_optionen", "Allgemeine Einstellungen..."}},
    {"Einstellungen1", {"einstellungen", "Optionen|Allgemeine Einstellungen..."}},
    {"Schrift1", {"drucken", "Optionen|Schrift"}},
    {"Farbe1", {"drucken", "Optionen|Farbe"}},
    {"Tools1", {"menue_tools", "Dateimanager starten"}},
    {"manager1", {"menue_tools", "Dateimanager starten"}},
    {"Dos1", {"dos_fenster", "MS-DOS starten"}},
    {"Starten1", {"starten", "Starten von ..."}},
    {"com2", {"com_datei", "Erstelle aus ... Com-Datei"}},
    {"Wizard1", {"menue_wizard", "Choice-Befehls-Wizard"}},
    {"choice1", {"menue_wizard", "Choice-Befehls-Wizard"}},
    {"echo1", {"menue_wizard", "Echo-Befehls-Wizard"}},
    {"Intern1", {"menue_wizard", "Wizard für wichtige Befehle"}},
    {"Rem1", {"menue_wizard", "Rem-Befehls-Wizard"}},
    {"Hilfe1", {"menue_hilfe", "Hilfe-Index"}},
    {"Hilfe2", {"menue_hilfe", "Hilfe-Index (F1)"}},
    {"Helponhelp", {"menue_hilfe", "Hilfe über Hilfe"}},
    {"Suchen3", {"menue_hilfe", "Suchen öffnet das Suchen nach einem Stichwort"}},
    {"Befehle1", {"befehlsreferenz", "F3"}},
    {"Tips1", {"tips", "Hilfe|Tips & Tricks"}},
    {"ber1", {"tips", "Hilfe|Über Kodrane"}},
    {"Gehezu1", {"kontextmenue", "Gehe zu Zeile..."}},
    {"back", {"kontextmenue", "Rückgängig"}},
    {"Ausschneiden2", {"kontextmenue", "Ausschneiden"}},
    {"Kopieren2", {"kontextmenue", "Kopieren"}},
    {"Einfgen3", {"kontextmenue", "Einfügen"}},
    {"Suchen2", {"kontextmenue", "Suchen"}},
    {"offbtn", {"menue_einfuegen", "Befehls-Wizard zu @echo off, cls und pause"}},
    {"cls", {"menue_einfuegen", "Befehls-Wizard zu @echo off, cls und pause"}},
    {"pausebtn", {"menue_einfuegen", "Befehls-Wizard zu @echo off, cls und pause"}},
    {"SpeedButton4", {"symbolleiste", "Allgemeinen Einstellungen"}},
    {"SpeedButton1", {"symbolleiste", "Hintergrundfarbe"}},
    {"FontBtn", {"symbolleiste", "Schriftart"}},
};

// Visits the items below the given one, each before its own submenu. The given item is not passed
// to f, so a menu's root can be handed in; separators are left out.
void EachItem(TMenuItem* item, const std::function<void(TMenuItem*)>& f) {
  for (int i = 0; i < item->Count(); ++i) {
    if (!item->Items(i)->IsSeparator()) f(item->Items(i));
    EachItem(item->Items(i), f);
  }
}

TEST_F(EditorHelpTest, EveryMenuCommandHasAPage) {
  int items = 0;
  for (TMenu* menu : {static_cast<TMenu*>(Form1->MainMenu1), static_cast<TMenu*>(Form1->PopupMenu1),
                      static_cast<TMenu*>(Form1->DropDownMenu1), static_cast<TMenu*>(Form1->DropDownMenu2)})
    EachItem(menu->Items(), [&](TMenuItem* item) {
      ++items;
      // Looked up by component name, because captions can change or occur more than once.
      auto page = kItemPages.find(item->Name());
      if (page == kItemPages.end()) {
        ADD_FAILURE() << "menu item " << item->Name() << " (" << AnsiToUtf8(item->Caption()) << ") has no help";
        // Leaves only the lambda, so the walk goes on and the remaining items are checked too.
        return;
      }
      ExpectCovered(page->second.page, page->second.phrase, item->Name());
    });
  // Every item has to have an entry, so equal numbers also mean that the table keeps no entry for
  // an item that has left the menus. This relies on the names being unique.
  EXPECT_EQ(items, int(kItemPages.size()));
}

TEST_F(EditorHelpTest, TheToolBarPageNamesEveryButtonByTheHintTheStatusBarShows) {
  int buttons = 0;
  for (int i = 0; i < Form1->Panel1->ControlCount(); ++i) {
    // Panel1 may hold other controls as well; those give a null pointer and are not counted.
    auto* button = dynamic_cast<TExplorerButton*>(Form1->Panel1->Controls(i));
    if (!button) continue;
    ++buttons;
    // The hint has to stand on the page in double quotes, so a short hint is not found by chance
    // inside a longer word.
    ExpectCovered("symbolleiste", "\"" + AnsiToUtf8(button->Hint()) + "\"", button->Name());
  }
  // The exact number shows that the loop met the buttons at all, and makes a new button show up
  // here.
  EXPECT_EQ(buttons, 17);
}

TEST_F(EditorHelpTest, EveryWindowAndHelpContextLeadsToAPage) {
  // Keyed by the window itself. echoremdlg serves two commands and so needs two pages.
  const std::map<TForm*, std::vector<std::string>> pages = {
      {Form1, {"hauptfenster"}},  {Form2, {"befehlsreferenz"}},  {Form3, {"choice"}},
      {AboutBox, {"tips"}},       {Form5, {"einstellungen"}},    {Form6, {"wichtige_befehle"}},
      {attrib, {"attribute_o"}},  {attribute, {"attribute_a"}},  {echoremdlg, {"echo", "rem"}},
      {form11, {"dateiinfo"}},    {DirDlg, {"verzeichnisse"}},
  };
  int forms = 0;
  for (int i = 0; i < Application->ComponentCount(); ++i) {
    // Application also owns components that need not be forms; the cast sorts those out.
    auto* form = dynamic_cast<TForm*>(Application->Components(i));
    if (!form) continue;
    ++forms;
    auto page = pages.find(form);
    // Has to end the test, since the next line would otherwise read through the end iterator.
    ASSERT_NE(page, pages.end()) << form->Name() << " has no page";
    for (const std::string& id : page->second) EXPECT_FALSE(ReachedText(id).empty()) << form->Name() << ": " << id;
  }
  // Together with the lookup above this ties the table to the windows in both directions: a form
  // without an entry fails there, and an entry without a form changes the number here.
  EXPECT_EQ(forms, 11);

  // Every context a window or control asks for (F1, a Help button) exists and is reached.
  std::function<void(TControl*)> contexts = [&](TControl* c) {
    // A context of 0 means that the control asks for no help page of its own.
    if (c->HelpContext() != 0) {
      int topic = file.FindContext(c->HelpContext());
      // Inside the lambda a failed assertion returns from this one call. The controls below c are
      // then not visited, but its siblings are.
      ASSERT_GE(topic, 0) << c->Name() << " asks for context " << c->HelpContext();
      EXPECT_TRUE(reached.count(FoldCase(file.topics[std::size_t(topic)].id))) << c->Name();
    }
    // Only windowed controls have children. The lambda calls itself, which is why it is held in a
    // std::function and captured by reference.
    if (auto* w = dynamic_cast<TWinControl*>(c))
      for (int i = 0; i < w->ControlCount(); ++i) contexts(w->Controls(i));
  };
  for (const auto& [form, ids] : pages) contexts(form);
  // These numbers have to exist in the help file even if no control carries them. Only their
  // presence is checked, not a path from the contents.
  for (long context : {1, 3, 6, 7, 8, 10}) EXPECT_GE(file.FindContext(context), 0) << context;

  // The windows made per use, and the installer's.
  ExpectCovered("tips", "Kodrane - Tips und Tricks", "tips window");
  // These windows are not among the forms counted above, so each is tied to its page by a phrase
  // instead.
  ExpectCovered("suchen", "Kodrane - Gehe zu...", "go to line");
  ExpectCovered("starten", "Wollen Sie Paramter übergeben", "parameter box");
  ExpectCovered("installation", "Installationsquelle", "install window");
  ExpectCovered("installation", "Verzeichnis wählen", "target directory dialog");
  ExpectCovered("installation", "Morvath Tools", "menu group");
}

}  // namespace
