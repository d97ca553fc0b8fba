// The help viewer: its file format, morva.hlp, the window with its topics, buttons and search
// dialog, and WinHelp starting and reusing the built viewer.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "editor/main_form.h"
#include "editor/quinvel.h"
#include "platform/vcl/forms.h"
#include "platform/win/drives.h"
#include "platform/win/help.h"
#include "platform/win/text.h"
#include "platform/winhelp/help_window.h"
#include "tests/support/launch.h"
#include "tests/support/gui.h"
#include "wizards/echorem.h"

namespace {

using launch::MorvaHlp;

// Tests the help viewer at three levels: the parser, loader and request code called directly, a
// HelpWindow driven inside the test process, and the built viewer reached through its socket. The
// kContexts table ties context numbers to topic ids and titles for both the file tests and the
// window tests. Tests on the built viewer go through WinHelp and then wait in Answers until the
// viewer replies, because only then can reuse, raw bytes or a second request be judged. Their
// TearDown sends "--quit", so that the next test starts without a viewer.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Sends bytes to the running viewer as they are, ends the sending side and collects what comes
// back until the viewer closes the connection. False when it does not close within ms.
bool SendRaw(const std::string& bytes, std::string* answer, int ms = 5000) {
  std::string path = HelpViewerSocket();
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // The copy takes the terminating zero along, so the path may hold 107 bytes at most to fit
  // sun_path.
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    if (fd >= 0) close(fd);
    return false;
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    // One send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a connection
    // the viewer has already closed into an error return; without it SIGPIPE would end the whole
    // test program.
    ssize_t n = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    // A failed send is not yet a failed call: the viewer may drop a bad request before its last
    // byte, and the reading below then finds the connection closed.
    if (n <= 0) break;
    done += std::size_t(n);
  }
  // Closing only the sending half lets the viewer see the end of the request while its answer can
  // still come back. Without it a request that breaks off in the middle would look like one still
  // on its way.
  shutdown(fd, SHUT_WR);
  answer->clear();
  bool closed = false;
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!closed && std::chrono::steady_clock::now() < end) {
    pollfd p{fd, POLLIN, 0};
    // Waits in slices of 100 ms so that the deadline is looked at again even when nothing arrives;
    // the call may overrun ms by about one slice.
    if (poll(&p, 1, 100) <= 0) continue;
    char buf[256];
    ssize_t n = read(fd, buf, sizeof buf);
    // 0 is an orderly close and a negative value an error such as a reset; both count as the
    // viewer having closed the connection.
    if (n <= 0) closed = true;
    else answer->append(buf, std::size_t(n));
  }
  close(fd);
  return closed;
}

// One row per context number: the id that Execute returns for it and the title shown as heading.
// The numbers have gaps, so a row is found by its value and not by its position.
struct ContextTopic {
  long context;
  const char* id;
  const char* title;
} const kContexts[] = {
    {1, "hauptfenster", "Das Hauptfenster"},  {3, "echo", "Echo-Wizard"},
    {6, "choice", "Choice-Wizard"},           {7, "befehlsreferenz", "Die Befehlsreferenz"},
    {8, "einstellungen", "Allgemeine Einstellungen"}, {10, "rem", "Rem-Wizard"},
};

