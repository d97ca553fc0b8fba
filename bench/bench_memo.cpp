// The editor's memo with a 100,000-line document (5 MB) and word wrap on, in a shown window of
// the main window's size: loading against a bare QPlainTextEdit, and reading Row and Col after a
// key press, which the status bar does after every key.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "editor/controls/smemo.h"
#include "platform/qt/qt_peer.h"
#include "platform/vcl/forms.h"
#include "platform/win/text.h"
#include <filesystem>

#include "tests/support/environment.h"
#include "tests/support/gui.h"

namespace {
// Times the memo side by side with a bare QPlainTextEdit on one generated document and prints the
// results as tables. main first loads both widgets by turns, then reads Row and Col at the end of
// the text, once cold and once after idle time, then walks the line list, and last presses keys at
// random places, timing each key and the read after it separately. All stages share one memo: the
// loading stages empty it first, and the key presses edit the text that the idle stage loaded.
constexpr int kLines = 100000;
// Odd, so that Median finds a true middle value: v[4] of 9.
constexpr int kRuns = 9;
constexpr int kPlaces = 300;

// Batch lines of 10 to 70 characters, one in 25 of 120 to 320 characters that wrap.
std::string MakeDocument() {
  // The fixed seed gives the same document at each start, so results of different builds can be
  // compared.
  std::mt19937 rng(42);
  const std::string words[] = {"echo", "copy", "%1", "c:\\dos\\", "if", "exist", "goto", ":ende", "set",
                               "errorlevel", ansi("Größe"), "del", "*.tmp", "nul", "rem", "\t", "for", "%%f"};
  std::string text;
  text.reserve(5400000);
  for (int i = 0; i < kLines; ++i) {
    int length = i % 25 == 0 ? 120 + int(rng() % 201) : 10 + int(rng() % 61);
    std::string line;
    while (int(line.size()) < length) line += words[rng() % 18] + " ";
    text += line + "\r\n";
  }
  return text;
}

// Sorts its own copy and leaves the caller's order alone. v must not be empty; with an even count
// the upper of the two middle values is taken, v[150] of 300.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The value at index p * size of the sorted copy: 0.9 of 300 values is index 270. The minimum
// keeps p = 1 inside the vector, which must not be empty.
double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, std::size_t(p * double(v.size())))];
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

