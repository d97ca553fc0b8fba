// Printing, the printer set-up, and the editor's font and background colour, through the real
// print, font and colour dialogs; the printer writes a PDF file named by WIN.INI.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <new>

#include <QApplication>
#include <QColorDialog>
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QAction>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QFontDialog>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <vector>

#include "editor/main_form.h"
#include "editor/quinvel.h"
#include "platform/qt/qt_peer.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/printers.h"
#include "platform/win/drives.h"
#include "platform/win/profile.h"
#include "platform/win/text.h"
#include "tests/support/gui.h"

namespace {

using Box = gui::MessageBoxSeen;

// Counts the page objects by their type entry. The page tree's "/Type /Pages" begins with the same
// eleven characters, so the twelfth is checked as well: one "/Pages" and two "/Page" entries give
// 2.
int PdfPages(const std::string& pdf) {
  int pages = 0;
  for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
    if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
  return pages;
}

class Printing : public ::testing::Test {
 protected:
  void SetUp() override {
    gui::UseTestProgramDirWithoutTips();
    ini = gui::QuinvelIniHost();
    pdf = gui::TestDir() + "/druck.pdf";
    std::remove(pdf.c_str());  // left by an earlier test of the same process
    WriteProfileString("Kodrane", "PrintToFile", HostToDos(pdf).c_str());
    SetPrintedLineRecorder([this](const std::string& line) { printed.push_back(line); });
    CreateQuinvelWindows();
    Form1->Show();
    gui::Focus(Form1->memo1);
  }
  void TearDown() override { SetPrintedLineRecorder(nullptr); }

  // Datei|Drucken, answering the print dialog with its OK or Abbrechen button.
  std::string Print(bool ok = true, Box* then = nullptr) {
    std::string title;
    // The answer has to be arranged before the menu item is chosen: the dialog is modal, so
    // ChooseMenuItem comes back only after it has closed. That is also why title can be captured
    // by reference.
    gui::OnNextModal([&title, ok](const std::string& t) {
      title = t;
      gui::ClickModalButton(ok ? "OK" : "Abbrechen");
    });
    // A message box that is expected after the dialog is queued behind it, in the order in which
    // the two appear.
    if (then) gui::NoteMessageBox(then);
    gui::ChooseMenuItem(Form1, Form1->Drucken1);
    gui::Pump(20);
    return title;
  }

  std::string ini, pdf;
  // Filled by the recorder with each line as it goes to the printer, in printing order; tests that
  // print twice see both jobs in it.
  std::vector<std::string> printed;
};

// The PDF file's text as pdftotext reads it back.
QString PdfText(const std::string& pdf) {
  QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  EXPECT_FALSE(pdftotext.isEmpty()) << "pdftotext (poppler-utils) is missing";
  QProcess p;
  p.start(pdftotext, {QString::fromStdString(pdf), QStringLiteral("-")});
  EXPECT_TRUE(p.waitForFinished(10000));
  return QString::fromUtf8(p.readAllStandardOutput());
}

QString WithoutBlanks(QString text) {
  text.remove(QRegularExpression(QStringLiteral("\\s")));
  return text;
}

// Numbered pieces, so that a lost or reordered part shows.
std::string Counting(int pieces) {
  std::string s = "echo";
  for (int i = 0; i < pieces; ++i) s += " w" + std::to_string(1000 + i);
  return s;
}

// A line is never cut: wider than the page, it goes on in the next printed line, with word wrap on
// as with it off, and past 255 characters.
TEST_F(Printing, ALineWiderThanThePageComesOutWholeAndInOrder) {
  std::string longLine = Counting(120);  // 720 characters, several page widths
  std::string text = "@echo off\r\n\r\n" + longLine + "\r\n" + ansi("rem Grüße");
  for (bool wrap : {true, false}) {
    SCOPED_TRACE(wrap ? "word wrap on" : "word wrap off");
    Form1->memo1->SetWordWrap(wrap);
    Form1->memo1->SetText(text);
    printed.clear();
    std::remove(pdf.c_str());  // else the print dialog asks before it replaces the file
    EXPECT_EQ(Print(), "Drucken");
    EXPECT_EQ(printed, (std::vector<std::string>{"@echo off", "", longLine, ansi("rem Grüße")}));
    std::string out = gui::ReadFile(pdf);
    ASSERT_EQ(out.compare(0, 5, "%PDF-"), 0) << "the job went to the PDF file";
    EXPECT_EQ(PdfPages(out), 1);
    QString back = PdfText(pdf);
    EXPECT_TRUE(WithoutBlanks(back).contains(WithoutBlanks(ToQ("@echo off" + longLine + ansi("rem Grüße")))))
        << back.toStdString();
    EXPECT_GT(back.count(QLatin1Char('\n')), 4) << "the long line took several printed lines";
    EXPECT_EQ(Form1->memo1->GetText(), text);
  }
}

// A line longer than a whole page goes on over the next page.
TEST_F(Printing, ALineLongerThanAPageGoesOnToTheNextPage) {
  std::string longLine = Counting(2500);
  Form1->memo1->SetWordWrap(false);
  Form1->memo1->SetText(longLine);
  Print();
  EXPECT_GT(PdfPages(gui::ReadFile(pdf)), 1);
  EXPECT_TRUE(WithoutBlanks(PdfText(pdf)).contains(WithoutBlanks(ToQ(longLine))));
}

TEST_F(Printing, AFullPageGoesOnToTheNext) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "echo Zeile " + std::to_string(i) + "\r\n";
  Form1->memo1->SetText(text);
  Print();
  ASSERT_EQ(printed.size(), 200u);
  EXPECT_EQ(printed[199], "echo Zeile 199");
  // How many lines fit depends on font and paper, so the test asks only for more than one page;
  // the last line, number 199, shows that nothing was dropped on the way.
  EXPECT_GT(PdfPages(gui::ReadFile(pdf)), 1);
}