TEST(MorvaHlp, HasTheContextsAContentsPageAndAPageForEachMenuAndWizard) {
  HelpFile file;
  std::string error;
  ASSERT_TRUE(LoadHelpFile(MorvaHlp(), &file, &error)) << error;
  for (const ContextTopic& c : kContexts) {
    int i = file.FindContext(c.context);
    // FindContext gives an index, or -1 for an unknown number. The test must stop here on -1,
    // since the cast below would make a huge index of it.
    ASSERT_GE(i, 0) << c.context;
    EXPECT_EQ(file.topics[std::size_t(i)].title, c.title);
  }
  EXPECT_EQ(file.topics[std::size_t(file.Contents())].title, "Kodrane - Inhalt");
  for (const char* title : {"Menü Datei", "Menü Bearbeiten", "Menü Einfügen", "Menü Optionen", "Menü Tools",
                            "Menü Wizard", "Menü Hilfe", "Das Kontextmenü des Editors", "Die Symbolleiste",
                            "Wizard für wichtige Befehle", "Attribute für /A:", "Attribute für /O:",
                            "Oft genutzte Verzeichnisse"}) {
    bool found = false;
    for (const HelpTopic& t : file.topics) found = found || t.title == title;
    EXPECT_TRUE(found) << title;
  }
  // A topic without keywords could not be found through the keyword search.
  for (const HelpTopic& t : file.topics) EXPECT_FALSE(t.keywords.empty()) << t.id;
}

TEST(HelpFormat, ReadsTopicsAndShowsTheirText) {
  HelpFile file;
  std::string error;
  ASSERT_TRUE(ParseHelpFile(".helptitle Probe\n.contents b\n; a comment\n"
                            ".topic a\n.title Erstes Thema\n.context 4 5\n.keywords Zwei; eins\n"
                            "Ein **fetter** Satz\nüber zwei Zeilen mit [Sprung](B).\n\n"
                            "- Punkt\n  weiter\n\n    echo %1 <x>\n\\.bat am Anfang\n"
                            ".topic B\n.keywords Eins\n## Teil\nText\n",
                            &file, &error))
      << error;
  EXPECT_EQ(file.title, "Probe");
  ASSERT_EQ(file.topics.size(), 2u);
  // ".contents b" stands before ".topic B" and differs in case, yet gives index 1: ids are
  // compared without regard to case and may be named before their topic appears.
  EXPECT_EQ(file.Contents(), 1);
  EXPECT_EQ(file.FindContext(5), 0);
  EXPECT_EQ(file.FindContext(6), -1);
  // Topic B has no .title line, so its id serves as the title.
  EXPECT_EQ(file.topics[1].title, "B");
  std::vector<HelpKeyword> keys = file.Keywords();
  // Three keywords are given, "Zwei", "eins" and "Eins", but two remain: spellings differing only
  // in case are merged under the first one, with the topics of both. The order ignores case too;
  // by plain bytes "Zwei" would come before "eins".
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].word, "eins");
  EXPECT_EQ(keys[0].topics, (std::vector<int>{0, 1}));
  EXPECT_EQ(keys[1].word, "Zwei");
  // Traces each kind of line: two lines in a row join into one paragraph, the link takes the id as
  // its topic declares it, an indented line continues the list item, four blanks make preformatted
  // text with < and > escaped, and a backslash lets a line begin with a period without being a
  // command.
  EXPECT_EQ(TopicHtml(file.topics[0]),
            "<p>Ein <b>fetter</b> Satz über zwei Zeilen mit <a href=\"topic:B\">Sprung</a>.</p>\n"
            "<ul>\n<li>Punkt weiter</li>\n</ul>\n<pre>echo %1 &lt;x&gt;</pre>\n<p>.bat am Anfang</p>\n");
  EXPECT_EQ(TopicHtml(file.topics[1]), "<h3>Teil</h3>\n<p>Text</p>\n");
}

