// What a user feels in the editor's real main window (992 x 666, Times New Roman 10 bold, word
// wrap on) with a large batch file, each step beside a bare QPlainTextEdit of the same size and
// font in the same run: the start's processor time, opening until the screen is quiet, the first
// key at the end right after opening, a burst of 200 keys, Find and Save.
//   bench_memo            the table at 100,000 lines
//   bench_memo --growth   opening and the first key at 10,000, 100,000 and 1,000,000 lines
//   bench_memo --document FILE   writes the table's document, for measuring a peer on it
#include <sys/stat.h>
#include <time.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "editor/main_form.h"
#include "editor/quinvel.h"
#include "platform/qt/qt_peer.h"
#include "platform/vcl/dialogs.h"
#include "platform/win/clock.h"
#include "platform/win/text.h"
#include "tests/support/environment.h"
#include "tests/support/gui.h"

namespace {
const char kFound[] = "%fehler%";  // held by 39 lines in 100
const int kTableLines = 100000;

// Batch lines of 10 to 70 characters, one in 25 of 120 to 320 characters that wrap.
std::string MakeDocument(int lines) {
  std::mt19937 rng(42);
  const std::string words[] = {"echo", "copy", "%1", "c:\\dos\\", "if", "exist", "goto", ":ende", "set",
                               "errorlevel", ansi("Größe"), "del", "*.tmp", "nul", "rem", "\t", "for", "%%f"};
  std::string text;
  text.reserve(std::size_t(lines) * 54);
  for (int i = 0; i < lines; ++i) {
    int length = i % 25 == 0 ? 120 + int(rng() % 201) : 10 + int(rng() % 61);
    std::string line = i % 100 < 39 ? std::string("if ") + kFound + " " : "";
    while (int(line.size()) < length) line += words[rng() % 18] + " ";
    text += line + "\r\n";
  }
  return text;
}

double Ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// Counts what f does before it returns; painting that Qt has only queued by then is left out, so
// the callers time processEvents separately.
double Time(const std::function<void()>& f) {
  QElapsedTimer t;
  t.start();
  f();
  return Ms(t);
}

// Sorts its own copy and leaves the caller's order alone. v must not be empty; with an even count
// the upper of the two middle values is taken, v[150] of 300.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

long RssKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

// Runs the event loop until nothing is left to do: no event waiting and no timer of the widget
// (such as a measuring slice) due at once.
void UntilQuiet(QWidget* w) {
  for (;;) {
    QApplication::processEvents();
    bool busy = false;
    for (QTimer* t : w->findChildren<QTimer*>()) busy |= t->isActive() && t->interval() == 0;
    if (!busy) break;
  }
  QApplication::processEvents();
}

void Key(QWidget* w, int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(w, &release);
}

// The floor: a bare QPlainTextEdit of the memo's size and font, with a status label that shows
// the caret's line and column after every key, as a minimal editor does.
class Bare {
 public:
  explicit Bare(QWidget* like) {
    window_.resize(like->size());
    edit_.setParent(&window_);
    edit_.setGeometry(0, 0, like->width(), like->height());
    edit_.setFont(like->font());
    edit_.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QObject::connect(&edit_, &QPlainTextEdit::cursorPositionChanged, [this] {
      QTextCursor c = edit_.textCursor();
      status_.setText(QStringLiteral("Ze %1 Sp %2").arg(c.blockNumber()).arg(c.positionInBlock()));
    });
    window_.show();
  }
  QPlainTextEdit* edit() { return &edit_; }
  void Open(const QString& file) {
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    QString text = QString::fromLatin1(f.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    edit_.setPlainText(text);
  }
  void Save(const QString& file) {
    QString text = edit_.toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QSaveFile f(file);
    f.open(QIODevice::WriteOnly);
    f.write(text.toLatin1());
    f.commit();
  }
  QString Status() const { return status_.text(); }

 private:
  QWidget window_;
  QPlainTextEdit edit_;
  QLabel status_;
};

struct Editor {
  TForm1* form;
  QWidget* edit;
};

double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Start {
  double wall, cpu;
};

// The start with its start-up picture, in real time: the processor time it takes against the
// time it lasts.
Editor OpenEditorWindow(Start* start) {
  gui::UseTestProgramDirWithoutTips();
  double cpu = CpuMs();
  QElapsedTimer wall;
  wall.start();
  CreateQuinvelWindows();
  start->wall = Ms(wall);
  start->cpu = CpuMs() - cpu;
  Form1->SetBounds(0, 0, 992, 666);
  Form1->memo1->Font().SetName("Times New Roman");
  Form1->memo1->Font().SetSize(10);
  Form1->memo1->Font().SetStyle(fsBold);
  Form1->memo1->SetWordWrap(true);
  Form1->Show();
  gui::Focus(Form1->memo1);
  gui::Pump();
  return {Form1, dynamic_cast<QtControlPeer*>(Form1->memo1->Peer())->widget()};
}

void OpenInEditor(const Editor& e, const std::string& name) {
  e.form->memo1->Lines().LoadFromFile(name);
  e.form->SetDocName(name);
}

void Empty(const Editor& e, Bare& bare) {
  e.form->memo1->Clear();
  bare.edit()->clear();
  UntilQuiet(e.edit);
}

struct Pair {
  double editor, bare;
};

void Row(const char* step, Pair p, const char* goal) {
  std::printf("| %-44s | %9.1f ms | %9.1f ms | %6.2fx | %-22s |\n", step, p.editor, p.bare, p.editor / p.bare, goal);
}

// Open until quiet, three runs each, alternating which goes first.
Pair OpenUntilQuiet(const Editor& e, Bare& bare, const std::string& name) {
  std::vector<double> ed, floor;
  for (int run = 0; run < 3; ++run) {
    Empty(e, bare);
    auto editor = [&] { ed.push_back(Time([&] { OpenInEditor(e, name); UntilQuiet(e.edit); })); };
    auto plain = [&] { floor.push_back(Time([&] { bare.Open(QString::fromStdString(name)); UntilQuiet(bare.edit()); })); };
    if (run % 2) { editor(); plain(); } else { plain(); editor(); }
  }
  return {Median(ed), Median(floor)};
}

// Right after opening (the file shown, nothing idle has run yet): the caret goes to the end and a
// letter is typed; the time until the status bar shows the caret's line and column.
Pair FirstKeyAtTheEnd(const Editor& e, Bare& bare, const std::string& name) {
  Empty(e, bare);
  OpenInEditor(e, name);
  QApplication::processEvents();
  TSMemo* memo = e.form->memo1;
  memo->SetSelStart(memo->GetTextLen());
  double editor = Time([&] { Key(e.edit, Qt::Key_X, QStringLiteral("x")); });
  std::string status = e.form->Panel5->Caption();
  bool exact = status == "Ze " + std::to_string(memo->Row()) + " Sp " + std::to_string(memo->Col());
  std::printf("  first key: status \"%s\"%s\n", status.c_str(), exact ? "" : " -- NOT THE CARET'S POSITION");
  bare.Open(QString::fromStdString(name));
  QApplication::processEvents();
  bare.edit()->moveCursor(QTextCursor::End);
  double floor = Time([&] { Key(bare.edit(), Qt::Key_X, QStringLiteral("x")); });
  return {editor, floor};
}

// 200 letters typed at once into a line in the middle, until the last paint; three places each.
Pair Burst(const Editor& e, Bare& bare) {
  TSMemo* memo = e.form->memo1;
  QPlainTextEdit* plain = bare.edit();
  std::vector<double> ed, floor;
  for (int place = 1; place <= 3; ++place) {
    memo->SetSelStart(memo->GetTextLen() * place / 4);
    UntilQuiet(e.edit);
    ed.push_back(Time([&] {
      for (int i = 0; i < 200; ++i) Key(e.edit, Qt::Key_X, QStringLiteral("x"));
      QApplication::processEvents();
    }));
    QTextCursor c = plain->textCursor();
    c.setPosition(plain->document()->characterCount() * place / 4);
    plain->setTextCursor(c);
    UntilQuiet(plain);
    floor.push_back(Time([&] {
      for (int i = 0; i < 200; ++i) Key(plain, Qt::Key_X, QStringLiteral("x"));
      QApplication::processEvents();
    }));
  }
  return {Median(ed), Median(floor)};
}

// Twenty searches in a row from the top, each for the next match, through the find dialog's own
// handler; the slowest one counts.
Pair Find(const Editor& e, Bare& bare) {
  TSMemo* memo = e.form->memo1;
  memo->SetSelStart(0);
  e.form->FindDialog1->FindText = kFound;
  std::vector<double> ed, floor;
  int last = -1;
  bool moved = true;
  for (int i = 0; i < 20; ++i) {
    ed.push_back(Time([&] { e.form->FindDialog1Find(nullptr); }));
    moved &= memo->SelStart() > last && memo->SelText() == kFound;
    last = memo->SelStart();
  }
  if (!moved) std::printf("  find: THE SEARCHES DID NOT VISIT THE MATCHES IN TURN\n");
  bare.edit()->moveCursor(QTextCursor::Start);
  for (int i = 0; i < 20; ++i) floor.push_back(Time([&] { bare.edit()->find(QLatin1String(kFound)); }));
  return {*std::max_element(ed.begin(), ed.end()), *std::max_element(floor.begin(), floor.end())};
}

// Strg+S until the file is written and synced (the editor syncs before it returns, and so does
// QSaveFile); the resident memory that stays after three saves.
Pair Save(const Editor& e, Bare& bare, const std::string& name, long* rssGrowthKb) {
  gui::Focus(e.form->memo1);  // the bare window took the activation when it was shown
  UntilQuiet(e.edit);
  struct stat before {};
  stat(name.c_str(), &before);
  long rss = RssKb();
  std::vector<double> ed, floor;
  for (int i = 0; i < 3; ++i) {
    ed.push_back(Time([&] { Key(e.edit, Qt::Key_S, QString(), Qt::ControlModifier); }));
    UntilQuiet(e.edit);
  }
  *rssGrowthKb = RssKb() - rss;
  struct stat after {};
  stat(name.c_str(), &after);
  if (after.st_ino == before.st_ino || after.st_size <= 0) std::printf("  save: THE FILE WAS NOT WRITTEN\n");
  for (int i = 0; i < 3; ++i) floor.push_back(Time([&] { bare.Save(QStringLiteral("bare.bat")); }));
  return {Median(ed), Median(floor)};
}

// The floor of the start: a bare window shown and left to its event loop for as long.
double IdleCpu(double wallMs) {
  QWidget window;
  window.resize(992, 666);
  window.show();
  double cpu = CpuMs();
  QEventLoop loop;
  QTimer::singleShot(int(wallMs), &loop, &QEventLoop::quit);
  loop.exec();
  return CpuMs() - cpu;
}

void Table(const Editor& e, Bare& bare, const Start& start) {
  const int lines = kTableLines;
  const std::string name = "big.bat";
  std::string document = MakeDocument(lines);
  gui::WriteFile(gui::TestDir() + "/cwd/" + name, document);
  std::printf("%d lines, %.2f MB, word wrap on, %dx%d, Times New Roman 10 bold\n\n", lines,
              double(document.size()) / 1e6, e.form->Width(), e.form->Height());
  std::string().swap(document);
  Pair open = OpenUntilQuiet(e, bare, name);
  Pair key = FirstKeyAtTheEnd(e, bare, name);
  Pair burst = Burst(e, bare);
  Pair find = Find(e, bare);
  long rss = 0;
  Pair save = Save(e, bare, name, &rss);
  std::printf("\n| %-44s | %12s | %12s | %7s | %-22s |\n", "step", "editor", "bare widget", "ratio", "goal");
  std::printf("|%s|%s|%s|%s|%s|\n", std::string(46, '-').c_str(), std::string(14, '-').c_str(),
              std::string(14, '-').c_str(), std::string(9, '-').c_str(), std::string(24, '-').c_str());
  Row("open -> screen quiet (every line counted)", open, "<= 1.3x");
  Row("first key at the end right after opening", key, "<= 50 ms");
  Row("200 keys at once -> last paint (median of 3)", burst, "<= 1.3x");
  Row("Find of a text held by 39,000 lines", find, "<= 100 ms per search");
  Row("Strg+S -> file written and synced", save, "no lasting growth");
  double floorCpu = IdleCpu(start.wall);
  std::printf("| %-44s | %9.0f ms | %9.0f ms | %6.0f%% | %-22s |\n", "start: CPU during the start-up picture",
              start.cpu, floorCpu, 100 * start.cpu / start.wall, "<= 25 % of the wall");
  std::printf("  (the start took %.0f ms of wall time; the ratio is the editor's CPU against it)\n", start.wall);
  std::printf("\nresident memory after three saves: %+ld KB\n", rss);
}

void Growth(const Editor& e, Bare& bare) {
  std::printf("| %-9s | %-26s | %-26s |\n", "lines", "open -> quiet (x bare)", "first key at the end (bare)");
  std::printf("|%s|%s|%s|\n", std::string(11, '-').c_str(), std::string(28, '-').c_str(), std::string(28, '-').c_str());
  for (int lines : {10000, 100000, 1000000}) {
    std::string name = "grow" + std::to_string(lines) + ".bat";
    gui::WriteFile(gui::TestDir() + "/cwd/" + name, MakeDocument(lines));
    Pair open = OpenUntilQuiet(e, bare, name);
    Pair key = FirstKeyAtTheEnd(e, bare, name);
    std::printf("| %9d | %9.1f ms (%5.2fx)      | %9.1f ms (%6.1f ms)    |\n", lines, open.editor,
                open.editor / open.bare, key.editor, key.bare);
  }
}
}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 && std::strcmp(argv[1], "--document") == 0) {
    std::ofstream(argv[2], std::ios::binary) << MakeDocument(kTableLines);
    return 0;
  }
  const std::string testDir = PrepareTestEnvironment("kodrane-bench", argc, argv);
  bool growth = argc > 1 && std::strcmp(argv[1], "--growth") == 0;
  UseVirtualTime(false);  // what a user feels: the start-up picture waits its real two seconds
  Start start{};
  Editor editor = OpenEditorWindow(&start);
  Bare bare(editor.edit);
  if (growth) Growth(editor, bare);
  else Table(editor, bare, start);
  std::fflush(stdout);
  std::error_code ignored;
  std::filesystem::remove_all(testDir, ignored);
  std::_Exit(0);
}