TEST_F(Printing, CancelPrintsNothingAndAnEmptyEditorSendsNoLine) {
  Form1->memo1->SetText("echo nicht drucken");
  Print(false);
  EXPECT_TRUE(printed.empty());
  EXPECT_FALSE(gui::FileExists(pdf));

  Form1->memo1->Clear();
  Print();
  EXPECT_TRUE(printed.empty());
  EXPECT_TRUE(gui::FileExists(pdf)) << "the job itself ran";
}

// The print dialog refuses a file it cannot write; here the printer goes away after its OK.
TEST_F(Printing, APrinterThatCannotTakeTheJobShowsTheErrorBox) {
  Form1->memo1->SetText("echo a");
  // The folder "fehlt" is never made, so the file named in it cannot be created.
  std::string gone = HostToDos(gui::TestDir() + "/fehlt/druck.pdf");
  gui::OnNextModal([gone](const std::string&) {
    // The setting changes while the dialog is open and before its OK, so the dialog comes up with
    // a good printer and the job then meets a bad one.
    WriteProfileString("Kodrane", "PrintToFile", gone.c_str());
    gui::ClickModalButton("OK");
  });
  Box box;
  gui::NoteMessageBox(&box);
  gui::ChooseMenuItem(Form1, Form1->Drucken1);
  gui::Pump(20);
  ASSERT_TRUE(box.seen);
  EXPECT_EQ(box.title, "Fehler");
  EXPECT_EQ(box.text, "Fehler beim Drucken");
  EXPECT_TRUE(printed.empty());

  // The printer is usable again afterwards.
  WriteProfileString("Kodrane", "PrintToFile", HostToDos(pdf).c_str());
  Print();
  // Exactly one line, so nothing of the failed job is printed late.
  EXPECT_EQ(printed, std::vector<std::string>{"echo a"});
}

TEST_F(Printing, PrinterSetupShowsItsDialogAndPrintsNothing) {
  std::string title;
  gui::OnNextModal([&title](const std::string& t) {
    title = t;
    gui::ClickModalButton("OK");
  });
  gui::ChooseMenuItem(Form1, Form1->printsetup);
  EXPECT_EQ(title, "Druckereinrichtung");
  EXPECT_TRUE(printed.empty());
  EXPECT_FALSE(gui::FileExists(pdf));
}

class FontAndColour : public Printing {
 protected:
  // Optionen|Schrift; pick changes the real dialog, then OK (or Abbrechen when pick is empty).
  void ChooseFont(std::function<void(QFontDialog*)> pick, Box* then = nullptr) {
    // pick is copied into the handler, which runs later, while the font dialog is the active modal
    // widget; pick works on that real dialog.
    gui::OnNextModal([pick](const std::string& t) {
      EXPECT_EQ(t, "Schriftart");
      auto* dlg = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dlg, nullptr);
      if (pick) pick(dlg);
      gui::ClickModalButton(pick ? "OK" : "Abbrechen");
    });
    if (then) gui::NoteMessageBox(then);
    gui::ChooseMenuItem(Form1, Form1->Schrift1);
    gui::Pump(20);
  }
  // Optionen|Farbe; html ("#rrggbb") typed into the dialog's field, then OK; "" presses Abbrechen.
  void ChooseColour(const std::string& html, QColor* shown = nullptr) {
    gui::OnNextModal([html, shown](const std::string& t) {
      EXPECT_EQ(t, "Farbe");
      auto* dlg = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dlg, nullptr);
      // Read before anything is typed, so shown holds the colour the dialog opened with.
      if (shown) *shown = dlg->currentColor();
      if (!html.empty())
        for (QLineEdit* e : dlg->findChildren<QLineEdit*>())
          if (e->text().startsWith(QLatin1Char('#'))) {
            // Selecting the old value first makes the typed one replace it instead of being added
            // to it.
            e->selectAll();
            QTest::keyClicks(e, QString::fromStdString(html));
          }
      gui::ClickModalButton(html.empty() ? "Abbrechen" : "OK");
    });
    gui::ChooseMenuItem(Form1, Form1->Farbe1);
    gui::Pump(20);
  }
  // The default cannot be mistaken for a stored value, so a key that is missing differs from one
  // that is empty.
  std::string Setting(const char* key) { return GetPrivateProfileString("Main", key, "(keiner)", HostToDos(ini)); }
};