TEST(HelpFormat, RefusesFaultsAndSaysWhere) {
  // Faults tied to a line are reported with its number, counted from 1; of two equal ids or
  // contexts the second is blamed. A missing link target or contents topic has no line number: as
  // both may be named ahead of their topic, they can be judged only once the whole text is read.
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"Text\n.topic a\n", "Zeile 1: Text vor dem ersten Thema"},
      {".topic a\n.farbe rot\n", "Zeile 2: unbekannter Befehl .farbe"},
      {".topic a\n.topic A\n", "Zeile 2: Thema A gibt es schon"},
      {".topic a\n.context 3\n.topic b\n.context 3\n", "Zeile 4: Kontext 3 gibt es schon"},
      {".topic a\n.context drei\n", "Zeile 2: ungültige Kontextnummer"},
      {".topic a\nSiehe [b](fehlt)\n", "Das Thema a verweist auf das fehlende Thema fehlt."},
      {".contents x\n.topic a\n", "Das Inhaltsthema x fehlt."},
      {"; nur ein Kommentar\n", "Die Datei enthält kein Thema."},
  };
  for (const Case& c : cases) {
    HelpFile file;
    std::string error;
    EXPECT_FALSE(ParseHelpFile(c.text, &file, &error)) << c.text;
    EXPECT_EQ(error, c.error);
  }
}

// A named pipe or a folder is no help file: refused at once, never waited on.
TEST(HelpFormat, RefusesWhatIsNoOrdinaryFile) {
  std::string pipe = gui::TestDir() + "/hilfe.hlp";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // Should the pipe be opened, a writer arriving later ends the wait, so the test does not hang.
  std::thread writer([&] {
    // Two seconds lie beyond the one-second limit checked below, so a loader that blocks on the
    // pipe is released but still fails the test.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    // With O_NONBLOCK the open fails at once when nobody reads the pipe, which is the expected
    // case; a plain open would make this thread wait for a reader forever.
    int fd = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) close(fd);
  });
  for (const std::string& path : {pipe, gui::TestDir()}) {
    HelpFile file;
    std::string error;
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(LoadHelpFile(path, &file, &error)) << path;
    EXPECT_EQ(error, "Die Datei ist keine gewöhnliche Datei.") << path;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << path;
  }
  // The thread uses pipe by reference and must end before that string does; destroying a thread
  // that was not joined would also terminate the program.
  writer.join();
}

// Fixture with a fresh HelpWindow for each test, driven by the same arguments the viewer takes on
// its command line. No process and no socket take part.
class Viewer : public ::testing::Test {
 protected:
  void SetUp() override {
    window.show();
    gui::Pump();
  }
  void TearDown() override {
    // Message boxes are looked for among all top-level widgets and closed, so that none is left
    // for the next check. One test also calls this between two steps.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(w)) box->close();
  }
  // Runs one request and lets its events be handled. The result is the id of the topic shown, ""
  // when the help file cannot be opened.
  QString Shown(const QStringList& args) {
    QString id = window.Execute(args);
    gui::Pump();
    return id;
  }
  QString OpenBoxText() {
    // A closed box may still exist as a child of the window, so only a visible one counts.
    for (QMessageBox* box : window.findChildren<QMessageBox*>())
      if (box->isVisible()) return box->text();
    return QString();
  }
  HelpWindow window;
  QString file = Q(MorvaHlp());
};

TEST_F(Viewer, ShowsTheTopicOfEachContext) {
  for (const ContextTopic& c : kContexts) {
    EXPECT_EQ(Shown({"-n", QString::number(c.context), file}), c.id);
    EXPECT_EQ(window.Heading(), c.title);
  }
  // The body belongs to the last row of the table, context 10.
  EXPECT_TRUE(window.BodyText().contains("REM leitet einen Kommentar ein"));
  EXPECT_EQ(window.windowTitle(), "Kodrane v1.10 - Hilfe");
  // The programs pass DOS paths, which may hold blanks and arrive in pieces.
  std::string dos = AnsiToUtf8(HostToDos(MorvaHlp()));
  EXPECT_EQ(Shown({"-n", "3", Q(dos)}), "echo");
  std::string spaced = gui::TestDir() + "/mit Leer zeichen.hlp";
  gui::WriteFile(spaced, gui::ReadFile(MorvaHlp()));
  // The file name alone holds two blanks, so the path falls into at least three arguments, which
  // Execute has to join again with blanks.
  QStringList pieces = Q(AnsiToUtf8(HostToDos(spaced))).split(' ');
  EXPECT_EQ(Shown(QStringList{"-n", "6"} + pieces), "choice");
}