// sendEvent delivers at once, not through the queue, so the widget has handled both events on
// return. It does not take ownership, so they can live on the stack.
void Key(QWidget* w, int key, const QString& text = QString()) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &release);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string testDir = PrepareTestEnvironment("kodrane-bench", argc, argv);
  const std::string document = MakeDocument();
  gui::WriteFile(gui::TestDir() + "/cwd/big.bat", document);
  // The bare widget gets its text already decoded and with plain line feeds, prepared here so that
  // the conversion stays out of its times.
  QString plain = QString::fromUtf8(AnsiToUtf8(document).c_str()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  std::printf("document: %d lines, %.2f MB\n\n", kLines, double(document.size()) / 1e6);

  // The bare widget, set up as the memo: same size, font, wrap and scroll bar.
  QWidget bareWindow;
  bareWindow.resize(625, 434);
  // Declared after its parent so that it is destroyed first; otherwise the parent would delete a
  // child that lives on the stack.
  QPlainTextEdit bare(&bareWindow);
  bare.setGeometry(0, 0, 625, 434);
  TFont font;
  font.SetName("MS LineDraw");
  font.SetHeight(-11);
  bare.setFont(ToQFont(font));
  // A bar that came and went would change the width left for the text, and with it the wrapping.
  bare.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  bareWindow.show();

  TForm form(nullptr);
  form.SetBounds(0, 0, 625, 434);
  auto* memo = new TSMemo(&form);
  memo->SetParent(&form);
  memo->SetAlign(alClient);
  memo->Font().SetName("MS LineDraw");
  memo->Font().SetHeight(-11);
  memo->SetScrollBars(ssVertical);
  memo->SetWordWrap(true);
  memo->SetOEMConvert(true);
  form.Show();
  gui::Pump();
  // The key presses go straight to the Qt widget behind the memo. The static_cast is unchecked, so
  // the peer's widget has to be a QPlainTextEdit.
  auto* edit = static_cast<QPlainTextEdit*>(dynamic_cast<QtControlPeer*>(memo->Peer())->widget());

  std::vector<double> bareCall, barePaint, setCall, setPaint, loadCall;
  for (int run = 0; run < kRuns; ++run) {
    // Both start each run empty, with pending events handled, so that dropping the previous text
    // is not charged to the load.
    bare.setPlainText(QString());
    memo->SetText("");
    gui::Pump();
    auto loadBare = [&] {
      bareCall.push_back(Time([&] { bare.setPlainText(plain); }));
      // The paint figures include the call before them: 80 ms for the call and 20 ms for the
      // events are stored as 100.
      barePaint.push_back(bareCall.back() + Time([] { QApplication::processEvents(); }));
    };
    auto loadMemo = [&] {
      setCall.push_back(Time([&] { memo->SetText(document); }));
      setPaint.push_back(setCall.back() + Time([] { QApplication::processEvents(); }));
    };
    // The order alternates so that neither widget has the advantage of going first each time: the
    // bare one leads in runs 0, 2, 4, 6 and 8.
    if (run % 2) {
      loadMemo();
      loadBare();
    } else {
      loadBare();
      loadMemo();
    }
    memo->SetText("");
    gui::Pump();
    loadCall.push_back(Time([&] { memo->Lines().LoadFromFile("big.bat"); }));
  }
  // Both ratios compare like with like, median to median and fastest to fastest; a row given its
  // own values as bareV prints 1.00.
  auto row = [&](const char* name, const std::vector<double>& v, const std::vector<double>& bareV) {
    double lo = *std::min_element(v.begin(), v.end()), bareLo = *std::min_element(bareV.begin(), bareV.end());
    std::printf("  %-40s %8.1f %6.2f   %8.1f %6.2f\n", name, Median(v), Median(v) / Median(bareV), lo, lo / bareLo);
  };
  std::printf("loading (%d runs)                           median  x bare   fastest  x bare\n", kRuns);
  row("QPlainTextEdit::setPlainText", bareCall, bareCall);
  row("TMemo::SetText", setCall, bareCall);
  row("Lines.LoadFromFile (from the file)", loadCall, bareCall);
  row("setPlainText + first paint", barePaint, barePaint);
  row("SetText + first paint", setPaint, barePaint);
  std::printf("\n");

  // Right after loading, before the idle measuring has got far: the first read at the end of
  // the text measures every line before it.
  memo->SetText("");
  memo->SetText(document);
  memo->SetSelStart(memo->GetTextLen());
  int line = 0, col = 0;
  double cold = Time([&] {
    line = memo->Row();
    col = memo->Col();
  });
  std::printf("first Row/Col at the end right after loading: %.1f ms (Row %d, Col %d; %d display lines)\n", cold,
              line, col, memo->Perform(EM_GETLINECOUNT, 0, 0));
  // The same measuring runs in slices while the event loop is idle after loading.
  memo->SetText("");
  memo->SetText(document);
  QElapsedTimer idle;
  idle.start();
  while (Ms(idle) < 1500) QApplication::processEvents();
  memo->SetSelStart(memo->GetTextLen());
  double warm = Time([&] {
    line = memo->Row();
    col = memo->Col();
  });
  std::printf("the same read after 1.5 s of idle event loop:  %.3f ms\n\n", warm);

  int count = memo->Lines().Count();
  std::size_t chars = 0;
  double all = Time([&] {
    for (int i = 0; i < count; ++i) chars += memo->Lines()[i].size();
  });
  std::printf("reading every line of the line list (%d display lines): %.0f ms\n\n", count, all);

  // One generator runs on through all the actions, so each of them meets different places, yet the
  // same ones at each start.
  std::mt19937 rng(3);
  struct Action {
    const char* name;
    int key;
    QString text;
  };
  const Action actions[] = {{"Right arrow", Qt::Key_Right, QString()},
                            {"Down arrow", Qt::Key_Down, QString()},
                            {"typed 'x'", Qt::Key_X, QStringLiteral("x")},
                            {"Enter", Qt::Key_Return, QStringLiteral("\r")},
                            {"Backspace", Qt::Key_Backspace, QString()}};
  std::printf("after a key press at %d places            Row+Col read: median     p90     max   (key itself: median)\n",
              kPlaces);
  for (const Action& a : actions) {
    std::vector<double> reads, keys;
    for (int i = 0; i < kPlaces; ++i) {
      // The length is read anew each time because typing, Enter and Backspace change it. The
      // remainder stays below it, and moving the caret is not timed.
      memo->SetSelStart(int(rng() % unsigned(memo->GetTextLen())));
      keys.push_back(Time([&] { Key(edit, a.key, a.text); }));
      // Follows the key without a turn of the event loop, so the read itself pays for whatever the
      // key left to be measured again.
      reads.push_back(Time([&] {
        line = memo->Row();
        col = memo->Col();
      }));
      // Lets queued painting and idle work run at i = 0, 50, 100 and so on, outside both timings.
      if (i % 50 == 0) QApplication::processEvents();
    }
    std::printf("  %-12s                              %8.4f ms %7.4f %7.3f   (%.3f ms)\n", a.name, Median(reads),
                Percentile(reads, 0.9), *std::max_element(reads.begin(), reads.end()), Median(keys));
  }
  // The overload with an error code does not throw, so a directory that cannot be removed does not
  // spoil a finished run.
  std::error_code ignored;
  std::filesystem::remove_all(testDir, ignored);
  return 0;
}