TEST_F(FontAndColour, CancelInTheFontDialogChangesNothing) {
  TFont before;
  before.Assign(Form1->memo1->Font());
  // The whole file is compared, so even rewriting the same font in another form would be noticed.
  std::string file = gui::ReadFile(ini);
  ChooseFont(nullptr);
  EXPECT_TRUE(Form1->memo1->Font() == before);
  EXPECT_EQ(gui::ReadFile(ini), file);
}

TEST_F(FontAndColour, ARedBoldFontAppliesAtOnceAndStoresNameAndSize) {
  QString family;
  ChooseFont([&family](QFontDialog* dlg) {
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setPointSize(14);
    f.setBold(true);
    dlg->setCurrentFont(f);
    // The family is read back from the dialog, because a machine without this font may settle on
    // another one; the checks below then still compare like with like.
    family = dlg->currentFont().family();
    auto* colors = dlg->findChild<QComboBox*>(QStringLiteral("fontColorCombo"));
    ASSERT_NE(colors, nullptr);
    colors->setCurrentIndex(colors->findText(QStringLiteral("Rot")));
  });
  TFont& font = Form1->memo1->Font();
  EXPECT_EQ(font.Name(), FromQ(family));
  EXPECT_EQ(font.Size(), 14);
  EXPECT_TRUE(font.Style() & fsBold);
  EXPECT_EQ(font.Color(), clRed);
  EXPECT_EQ(Setting("FontName"), FromQ(family));
  EXPECT_EQ(Setting("FontSize"), "14");
  EXPECT_EQ(Setting("FontStyle"), "(keiner)") << "style and colour are not stored";
}

TEST_F(FontAndColour, ASettingsFileThatCannotBeWrittenKeepsTheNewFont) {
  std::remove(ini.c_str());
  ASSERT_EQ(mkdir(ini.c_str(), 0755), 0);  // not writable as a file, even for root
  Box box;
  int modals = gui::ModalsSeen();
  ChooseFont([](QFontDialog* dlg) {
    QFont f = dlg->currentFont();
    f.setPointSize(20);
    dlg->setCurrentFont(f);
  }, &box);
  ASSERT_TRUE(box.seen);
  EXPECT_EQ(box.text, "Kann nicht nach " + HostToDos(ini) + " schreiben.");
  EXPECT_EQ(Form1->memo1->Font().Size(), 20);
  EXPECT_EQ(gui::ModalsSeen() - modals, 2) << "after the failed FontName no second write is tried";
  rmdir(ini.c_str());  // the next test of this process writes its settings file there
}

// Cancel stores nothing: the settings file stays byte for byte as it was, also after an earlier OK.
TEST_F(FontAndColour, CancelStoresNothingAndKeepsTheEditorsColour) {
  Form1->memo1->SetColor(clTeal);
  std::string file = gui::ReadFile(ini);
  QColor shown;
  ChooseColour("", &shown);
  EXPECT_EQ(gui::ReadFile(ini), file);
  EXPECT_EQ(shown, ToQColor(clAppWorkSpace)) << "not preset from the editor";
  EXPECT_EQ(Form1->memo1->Color(), clTeal);

  ChooseColour("#ff0000");
  EXPECT_EQ(Form1->memo1->Color(), clRed);
  EXPECT_EQ(Setting("BackGroundColor"), "clRed");

  WritePrivateProfileString("Main", "BackGroundColor", "clTeal", HostToDos(ini));
  Form1->memo1->SetColor(clTeal);
  file = gui::ReadFile(ini);
  ChooseColour("", &shown);
  EXPECT_EQ(shown, QColor(255, 0, 0)) << "the dialog keeps the colour it was closed with";
  EXPECT_EQ(gui::ReadFile(ini), file);
  EXPECT_EQ(Form1->memo1->Color(), clTeal);
}