TEST_F(Viewer, ContentsButtonsAndHelpOnHelp) {
  EXPECT_EQ(Shown({file}), "inhalt");
  EXPECT_EQ(window.Heading(), "Kodrane - Inhalt");
  EXPECT_TRUE(window.BodyText().contains("Menü Datei"));
  // The first topic shown has nothing before it to go back to.
  EXPECT_FALSE(window.backButton->isEnabled());
  QTest::mouseClick(window.nextButton, Qt::LeftButton);
  EXPECT_EQ(window.TopicId(), "hauptfenster");
  QTest::mouseClick(window.previousButton, Qt::LeftButton);
  EXPECT_EQ(window.TopicId(), "inhalt");
  // "inhalt" is the first topic in the file's order, so there is no previous one, although the
  // history is not empty.
  EXPECT_FALSE(window.previousButton->isEnabled());
  // Back follows the visits and not the file's order: inhalt, hauptfenster, inhalt were shown, so
  // it leads to hauptfenster.
  QTest::mouseClick(window.backButton, Qt::LeftButton);
  EXPECT_EQ(window.TopicId(), "hauptfenster");
  Shown({"-n", "10", file});
  QTest::mouseClick(window.contentsButton, Qt::LeftButton);
  EXPECT_EQ(window.TopicId(), "inhalt");

  EXPECT_EQ(Shown({"-h"}), "inhalt");
  // The help on help also calls its first topic "inhalt", so only the heading and the window title
  // tell it from the contents page of morva.hlp.
  EXPECT_EQ(window.Heading(), "Hilfe benutzen");
  EXPECT_EQ(window.windowTitle(), "Hilfe benutzen");
}

TEST_F(Viewer, KeywordsAndThePartialKeySearchDialog) {
  // A keyword of one topic shows it at once.
  EXPECT_EQ(Shown({"-k", "Echo", file}), "echo");
  // The beginning of a keyword opens the search dialog on the first keyword so beginning.
  Shown({"-k", "verz", file});
  SearchDialog* search = window.Search();
  ASSERT_TRUE(search->isVisible());
  EXPECT_EQ(search->windowTitle(), "Suchen");
  ASSERT_NE(search->keywords->currentItem(), nullptr);
  EXPECT_EQ(search->keywords->currentItem()->text(), "Verzeichnisse");
  // Typing moves the selection; "Themen auflisten" lists its topics, "Gehe zu" shows one.
  search->word->clear();
  QTest::keyClicks(search->word, "zeilenu");
  EXPECT_EQ(search->keywords->currentItem()->text(), "Zeilenumbruch");
  QTest::mouseClick(search->listTopics, Qt::LeftButton);
  // Must be exactly one topic before item(0) is read; on an empty list that would be a null
  // pointer.
  ASSERT_EQ(search->found->count(), 1);
  EXPECT_EQ(search->found->item(0)->text(), "Allgemeine Einstellungen");
  QTest::mouseClick(search->goTo, Qt::LeftButton);
  gui::Pump();
  EXPECT_FALSE(search->isVisible());
  EXPECT_EQ(window.TopicId(), "einstellungen");

  // An empty keyword (the editor's "Suchen") opens the dialog as it is.
  Shown({"-k", "", file});
  EXPECT_TRUE(search->isVisible());
  EXPECT_EQ(search->word->text(), "");
  // Opening the dialog leaves the topic behind it unchanged.
  EXPECT_EQ(window.TopicId(), "einstellungen");
  QTest::mouseClick(search->closeButton, Qt::LeftButton);
  EXPECT_FALSE(search->isVisible());
}

// Each Alt key of the search dialog reaches its own control: two controls on one letter would
// only pass the focus between them.
TEST_F(Viewer, TheSearchDialogsAltKeysReachTheirControls) {
  Shown({"-k", "", file});
  SearchDialog* search = window.Search();
  search->activateWindow();
  // Shortcuts and keyboard focus work only in the active window, and activation is asynchronous,
  // so the keys must wait for it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(search));
  QTest::keyClicks(search->word, "zeilenu");
  QTest::keyClick(search, Qt::Key_T, Qt::AltModifier);
  // Alt+T has listed the topics once the list holds its one entry; Alt+H and Alt+G below need that
  // entry.
  ASSERT_TRUE(gui::PumpUntil([&] { return search->found->count() == 1; }));
  QTest::keyClick(search, Qt::Key_W, Qt::AltModifier);
  EXPECT_TRUE(search->word->hasFocus());
  QTest::keyClick(search, Qt::Key_H, Qt::AltModifier);
  EXPECT_TRUE(search->found->hasFocus());
  QTest::keyClick(search, Qt::Key_G, Qt::AltModifier);
  EXPECT_TRUE(gui::PumpUntil([&] { return !search->isVisible(); }));
  EXPECT_EQ(window.TopicId(), "einstellungen");
}

// "Öffnen" speaks German and opens the chosen file, also from a folder with blanks and umlauts.
TEST_F(Viewer, TheOpenDialogIsGermanAndOpensTheChosenFile) {
  std::string dir = gui::TestDir() + "/Hilfe für mich";
  mkdir(dir.c_str(), 0755);
  gui::WriteFile(dir + "/eigene hilfe.hlp", ".contents a\n.topic a\n.title Eigene Hilfe\nText\n");
  Shown({file});
  QStringList labels;
  // Has to be queued before OpenFileClick, which returns only after the dialog is closed. The
  // timer fires inside the dialog's own event loop.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    for (auto label : {QFileDialog::LookIn, QFileDialog::FileName, QFileDialog::FileType,
                       QFileDialog::Accept, QFileDialog::Reject})
      labels << dialog->labelText(label);
    dialog->selectFile(Q(dir + "/eigene hilfe.hlp"));
    // accept is protected in QFileDialog but public in QDialog. The call is virtual, so the file
    // dialog's own version still runs.
    static_cast<QDialog*>(dialog)->accept();
  });
  window.OpenFileClick();
  EXPECT_EQ(labels.join('|').toStdString(), "Suchen in:|Datei&name:|Dateityp:|Ö&ffnen|Abbrechen");
  EXPECT_EQ(window.Heading(), "Eigene Hilfe");
}

TEST_F(Viewer, ReportsAMissingContextOrFile) {
  // An unknown context still opens the file: its contents page is shown along with the message.
  EXPECT_EQ(Shown({"-n", "99", file}), "inhalt");
  EXPECT_EQ(OpenBoxText(), "Das Hilfethema existiert nicht.");
  // Closes the first message, or OpenBoxText could find it again in place of the second.
  TearDown();
  EXPECT_EQ(Shown({"-n", "1", "/nirgends/hilfe.hlp"}), "");
  // The message names the file alone, in capitals and without its folder.
  EXPECT_EQ(OpenBoxText(), "Die Hilfedatei HILFE.HLP wurde nicht gefunden.");
}

TEST(HelpRequests, ReadWhatTheSenderBuildsAndWaitForTheRest) {
  std::vector<std::string> args;
  std::vector<std::string> sent{"-k", "zwei  Worte \"x\"", "C:\\A  B\\morva.hlp"};
  // Double blanks, quotes and backslashes must come back unchanged, since the request separates
  // its arguments by zero bytes and needs no quoting.
  ASSERT_EQ(ParseHelpRequest(HelpRequest(sent), &args), HelpRequestState::Complete);
  EXPECT_EQ(args, sent);
  // A request without arguments is complete and valid; the tests on the built viewer use it to ask
  // which topic is shown.
  ASSERT_EQ(ParseHelpRequest(HelpRequest({}), &args), HelpRequestState::Complete);
  EXPECT_TRUE(args.empty());
  std::string whole = HelpRequest(sent);
  EXPECT_EQ(ParseHelpRequest(whole.substr(0, whole.size() - 1), &args), HelpRequestState::Incomplete);
  EXPECT_EQ(ParseHelpRequest("", &args), HelpRequestState::Incomplete);
  // Without its zero byte the count may still grow, as "1" could become "12", so the reader has to
  // wait.
  EXPECT_EQ(ParseHelpRequest("1", &args), HelpRequestState::Incomplete);
}