TEST_F(FontAndColour, ACustomColourIsStoredInHexadecimal) {
  ChooseColour("#123456");
  EXPECT_EQ(Form1->memo1->Color(), RGB(0x12, 0x34, 0x56));
  // The stored number runs blue, green, red from the high byte down, so #123456 turns into
  // $00563412. A colour with a name of its own, like red above, is stored by that name.
  EXPECT_EQ(Setting("BackGroundColor"), "$00563412");
  EXPECT_EQ(StringToColor(Setting("BackGroundColor")), RGB(0x12, 0x34, 0x56));
}

}  // namespace
namespace {
// English words that Qt's untranslated dialogs and menus show; none is also a German word here.
const char* const kEnglish[] = {
    "print", "printer", "file", "files", "page", "pages", "all", "preview", "to", "local", "write",
    "options", "properties", "copies", "collate", "reverse", "cancel", "yes", "no", "close", "save",
    "open", "location", "type", "output", "color", "colour", "grayscale", "duplex", "none", "long",
    "short", "side", "paper", "orientation", "portrait", "landscape", "margins", "size", "source",
    "set", "range", "current", "selection", "even", "odd", "from", "is", "not", "writable", "please",
    "choose", "different", "settings", "advanced", "undo", "redo", "cut", "copy", "paste", "delete",
    "select", "insert", "unicode", "character", "the", "of", "and", "or", "with", "apply", "abort",
    "retry", "ignore", "help", "discard", "reset", "restore", "defaults", "mark", "step", "up", "down"};

// Every text of a window and its children, hidden ones too (they show when the user expands them).
QStringList TextsOf(QWidget* w) {
  QStringList all{w->windowTitle(), w->toolTip()};
  for (QLabel* l : w->findChildren<QLabel*>()) all << l->text();
  for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) all << b->text() << b->toolTip();
  for (QGroupBox* g : w->findChildren<QGroupBox*>()) all << g->title();
  for (QComboBox* c : w->findChildren<QComboBox*>())
    for (int i = 0; i < c->count(); ++i) all << c->itemText(i);
  for (QTabWidget* t : w->findChildren<QTabWidget*>())
    for (int i = 0; i < t->count(); ++i) all << t->tabText(i);
  for (QWidget* child : w->findChildren<QWidget*>()) all << child->toolTip();
  for (QAction* a : w->findChildren<QAction*>()) all << a->text();
  if (auto* box = qobject_cast<QMessageBox*>(w)) all << box->text() << box->informativeText();
  return all;
}

// The test's folder ends in random letters, which may spell an English word where a dialog shows
// a path: "/tmp/kodrane-test-To9cyf".
QString WithoutTestFolder(QString text) {
  static const QString folder = QString::fromStdString(gui::TestDir()).section(QLatin1Char('/'), -1);
  return text.remove(folder, Qt::CaseInsensitive);
}

// The English words among the texts, each with the text it stands in; "" when there is none.
std::string EnglishIn(const QStringList& texts) {
  QStringList found;
  for (const QString& text : texts)
    for (const QString& word : WithoutTestFolder(text).remove(QLatin1Char('&')).split(QRegularExpression(QStringLiteral("[^\\p{L}]+")), Qt::SkipEmptyParts))
      for (const char* english : kEnglish)
        if (word.compare(QLatin1String(english), Qt::CaseInsensitive) == 0) found << word + " in \"" + text + "\"";
  return found.join(QStringLiteral("; ")).toStdString();
}

// The print dialog, expanded, and the box it shows for a file it cannot write are German throughout.
TEST_F(Printing, ThePrintDialogAndItsMessageShowNoEnglish) {
  WriteProfileString("Kodrane", "PrintToFile", HostToDos(gui::TestDir() + "/fehlt/druck.pdf").c_str());
  QStringList dialog, box;
  gui::OnNextModal([&dialog, &box](const std::string&) {
    QWidget* d = QApplication::activeModalWidget();
    for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
      if (b->text() == QStringLiteral("&Optionen >>")) b->click();
    dialog = TextsOf(d);
    gui::OnNextModal([&box](const std::string&) {
      box = TextsOf(QApplication::activeModalWidget());
      gui::Later([] {
        gui::ClickModalButton("OK");
        gui::Later([] { gui::ClickModalButton("Abbrechen"); });
      });
    });
    gui::Later([] { gui::ClickModalButton("OK"); });
  });
  gui::ChooseMenuItem(Form1, Form1->Drucken1);
  gui::Pump(50);
  ASSERT_TRUE(dialog.contains(QStringLiteral("Alle Seiten"))) << dialog.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(EnglishIn(dialog), "");
  ASSERT_FALSE(box.isEmpty()) << "the print dialog refused the file with a message";
  EXPECT_TRUE(box.join(QLatin1Char(' ')).contains(QStringLiteral("kann nicht geschrieben werden")));
  EXPECT_EQ(EnglishIn(box), "");
  EXPECT_TRUE(printed.empty());
}

// The texts of a file view's row for name: size, kind and date as the dialog lists them. The
// view is filled by a thread of its own, so the row is waited for in real time.
QStringList RowOf(QWidget* dialog, const QString& name) {
  QStringList cells;
  auto listed = [&] {
    cells.clear();
    for (QTreeView* view : dialog->findChildren<QTreeView*>()) {
      QAbstractItemModel* model = view->model();
      QModelIndex root = view->rootIndex();
      for (int r = 0; r < model->rowCount(root); ++r)
        if (model->index(r, 0, root).data().toString() == name) {
          for (int c = 1; c < model->columnCount(root); ++c) cells << model->index(r, c, root).data().toString();
          return true;
        }
    }
    return false;
  };
  gui::PumpUntil(listed, 20000);
  return cells;
}

// The file dialogs, with their tool tips, the entries of their menus and what they list of a file.
TEST_F(Printing, TheFileDialogsShowNoEnglish) {
  gui::WriteFile("listed.bat", std::string(363, 'x'));
  for (TOpenDialog* dialog : {static_cast<TOpenDialog*>(Form1->OpenDialog1), static_cast<TOpenDialog*>(Form1->SaveDialog1)}) {
    QStringList texts, row;
    gui::OnNextModal([&texts, &row](const std::string&) {
      QWidget* d = QApplication::activeModalWidget();
      texts = TextsOf(d);
      row = RowOf(d, QStringLiteral("listed.bat"));
      gui::CloseModal();
    });
    dialog->Execute();
    EXPECT_GT(texts.size(), 5);
    EXPECT_EQ(EnglishIn(texts), "");
    ASSERT_GE(row.size(), 3) << row.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(row.join(QLatin1Char('|')).contains(QStringLiteral("363 Bytes"))) << row.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(EnglishIn(row), "");
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d\\d")).match(row[2]).hasMatch())
        << row[2].toStdString();
  }
}

// A tab bar's scroll buttons, which only a screen reader names.
TEST_F(Printing, TheNotebooksScrollButtonsAreNamedInGerman) {
  QTabBar bar;
  QStringList names;
  for (QToolButton* b : bar.findChildren<QToolButton*>()) names << b->accessibleName();
  EXPECT_EQ(names.size(), 2);
  EXPECT_TRUE(names.contains(QStringLiteral("Nach links blättern"))) << names.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(EnglishIn(names), "");
}

// The class library's message boxes, with every kind of button, and an edit field's own menu.
TEST_F(Printing, MessageBoxesAndEditMenusShowNoEnglish) {
  for (TMsgDlgButtons buttons : {mbYesNoCancel, mbOKCancel, mbAbortRetryIgnore, TMsgDlgButtons(mbYes | mbNo | mbAll | mbHelp)}) {
    QStringList texts;
    gui::OnNextModal([&texts](const std::string&) {
      texts = TextsOf(QApplication::activeModalWidget());
      gui::CloseModal();
    });
    MessageDlg("Text", mtConfirmation, buttons, 0);
    EXPECT_GT(texts.size(), 2);
    EXPECT_EQ(EnglishIn(texts), "");
  }
  // The one failure of the C++ library that a user can meet.
  Box box;
  gui::NoteMessageBox(&box);
  Application->ShowException(std::bad_alloc());
  EXPECT_EQ(box.text, "Zu wenig Arbeitsspeicher.");

  QLineEdit edit;
  edit.setText(QStringLiteral("x"));
  std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  QStringList items;
  for (QAction* a : menu->actions()) {
    items << a->text();
    if (a->menu())
      for (QAction* sub : a->menu()->actions()) items << sub->text();
  }
  EXPECT_TRUE(items.join(QLatin1Char('|')).contains(QStringLiteral("&Kopieren"))) << items.join(QLatin1Char('|')).toStdString();
  // A spin field's menu adds these two to the edit field's.
  items << QCoreApplication::translate("QAbstractSpinBox", "&Step up")
        << QCoreApplication::translate("QAbstractSpinBox", "Step &down");
  EXPECT_EQ(EnglishIn(items), "");
}
}  // namespace