// The shell hands the viewer its parameter text whole; the file is the rest of the line.
TEST(HelpRequests, TheCommandLineKeepsTheFileWhole) {
  // Blanks between an option, its value and the file are skipped, but those inside the file name
  // stay: "  -n 7   C:\X\h.hlp" gives three arguments, while "C:\A  B\morva.hlp" stays one. Quotes
  // are removed only where they enclose the whole argument. A lone "-n" yields an empty second
  // argument, an empty line none at all.
  struct Case {
    const char* line;
    std::vector<std::string> args;
  } const cases[] = {
      {"C:\\A  B\\morva.hlp", {"C:\\A  B\\morva.hlp"}},
      {"C:\\Sag \"Hallo\"\\morva.hlp", {"C:\\Sag \"Hallo\"\\morva.hlp"}},
      {"\"C:\\A B\\morva.hlp\"", {"C:\\A B\\morva.hlp"}},
      {"  -n 7   C:\\X\\h.hlp", {"-n", "7", "C:\\X\\h.hlp"}},
      {"-k \"zwei Worte\" C:\\h.hlp", {"-k", "zwei Worte", "C:\\h.hlp"}},
      {"-h", {"-h"}},
      {"-n", {"-n", ""}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseWinHelpCommandLine(c.line), c.args) << c.line;
}

TEST(WinHelpCalls, StartTheViewerWithItsCommandLine) {
  gui::UseTestProgramDir();
  // While it lives, launches are recorded in calls instead of starting a viewer.
  launch::RecordingLauncher rec;
  std::string file = "C:\\QUINVEL\\morva.HLP";
  static const char word[] = "Echo";
  EXPECT_TRUE(WinHelp(nullptr, file, HELP_CONTEXT, 7));
  // For HELP_KEY the data is the address of the keyword, passed as a long.
  EXPECT_TRUE(WinHelp(nullptr, file, HELP_KEY, reinterpret_cast<long>(word)));
  EXPECT_TRUE(WinHelp(nullptr, file, HELP_CONTENTS, 0));
  EXPECT_TRUE(WinHelp(nullptr, file, HELP_HELPONHELP, 0));
  // Nothing to end, and a command the viewer does not know, start nothing.
  EXPECT_TRUE(WinHelp(nullptr, file, HELP_QUIT, 0));
  EXPECT_FALSE(WinHelp(nullptr, file, HELP_COMMAND, 0));
  std::string viewer = DosToHost("C:\\WINDOWS") + "/WINHELP.EXE";
  std::vector<std::vector<std::string>> expected = {
      {viewer, "-n", "7", file}, {viewer, "-k", "Echo", file}, {viewer, file}, {viewer, "-h"}};
  // Six calls are made but only four start a viewer. The sizes must agree before the loop indexes
  // both lists.
  ASSERT_EQ(rec.calls.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(rec.calls[i].argv, expected[i]);
}

// The viewer of the build, started by WinHelp and reused by the next call.
class RealViewer : public ::testing::Test {
 protected:
  // The result is ignored, as a test may have ended its viewer already.
  void TearDown() override { SendToHelpViewer({"--quit"}); }
  bool Answers(std::string* shown, int ms = 15000) {
    // A viewer just started needs time to open its socket, so the empty request is repeated until
    // it is answered or ms have passed.
    return gui::PumpUntil([shown] { return SendToHelpViewer({}, shown); }, ms);
  }
};

TEST_F(RealViewer, WinHelpStartsTheViewerOnceAndReusesIt) {
  std::string file = HostToDos(MorvaHlp());
  ASSERT_TRUE(WinHelp(nullptr, file, HELP_CONTEXT, 3));
  std::string shown;
  ASSERT_TRUE(Answers(&shown));
  EXPECT_EQ(shown, "echo");
  {
    launch::RecordingLauncher rec;
    EXPECT_TRUE(WinHelp(nullptr, file, HELP_CONTEXT, 10));
    // The recorder saw no launch, so the request must have gone to the running viewer; the topic
    // read below confirms that it arrived.
    EXPECT_TRUE(rec.calls.empty());
  }
  ASSERT_TRUE(Answers(&shown));
  EXPECT_EQ(shown, "rem");
  EXPECT_TRUE(WinHelp(nullptr, file, HELP_QUIT, 0));
  // Quitting takes a moment, so the test waits until requests go unanswered.
  EXPECT_TRUE(gui::PumpUntil([] { return !SendToHelpViewer({}); })) << "the viewer still answers";
}

// A viewer shows its window on the display it was started on: asked from another display of the
// same user, a viewer of that display starts.
TEST_F(RealViewer, EachDisplayHasAViewerOfItsOwn) {
  setenv("DISPLAY", ":71", 1);
  ASSERT_TRUE(WinHelp(nullptr, HostToDos(MorvaHlp()), HELP_CONTEXT, 3));
  std::string shown;
  ASSERT_TRUE(Answers(&shown));
  setenv("DISPLAY", ":72.0", 1);
  EXPECT_FALSE(SendToHelpViewer({})) << "the viewer of display :71 answers on :72.0";
  // Back to the display the viewer was started on, otherwise "--quit" would look for a viewer of
  // :72.0 and leave this one running.
  setenv("DISPLAY", ":71", 1);
  TearDown();
}

// A root too deep for a socket's path (at most 107 bytes) still has one viewer, reused: its socket
// lies in the user's runtime folder.
TEST_F(RealViewer, ADeepRootStillReusesItsViewer) {
  // The two folder names with their slashes already make 122 characters, more than a socket path
  // can hold, whatever the length of the test folder.
  std::string deep = gui::TestDir() + "/" + std::string(60, 'x') + "/" + std::string(60, 'y');
  std::string runtime = gui::TestDir() + "/run";
  mkdir(runtime.c_str(), 0700);
  setenv("KODRANE_ROOT", deep.c_str(), 1);
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  std::string file = HostToDos(MorvaHlp());
  ASSERT_TRUE(WinHelp(nullptr, file, HELP_CONTEXT, 3));
  std::string shown;
  EXPECT_TRUE(Answers(&shown));
  {
    launch::RecordingLauncher rec;
    EXPECT_TRUE(WinHelp(nullptr, file, HELP_CONTEXT, 10));
    EXPECT_TRUE(rec.calls.empty()) << "a second viewer was started";
  }
  TearDown();
  EXPECT_TRUE(gui::PumpUntil([] { return !SendToHelpViewer({}); }));
}

TEST_F(RealViewer, RefusesMalformedRequestsAndGoesOnServing) {
  ASSERT_TRUE(WinHelp(nullptr, HostToDos(MorvaHlp()), HELP_CONTEXT, 3));
  std::string shown;
  ASSERT_TRUE(Answers(&shown));
  // Built by count, because a string made from the literal "\0" would be empty.
  const std::string nul(1, '\0');
  // Among the counts are 2147483647, the largest 32-bit int, with a single argument behind it, and
  // 4294967298, which is 2^32 + 2 and would pass for 2 if cut to 32 bits. Others are negative, a
  // word, empty or led by a blank. The long ones never send the zero byte that would end their
  // argument or count.
  const std::string malformed[] = {
      "2147483647" + nul + "a" + nul,
      "4294967298" + nul,
      "-1" + nul,
      "drei" + nul + "a" + nul,
      nul,
      " 1" + nul + "a" + nul,
      "65" + nul + std::string(65 * 2, 'a'),
      "1" + nul + std::string(70000, 'a'),
      std::string(70000, '7'),
      "2" + nul + "-n" + nul,  // ends before its second argument
  };
  // All go to the same viewer one after another, so one that broke on a request would fail the
  // next.
  for (const std::string& bytes : malformed) {
    std::string answer;
    EXPECT_TRUE(SendRaw(bytes, &answer)) << bytes.substr(0, 20);
    EXPECT_EQ(answer, "") << bytes.substr(0, 20);
  }
  // Odd arguments in a well-formed request are carried out as far as they make sense.
  std::string answer;
  EXPECT_TRUE(SendRaw(HelpRequest({"-n", "99999999999999999999999", HostToDos(MorvaHlp())}), &answer));
  // The number is too large for 64 bits and is treated like an unknown context: the contents page
  // is shown. On the raw connection the answer ends in a newline, which SendToHelpViewer does not
  // pass on.
  EXPECT_EQ(answer, "inhalt\n");
  ASSERT_TRUE(SendToHelpViewer({"-n", "10", HostToDos(MorvaHlp())}, &shown));
  EXPECT_EQ(shown, "rem");
}

// From a program folder whose name holds two blanks and quotes, the help index, the help buttons
// and F1 find morva.hlp beside the program.
TEST_F(RealViewer, TheHelpCommandsFindTheHelpFileInAnOddlyNamedFolder) {
  std::string dir = gui::TestDir() + "/Meine  \"Tools\" (alt)";
  ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);
  // The program's path, its settings and the help file must be in place before the windows are
  // created. ShowTips=0 keeps the tips from opening over the editor.
  SetProgramFileName(HostToDos(dir + "/QUINVEL.EXE"));
  gui::WriteFile(dir + "/quinvel.ini", "[Main]\r\nShowTips=0\r\n");
  gui::WriteFile(dir + "/morva.hlp", gui::ReadFile(MorvaHlp()));
  CreateQuinvelWindows();
  Form1->Show();
  gui::Focus(Form1->memo1);
  gui::ChooseMenuItem(Form1->Hilfe2);
  std::string shown;
  ASSERT_TRUE(Answers(&shown));
  EXPECT_EQ(shown, "inhalt");
  // Must be set before BitBtn1Click, which shows the wizard modally and returns only when Abbruch
  // has closed it.
  gui::OnNextModal([](const std::string&) {
    gui::PressVirtualKey(echoremdlg, VK_F1);
    gui::ClickModalButton("&Abbruch");
  });
  Form1->BitBtn1Click(nullptr);
  ASSERT_TRUE(Answers(&shown));
  EXPECT_EQ(shown, "echo");
}

TEST_F(RealViewer, F1InTheEchoWizardShowsItsTopic) {
  gui::UseTestProgramDirWithoutTips();
  // The editor looks for morva.hlp beside its program file, so a copy is put there.
  gui::WriteFile(gui::ProgramDirHost() + "/morva.hlp", gui::ReadFile(MorvaHlp()));
  CreateQuinvelWindows();
  Form1->Show();
  gui::Focus(Form1->memo1);
  // No viewer runs yet, so here F1 itself has to start one, from inside the modal wizard.
  gui::OnNextModal([](const std::string&) {
    gui::PressVirtualKey(echoremdlg, VK_F1);
    gui::ClickModalButton("&Abbruch");
  });
  Form1->BitBtn1Click(nullptr);
  std::string shown;
  ASSERT_TRUE(Answers(&shown));
  EXPECT_EQ(shown, "echo");
}

}  // namespace
